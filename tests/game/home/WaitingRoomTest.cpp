// The pre-match waiting room: the opponents arrive one by one on the level's tile, then the match
// scene loads.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/app/GameReferences.h"
#include "game/config/ABTestManager.h"
#include "game/home/HomeLoadingNickname.h"
#include "game/home/HomeUIWorldProgression.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/LoadingManager.h"
#include "game/home/WorldLookups.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::GameReferences;
using brelmoss::HomeLoadingNickname;

class WaitingRoomTest : public HomeFixture {
 protected:
  // The loading mode and the level are set between creating the player and opening the home, so
  // that the home starts with both in place.
  void Open(const std::string& level) {
    CreatePlayer(false);
    brelmoss::ABTestManager::Instance()->SetNewLoading(true);
    Progression().CurrentLevel = level;
    OpenHome();
  }
  // Searches the scene for the labels, so the order of the result is not relied on below.
  static std::vector<HomeLoadingNickname*> Labels() { return engine::Object::FindObjectsOfType<HomeLoadingNickname>(); }
  static bool TransitionStarted() { return Home().references.transitionOut->gameObject()->activeSelf(); }
};

TEST_F(WaitingRoomTest, OpponentsArriveOnTheTileWithTheirNamesThenTheMatchLoads) {
  Open("W1_L4");
  const float start = engine::Time::time();
  Home().StartGameLevel();
  // W1_L4 brings two opponents, and the time limits and the label count below rest on that number.
  ASSERT_EQ(GameReferences::BotListDatas.size(), 2u);
  EXPECT_TRUE(brelmoss::LoadingManager::Instance()->references.LoadingContainer->activeSelf());
  // The world map, the currencies and the menu give way within the same call that shows the room,
  // before any frame has run.
  EXPECT_FALSE(Home().references.worldProgression->gameObject()->activeSelf());
  EXPECT_FALSE(Home().references.CurrenciesSetting->activeSelf());
  EXPECT_FALSE(Home().references.Menu->activeSelf());

  std::set<std::string> dots;
  float transitionAt = -1.0f;
  // Stops on the first frame in which the transition shows, or after 80. If it does not start,
  // transitionAt stays at -1 and fails the lower limit below.
  for (int frame = 0; frame < 80 && transitionAt < 0.0f; ++frame) {
    Step();
    // A set drops the repeats, so the final comparison shows that all four stages came up,
    // whatever their timing.
    dots.insert(brelmoss::LoadingManager::Instance()->references.Dots->text());
    if (TransitionStarted()) transitionAt = engine::Time::time() - start;
  }
  EXPECT_EQ(dots, (std::set<std::string>{"", ".", "..", "..."}));
  // Two arrivals of 0.5 to 2 s each, then 1 s.
  EXPECT_GE(transitionAt, 2.0f);
  // The slowest case is 2 + 2 + 1 = 5 seconds and the quickest 0.5 + 0.5 + 1 = 2. The extra 0.2
  // covers the time being read once per frame.
  EXPECT_LE(transitionAt, 5.0f + 0.2f);

  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 2u);
  const brelmoss::HomeMap& tile = *brelmoss::HomeWorldMap::Instance()->GetHomeMap("W1_L4");
  const engine::Vector3 corner = tile.transform()->position();
  for (const HomeLoadingNickname* label : labels) {
    const GameReferences::BotDatas* bot = nullptr;
    for (const auto& entry : GameReferences::BotListDatas)
      if (entry.Nickname == label->references.Nickname->text()) bot = &entry;
    // Each label is matched to its opponent by nickname, and its colour must be the main colour of
    // that opponent's ball.
    ASSERT_NE(bot, nullptr) << label->references.Nickname->text();
    EXPECT_EQ(label->references.Nickname->color(), bot->Ball->Color.mainColor);
    // The figure stands on the tile's ground.
    const engine::Vector3 feet = label->transform()->parent()->position();
    // The label's parent is the figure, so its position is where the feet are.
    EXPECT_NEAR(feet.y, 0.0f, 0.01f);
    // Arrival points are random, so a range is checked: from 1 unit before the tile's corner to
    // its full width beyond it.
    EXPECT_GE(feet.x, corner.x - 1.0f);
    EXPECT_LE(feet.x, corner.x + static_cast<float>(tile.Width()));
  }
  EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), 65.0f);
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "GameNew"; }, 50));
}

TEST_F(WaitingRoomTest, AOnePlayerLevelLoadsTheMatchASecondAfterTheRoomOpens) {
  Open("W1_L1");
  // The opponents are kept in a static list, which is emptied so that the room has nobody to wait
  // for and just the final second remains.
  GameReferences::BotListDatas.clear();
  const float start = engine::Time::time();
  // Opens the room directly instead of through StartGameLevel, so the emptied list is the one it
  // uses.
  brelmoss::LoadingManager::Instance()->ShowWaitingRoom();
  ASSERT_TRUE(StepUntil(TransitionStarted, 30));
  EXPECT_NEAR(engine::Time::time() - start, 1.0f, 0.15f);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(WaitingRoomTest, ALevelWithoutATileSeatsItsOpponentsAtItsOffset) {
  Open("W1_L1");
  // Changed after the home has opened on W1_L1, so the room has to place its opponents for a level
  // that has no tile.
  Progression().CurrentLevel = "W3_L2";
  brelmoss::LoadingManager& room = *brelmoss::LoadingManager::Instance();
  room.ShowWaitingRoom();
  const auto map = brelmoss::WorldLookups::FindMapData(parameters->Worlds, "W3_L2");
  const engine::Vector3 point = room.GetRandomPositionOnMesh();
  // With no tile to spread over, the random point becomes the map's offset exactly. The offset is
  // flat, so its y is compared with the z of the scene.
  EXPECT_FLOAT_EQ(point.x, map->offset.x);
  EXPECT_FLOAT_EQ(point.z, map->offset.y);
}

}  // namespace
}  // namespace home_test
