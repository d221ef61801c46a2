#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "engine/io/JsonRecord.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A designer asset's or a scene's reference to a template registered in Prefabs, written in JSON
// as the template's name ("Cell", "Ice Effect"). The name is looked up each time the reference is
// used, never when it is read, so data may be read before the templates are registered and a
// reference follows a later registration under its name. A name that nothing is registered under
// logs an error where it is used and makes nothing: callers get nullptr and go on without the
// object. Null or an absent key leaves the reference empty, which makes nothing without an error
// from `prefab()` but with one from `Instantiate` (the caller wanted an object).
class PrefabRef {
 public:
  PrefabRef() = default;
  explicit PrefabRef(std::string name) : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  // No name is set.
  bool empty() const { return _name.empty(); }
  // A builder is registered under the name now.
  bool valid() const;

  // The registered builder; nullptr when empty (quietly) or unknown (with the error).
  const Prefab* prefab() const;

  // As Object::Instantiate of the builder: runs it, places the new root, then wakes it. nullptr,
  // with an error, when the reference is empty or its name unknown.
  GameObject* Instantiate() const;
  GameObject* Instantiate(Transform* parent, bool worldPositionStays = false) const;
  GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;

  friend bool operator==(const PrefabRef&, const PrefabRef&) = default;

  json::Json ToJsonValue() const { return _name.empty() ? json::Json(nullptr) : json::Json(_name); }
  bool ReadJsonValue(const json::Json& json, std::string& expected);

 private:
  // The builder for Instantiate, with the error of an empty reference.
  const Prefab* Required() const;

  std::string _name;
};

}  // namespace engine
