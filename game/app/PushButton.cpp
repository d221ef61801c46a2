/*
 * Turns pointer events and forced calls into one of two button looks, chosen afresh on every call
 * from the A/B test manager. In the old variant the face moves between two anchored positions and
 * the shadow is toggled; otherwise a press shows nothing and a release bumps the button's own
 * transform.
 */
#include "game/app/PushButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/ButtonBump.h"
#include "game/config/ABTestManager.h"

namespace brelmoss {

void PushButton::Awake() { _button = GetComponent<engine::Button>(); }

void PushButton::OnPointerDown(engine::PointerEventData &) { OnTouchPress(); }

void PushButton::OnPointerUp(engine::PointerEventData &) { OnTouchRelease(); }

void PushButton::OnTouchPress() {
  if (!OldVersion() || !_button || !_button->IsInteractable()) return;
  MoveFace(references.downPosition);
  ShowShadow(false);
}

void PushButton::OnTouchRelease() {
  // Release does not test interactability as press does, so a button disabled while held still
  // gets its face and shadow back.
  if (!OldVersion()) {
    ButtonBump(transform());
    return;
  }
  MoveFace(references.upPosition);
  ShowShadow(true);
}

void PushButton::ForcePress() {
  if (OldVersion()) MoveFace(references.downPosition);
}

void PushButton::ForceRelease() {
  if (OldVersion()) {
    MoveFace(references.upPosition);
  } else {
    ButtonBump(transform());
  }
}

bool PushButton::OldVersion() const {
  const ABTestManager *abTests = ABTestManager::Instance();
  // Without a manager the answer is false, which selects the bump.
  return abTests && abTests->OldVersion();
}

void PushButton::MoveFace(const engine::Vector2 &position) {
  if (references.buttonTransform) references.buttonTransform->SetAnchoredPosition(position);
}

void PushButton::ShowShadow(bool shown) {
  if (references.shadowImage) references.shadowImage->SetEnabled(shown);
}

void PushButton::RemapReferences(engine::ReferenceMap &map) {
  map.Remap(references.buttonTransform);
  map.Remap(references.shadowImage);
  map.Remap(_button);
}

}  // namespace brelmoss
