#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"
#include "game/match/MatchDriver.h"
#include "game/match/Player.h"
#include "game/match/balls/BallManager.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"
#include "game/scenes/prefabs/BallPrefab.h"
#include "game/scenes/prefabs/TowerPrefab.h"
#include "tests/game/match/BoardFixture.h"

namespace match_test {

// The match driver as the participants see it, recording what they tell it.
class RecordingDriver : public engine::MonoBehaviour, public brelmoss::MatchDriver {
 public:
  struct Death {
    int ownerId;
    int killerId;
  };

  bool suddenDeath = false;
  std::vector<Death> deaths;
  std::vector<int> outOfBalls;

  bool IsSuddenDeathMode() const override { return suddenDeath; }
  void OnPlayerDie(int ownerId, int killerId) override {
    deaths.push_back({ownerId, killerId});
    if (brelmoss::Player* player = brelmoss::GameReferences::FindPlayer(ownerId)) player->Die();
  }
  void OnPlayerOutOfBalls(int playerId) override { outOfBalls.push_back(playerId); }
};

// Tests of a match's participants on a small board: the tuning asset with the main ball and the
// default tower, a ball manager, a recording match driver, and players made on demand.
class MatchTest : public board_test::BoardTest {
 protected:
  MatchTest() {
    brelmoss::GameReferences::PlayerById.clear();
    mainBall = std::make_shared<brelmoss::BallParameters>();
    mainBall->Id = "P_CLASSIC";
    mainBall->Price = 10;
    mainBall->Prefab = brelmoss::prefabs::ClassicBallPrefab();
    defaultTower = std::make_shared<brelmoss::TowerParameters>();
    defaultTower->Id = "T_CLASSIC";
    defaultTower->TowerPrefab = brelmoss::prefabs::TowerPrefab(engine::Color(0.9f, 0.9f, 0.9f, 1));

    auto parameters = std::make_shared<brelmoss::GameParameters>();
    parameters->MainBallParameters = engine::AssetRef<brelmoss::BallParameters>("powers/P_CLASSIC", mainBall);
    parameters->DefaultTowerParameters = engine::AssetRef<brelmoss::TowerParameters>("powers/T_CLASSIC", defaultTower);
    engine::GameObject::Create("App")->AddComponent<brelmoss::App>(parameters);
    balls = engine::GameObject::Create("BallManager")->AddComponent<brelmoss::BallManager>();
    balls->references.poisonFX = [] { return engine::GameObject::Create("Poison FX"); };
    balls->references.slowFX = [] { return engine::GameObject::Create("Slow FX"); };
    balls->references.poisonExplosionFX = [] { return engine::GameObject::Create("Poison Explosion"); };
    driver = engine::GameObject::Create("GameManager")->AddComponent<RecordingDriver>();
  }
  ~MatchTest() override {
    brelmoss::GameReferences::PlayerById.clear();
    brelmoss::GameReferences::LocalPlayer = nullptr;
  }

  static std::shared_ptr<brelmoss::BallSkinParameters> Skin(const std::string& id, const engine::Color& main) {
    auto skin = std::make_shared<brelmoss::BallSkinParameters>();
    skin->Id = id;
    skin->Color.mainColor = main;
    skin->Color.shadowColor = main * 0.7f;
    return skin;
  }

  // Every cell of the board to participant `id`, so balls roll on without converting.
  void OwnAll(int id) {
    for (int x = 0; x < board->Width(); ++x) {
      for (int y = 0; y < board->Height(); ++y) {
        if (brelmoss::BoardCell* cell = Cell(x, y)) cell->SetOwner(id);
      }
    }
  }

  // A participant at (x, 0, z) with the default tower and the main ball, entered under its id.
  // It starts (its first tower and start area) on the next frame.
  brelmoss::Player* AddPlayer(int id, float x, float z, const engine::Color& color = engine::Color(0.9f, 0.2f, 0.2f, 1)) {
    engine::GameObject* object = engine::GameObject::Create("Player " + std::to_string(id));
    object->transform()->SetPosition(engine::Vector3(x, 0.0f, z));
    auto* player = object->AddComponent<brelmoss::Player>();
    player->PlayerId = id;
    player->Nickname = "P" + std::to_string(id);
    player->BallSkinParameters = Skin("B_" + std::to_string(id), color);
    player->TowerParameters = defaultTower;
    player->mainBallParameters = mainBall;
    if (id == -1) player->SetAsNeutral();
    brelmoss::GameReferences::RegisterPlayer(*player);
    if (id == 0) brelmoss::GameReferences::LocalPlayer = player;
    return player;
  }

  // A ball of `power` launched for `owner` and set going along `direction`.
  brelmoss::Ball* Launch(brelmoss::Player& owner, const engine::Vector3& direction,
                         const std::shared_ptr<brelmoss::BallParameters>& power = nullptr) {
    brelmoss::BallParameters& kind = power ? *power : *mainBall;
    kind.ForceBuyAbility(owner);
    brelmoss::Ball* ball = owner.CurrentBalls().back().get();
    Step();  // the ball starts (a random direction)
    ball->SetDirection(direction.normalized());
    return ball;
  }

  std::shared_ptr<brelmoss::BallParameters> mainBall;
  std::shared_ptr<brelmoss::TowerParameters> defaultTower;
  brelmoss::BallManager* balls = nullptr;
  RecordingDriver* driver = nullptr;
};

}  // namespace match_test
