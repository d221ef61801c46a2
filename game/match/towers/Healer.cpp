/*
 * Flies a heal drone through three stages handed on by tween callbacks and the _moving flag. Init
 * grows it, turns it and lifts it; the end of the climb sets _moving, which lets Update steer
 * towards the tower. Within landing distance Land clears the flag, heals, and starts the descent
 * whose end destroys the drone.
 */
#include "game/match/towers/Healer.h"

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/match/Player.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kTurnSeconds = 0.8f;
constexpr float kFlightHeight = 8.0f;
constexpr float kLandedHeight = 3.0f;
constexpr float kClimbSeconds = 1.0f;
constexpr float kLandingDistance = 1.0f;

}  // namespace

void Healer::Start() {
  if (engine::Transform* fan = References.TopFan.get())
    engine::DOLocalRotate(fan, engine::Vector3(0.0f, 360.0f, 0.0f), 0.2f, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void Healer::Init(Player& owner, int healCount, Tower* targetTower) {
  _owner = &owner;
  _healCount = healCount;
  _targetTower = targetTower;
  engine::Transform* self = transform();
  _startHeight = self->position().y;
  self->SetLocalScale(engine::Vector3::zero);
  engine::DOScale(self, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBounce);
  if (targetTower) engine::DOLookAt(self, FlatTarget(), kTurnSeconds);
  // The callback holds a reference it can test, because the drone may be gone before the climb
  // ends.
  engine::Ref<Healer> drone(this);
  engine::DOMoveY(self, kFlightHeight, kClimbSeconds).OnComplete([drone] {
    if (Healer* healer = drone.get()) healer->_moving = true;
  });
}

engine::Vector3 Healer::FlatTarget() const {
  const Tower* tower = _targetTower.get();
  // Without a tower the drone's own position is returned. Height always comes from the drone, so
  // the distance tested in Update is purely horizontal.
  const engine::Vector3 at = tower ? tower->transform()->position() : transform()->position();
  return engine::Vector3(at.x, transform()->position().y, at.z);
}

void Healer::Update() {
  // Nothing moves until the climb is over, and a lost target stops the flight here.
  if (!_moving || !_targetTower) return;
  engine::Transform* self = transform();
  self->LookAt(FlatTarget() + engine::Vector3(0.0f, 0.0f, -0.1f));
  self->SetPosition(self->position() + self->forward() * (Speed * engine::Time::deltaTime()));
  if (engine::Transform* fan = References.BackFan.get()) fan->Rotate(engine::Vector3(FanSpeed, 0.0f, 0.0f));
  if (engine::Transform* fan = References.TopFan.get()) fan->Rotate(engine::Vector3(0.0f, FanSpeed, 0.0f));
  // At the default speed a frame of 1/60 second moves 0.1 units, well below the landing distance
  // of 1, so the drone does not skip over the tower.
  if (engine::Vector3::Distance(self->position(), FlatTarget()) < kLandingDistance) Land();
}

void Healer::Land() {
  // Cleared first, so the next Update cannot land and heal again during the descent.
  _moving = false;
  if (engine::GameObject* particles = References.HealParticles.get()) {
    particles->SetActive(true);
    // Detached from the drone so the effect is not destroyed along with it.
    particles->transform()->SetParent(nullptr, true);
  }
  if (Tower* tower = _targetTower.get()) tower->Heal(_healCount);
  engine::Ref<engine::GameObject> self(gameObject());
  engine::DOMoveY(transform(), kLandedHeight, kClimbSeconds).OnComplete([self] {
    if (engine::GameObject* drone = self.get()) engine::Object::Destroy(drone);
  });
}

void Healer::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(References.TopFan);
  map.Remap(References.BackFan);
  map.Remap(References.HealParticles);
}

}  // namespace brelmoss
