#pragma once

// A value between minValue and maxValue that the player sets by pressing or dragging along the
// slider. fillRect (stretched from the start to the value) and handleRect (at the value) follow
// the value through their anchors; the pointer is read against the rectangle of the handle's
// parent (else the fill's parent, else the slider's own).

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UIEvent<float> onValueChanged;

  float minValue() const { return _minValue; }
  void SetMinValue(float value);
  float maxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  // Clamped to the range (and rounded with wholeNumbers); notifies when it changes.
  float value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);
  Direction direction() const { return _direction; }
  void SetDirection(Direction direction);
  RectTransform* fillRect() const { return _fillRect.get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return _handleRect.get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

  void RemapReferences(ReferenceMap& map) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
};

}  // namespace engine
