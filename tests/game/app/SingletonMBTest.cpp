/*
 * Checks how a component type's single manager is looked up, cached and replaced. A lookup returns
 * the cached manager while it lives; otherwise it searches the active objects, warns if there are
 * several and caches what it finds. The tests tell a cached answer from a search by counting
 * warnings, and remove managers through destruction or a scene change to force the next search.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/SingletonMB.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::SingletonMB;
using engine::GameObject;

// A manager type that makes the protected parts of its base reachable: it passes a chosen keeper
// to the setter and counts runs of the clean-up hook.
class BoardKeeper : public SingletonMB<BoardKeeper> {
 public:
  // Static, so it carries over from one test to the next; a test that reads it sets it to 0 first.
  static inline int specificDestroys = 0;

  static void Choose(BoardKeeper* keeper) { SetInstance(keeper); }

 protected:
  void OnDestroySpecific() override { ++specificDestroys; }
};

// Only this test's quit reaches this type's flag.
class QuitWatcher : public SingletonMB<QuitWatcher> {
 public:
  static bool quitting() { return _isQuitting; }
};

// Compared for equality with the logged line, so both the wording and the type name at its end are
// fixed.
constexpr const char* kSeveral = "Il y a plusieurs managers du meme type sur la scène : BoardKeeper";

BoardKeeper* MakeKeeper(const char* name = "BoardKeeper") {
  return GameObject::Create(name)->AddComponent<BoardKeeper>();
}

class SingletonMBTest : public testing_support::EngineTest {};

// A miss is not remembered: the lookup that found nothing is followed by one that finds the keeper
// made since.
TEST_F(SingletonMBTest, AbsentManagerIsNoneQuietlyAndIsFoundOnceLoaded) {
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), nullptr);
  EXPECT_TRUE(logs.Lines().empty());

  BoardKeeper* keeper = MakeKeeper();
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), keeper);
  EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(SingletonMBTest, SeveralManagersWarnOnEverySearchAndTheFirstIsReturned) {
  BoardKeeper* first = MakeKeeper("First");
  MakeKeeper("Second");

  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), first);
  ASSERT_EQ(logs.Lines().size(), 1u);
  EXPECT_EQ(logs.Lines()[0].type, engine::LogType::Warning);
  EXPECT_EQ(logs.Lines()[0].text, kSeveral);

  // The cached manager answers without a search, so without a warning.
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), first);
  EXPECT_EQ(logs.Lines().size(), 1u);

  // Once the cached one is gone, the next access searches again and warns again.
  engine::Object::Destroy(first->gameObject());
  // Finishes the destruction. Second and Third are then both present, so the next search meets two
  // managers again and brings the warnings to 2.
  Step();
  MakeKeeper("Third");
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance()->name(), "Second");
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 2);
}

// The old keeper leaves with its scene before the new one is looked up. Were both counted, the
// search would log a warning.
TEST_F(SingletonMBTest, AfterASceneChangeTheNewScenesManagerIsFound) {
  engine::SceneManager::RegisterScene("Next", 1, [] { MakeKeeper("Next keeper"); });
  MakeKeeper("Old keeper");
  ASSERT_EQ(SingletonMB<BoardKeeper>::Instance()->name(), "Old keeper");

  engine::SceneManager::LoadScene("Next");
  Step();

  ASSERT_NE(SingletonMB<BoardKeeper>::Instance(), nullptr);
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance()->name(), "Next keeper");
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
}

TEST_F(SingletonMBTest, AManagerGoingAwayThisFrameIsNeitherReturnedNorCounted) {
  BoardKeeper* leaving = MakeKeeper("Leaving");
  ASSERT_EQ(SingletonMB<BoardKeeper>::Instance(), leaving);
  BoardKeeper* staying = MakeKeeper("Staying");
  // No frame runs after this call, so the object is still on its way out when the lookup happens.
  // The cache must refuse it and the search must pass over it, or the warning count would be 1.
  engine::Object::Destroy(leaving->gameObject());

  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), staying);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
}

TEST_F(SingletonMBTest, InactiveManagersAreNotFoundAndSetActiveSwitchesTheManagersObject) {
  BoardKeeper* keeper = MakeKeeper();
  // Nothing has been cached yet, so this call has to find the keeper by itself.
  SingletonMB<BoardKeeper>::SetActive(false);
  EXPECT_FALSE(keeper->gameObject()->activeSelf());
  // The cached manager stays the answer; a fresh search skips inactive objects.
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), keeper);

  GameObject* hidden = GameObject::Create("Hidden");
  // Switched off before the component is added, so this manager is never active. Once the first
  // keeper is destroyed it is the only one left, and the search must come back empty.
  hidden->SetActive(false);
  hidden->AddComponent<BoardKeeper>();
  engine::Object::Destroy(keeper->gameObject());
  Step();
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), nullptr);
}

TEST_F(SingletonMBTest, DestroyingTheManagersObjectRunsItsSpecificCleanUp) {
  BoardKeeper::specificDestroys = 0;
  BoardKeeper* keeper = MakeKeeper();
  engine::Object::Destroy(keeper->gameObject());
  Step();
  EXPECT_EQ(BoardKeeper::specificDestroys, 1);
}

TEST_F(SingletonMBTest, TheProtectedSetterReplacesTheCachedManager) {
  MakeKeeper("First");
  BoardKeeper* second = MakeKeeper("Second");
  // Set before any lookup. Without it, the lookup would search, return First and warn about two
  // managers.
  BoardKeeper::Choose(second);
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance(), second);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0) << "a chosen manager needs no search";

  // Once the chosen one is gone, the lookup searches as before.
  engine::Object::Destroy(second->gameObject());
  Step();
  EXPECT_EQ(SingletonMB<BoardKeeper>::Instance()->name(), "First");
}

TEST_F(SingletonMBTest, TheQuitOfTheApplicationIsNoted) {
  GameObject::Create("Watcher")->AddComponent<QuitWatcher>();
  // Lets the watcher live through a frame first, so that the flag is seen false before the quit
  // and true after it.
  Step();
  EXPECT_FALSE(QuitWatcher::quitting());
  engine::Application::NotifyQuit();
  EXPECT_TRUE(QuitWatcher::quitting());
  EXPECT_NE(SingletonMB<QuitWatcher>::Instance(), nullptr) << "lookups go on as before";
}

}  // namespace
