#pragma once

// The base of the controls (Button, Toggle, Slider, InputField, Dropdown): whether the player may
// use it, and the colour tint of its target graphic for each state. A control that is not
// interactable (itself, or through a canvas group above it) ignores presses and clicks but still
// catches them: what lies beneath gets nothing.
//
// Pressing an interactable control selects it in the current event system.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  // Multiplies every colour above.
  float colorMultiplier = 1.0f;
  // Seconds, in unscaled time.
  float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public ICanvasGroupListener,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  Transition transition() const { return _transition; }
  void SetTransition(Transition transition) { _transition = transition; }
  const ColorBlock& colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  // Unset, the first graphic on the control's own object when it wakes.
  Graphic* targetGraphic() const { return _targetGraphic.get(); }
  void SetTargetGraphic(Graphic* graphic);

  // Interactable itself and allowed by every canvas group above it.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  SelectionState currentSelectionState() const;
  // Makes this control the event system's selection.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnCanvasGroupChanged() override { DoStateTransition(false); }

  void RemapReferences(ReferenceMap& map) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);

  void Awake() override;
  void OnEnable() override { DoStateTransition(true); }
  void OnDisable() override;
  // Tints the target graphic for the current state.
  void DoStateTransition(bool instant);

 private:
  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  Ref<Graphic> _targetGraphic;

  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _hasSelection = false;
};

}  // namespace engine
