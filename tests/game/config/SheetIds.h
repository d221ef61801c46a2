#pragma once

#include <string>
#include <vector>

#include "game/config/ModelProcessor.h"

namespace config_test {

// The ids of the stored rows of type T, in the order the store serves them.
template <class T>
std::vector<std::string> Ids() {
  std::vector<std::string> ids;
  if (auto table = brelmoss::ModelProcessor::GetConfigModel<T>()) {
    for (const T& row : *table) ids.push_back(row.Id());
  }
  return ids;
}

}  // namespace config_test
