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

  // A ball of `power` at `level` for `owner`, set down at (x, 0, z) and sent along `direction`.
  brelmoss::Ball* LaunchAt(brelmoss::Player& owner, const std::shared_ptr<brelmoss::BallParameters>& power,
                           int level, float x, float z, const engine::Vector3& direction) {
    owner.firstBallParameters = power;
    owner.SetAbilityLevels(1, level, 1);
    brelmoss::Ball* ball = Launch(owner, direction, power);
    ball->transform()->SetPosition(engine::Vector3(x, 0, z));
    return ball;
  }

  static void SetOldVariant(bool old) { brelmoss::SingletonMB<brelmoss::ABTestManager>::Instance()->SetOldVersion(old); }

  brelmoss::Player* local = nullptr;
  brelmoss::Player* bot = nullptr;
  brelmoss::Player* neutral = nullptr;
};

}  // namespace kind_test
