/*
 * Checks how scenes are registered, loaded and replaced, and what survives a load. The fixture
 * registers two scenes whose builders each create one recorder, and a listener writes a line when
 * a scene has loaded. Loads are only requested by LoadScene and carried out by the next Step, so
 * the tests look at the journal and the active scene on both sides of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

class SceneManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Writes into the same journal as the recorders, which places the event among their callbacks.
    SceneManager::sceneLoaded().AddListener(
        [this](engine::Scene scene) { journal.push_back("loaded " + scene.name()); });
    SceneManager::RegisterScene("Home", 0, [this] {
      GameObject* object = GameObject::Create("HomeRoot");
      object->AddComponent<Recorder>(journal, "Home");
    });
    SceneManager::RegisterScene("Match", 1,
                                [this] { GameObject::Create("MatchRoot")->AddComponent<Recorder>(journal, "Match"); });
  }

  Journal journal;
};

TEST_F(SceneManagerTest, ALoadTakesEffectAtTheStartOfTheNextFrame) {
  SceneManager::LoadScene("Home");
  EXPECT_TRUE(journal.empty());
  // Before the first load the active scene has index -1, so it is none of the registered ones.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
  Step();
  // The event comes after the new objects woke but before they start, and the first update follows
  // in the same frame.
  EXPECT_THAT(journal, ElementsAre("Home.Awake", "Home.OnEnable", "loaded Home", "Home.Start", "Home.Update",
                                   "Home.LateUpdate"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>()->gameObject()->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneManagerTest, LoadingDestroysEverythingButThePersistentSet) {
  SceneManager::LoadScene(0);
  Step();
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* keeperChild = GameObject::Create("KeeperChild");
  keeperChild->transform()->SetParent(keeper->transform());
  keeper->AddComponent<Recorder>(journal, "Keeper");
  // Called on the root only; the child goes along with its parent.
  engine::Object::DontDestroyOnLoad(keeper);
  engine::Ref<GameObject> home = GameObject::Find("HomeRoot");
  journal.clear();

  SceneManager::LoadScene("Match");
  Step();
  // The old scene is fully destroyed before the new one is built. Keeper was made after the last
  // frame, so its Start falls in this one, ahead of Match, which is newer.
  EXPECT_THAT(journal, ElementsAre("Home.OnDisable", "Home.OnDestroy", "Match.Awake", "Match.OnEnable", "loaded Match",
                                   "Keeper.Start", "Match.Start", "Keeper.Update", "Match.Update", "Keeper.LateUpdate",
                                   "Match.LateUpdate"));
  EXPECT_FALSE(home);
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(keeperChild->scene(), SceneManager::persistentScene());
  EXPECT_EQ(engine::Object::FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(SceneManagerTest, UnknownScenesAndNonRootSurvivorsAreRefused) {
  SceneManager::LoadScene("Nowhere");
  // Only the indices 0 and 1 are registered. Both refused loads leave the active scene as it was.
  SceneManager::LoadScene(7);
  Step();
  EXPECT_TRUE(logs.ContainsError("Scene 'Nowhere' couldn't be loaded: it is not registered."));
  EXPECT_TRUE(logs.ContainsError("Scene with build index 7 couldn't be loaded"));
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);

  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(parent->transform());
  // Only a root can be kept, so a child is refused with a warning.
  engine::Object::DontDestroyOnLoad(child);
  EXPECT_TRUE(logs.ContainsWarning("DontDestroyOnLoad: 'Child' is not a root object"));

  // The name alone makes it a duplicate, even with the unused index 5, and the count stays at 2.
  SceneManager::RegisterScene("Home", 5, {});
  EXPECT_TRUE(logs.ContainsError("Scene 'Home' (5) is already registered."));
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

}  // namespace
