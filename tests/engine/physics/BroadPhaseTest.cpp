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

// The broad phase keeps its buffers and what it chose from one call to the next. A scene that
// changes from frame to frame, as a match does, must still give exactly the touching pairs every
// time: boxes that drift across cells, join and leave (the others' indexes shift), grow past the
// cells, jump far off and back, or stop and start seeking.
TEST(BroadPhaseTest, FindsExactlyTheTouchingPairsFrameAfterFrame) {
  using Entries = std::vector<BroadPhase::Entry>;
  auto ball = [] {
    Vector3 at(Random::Range(0.0f, 40.0f), 0.0f, Random::Range(0.0f, 40.0f));
    if (Random::value() < 0.03f) return Box(at, Vector3::one * 2.5f, false);
    return Box(at, Vector3::one * Random::Range(0.5f, 0.8f), Random::value() < 0.9f);
  };
  auto move = [](BroadPhase::Entry& entry, const Vector3& by) {
    entry.min += by;
    entry.max += by;
  };
  auto drift = [&](Entries& entries) {
    for (auto& entry : entries) move(entry, {Random::Range(-0.4f, 0.4f), 0.0f, Random::Range(-0.4f, 0.4f)});
  };
  auto anyIndex = [](const Entries& entries) { return Random::Range(0, static_cast<int>(entries.size())); };
  struct Change {
    const char* name;
    std::function<void(Entries&, int frame)> apply;
  };
  const std::vector<Change> changes = {
      {"balls drift", [&](Entries& entries, int) { drift(entries); }},
      {"balls join and leave",
       [&](Entries& entries, int frame) {
         drift(entries);
         for (int k = Random::Range(0, 6); k > 0; --k) entries.erase(entries.begin() + anyIndex(entries));
         for (int k = Random::Range(0, 6); k > 0; --k) entries.insert(entries.begin() + anyIndex(entries), ball());
         if (frame % 10 == 9) entries.resize(entries.size() / 2);
       }},
      {"boxes grow and shrink",
       [&](Entries& entries, int) {
         drift(entries);
         for (int k = 0; k < 20; ++k) {
           BroadPhase::Entry& entry = entries[static_cast<std::size_t>(anyIndex(entries))];
           const Vector3 centre = (entry.min + entry.max) * 0.5f;
           entry = Box(centre, (entry.max - entry.min) * Random::Range(0.3f, 4.0f), entry.seeks);
         }
       }},
      {"a box jumps far off and back",
       [&](Entries& entries, int frame) {
         drift(entries);
         const float far = frame % 3 == 0 ? 9000.0f : frame % 3 == 1 ? -9000.0f : 0.0f;
         move(entries[static_cast<std::size_t>(frame) % entries.size()], {far, 0.0f, -far});
       }},
      {"the balls creep off the board",
       [&](Entries& entries, int) {
         drift(entries);
         for (auto& entry : entries) move(entry, {0.5f, 0.0f, -0.25f});
       }},
      {"the whole scene moves",
       [&](Entries& entries, int frame) {
         const float by = frame % 2 == 0 ? 37.5f : -12.25f;
         for (auto& entry : entries) move(entry, {by, 0.0f, by * 0.5f});
       }},
      {"balls stop and start seeking",
       [&](Entries& entries, int) {
         drift(entries);
         for (int k = 0; k < 40; ++k) {
           BroadPhase::Entry& entry = entries[static_cast<std::size_t>(anyIndex(entries))];
           entry.seeks = !entry.seeks;
         }
       }},
      {"the board rises into a cloud",
       [&](Entries& entries, int frame) {
         drift(entries);
         for (auto& entry : entries) move(entry, {0.0f, Random::Range(-0.1f, 0.1f) * static_cast<float>(frame), 0.0f});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Random::InitState(7);
    Entries entries;
    for (int i = 0; i < 400; ++i) entries.push_back(ball());
    BroadPhase broadPhase;
    // Last frame's pairs are there to be replaced, as a caller that keeps its list leaves them.
    Pairs found;
    for (int frame = 0; frame < 30; ++frame) {
      SCOPED_TRACE(frame);
      broadPhase.FindPairs(entries, found);
      ASSERT_EQ(found, EveryPair(entries));
      change.apply(entries, frame);
    }
  }
}

}  // namespace
