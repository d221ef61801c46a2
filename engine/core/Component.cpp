/*
 * Gives components their default behaviour and the calling of methods by name. The base Update,
 * LateUpdate and trigger callbacks take the component off the matching list or message when they
 * run, so unused ones cost a single call. Name, tag and SendMessage are passed on to the owning
 * object.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TriggerMessage.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;

// Object, list places and lifecycle flags are left at their defaults, so a copy starts unattached
// and not yet awake. The callback flags do travel, which spares the copy callbacks already found
// unused. The method list is duplicated, so later registrations on one don't show in the other.
Component::Component(const Component& other)
    : Object(other),
      _enabled(other._enabled),
      _hasUpdate(other._hasUpdate),
      _hasLateUpdate(other._hasLateUpdate),
      _hearsTriggers(other._hearsTriggers),
      _cloner(other._cloner),
      _methods(other._methods ? std::make_unique<std::vector<NamedMethod>>(*other._methods) : nullptr) {}

Component::~Component() = default;

const std::string& Component::name() const {
  // Before it is attached a component has no name of its own.
  static const std::string kUnattached;
  return _gameObject ? _gameObject->name() : kUnattached;
}
void Component::SetName(std::string name) {
  if (_gameObject) _gameObject->SetName(std::move(name));
}
// Unlike name(), this needs an attached component, as do CompareTag and SendMessage.
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

bool Component::isDestroyPending() const { return _destroying || Lifecycle::Doomed(*this); }

void Component::SendMessage(std::string_view method) const { _gameObject->SendMessage(method); }

std::unique_ptr<Component> Component::Clone() const {
  if (_cloner) return _cloner(*this);
  Debug::LogError("Instantiate: a component of '" + name() + "' can't be copied; the copy goes without it.");
  return nullptr;
}

void Component::RemapReferences(ReferenceMap&) {}

void Component::OnTriggerEnter(Collider&) { Lifecycle::StopHearing(*this, TriggerMessage::Enter); }
void Component::OnTriggerStay(Collider&) { Lifecycle::StopHearing(*this, TriggerMessage::Stay); }
void Component::OnTriggerExit(Collider&) { Lifecycle::StopHearing(*this, TriggerMessage::Exit); }

void Component::Update() {
  // Reached only when no subclass overrides Update: stop paying for it.
  _hasUpdate = false;
  World::Get().DropUpdate(*this);
}

void Component::LateUpdate() {
  _hasLateUpdate = false;
  World::Get().DropLateUpdate(*this);
}

void Component::SetEnabledSelf(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before attachment only the flag is stored.
  if (_gameObject) Lifecycle::Refresh(*this);
}

void Component::AddNamedMethod(std::string name, std::type_index argument, MethodCall call) {
  if (!_methods) _methods = std::make_unique<std::vector<NamedMethod>>();
  _methods->push_back({std::move(name), argument, std::move(call)});
}

bool Component::HasMethod(std::string_view method) const {
  if (!_methods) return false;
  for (const NamedMethod& named : *_methods) {
    // A method registered with an argument doesn't count here.
    if (named.name == method && named.argument == typeid(void)) return true;
  }
  return false;
}

bool Component::CallMethod(std::string_view method) { return Deliver(method, typeid(void), nullptr); }

// Argument types must match exactly, with no conversion, but handlers without an argument always
// match. Delivering "Hit" with an int runs Hit(int) and Hit(), and passes over Hit(float).
bool Component::Deliver(std::string_view method, std::type_index argument, const void* value) {
  if (!_methods) return false;
  bool delivered = false;
  Ref<Component> self(this);
  // By index, on a copy of the call: a handler may register more methods.
  std::vector<NamedMethod>& methods = *_methods;
  // The Ref is tested before the list is read, since a handler may end this component and the list
  // with it. The size is read afresh each round, so a matching method registered by a handler runs
  // in this same call.
  for (std::size_t i = 0; self && i < methods.size(); ++i) {
    if (methods[i].name != method) continue;
    if (methods[i].argument != argument && methods[i].argument != typeid(void)) continue;
    // Registering can reallocate the list, which would destroy the stored function while it runs.
    MethodCall call = methods[i].call;
    call(*this, value);
    delivered = true;
  }
  return delivered;
}

}  // namespace engine
