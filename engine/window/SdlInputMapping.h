#pragma once

// How SDL's input reads in the engine's terms.

#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// KeyCode::None for a key the engine does not name.
KeyCode KeyCodeFromSdl(SDL_Keycode key);
// Input's button number (0 left, 1 right, 2 middle), or -1 for another button.
int MouseButtonFromSdl(int button);
// A window point (window units from the top-left) as a screen point (drawable pixels from the
// bottom-left); the two sizes differ on a display that scales the desktop.
Vector2 WindowToScreenPoint(const Vector2& windowPoint, const Vector2& windowSize, const Vector2& drawableSize);

}  // namespace engine
