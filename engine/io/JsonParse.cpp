/*
 * Guards the JSON parser with a linear scan for nesting depth, and cuts text to short excerpts for
 * messages.
 */
#include "engine/io/JsonParse.h"

namespace engine::json {

bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // In "a\"[" the backslash marks the next quote as skipped, so the string stays open and the
      // bracket is not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // Depth equal to the limit passes: with limit 1, "[" is accepted and "[[" is not.
        if (++depth > limit) return true;
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return false;
}

Json Parse(std::string_view text, std::string* error) {
  if (NestsDeeperThan(text, MAX_DEPTH)) {
    if (error) *error = "JSON nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
    return Json(Json::value_t::discarded);
  }
  // The false argument turns a syntax error into a discarded value instead of an exception. On
  // success the error text is left untouched.
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() && error) *error = "invalid JSON";
  return document;
}

std::string ExcerptText(std::string_view text, std::size_t maxChars) {
  if (text.size() <= maxChars) return std::string(text);
  // Not inside a UTF-8 sequence: back up over continuation bytes.
  std::size_t cut = maxChars;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  // maxChars counts bytes, and the dots come on top of it.
  return std::string(text.substr(0, cut)) + "...";
}

std::string Excerpt(const Json& value, std::size_t maxChars) {
  // Documents from Parse nest at most MAX_DEPTH levels, so the dump's recursion stays shallow.
  return ExcerptText(value.dump(-1, ' ', false, Json::error_handler_t::replace), maxChars);
}

}  // namespace engine::json
