#pragma once

// Taps on the screen's controls the way a player does: through the input feed, so the event system
// finds what lies under the finger. A test finds a control by its caption, then taps it:
//
//   ASSERT_TRUE(testing_support::TapCaption("START"));

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace testing_support {

// The screen point at the centre of `rect`, as its canvas places it.
engine::Vector2 ScreenCentre(engine::RectTransform& rect);
// A press and a release at `position`, a frame each.
void Tap(const engine::Vector2& position);
// Taps the centre of the shown, interactable button whose text reads `caption`; false, with a
// test failure naming it, when no such button shows.
bool TapCaption(const std::string& caption);

}  // namespace testing_support
