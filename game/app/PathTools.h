#pragma once

#include <string>
#include <string_view>
#include <vector>

// Path text helpers.
namespace brelmoss::PathTools {

// The paths joined with "/" one after another; a rooted path replaces everything before it and
// empty paths add nothing. No paths give the empty text.
std::string Combine(const std::vector<std::string>& paths);
// Every "/"-separated part but the last, each followed by "/" ("a/b/c.json" gives "a/b/"); a
// path without "/" is given back whole.
std::string ExtractFolder(std::string_view path);

}  // namespace brelmoss::PathTools
