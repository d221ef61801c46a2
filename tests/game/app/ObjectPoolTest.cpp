/*
 * Follows a pool of game objects from its filling at start, through handing out and growing, to
 * its refusal of bad settings. A copy counts as in use while it is switched on, so switching it
 * off is how it is given back. The tests set the pool up first and call Step() to let it start;
 * some skip Step() to check that the first request fills the pool.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/ObjectPool.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::ObjectPool;
using engine::GameObject;

class ObjectPoolTest : public testing_support::EngineTest {
 protected:
  // The template and sizes are set before any Step(), because the component reads them when it
  // starts and not when it is added.
  ObjectPool* MakePool(int initialSize, int reallocationSize) {
    pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
    pool->prefab = [] { return GameObject::Create("Coin text"); };
    pool->SetInitialSize(initialSize);
    pool->SetReallocationSize(reallocationSize);
    return pool;
  }
  int InUse() const {
    int count = 0;
    for (const auto& copy : pool->pool()) count += copy->activeSelf();
    return count;
  }

  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, StartingMakesSwitchedOffCopiesUnderThePool) {
  MakePool(24, 24);
  Step();
  ASSERT_EQ(pool->pool().size(), 24u);
  for (const auto& copy : pool->pool()) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), pool->transform());
  }
}

TEST_F(ObjectPoolTest, AFullPoolGrowsAndHandsOutOneOfTheNewCopies) {
  MakePool(24, 24);
  Step();
  std::set<GameObject*> handedOut;
  for (int i = 0; i < 24; ++i) handedOut.insert(pool->GetNext());
  // The set ignores repeats, so 24 entries mean that no copy was handed out twice.
  EXPECT_EQ(handedOut.size(), 24u);
  EXPECT_EQ(pool->pool().size(), 24u) << "every free copy is found before the pool grows";
  // This form reports a full pool with null and leaves its size alone; GetNext below grows it by
  // the reallocation size, 24 + 24 = 48.
  EXPECT_EQ(pool->GetNextWhithoutReallocate(), nullptr);

  GameObject* next = pool->GetNext();
  EXPECT_EQ(pool->pool().size(), 48u);
  EXPECT_FALSE(handedOut.count(next));
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(InUse(), 25);
}

TEST_F(ObjectPoolTest, AnyCopyGivenBackIsHandedOutAgainWithoutGrowing) {
  MakePool(6, 6);
  Step();
  for (int i = 0; i < 6; ++i) pool->GetNext();
  for (int freed = 0; freed < 6; ++freed) {
    SCOPED_TRACE(freed);
    GameObject* copy = pool->pool()[freed].get();
    copy->SetActive(false);
    // The freed copy is the single free one, so it must be found at any index, wherever the
    // previous search ended.
    EXPECT_EQ(pool->GetNext(), copy);
    EXPECT_EQ(pool->pool().size(), 6u);
  }
  pool->ResetAll();
  EXPECT_EQ(InUse(), 0);
}

TEST_F(ObjectPoolTest, SizesBelowOneAreRefused) {
  MakePool(2, 3);
  logs.Clear();
  pool->SetInitialSize(0);
  pool->SetReallocationSize(-4);
  // A refused value leaves the previous setting in place.
  EXPECT_EQ(pool->initialSize(), 2);
  EXPECT_EQ(pool->reallocationSize(), 3);
  EXPECT_TRUE(logs.ContainsError("ObjectPool: initialSize must be at least 1, not 0"));
  EXPECT_TRUE(logs.ContainsError("ObjectPool: reallocationSize must be at least 1, not -4"));

  // Asked before its start, the pool makes its first copies on demand.
  EXPECT_NE(pool->GetNext(), nullptr);
  EXPECT_EQ(pool->pool().size(), 2u);
  pool->GetNext();
  pool->GetNext();
  // The two initial copies serve the first two requests; the third finds none free and adds 3,
  // giving 5.
  EXPECT_EQ(pool->pool().size(), 5u);
}

TEST_F(ObjectPoolTest, ATemplateThatMakesNothingGivesNothingAndSaysSo) {
  MakePool(2, 2);
  // Replaced before the pool has started, so the request below is the first to use it and has to
  // end with null.
  pool->prefab = [] { return static_cast<GameObject*>(nullptr); };
  logs.Clear();
  EXPECT_EQ(pool->GetNext(), nullptr);
  EXPECT_TRUE(logs.ContainsError("ObjectPool: the template of 'Pool' makes no object to hand out"));
}

}  // namespace
