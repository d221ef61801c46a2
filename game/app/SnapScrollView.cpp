/*
 * Picks the item to settle on by comparing the content's x at the start and end of a drag, then
 * tweens the content there and reports the index. The drag start must come first, as it stores the
 * position and item that the end is measured against.
 */
#include "game/app/SnapScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/SnapScrollViewElement.h"

namespace brelmoss {
namespace {

constexpr float kSnapSeconds = 0.2f;

}  // namespace

void SnapScrollView::Awake() { _scrollView = GetComponent<engine::ScrollRect>(); }

void SnapScrollView::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  engine::RectTransform* content = _scrollView ? _scrollView->content() : nullptr;
  if (!content) return;
  _startDragPosition = content->anchoredPosition().x;
  _currentIndex = GetClosestElement(_startDragPosition);
}

void SnapScrollView::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  engine::RectTransform* content = _scrollView ? _scrollView->content() : nullptr;
  if (!content) return;
  std::vector<SnapScrollViewElement*> items = GetComponentsInChildren<SnapScrollViewElement>();
  if (items.empty()) return;

  _endDragPosition = content->anchoredPosition().x;
  int k = GetClosestElement(_endDragPosition);
  // Only a drag that ends nearest its starting item needs the push. With items at 0 and 300 and
  // sensitivity 30, dragging from 0 to -40 stays nearest item 0, but -40 < -30 moves on to item 1.
  if (k == _currentIndex) {
    float dragged = _endDragPosition - _startDragPosition;
    if (dragged < -sensitivity) {
      k += 1;
    } else if (dragged > sensitivity) {
      k -= 1;
    }
  }
  // Pushing past either end stays on the end item.
  k = std::clamp(k, 0, static_cast<int>(items.size()) - 1);
  _currentIndex = k;

  engine::Tweens::Kill(content);
  // Content moves opposite to the items: one at x 300 is reached at -300.
  engine::DOAnchorPosX(content, static_cast<float>(-items[k]->XPosition()), kSnapSeconds);
  // Fires as the snap starts, even when the item is unchanged.
  OnElementHighlighted.Invoke(k);
}

int SnapScrollView::GetClosestElement(float position) const {
  std::vector<SnapScrollViewElement*> items = GetComponentsInChildren<SnapScrollViewElement>();
  int closest = -1;
  float best = 0.0f;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    float distance = std::abs(static_cast<float>(-items[i]->XPosition()) - position);
    if (closest < 0 || distance < best) {
      closest = i;
      best = distance;
    }
  }
  return closest;
}

void SnapScrollView::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(_scrollView);
  OnElementHighlighted.RemapReferences(map);
}

}  // namespace brelmoss
