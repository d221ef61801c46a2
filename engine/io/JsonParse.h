#pragma once

// Parsing JSON text that comes from outside the game (files, servers, stored records). A text that
// nests arrays and objects deeper than MAX_DEPTH is refused before any value is built, so a hostile
// document can neither exhaust the stack nor make a later walk or dump of the tree do so.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Deeper than any record, sheet or message the game reads.
inline constexpr int MAX_DEPTH = 256;

// The parsed document, or a discarded value (is_discarded()) when the text is not JSON or nests
// deeper than MAX_DEPTH; `error` then says which, in words fit for a log line.
Json Parse(std::string_view text, std::string* error = nullptr);

// Whether arrays and objects in `text` nest deeper than `limit`, read without parsing (brackets
// inside strings do not count). Meant for text about to be parsed: on text that is not JSON the
// answer only bounds what a parser would build.
bool NestsDeeperThan(std::string_view text, int limit);

// The start of a value's compact text for a message, cut to about `maxChars` and marked "..." when
// cut, so a log line never holds a whole hostile document.
std::string Excerpt(const Json& value, std::size_t maxChars = 60);
std::string ExcerptText(std::string_view text, std::size_t maxChars = 60);

}  // namespace engine::json
