/*
 * Plays one seeded scene three times, twice without effects and once with them, and requires the
 * same cell owners, scores and ball positions each time. Play resets the engine, seeds the random
 * generator, builds board, players and balls in a fixed order, runs the frames and copies the
 * result out. All balls draw from the same random sequence, so one additional draw by a shake, a
 * punch or a particle burst would shift every later turn and show up as a difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameReferences.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/Player.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Random;
using engine::Vector3;

constexpr int kSide = 24;
constexpr int kBalls = 60;
constexpr int kPlayers = 4;
constexpr int kFrames = 600;
// A fixed step instead of measured time, so the run does not depend on the machine; 600 frames
// make ten seconds of play.
constexpr float kFrameTime = 1.0f / 60.0f;

// A ball as the match moves it: it rolls, turns at random now and then and when it meets another
// ball, bounces off the board's edges, and converts the cell under it. With effects on it also
// shakes its model and bursts particles, which must change nothing of the match.
class RollingBall : public engine::MonoBehaviour {
 public:
  int owner = 0;
  bool effects = false;
  engine::Ref<engine::Transform> model;
  // Set only when effects are on; Update returns before using it otherwise.
  engine::Ref<engine::ParticleSystem> burst;

 protected:
  void Start() override { Turn(); }
  void Update() override {
    // Drawn every frame whether the ball turns or not. At about one chance in 40, a ball turns
    // roughly every two thirds of a second.
    if (Random::Range(0, 40) == 0) Turn();
    Vector3 position = transform()->position() + _velocity * kFrameTime;
    for (int axis : {0, 2}) {
      if (position[axis] < 0.0f || position[axis] > kSide - 1.0f) {
        // The ball is reversed and also put back on the edge: at x = -0.02 it goes to 0. Left
        // outside, it could be reversed again on the next frame and stick there.
        _velocity[axis] = -_velocity[axis];
        position[axis] = position[axis] < 0.0f ? 0.0f : kSide - 1.0f;
      }
    }
    transform()->SetPosition(position);
    brelmoss::BoardCell* cell = brelmoss::BoardManager::Instance()->GetCell(position, false);
    // A cell already owned is skipped, so the bump and the effects come only with a change of
    // owner.
    if (!cell || cell->OwnerId == owner) return;
    cell->SetOwner(owner);
    cell->BumpAndColor(engine::Color(0.2f * static_cast<float>(owner), 0.6f, 0.9f, 1.0f), 1.0f, 0.0f);
    // Everything that affects the match is done above this line; what follows is only for show.
    if (!effects) return;
    engine::DOShakePosition(model.get(), 0.3f, 0.2f);
    engine::DOPunchScale(model.get(), Vector3::one * 0.3f, 0.3f);
    burst->Emit(3);
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.GetComponent<RollingBall>()) Turn();
  }

 private:
  // Takes two random numbers, the direction and then the speed. At 3 units a second the ball moves
  // 0.05 in a frame, so it does not jump over cells.
  void Turn() {
    float angle = Random::Range(0.0f, 6.2831853f);
    _velocity = Vector3(std::cos(angle), 0.0f, std::sin(angle)) * Random::Range(1.5f, 3.0f);
  }

  Vector3 _velocity;
};

// Holds plain values rather than objects, because the next Play resets the engine that owns the
// scene.
struct Outcome {
  std::vector<int> owners;
  std::vector<Vector3> positions;
  std::vector<int> scores;
};

class MatchDeterminismTest : public testing_support::EngineTest {
 protected:
  // A fresh engine, the seeded scene, 600 frames; what the match holds at the end.
  static Outcome Play(bool effects) {
    engine::Engine::Reset();
    // Seeded after the reset and before anything is created, as the starting positions already use
    // random numbers.
    Random::InitState(kSeed);
    auto* board = GameObject::Create("BoardManager")->AddComponent<brelmoss::BoardManager>();
    board->references.boardContainer = GameObject::Create("Board")->transform();
    brelmoss::BoardPrefabs::Register();
    brelmoss::BoardPrefabs::Assign(*board);
    board->Generate(kSide, kSide);
    std::vector<brelmoss::Player*> players;
    // Starts at -1 to register the neutral player too, which makes five players for four ball
    // owners.
    for (int id = -1; id < kPlayers; ++id) {
      players.push_back(GameObject::Create("Player")->AddComponent<brelmoss::Player>());
      players.back()->PlayerId = id;
      brelmoss::GameReferences::PlayerById[id] = players.back();
    }
    std::vector<engine::Transform*> balls;
    for (int i = 0; i < kBalls; ++i) {
      GameObject* object = GameObject::Create("Ball");
      object->transform()->SetPosition({Random::Range(0.0f, kSide - 1.0f), 0.0f, Random::Range(0.0f, kSide - 1.0f)});
      // The script moves the ball, so physics must not; the collider serves only to report
      // meetings.
      object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      auto* sphere = object->AddComponent<engine::SphereCollider>();
      sphere->SetRadius(0.3f);
      sphere->SetIsTrigger(true);
      GameObject* model = GameObject::Create("Model");
      model->transform()->SetParent(object->transform(), false);
      auto* ball = object->AddComponent<RollingBall>();
      // Owners take turns, which gives each of the four 15 balls.
      ball->owner = i % kPlayers;
      ball->effects = effects;
      ball->model = model->transform();
      // The scene with effects has additional components, so the comparison also covers their
      // presence.
      if (effects) ball->burst = model->AddComponent<engine::ParticleSystem>();
      balls.push_back(object->transform());
    }
    for (int frame = 0; frame < kFrames; ++frame) engine::Engine::Step(kFrameTime);

    Outcome outcome;
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) outcome.owners.push_back(board->CellBoard()(x, y)->OwnerId);
    }
    for (engine::Transform* ball : balls) outcome.positions.push_back(ball->position());
    for (brelmoss::Player* player : players) outcome.scores.push_back(player->Score);
    return outcome;
  }
};

TEST_F(MatchDeterminismTest, TheSameSeedPlaysTheSameMatchWhateverTheEffectsShow) {
  const Outcome first = Play(false);
  const Outcome again = Play(false);
  const Outcome withEffects = Play(true);
  // The match did happen: balls moved and cells changed hands.
  int converted = 0;
  for (int owner : first.owners) converted += owner >= 0;
  // More than 288 of the 576 cells must have an owner. Without this check, three matches in which
  // nothing moved would pass as equal.
  EXPECT_GT(converted, kSide * kSide / 2);
  for (const Outcome* other : {&again, &withEffects}) {
    EXPECT_EQ(other->owners, first.owners);
    EXPECT_EQ(other->scores, first.scores);
    // Stops the test here if the sizes differ, since the loop below indexes both lists.
    ASSERT_EQ(other->positions.size(), first.positions.size());
    for (std::size_t i = 0; i < first.positions.size(); ++i) {
      EXPECT_EQ(other->positions[i], first.positions[i]) << "ball " << i;
    }
  }
}

}  // namespace
