#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace brelmoss {

// Beside a horizontal scroll view: when a drag ends, the content snaps to one of the
// SnapScrollViewElement items under the view, and OnElementHighlighted names it. A short drag that
// stays nearest the same item still moves one item on once it is longer than `sensitivity`.
class SnapScrollView : public engine::MonoBehaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  // Anchored-position units a drag must exceed to move on from the item it started at.
  float sensitivity = 30.0f;
  // The index of the item snapped to.
  engine::UIEvent<int> OnElementHighlighted;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  // Snaps to the chosen item in 0.2 s. A carousel without items does nothing.
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // The index, in hierarchy order, of the item whose -XPosition is nearest to `position`; the
  // first wins a tie; -1 without items.
  int GetClosestElement(float position) const;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ScrollRect> _scrollView;
  float _startDragPosition = 0.0f;
  float _endDragPosition = 0.0f;
  int _currentIndex = 0;
};

}  // namespace brelmoss
