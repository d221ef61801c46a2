#pragma once

// A scroll view: drags (and the mouse wheel) move `content` inside `viewport` (the scroll view's
// own rectangle when unset) along the enabled axes. Released, the content glides on with its
// velocity, slowing by decelerationRate per second (inertia); content pulled past its edges
// springs back over about `elasticity` seconds (Elastic) or cannot go past them at all (Clamped).
// Content smaller than the viewport counts as viewport-sized, placed by its pivot.
//
// The drag handlers are also reachable by name, so a control inside the view that takes the drag
// itself can hand it on: scrollRect->SendMessage("OnBeginDrag", eventData), then "OnDrag" and
// "OnEndDrag". Positions are in the viewport's units; the content is expected to be a child of it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // The normalized position, whenever the content or the bounds moved during the frame.
  UIEvent<Vector2> onValueChanged;

  ScrollRect();
  ScrollRect(const ScrollRect& other);

  RectTransform* content() const { return _content.get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  float elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  // The share of the velocity kept after one second.
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  // Units moved per unit of mouse wheel.
  float scrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
  // Units per second.
  const Vector2& velocity() const { return _velocity; }
  void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = Vector2::zero; }

  // 0 shows the content's left (bottom) end, 1 its right (top) end. Setting one moves the content
  // there at once and stops its motion along that axis.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(const Vector2& position);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(position, 0); }
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(position, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void RemapReferences(ReferenceMap& map) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds2 {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    friend bool operator==(const Bounds2&, const Bounds2&) = default;
  };

  void UpdateBounds();
  // How far the content must move to be back within its limits, were it moved by `delta`.
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float position, int axis);
  float NormalizedPositionOnAxis(int axis);
  bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = 1.0f;
  Vector2 _velocity;

  bool _dragging = false;
  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;
  Bounds2 _viewBounds;
  Bounds2 _contentBounds;
  Vector2 _previousPosition;
  Bounds2 _previousViewBounds;
  Bounds2 _previousContentBounds;
};

}  // namespace engine
