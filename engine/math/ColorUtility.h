#pragma once

// Colours written as text, the way designers and rich text spell them.

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::ColorUtility {

// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha defaults to
// opaque) or one of the named colours (red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
// fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua,
// magenta; any case). Returns false and leaves `color` as it was for anything else.
bool TryParseHtmlString(std::string_view text, Color& color);

// "RRGGBB" and "RRGGBBAA": upper-case hex without '#', channels clamped and rounded to bytes.
std::string ToHtmlStringRGB(const Color& color);
std::string ToHtmlStringRGBA(const Color& color);

}  // namespace engine::ColorUtility
