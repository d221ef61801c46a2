#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BroadPhase.h"

namespace {

using engine::BroadPhase;
using engine::Random;
using engine::Vector3;

using Pairs = std::vector<std::pair<int, int>>;

// The definition the grid must agree with: every touching pair with a seeker in it, sorted.
Pairs EveryPair(const std::vector<BroadPhase::Entry>& entries) {
  Pairs pairs;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    for (int j = i + 1; j < static_cast<int>(entries.size()); ++j) {
      const auto& a = entries[static_cast<std::size_t>(i)];
      const auto& b = entries[static_cast<std::size_t>(j)];
      if (!a.seeks && !b.seeks) continue;
      bool touch = true;
      for (int k = 0; k < 3; ++k) touch = touch && a.min[k] <= b.max[k] && b.min[k] <= a.max[k];
      if (touch) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

BroadPhase::Entry Box(const Vector3& center, const Vector3& size, bool seeks) {
  return {center - size * 0.5f, center + size * 0.5f, seeks};
}

TEST(BroadPhaseTest, FindsExactlyTheTouchingPairsWithASeeker) {
  struct Scene {
    const char* name;
    int count;
    std::function<BroadPhase::Entry(int)> make;
  };
  auto anywhere = [](float span) {
    return Vector3(Random::Range(0.0f, span), Random::Range(0.0f, 2.0f), Random::Range(0.0f, span));
  };
  const std::vector<Scene> scenes = {
      {"crowded balls of one size", 600,
       [&](int) { return Box(anywhere(20.0f), Vector3::one, Random::value() < 0.7f); }},
      {"sizes from specks to the whole floor", 400,
       [&](int i) {
         if (i % 50 == 0) return Box({10.0f, 0.0f, 10.0f}, {20.0f, 0.5f, 20.0f}, i % 100 == 0);
         return Box(anywhere(20.0f), Vector3::one * Random::Range(0.0f, 3.0f), Random::value() < 0.5f);
       }},
      // One entry far off stretches the grid past what a dense array would hold.
      {"far-flung entries", 300,
       [&](int i) {
         if (i == 0) return Box({-5000.0f, 0.0f, 9000.0f}, Vector3::one, true);
         return Box(anywhere(30.0f), Vector3::one * 1.5f, Random::value() < 0.5f);
       }},
      {"points on cell edges", 300,
       [&](int) {
         Vector3 at(static_cast<float>(Random::Range(0, 10)), 0.0f, static_cast<float>(Random::Range(0, 10)));
         return Box(at, Vector3::zero, Random::value() < 0.5f);
       }},
      // As a match lays them out: small balls on a wide, flat board round a few towers.
      {"a flat board of balls and towers", 800,
       [&](int i) {
         Vector3 at(Random::Range(0.0f, 60.0f), 0.0f, Random::Range(0.0f, 60.0f));
         if (i % 50 == 0) return Box(at, Vector3::one * 2.0f, false);
         return Box(at, Vector3::one * 0.5f, true);
       }},
      // Cells grown for sparse balls take in the few balls a little larger than the rest.
      {"sparse balls of two sizes round towers", 500,
       [&](int i) {
         Vector3 at(Random::Range(0.0f, 60.0f), 0.0f, Random::Range(0.0f, 60.0f));
         if (i % 40 == 0) return Box(at, Vector3::one * 3.0f, false);
         if (i % 8 == 0) return Box(at, Vector3::one * 1.2f, true);
         return Box(at, Vector3::one * 0.8f, true);
       }},
      {"a cloud of boxes in three dimensions", 600,
       [&](int) {
         Vector3 at(Random::Range(0.0f, 12.0f), Random::Range(0.0f, 12.0f), Random::Range(0.0f, 12.0f));
         return Box(at, Vector3::one * Random::Range(0.5f, 1.5f), Random::value() < 0.6f);
       }},
      // Planes without end touch whatever they cross; a box that is not a number touches nothing.
      {"boxes reaching out of every bound", 300,
       [&](int i) {
         constexpr float kEndless = std::numeric_limits<float>::infinity();
         if (i % 40 == 0) return BroadPhase::Entry{{-kEndless, 0.5f, -kEndless}, {kEndless, 0.6f, kEndless}, false};
         if (i % 40 == 1) {
           constexpr float kNothing = std::numeric_limits<float>::quiet_NaN();
           return BroadPhase::Entry{{kNothing, 0.0f, 0.0f}, {kNothing, 1.0f, 1.0f}, true};
         }
         return Box(anywhere(20.0f), Vector3::one, Random::value() < 0.5f);
       }},
      {"no seekers", 200, [&](int) { return Box(anywhere(5.0f), Vector3::one, false); }},
  };
  BroadPhase broadPhase;
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    Random::InitState(42);
    std::vector<BroadPhase::Entry> entries;
    for (int i = 0; i < scene.count; ++i) entries.push_back(scene.make(i));
    Pairs found;
    broadPhase.FindPairs(entries, found);
    Pairs expected = EveryPair(entries);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(expected.empty(), std::string(scene.name) == "no seekers");
  }
}

}  // namespace
