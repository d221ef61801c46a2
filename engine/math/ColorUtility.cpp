/*
 * Parses colour text and writes colours as hex. Parsing splits on a leading '#': such text goes to
 * ParseHex, anything else is looked up in a table of names. Both routes produce a Color32, and the
 * writers start from one too, so values pass through byte precision in either direction.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace engine::ColorUtility {

namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// These differ from the constants in Color: "green" is half-bright and "lime" is the full green,
// while "yellow" is pure. Keep the array size equal to the number of rows, since a spare slot
// would have an empty name and match empty text.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},      {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},        {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},  {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},    {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},       {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},      {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Folds ASCII letters only, independent of the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::optional<Color32> ParseHex(std::string_view digits) {
  // Short forms repeat each digit: "#F80" is "#FF8800".
  bool shortForm = digits.size() == 3 || digits.size() == 4;
  if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha starts opaque because the 3- and 6-digit forms never write the fourth channel.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  std::size_t count = shortForm ? digits.size() : digits.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    // In the short form both halves read the same digit, so '8' gives 8 * 16 + 8 = 136; in the
    // long form channel 1 reads digits 2 and 3.
    auto high = HexDigit(digits[shortForm ? i : 2 * i]);
    auto low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
    if (!high || !low) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::string Hex(const Color32& c, bool withAlpha) {
  // Room for eight digits and the terminator.
  char text[9];
  if (withAlpha) {
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  } else {
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
  }
  return text;
}

}  // namespace

bool TryParseHtmlString(std::string_view text, Color& color) {
  if (!text.empty() && text.front() == '#') {
    auto parsed = ParseHex(text.substr(1));
    // A bad '#' text fails here without trying the names.
    if (!parsed) return false;
    color = *parsed;
    return true;
  }
  for (const NamedColor& named : kNamedColors) {
    if (SameNameIgnoringCase(text, named.name)) {
      color = named.value;
      return true;
    }
  }
  return false;
}

// The argument converts implicitly to Color32, so (1, 0.5, 0) gives "FF8000".
std::string ToHtmlStringRGB(const Color& color) { return Hex(color, false); }

std::string ToHtmlStringRGBA(const Color& color) { return Hex(color, true); }

}  // namespace engine::ColorUtility
