#pragma once

namespace engine {
class RectTransform;
}

namespace brelmoss {

class UIManager;

// The match scenes' screens, laid out on their canvases and handed to the scene's UIManager:
// `oldVersion` picks the old variant's ranking rows, end screens and refill popup.
namespace MatchScreens {

// Everything below on three canvases (the HUD under the end screens and popups, the transitions
// over everything), the event system that takes their taps, and the UIManager holding them.
UIManager* Build(bool oldVersion);

// The HUD: coin counter with its refill button, the four power cards, the tower overlays' template,
// the live ranking, the kill feed and the sudden-death banner; the floating coins' pool.
void Hud(UIManager& ui, engine::RectTransform* canvas, bool oldVersion);
// The defeat and victory screens.
void EndScreens(UIManager& ui, engine::RectTransform* canvas, bool oldVersion);
// The old variant's refill popup or the new variant's quick refill, with the HUD's button opening it.
void RefillPopup(UIManager& ui, engine::RectTransform* canvas, bool oldVersion);
// The transition panels played before the match starts and before it goes home.
void Transitions(UIManager& ui, engine::RectTransform* canvas);

}  // namespace MatchScreens
}  // namespace brelmoss
