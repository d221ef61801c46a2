/*
 * Draws in enemy balls over time and ends in a blast. The frame step looks around at intervals and
 * starts a separate routine for each ball it catches; that routine moves the victim and reports
 * back when the pull completes or breaks off. The limit is charged when a pull starts, while
 * growth and the check for a spent limit come when one completes. Open pulls are listed with the
 * victim's scale, so the blast can restore those balls before it strikes.
 */
#include "game/match/balls/BlackHoleBall.h"

#include <algorithm>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/home/AchievementCounters.h"
#include "game/match/ParticleManager.h"
#include "game/match/balls/Blast.h"

namespace brelmoss {

namespace {

void ExplodeInColour(Ball& ball) {
  if (ParticleManager* particles = ParticleManager::Instance())
    particles->AddExplosionParticle(ball.transform()->position(), ball.BallColor());
}

}  // namespace

void BlackHoleBall::SetLevel(int level) {
  _ballLimit = GetPowerValue(level);
  _lifetime = LIFETIME;
  _radius = 2.0f;
  _explosionRadius = 1.5f;
  if (container) container->SetLocalScale(engine::Vector3::one * _radius);
  _hasExploded = false;
}

void BlackHoleBall::SetColor(const engine::Color& color) {
  Ball::SetColor(color);
  for (const auto& ring : rings) {
    if (ring) ring->SetColor(color);
  }
}

void BlackHoleBall::OnBallBehaviour() {
  PassOverStep(GetCurrentSpeed() * engine::Time::deltaTime());
  _lifetime -= engine::Time::deltaTime();
  _aspirationDelay -= engine::Time::deltaTime();
  if (_aspirationDelay < 0.0f) {
    // Gathered first: a pull switches its victim's component off as it starts.
    std::vector<engine::Ref<Ball>> near;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(transform()->position(), _radius)) {
      if (!collider->CompareTag("Ball")) continue;
      Ball* ball = collider->GetComponentInParent<Ball>(false);
      if (ball && ball->OwnerId() != _ownerId) near.emplace_back(ball);
    }
    // A ball gathered twice through two colliders is pulled once, because its first pull switches
    // it off and AttractBall then refuses it.
    for (const engine::Ref<Ball>& ball : near) {
      if (ball && !IsDying()) AttractBall(*ball);
    }
    // Adding the interval instead of assigning it carries the overshoot on: a look made at -0.02
    // leaves 0.28 s until the next.
    _aspirationDelay += PULL_INTERVAL;
  }
  if (_lifetime <= 0.0f) Explodes();
}

void BlackHoleBall::AttractBall(Ball& victim) {
  // The test is for below zero, so a limit of 3 admits four pulls, taking the counter through 2,
  // 1, 0 and -1. Refusing a switched-off victim also keeps a second pull from recording a size
  // that the first has already changed.
  if (_ballLimit < 0 || !victim.enabled() || victim.IsDying() || _hasExploded) return;
  --_ballLimit;
  _pulls.push_back({engine::Ref<Ball>(&victim), victim.transform()->localScale()});
  victim.SetEnabled(false);
  engine::Timing::RunCoroutine(PullRoutine(engine::Ref<BlackHoleBall>(this), engine::Ref<Ball>(&victim)));
}

engine::Routine BlackHoleBall::PullRoutine(engine::Ref<BlackHoleBall> hole, engine::Ref<Ball> victim) {
  const engine::Vector3 scale = victim->transform()->localScale();
  const float start = engine::Time::time();
  while (engine::Time::time() - start < PULL_SECONDS) {
    // A victim that died elsewhere ends its pull uncounted; a hole that went has let it go.
    if (!victim || victim->IsDying()) {
      if (hole) hole->ForgetPull(victim.get());
      co_return;
    }
    if (!hole || hole->_hasExploded || hole->IsDying()) {
      Release({victim, scale});
      co_return;
    }
    engine::Transform* pulled = victim->transform();
    const engine::Vector3 centre = hole->transform()->position();
    // Covers a share of the remaining way, ten times the frame time: a fifth of it in a 0.02 s
    // frame.
    pulled->SetPosition(engine::Vector3::Lerp(pulled->position(), centre, engine::Time::deltaTime() * 10.0f));
    const float d = engine::Vector3::Distance(pulled->position(), centre);
    pulled->SetLocalScale(scale * (1.0f - std::min(1.0f, d * d / 2.0f)));
    co_await engine::NextFrame{};
  }
  // The last wait can run out the time without another pass through the checks in the loop, so
  // both balls are tested once more before the pull counts.
  if (!victim || victim->IsDying()) {
    if (hole) hole->ForgetPull(victim.get());
    co_return;
  }
  if (!hole || hole->_hasExploded || hole->IsDying()) {
    Release({victim, scale});
    co_return;
  }
  hole->CompletePull(*victim);
}

void BlackHoleBall::CompletePull(Ball& victim) {
  // Taken off the list first, since the blast that may follow below would otherwise try to release
  // this victim as well.
  ForgetPull(&victim);
  victim.SetEnabled(true);
  victim.transform()->SetLocalScale(engine::Vector3::one);
  ExplodeInColour(victim);
  victim.DestroyByCurrentOwner();
  _radius += GROWTH_PER_PULL;
  _explosionRadius += GROWTH_PER_PULL;
  if (container) container->SetLocalScale(engine::Vector3::one * _radius);
  if (_ownerId == 0) AchievementCounters::IncrementPersistentData(AchievementKeys::SuckedInBlackHole, 1);
  // Once the limit is spent, the next pull to complete sets off the blast even if others are still
  // open; Explodes lets those go.
  if (_ballLimit < 0) Explodes();
}

void BlackHoleBall::Release(const Pull& pull) {
  if (!pull.victim || pull.victim->IsDying()) return;
  pull.victim->SetEnabled(true);
  pull.victim->transform()->SetLocalScale(pull.scale);
}

void BlackHoleBall::ForgetPull(const Ball* victim) {
  std::erase_if(_pulls, [victim](const Pull& pull) { return !pull.victim || pull.victim.get() == victim; });
}

void BlackHoleBall::Explodes() {
  if (_hasExploded || IsDying()) return;
  // Set before anything else happens, so a nested call returns at once and pull routines that
  // resume later see that the hole is finished.
  _hasExploded = true;
  for (const Pull& pull : _pulls) Release(pull);
  _pulls.clear();
  BlastSphere(*this, transform()->position(), _explosionRadius, [](Ball& victim) {
    ExplodeInColour(victim);
    victim.DestroyByCurrentOwner();
  });
  // At the starting radius of 1.5 the half width rounds to 2, but the squared limit of 2.25 keeps
  // just the nine offsets from -1 to 1 each way.
  BlastDisc(*this, transform()->position(), engine::Mathf::RoundToInt(_explosionRadius), _explosionRadius);
  DestroySelf();
  Vibrate(VibrationUtils::VibrationType::Triple);
}

void BlackHoleBall::RemapReferences(engine::ReferenceMap& map) {
  Ball::RemapReferences(map);
  map.Remap(rings);
  map.Remap(container);
}

}  // namespace brelmoss
