/*
 * Checks that the global references to the players of a match read as null once their scene has
 * been unloaded. One scene fills them with three players, and loading an empty scene must leave
 * none reachable.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/GameReferences.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::GameReferences;
using brelmoss::Player;

class GameReferencesTest : public testing_support::EngineTest {
 protected:
  // The references are static and outlive the fixture, so they are cleared here to keep one test's
  // players out of the next.
  ~GameReferencesTest() override {
    GameReferences::LocalPlayer = nullptr;
    GameReferences::PlayerById.clear();
  }
};

TEST_F(GameReferencesTest, TheMatchPlayersReadEmptyOnceTheMatchSceneIsGone) {
  engine::SceneManager::RegisterScene("GameNew", 1, [] {
    // The negative id is a valid key like the others. Id 0 is also the local player.
    for (int id : {-1, 0, 1}) {
      Player* player = engine::GameObject::Create("Player")->AddComponent<Player>();
      player->PlayerId = id;
      GameReferences::PlayerById[id] = player;
      if (id == 0) GameReferences::LocalPlayer = player;
    }
  });
  engine::SceneManager::RegisterScene("HomeNew", 2, [] {});
  engine::SceneManager::LoadScene("GameNew");
  Step();

  ASSERT_NE(GameReferences::LocalPlayer.get(), nullptr);
  EXPECT_EQ(GameReferences::FindPlayer(1)->PlayerId, 1);
  EXPECT_EQ(GameReferences::FindPlayer(-1)->PlayerId, -1);
  // An id that was never stored gives null, not a new entry or an error.
  EXPECT_EQ(GameReferences::FindPlayer(2), nullptr);

  engine::SceneManager::LoadScene("HomeNew");
  Step();

  // The test itself clears nothing between the scenes, so the nulls must follow from the scene
  // change.
  EXPECT_EQ(GameReferences::LocalPlayer.get(), nullptr);
  for (int id : {-1, 0, 1}) EXPECT_EQ(GameReferences::FindPlayer(id), nullptr) << id;
}

}  // namespace
