/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle. Value changes
 * pass through Set, which clamps, stores, redraws and then notifies, in that order. A press or
 * drag takes the opposite path: UpdateDrag turns the pointer into a share of the track from 0 to
 * 1, and SetNormalizedValue maps that share back to the range.
 */
#include "engine/ui/widgets/Slider.h"

#include <cmath>

#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float value) {
  _minValue = value;
  Set(_value, true);
  // Needed even when Set returns early, because the same value now sits elsewhere in the range: 5
  // is at 0.5 of 0 to 10 but at 0.25 of 0 to 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  // Ordering the ends lets minValue exceed maxValue: 10 and 0 still clamp to 0 through 10.
  float clamped = Mathf::Clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
  return _wholeNumbers ? Mathf::Round(clamped) : clamped;
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
  return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::Set(float value, bool notify) {
  float clamped = ClampValue(value);
  // Also stops a listener that writes the same value back from notifying again.
  if (_value == clamped) return;
  _value = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
  int along = axis();
  // Measured from the left or bottom edge. At a quarter of the range, RightToLeft gives 0.75, so
  // the fill spans 0.75 to 1.
  float at = reversed() ? 1.0f - normalizedValue() : normalizedValue();
  if (RectTransform* fill = _fillRect.get()) {
    Vector2 low = fill->anchorMin();
    Vector2 high = fill->anchorMax();
    low[along] = reversed() ? at : 0.0f;
    high[along] = reversed() ? 1.0f : at;
    fill->SetAnchorMin(low);
    fill->SetAnchorMax(high);
  }
  if (RectTransform* handle = _handleRect.get()) {
    Vector2 low = handle->anchorMin();
    Vector2 high = handle->anchorMax();
    // Equal anchors pin the handle to a point, so its length does not stretch with the parent.
    low[along] = at;
    high[along] = at;
    handle->SetAnchorMin(low);
    handle->SetAnchorMax(high);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = nullptr;
  // Anchors are shares of the parent's rectangle, so reading the pointer there keeps the handle
  // under it.
  if (_handleRect) area = dynamic_cast<RectTransform*>(_handleRect->parent());
  if (!area && _fillRect) area = dynamic_cast<RectTransform*>(_fillRect->parent());
  if (!area) area = dynamic_cast<RectTransform*>(transform());
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.pressEventCamera(),
                                                                local)) {
    return;
  }
  Rect bounds = area->rect();
  int along = axis();
  if (bounds.size()[along] <= 0.0f) return;
  // With a track starting at -100 and 200 long, local 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed.
  float at = Mathf::Clamp01((local[along] - bounds.position()[along]) / bounds.size()[along]);
  SetNormalizedValue(reversed() ? 1.0f - at : at);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::RemapReferences(ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_fillRect);
  map.Remap(_handleRect);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
