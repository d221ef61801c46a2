/*
 * Exercises a bag that deals its items in random order, pass by pass, and also behaves as an
 * ordered list. The draws are random, so they are gathered and sorted before being compared, or
 * counted for variety. Adding, removing and clearing are mixed with drawing to show that a pass
 * stays in step with the items.
 */
#include "game/app/ShuffleBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::ShuffleBag;

class ShuffleBagTest : public testing_support::EngineTest {};

TEST_F(ShuffleBagTest, EveryPassHandsOutEachItemOnce) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    ShuffleBag<std::string> bag;
    for (const char* item : {"red", "green", "blue", "gold"}) bag.Add(item);
    for (int pass = 0; pass < 5; ++pass) {
      std::vector<std::string> drawn;
      // value() throws on an empty result, so a bag that ran dry inside a pass would end the test
      // here.
      for (int i = 0; i < 4; ++i) drawn.push_back(bag.Next().value());
      std::sort(drawn.begin(), drawn.end());
      EXPECT_EQ(drawn, (std::vector<std::string>{"blue", "gold", "green", "red"})) << "pass " << pass;
    }
  }
}

TEST_F(ShuffleBagTest, TheOrderVariesFromPassToPass) {
  ShuffleBag<int> bag;
  for (int item = 0; item < 5; ++item) bag.Add(item);
  std::vector<std::vector<int>> orders;
  for (int pass = 0; pass < 30; ++pass) {
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) order.push_back(*bag.Next());
    orders.push_back(order);
  }
  // unique only merges equal neighbours, hence the sort. One fixed order would leave 1 distinct
  // entry and mere rotations of it 5, so more than 5 calls for real shuffling.
  std::sort(orders.begin(), orders.end());
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 5);
}

TEST_F(ShuffleBagTest, AddLogsTheItemAndStartsANewPass) {
  ShuffleBag<int> bag;
  bag.Add(10);
  bag.Add(20);
  // One item is dealt from the pass of two. The Add that follows drops that pass, so the next
  // three draws must include this item again.
  const int first = *bag.Next();
  bag.Add(30);
  std::vector<int> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(*bag.Next());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{10, 20, 30})) << "after " << first << ", the new pass holds all three";
  EXPECT_TRUE(logs.ContainsLog("10"));
  EXPECT_TRUE(logs.ContainsLog("30"));
}

TEST_F(ShuffleBagTest, OneItemAlwaysComesOutAndAnEmptyBagGivesNothing) {
  ShuffleBag<int> empty;
  EXPECT_FALSE(empty.Next().has_value());
  EXPECT_FALSE(empty.Next().has_value());

  ShuffleBag<int> single;
  EXPECT_EQ(single.last, 0);
  // A value that is neither the initial 0 nor the item 7 shows up both a reset and an overwrite by
  // drawing.
  single.last = 3;
  single.Add(7);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(single.Next(), 7);
  EXPECT_EQ(single.last, 3) << "the owner's value is left alone";
}

TEST_F(ShuffleBagTest, DrawingAfterRemovalsStaysInsideTheItems) {
  ShuffleBag<int> bag;
  for (int item = 0; item < 6; ++item) bag.Add(item);
  // Each value equals its index here, so this drops 5 and the next line drops 4 by value, leaving
  // 0 to 3. The twelve draws then run through three passes of four.
  bag.RemoveAt(5);
  EXPECT_TRUE(bag.Remove(4));
  EXPECT_FALSE(bag.Remove(42));
  for (int i = 0; i < 12; ++i) {
    const int drawn = bag.Next().value();
    EXPECT_TRUE(drawn >= 0 && drawn < 4) << drawn;
  }
  bag.Clear();
  EXPECT_FALSE(bag.Next().has_value());
}

TEST_F(ShuffleBagTest, ListOperationsActOnTheItemsInOrder) {
  ShuffleBag<int> bag;
  bag.Add(1);
  bag.Add(3);
  bag.Insert(1, 2);
  // An index equal to the count appends: with three items, index 3 is still accepted.
  bag.Insert(3, 4);
  EXPECT_EQ(bag.Count(), 4);
  EXPECT_EQ(std::vector<int>(bag.begin(), bag.end()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(bag.IndexOf(3), 2);
  EXPECT_EQ(bag.IndexOf(9), -1);
  EXPECT_TRUE(bag.Contains(4));
  bag[0] = 5;
  EXPECT_EQ(bag[0], 5);

  std::array<int, 6> copy{};
  bag.CopyTo(copy, 1);
  EXPECT_EQ(copy, (std::array<int, 6>{0, 5, 2, 3, 4, 0}));
  // Offset 3 plus four items needs seven slots and the array has six. Offset 1 above fits and
  // leaves slots 0 and 5 untouched.
  EXPECT_THROW(bag.CopyTo(copy, 3), std::out_of_range);
  EXPECT_THROW(bag[4], std::out_of_range);
  EXPECT_THROW(bag.Insert(6, 0), std::out_of_range);
}

}  // namespace
