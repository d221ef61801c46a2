/*
 * Spends one life per enemy cell entered and ends in a single explosion, reached from the last
 * life, an enemy ball or an enemy tower. SetLevel supplies the radius and the lives that the other
 * methods use, while the ball's own tower merely turns it.
 */
#include "game/match/balls/ConvertBall.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/match/BoardCell.h"
#include "game/match/Player.h"
#include "game/match/balls/Blast.h"
#include "game/match/balls/ClassicBall.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

void ConvertBall::SetLevel(int level) {
  _radius = PerLevel(Settings().Radius, Settings().RadiusPerLevel, level);
  _maxLifetime = PerLevel(Settings().Life, Settings().LifePerLevel, level);
  _lifetime = _maxLifetime;
  // The default radius of 3 at level 1 gives a scale of 2.
  const engine::Vector3 scale = engine::Vector3::one * (_radius / 1.5f);
  if (container) container->SetLocalScale(scale);
  if (trailParticle) trailParticle->SetLocalScale(scale);
}

void ConvertBall::OnBallBehaviour() {
  BoardCell* cell = PassOverStep(GetCurrentSpeed() * engine::Time::deltaTime());
  // Cells already owned, or closed to conversion, cost no life.
  if (!cell || cell->OwnerId == _ownerId || !cell->CanBeConverted) return;
  Vibrate(VibrationUtils::VibrationType::Light);
  InvadeCell(*cell, false, 1.0f, 0.0f);
  if (--_lifetime <= 0) Explodes();
}

void ConvertBall::OnCollisionBall(Ball& other) {
  Ball::OnCollisionBall(other);
  if (other.OwnerId() != _ownerId && !other.IsDying()) Explodes();
}

void ConvertBall::OnCollisionTower(Tower& tower) {
  if (tower.OwnerId == _ownerId)
    ChangeDirection();
  else
    Explodes();
}

void ConvertBall::Explodes() {
  // Several contacts may ask for the explosion, but a ball already dying must not blast again.
  if (IsDying()) return;
  Player* owner = _owner.get();
  const engine::Vector3 where = transform()->position();
  if (!particle.empty()) particle.Instantiate(where, engine::Quaternion::identity);
  BlastSphere(*this, where, _radius, [owner](Ball& victim) {
    if (!owner) return;
    victim.SetOwner(*owner);
    // Only main balls take the owner's skin; other kinds just change sides.
    if (dynamic_cast<ClassicBall*>(&victim)) owner->AddSkinToBall(victim);
  });
  // The disc tests the whole half-radius, so it is smaller than the sphere.
  const int half = engine::Mathf::RoundToInt(_radius * 0.5f);
  // With radius 3, balls are reached within 3 units but cells only within RoundToInt(1.5) = 2.
  BlastDisc(*this, where, half, static_cast<float>(half));
  DestroySelf();
  Vibrate(VibrationUtils::VibrationType::Triple);
}

void ConvertBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(container);
  map.Remap(trailParticle);
}

}  // namespace brelmoss
