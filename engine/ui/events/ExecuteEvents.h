#pragma once

// Delivers an event to the components of an object that implement its handler interface. A
// component takes part while it is enabled (for a Behaviour) on an active object. Handlers may
// create and destroy objects: the receivers are gathered first and looked up again before each
// call.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ExecuteEvents {

template <class Handler>
Handler* AsHandler(Component& component) {
  auto* handler = dynamic_cast<Handler*>(&component);
  if (!handler || !component.gameObject()->activeInHierarchy()) return nullptr;
  const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
  return behaviour && !behaviour->enabled() ? nullptr : handler;
}

template <class Handler>
bool CanHandle(const GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    if (AsHandler<Handler>(*object.GetComponentAt(i))) return true;
  }
  return false;
}

// Calls `method` with `data` on every handling component of `target`; true when there was one.
template <class Handler, class Data, class Argument>
bool Execute(GameObject* target, Argument& data, void (Handler::*method)(Data&)) {
  if (!target) return false;
  std::vector<Ref<Component>> receivers;
  for (std::size_t i = 0; i < target->componentCount(); ++i) {
    Component* component = target->GetComponentAt(i);
    if (AsHandler<Handler>(*component)) receivers.emplace_back(component);
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    if (!component) continue;
    if (Handler* handler = AsHandler<Handler>(*component)) (handler->*method)(data);
  }
  return !receivers.empty();
}

// `root` or its nearest parent with a handling component; nullptr when none.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* at = root ? root->transform() : nullptr; at; at = at->parent()) {
    if (CanHandle<Handler>(*at->gameObject())) return at->gameObject();
  }
  return nullptr;
}

// Execute on GetEventHandler(root); returns the object that handled the event.
template <class Handler, class Data, class Argument>
GameObject* ExecuteHierarchy(GameObject* root, Argument& data, void (Handler::*method)(Data&)) {
  GameObject* handler = GetEventHandler<Handler>(root);
  if (handler) Execute(handler, data, method);
  return handler;
}

}  // namespace engine::ExecuteEvents
