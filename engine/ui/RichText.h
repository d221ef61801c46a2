#pragma once

// Rich-text tags in a text, split into runs of one style for drawing. The text itself is never
// changed: a Text keeps the string exactly as set and parses it when it is drawn or measured.
//
// Understood tags: <b>…</b>, <i>…</i>, <size=N>…</size> (N a positive whole number of points) and
// <color=C>…</color>, where C is "#RRGGBB", "#RRGGBBAA" (or the short forms), a colour name such as
// red, either bare or in double quotes. Names are matched in any case. A tag the parser does not
// understand, one without its partner and one closed out of order stay in the text as it stands.
// Between <noparse> and the next </noparse> every character is plain text; the two tags draw
// nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
  Color color = Color::white;
  int size = 14;
  bool bold = false;
  bool italic = false;
};

struct TextRun {
  std::string text;
  TextStyle style;
};

// Consecutive characters of one style form one run; runs are never empty.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// `text` as plain text inside rich text: it shows exactly as given, tags and all, whatever
// surrounds it (for texts the player typed, such as nicknames).
std::string EscapeRichText(std::string_view text);

}  // namespace engine
