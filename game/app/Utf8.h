#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8; the text tools compare them character by character, a character being one
// Unicode code point.
namespace brelmoss::Utf8 {

// The code points of `text`; each byte that does not start a well-formed sequence gives U+FFFD.
std::u32string Decode(std::string_view text);
// The UTF-8 bytes of one code point; a value that is not a scalar value gives U+FFFD.
std::string Encode(char32_t character);

}  // namespace brelmoss::Utf8
