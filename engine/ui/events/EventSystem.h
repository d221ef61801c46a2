#pragma once

// Turns Input into UI events. Each frame, before Update, the current event system sends the
// selected object its update, then raycasts every pointer (each finger while there are touches,
// otherwise the mouse) and sends down, up, click, enter, exit, drag and scroll events to what lies
// on top (see BaseRaycaster for the order and EventHandlers for who gets what).
//
// Selection: pressing an object whose handler takes selection (a control) selects it; pressing
// anything else clears the selection. The selected object gets OnUpdateSelected every frame.

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/PointerInput.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class GameObject;
class PointerEventData;

class EventSystem : public Behaviour {
 public:
  // The first enabled event system, or nullptr.
  static EventSystem* current();

  // Pixels a pointer must travel from its press before a drag starts.
  int pixelDragThreshold() const { return _pixelDragThreshold; }
  void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

  GameObject* currentSelectedGameObject() const { return _selected.get(); }
  // Sends OnDeselect to the old selection and OnSelect to the new one. Selecting from inside
  // OnSelect or OnDeselect logs an error and does nothing.
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return _selecting; }

  // Every hit at the pointer's position from every raycaster, top-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether the pointer (-1 the mouse, else a finger's id while it is down) is over an object
  // that raycasts hit, as of this frame's processing.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // Engine only: one frame of processing on the current event system.
  static void ProcessCurrent();
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _pixelDragThreshold = 10;
  Ref<GameObject> _selected;
  bool _selecting = false;
  PointerInput _pointers;
};

}  // namespace engine
