/*
 * Resolves a stored template name through the Prefabs registry at each use and builds objects from
 * what it finds. The Instantiate overloads share Required, which logs when the name is empty and
 * otherwise relies on Prefabs::Find; without a builder they return nullptr.
 */
#include "engine/io/PrefabRef.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Prefabs.h"

namespace engine {

// Asks Contains rather than Find, so a plain check does not log an unknown name.
bool PrefabRef::valid() const { return !_name.empty() && Prefabs::Contains(_name); }

const Prefab* PrefabRef::prefab() const { return _name.empty() ? nullptr : Prefabs::Find(_name); }

const Prefab* PrefabRef::Required() const {
  if (_name.empty()) {
    Debug::LogError("Instantiate: the template reference names no template.");
    return nullptr;
  }
  return Prefabs::Find(_name);
}

GameObject* PrefabRef::Instantiate() const {
  const Prefab* builder = Required();
  return builder ? Object::Instantiate(*builder) : nullptr;
}

GameObject* PrefabRef::Instantiate(Transform* parent, bool worldPositionStays) const {
  const Prefab* builder = Required();
  return builder ? Object::Instantiate(*builder, parent, worldPositionStays) : nullptr;
}

GameObject* PrefabRef::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
  const Prefab* builder = Required();
  return builder ? Object::Instantiate(*builder, position, rotation, parent) : nullptr;
}

// Anything but a string leaves `_name` as it was.
bool PrefabRef::ReadJsonValue(const json::Json& json, std::string& expected) {
  if (!json.is_string()) {
    expected = "a template name";
    return false;
  }
  _name = json.get<std::string>();
  return true;
}

}  // namespace engine
