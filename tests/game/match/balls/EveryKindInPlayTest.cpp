#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/app/GameParameters.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallManager.h"
#include "tests/game/match/balls/KindFixture.h"
#include "tests/support/ScreenShooter.h"

namespace {

using engine::Vector3;

// Every packaged ball power launched at once across a seeded board of four players, each in its
// own lane so none meets another before the shot, then shot from above the way the match camera sees it: the picture shows each kind rolling among the
// others, and goes to the build's screenshots folder as every_kind_in_play.png.
class EveryKindInPlayTest : public kind_test::KindTest {
 protected:
  EveryKindInPlayTest() {
    third = AddPlayer(2, 10, 18, engine::Color(0.2f, 0.75f, 0.3f, 1));
    fourth = AddPlayer(3, 24, 10, engine::Color(0.95f, 0.75f, 0.15f, 1));
    Step(2);
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(Vector3(17, 34, 8));
    eye->transform()->SetRotation(engine::Quaternion::Euler(80, 0, 0));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    camera->SetBackgroundColor(engine::Color(0.2f, 0.3f, 0.45f, 1));
  }

  brelmoss::Player* third = nullptr;
  brelmoss::Player* fourth = nullptr;
  testing_support::ScreenShooter shooter;
};

TEST_F(EveryKindInPlayTest, ASeededMatchShowsEveryKindRolling) {
  ASSERT_TRUE(shooter.ready());
  engine::Random::InitState(7);
  const auto packaged = brelmoss::GameParameters::LoadPackaged();
  const std::vector<brelmoss::Player*> owners{local, bot, third, fourth};
  // All launched within one frame, since some kinds end themselves within a second.
  struct Launched {
    engine::Ref<brelmoss::Ball> ball;
    Vector3 lane;
    std::string kind;
  };
  std::vector<Launched> launched;
  for (const auto& power : packaged->BallParameters) {
    // The fragment bomb's small bombs come only from its blast.
    if (power->Id == "P_SMALL_BOMB") continue;
    const int slot = static_cast<int>(launched.size());
    brelmoss::Player& owner = *owners[static_cast<std::size_t>(slot) % owners.size()];
    owner.firstBallParameters = power.shared();
    owner.SetAbilityLevels(1, 2, 1);
    power->ForceBuyAbility(owner);
    const Vector3 lane(10.5f + static_cast<float>(slot % 5) * 2.5f, 0, 11.0f + static_cast<float>(slot / 5) * 2.0f);
    engine::Ref<brelmoss::Ball> ball(owner.CurrentBalls().back().get());
    ball->transform()->SetPosition(lane);
    launched.push_back({ball, lane, power->Id});
  }
  Step();
  for (auto& [ball, lane, kind] : launched) {
    ASSERT_TRUE(ball) << kind << " lives through its first frame";
    ball->transform()->SetPosition(lane);
    ball->SetDirection(Vector3(1, 0, 0));
  }
  Step(2);
  shooter.Shoot("every_kind_in_play");

  for (const auto& [ball, lane, kind] : launched) EXPECT_TRUE(ball) << kind << " is in the picture";
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

}  // namespace
