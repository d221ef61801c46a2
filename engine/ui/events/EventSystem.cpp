/*
 * Keeps the selected object and the list of enabled event systems, and drives one frame of UI
 * input. ProcessCurrent picks the first enabled system, whose Process updates the selection and
 * then hands itself to PointerInput. That in turn calls back into RaycastAll to find what lies
 * under a pointer and into SetSelectedGameObject when a press clears the selection.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

// The list is made on the first call, so it exists whichever system enables first.
EnabledList<EventSystem>& EnabledSystems() {
  static auto& systems = EnabledList<EventSystem>::Make();
  return systems;
}

}  // namespace

EventSystem* EventSystem::current() { return EnabledSystems().first(); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (_selecting) {
    Debug::LogError("EventSystem: attempting to select '" + (selected ? selected->name() : std::string("nothing")) +
                    "' while already selecting an object");
    return;
  }
  // Selecting the same object again sends no events.
  if (selected == _selected.get()) return;
  _selecting = true;
  BaseEventData data;
  // Handlers of OnDeselect still see the old object as the selection; those of OnSelect already
  // see the new one.
  ExecuteEvents::Execute(_selected.get(), data, &IDeselectHandler::OnDeselect);
  _selected = selected;
  ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
  _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  for (BaseRaycaster* raycaster : BaseRaycaster::allRaycasters()) {
    if (raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
  }
  // Stable, so hits that IsAbove ranks equal keep the order in which the raycasters added them.
  std::stable_sort(results.begin(), results.end(), BaseRaycaster::IsAbove);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = _pointers.Find(pointerId);
  // An id with no stored pointer, such as a finger already lifted, gives false.
  return data && data->pointerEnter;
}

void EventSystem::ProcessCurrent() {
  EventSystem* system = current();
  if (system && system->isActiveAndEnabled()) system->Process();
}

void EventSystem::Process() {
  BaseEventData data;
  ExecuteEvents::Execute(_selected.get(), data, &IUpdateSelectedHandler::OnUpdateSelected);
  _pointers.Process(*this);
}

void EventSystem::OnEnable() {
  EnabledSystems().Add(*this);
  UIFrame::Install();
}

void EventSystem::OnDisable() {
  // Exit events go out while this system is still listed, so it must come before Remove.
  _pointers.Clear();
  EnabledSystems().Remove(*this);
}

}  // namespace engine
