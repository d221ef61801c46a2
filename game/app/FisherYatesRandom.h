#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace brelmoss::FisherYatesRandom {

// Shuffles `list` in place with the engine's random source and returns it: from the last index
// down to 0, the item at i swaps with one drawn uniformly from 0 to i.
template <class T>
std::vector<T>& Fisher_Yates_CardDeck_Shuffle(std::vector<T>& list) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    int j = engine::Random::Range(0, i + 1);
    std::swap(list[i], list[j]);
  }
  return list;
}

}  // namespace brelmoss::FisherYatesRandom
