#pragma once

#include <string>

namespace brelmoss {

class RCM_BuildingsData;

// A bonus building's description: the row's text with every "{X}" replaced by its ball power's
// value at `level`, in the highlight colour ("<color=#FED000>value</color>"); 0 without the power.
std::string BonusDescription(const RCM_BuildingsData& row, int level);

}  // namespace brelmoss
