/*
 * Checks list shuffling, clearing and random picking from the outside, by statistics and by what
 * is left in the scene. The fixture supplies the engine in which game objects are created and
 * destroyed, and Step() is called between destroying and looking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/FisherYatesRandom.h"
#include "game/app/ListUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle;

class ListUtilsTest : public testing_support::EngineTest {};

TEST_F(ListUtilsTest, TheShuffleIsAnInPlacePermutationDrawnUniformly) {
  std::vector<int> empty;
  EXPECT_EQ(&Fisher_Yates_CardDeck_Shuffle(empty), &empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one = {7};
  EXPECT_EQ(Fisher_Yates_CardDeck_Shuffle(one), std::vector<int>{7});

  std::map<std::vector<int>, int> orders;
  // Each of the 6 orders is expected 1000 times, and 200 either way is tolerated, about seven
  // standard deviations, so a fair shuffle practically cannot miss.
  const int shuffles = 6000;
  for (int i = 0; i < shuffles; ++i) {
    std::vector<int> deck = {0, 1, 2};
    ++orders[Fisher_Yates_CardDeck_Shuffle(deck)];
  }
  ASSERT_EQ(orders.size(), 6u) << "every order of three items comes up";
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, shuffles / 6, shuffles / 30);

  std::vector<int> big(50);
  std::iota(big.begin(), big.end(), 0);
  std::vector<int> shuffled = big;
  Fisher_Yates_CardDeck_Shuffle(shuffled);
  EXPECT_NE(shuffled, big);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, big);
}

TEST_F(ListUtilsTest, ClearAndDestroyRemovesTheObjectsAndEmptiesTheList) {
  std::vector<engine::Ref<engine::Transform>> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(engine::GameObject::Create("Row")->transform());
  // One entry now refers to an object already destroyed, so clearing has to cope with it beside
  // two live ones.
  engine::Object::Destroy(rows[1]->gameObject());
  Step();

  brelmoss::ListUtils::ClearAndDestroy(rows);
  EXPECT_TRUE(rows.empty());
  Step();
  EXPECT_EQ(engine::GameObject::Find("Row"), nullptr);
}

TEST_F(ListUtilsTest, ARandomItemOrNoneForAnEmptyList) {
  EXPECT_EQ(brelmoss::ListExtensions::Random(std::vector<int>{}), nullptr);
  const std::vector<int> items = {4, 5, 6};
  std::vector<int> seen(3);
  // About 100 draws per item are expected; the limit of 60 is nearly five standard deviations
  // lower.
  for (int i = 0; i < 300; ++i) ++seen[*brelmoss::ListExtensions::Random(items) - 4];
  for (int count : seen) EXPECT_GT(count, 60);
}

}  // namespace
