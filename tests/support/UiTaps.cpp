/*
 * Turns a button's caption into a simulated mouse click. TapCaption finds the button, ScreenCentre
 * converts its rectangle to a screen point, and Tap feeds the press and release there. Tap steps
 * the engine itself, so two frames have run when it returns.
 */
#include "tests/support/UiTaps.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

engine::Vector2 ScreenCentre(engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // Midpoint of two opposite corners: (0, 0) and (100, 40) give (50, 20).
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
  // An overlay canvas, or no canvas at all, is converted without a camera.
  const engine::Camera* camera =
      canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
  return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

void Tap(const engine::Vector2& position) {
  engine::InputFeed::MoveMouse(position);
  engine::InputFeed::PressMouseButton(0);
  // Press and release get a frame each, so the button is seen down before it goes up.
  engine::Engine::Step(EngineTest::kFrameTime);
  engine::InputFeed::ReleaseMouseButton(0);
  engine::Engine::Step(EngineTest::kFrameTime);
}

bool TapCaption(const std::string& caption) {
  for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
    if (!button->IsInteractable()) continue;
    const engine::Text* text = button->GetComponentInChildren<engine::Text>();
    if (!text || text->text() != caption) continue;
    auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    Tap(ScreenCentre(*rect));
    // The first match wins; going on would be risky, as the frames just run may have destroyed
    // other listed buttons.
    return true;
  }
  ADD_FAILURE() << "no button \"" << caption << "\" shows";
  return false;
}

}  // namespace testing_support
