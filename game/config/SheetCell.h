#pragma once

#include <string>

#include "engine/io/JsonRecord.h"

namespace brelmoss::SheetCell {

using engine::json::Json;

// Converts one sheet cell to the kind of its column. Each returns false, and leaves `out` as it was,
// when the cell does not convert (a text that is no number in a number column, a number beyond the
// kind's range, an object or an array in a plain column). Numbers are read and written the same way
// whatever the process's locale.
//
// bool:  true/false; a number is true when not 0; the texts "true" and "false" in any letter case;
//        null gives false.
// int:   an integer in 32-bit range; a fraction goes to the nearest integer, halves to even;
//        true/false give 1/0; a text holding a whole number; null gives 0.
// float: a number, or a text holding a decimal number; true/false give 1/0; null gives 0.
// text:  a text as it stands (moved out of the cell); an integer as its digits; a fraction in
//        decimal notation (1.5 gives "1.5"); true/false give "True"/"False"; null gives "".
bool Convert(const Json& cell, bool& out);
bool Convert(const Json& cell, int& out);
bool Convert(const Json& cell, float& out);
bool Convert(Json& cell, std::string& out);

// The cell as text, as a text column would hold it; an object or array as its compact JSON.
std::string Text(const Json& cell);

}  // namespace brelmoss::SheetCell
