// A whole match run as fast as it goes with drawing off: the largest packaged map with eight
// participants, every one of them (the local player too) buying by the new variant's bot rules,
// through the fifteen minutes of play and the thirty seconds of sudden death. Prints the ratio of
// match time to wall time and the cost of a frame at the peak ball count.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/data/PlayerStorageSettings.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/match/PlayerBot.h"
#include "game/match/balls/BallManager.h"
#include "game/scenes/MatchScene.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "platform/backend/LocalBackend.h"

namespace {

constexpr const char* kLevel = "W5_L5";
constexpr float kFrameTime = 1.0f / 30.0f;
constexpr std::int64_t kClockBase = 1'800'000'000;
constexpr int kSeed = 2024;
// The fifteen minutes of play, the thirty seconds of sudden death and a few seconds after.
constexpr double kMatchSeconds = 15 * 60 + 30 + 5;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main() {
  // A folder of this run's own, so that runs side by side do not remove each other's records.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("brelmoss_bench_match_" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::Engine::Reset();
  engine::Debug::SetEchoToStderr(false);
  engine::Application::SetPersistentDataPath(data.string());
  engine::Random::InitState(kSeed);

  engine::GameObject::Create("App")->AddComponent<brelmoss::App>();
  engine::GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>()->SetOldVersion(false);
  // The game clock follows engine time, so the match's minutes pass at the speed of the frames.
  platform::LocalBackend backend(platform::BackendClock{
      [] { return kClockBase + static_cast<std::int64_t>(engine::Time::timeAsDouble()); },
      [] { return engine::Time::unscaledTimeAsDouble(); }});
  backend.Connect();
  auto* hub = engine::GameObject::Create("NakamaPlayerData")
                  ->AddComponent<brelmoss::NakamaPlayerData>(backend, brelmoss::PlayerStorageSettings::Packaged());
  hub->MarkNewAccount();
  const brelmoss::GameParameters& parameters = brelmoss::App::Parameters();
  brelmoss::AbilitySaveData& loadout = hub->AbilitySaveState.State;
  loadout.TowerAbility = parameters.DefaultTowerParameters->Id;
  loadout.FirstAbility = parameters.BallParameters.at(1)->Id;
  loadout.SecondAbility = parameters.BallParameters.at(2)->Id;
  hub->ProgressionSaveState.State.CurrentLevel = kLevel;
  engine::Engine::Step(kFrameTime);

  brelmoss::RegisterPrefabs();
  brelmoss::MatchScene::BuildContents();
  brelmoss::GameManager* game = nullptr;
  while (!(game = brelmoss::GameManager::Instance()) || !game->HasGameInit) engine::Engine::Step(kFrameTime);
  if (brelmoss::Player* local = brelmoss::GameReferences::LocalPlayer.get()) local->gameObject()->AddComponent<brelmoss::PlayerBot>();
  const std::size_t participants = game->AllPlayers().size();

  std::size_t peakBalls = 0;
  double peakFrameSeconds = 0.0;
  const double matchStart = engine::Time::timeAsDouble();
  const Clock::time_point wallStart = Clock::now();
  // A match ended early (the local player out) plays on to the full length: the bots still left
  // keep buying and their balls keep rolling, which is the load being measured.
  double endedAt = -1.0;
  while (engine::Time::timeAsDouble() - matchStart < kMatchSeconds) {
    if (endedAt < 0.0 && game->HasGameEnded) endedAt = engine::Time::timeAsDouble() - matchStart;
    const Clock::time_point frameStart = Clock::now();
    engine::Engine::Step(kFrameTime);
    const double frameSeconds = Seconds(Clock::now() - frameStart);
    const std::size_t balls = brelmoss::BallManager::Instance() ? brelmoss::BallManager::Instance()->AllBalls().size() : 0;
    if (balls > peakBalls || (balls == peakBalls && frameSeconds > peakFrameSeconds)) {
      peakBalls = balls;
      peakFrameSeconds = frameSeconds;
    }
  }
  const double wall = Seconds(Clock::now() - wallStart);
  const double played = engine::Time::timeAsDouble() - matchStart;

  std::printf("match on %s: %zu participants, %.0f s of match time in %.2f s; the match ended after %.0f s\n", kLevel,
              participants, played, wall, endedAt);
  std::printf("peak of %zu balls: %.3f ms a frame\n", peakBalls, peakFrameSeconds * 1000.0);
  std::printf("match_realtime: ratio %.0f (aim: 200 or more)\n", played / wall);
  engine::Engine::Reset();
  std::filesystem::remove_all(data);
  return 0;
}
