#pragma once

#include <memory>
#include <string>

#include "engine/io/JsonParse.h"
#include "engine/math/Vector3.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallParameters.h"
#include "tests/game/match/MatchFixture.h"

namespace kind_test {

// Tests of the ball kinds on a board of 15 x 9 ground cells (x 10 to 24, z 10 to 18, all the
// neutral player's at first) with the local player at (10, 10) and a bot at (24, 18).
class KindTest : public match_test::MatchTest {
 protected:
  KindTest() {
    Generate(std::vector<std::string>(9, std::string(15, '#')));
    local = AddPlayer(0, 10, 10, engine::Color(0.9f, 0.2f, 0.2f, 1));
    bot = AddPlayer(1, 24, 18, engine::Color(0.2f, 0.3f, 0.9f, 1));
    neutral = AddPlayer(-1, -100, -100, engine::Color(0.7f, 0.7f, 0.7f, 1));
    Step(2);  // the players start, then their first towers
  }

  // A power of the kind made by template `prefab`, with both variants' values as JSON.
  static std::shared_ptr<brelmoss::BallParameters> Power(const std::string& id, const char* prefab,
                                                         const std::string& settings = "null") {
    auto power = std::make_shared<brelmoss::BallParameters>();
    power->Id = id;
    power->Price = 10;
    power->Prefab = engine::PrefabRef(prefab);
    power->Settings = engine::json::Json::parse(settings);
    return power;
  }

  // A ball of `power` at `level` for `owner`, set down at (x, 0, z) at once (so its first contacts
  // are there), started, then set down there again and sent along `direction`. nullptr when it
  // did not live through its first frame.
  brelmoss::Ball* LaunchAt(brelmoss::Player& owner, const std::shared_ptr<brelmoss::BallParameters>& power,
                           int level, float x, float z, const engine::Vector3& direction) {
    owner.firstBallParameters = power;
    owner.SetAbilityLevels(1, level, 1);
    power->ForceBuyAbility(owner);
    engine::Ref<brelmoss::Ball> ball(owner.CurrentBalls().back().get());
    ball->transform()->SetPosition(engine::Vector3(x, 0, z));
    Step();
    if (!ball) return nullptr;
    ball->transform()->SetPosition(engine::Vector3(x, 0, z));
    ball->SetDirection(direction.normalized());
    return ball.get();
  }

  // A main ball of `owner` held still at (x, 0, z); it starts on the next frame.
  brelmoss::Ball* Target(brelmoss::Player& owner, float x, float z) {
    mainBall->ForceBuyAbility(owner);
    brelmoss::Ball* ball = owner.CurrentBalls().back().get();
    ball->transform()->SetPosition(engine::Vector3(x, 0, z));
    ball->LockBall(true, false);
    return ball;
  }

  static void SetOldVariant(bool old) { brelmoss::SingletonMB<brelmoss::ABTestManager>::Instance()->SetOldVersion(old); }

  brelmoss::Player* local = nullptr;
  brelmoss::Player* bot = nullptr;
  brelmoss::Player* neutral = nullptr;
};

}  // namespace kind_test
