#pragma once

namespace brelmoss {

// The opponents of a match started without the home scene (a test run, the executable's --scene):
// when the home scene has handed over no opponent pools, they are filled the way starting the
// current level would: every ball skin and character skin of the tuning asset and its ball powers,
// no prepared bots (the set-up names and dresses each bot from the pools).
namespace MatchHandOver {

// Returns whether the pools were filled.
bool PrepareWhenMissing();

}  // namespace MatchHandOver
}  // namespace brelmoss
