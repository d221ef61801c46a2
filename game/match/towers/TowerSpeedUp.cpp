/*
 * Starts a speed boost for the owner and shows the time left on a ring. A boost that doesn't
 * start, or the old version, ends the ability at once; otherwise a countdown coroutine drives the
 * display and the ability is destroyed after it. The simpler class at the end starts the boost
 * from its own fixed values and shows nothing.
 */
#include "game/match/towers/TowerSpeedUp.h"

#include <algorithm>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/match/Player.h"
#include "game/match/towers/SpeedBoost.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

namespace {

constexpr float kChronoSeconds = 0.2f;
constexpr float kChronoHeight = 4.0f;

}  // namespace

void TowerSpeedUp::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  const float duration = GetDuration();
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  // The boost call comes first in the condition, so it also runs in the old version; only the
  // countdown is left out there.
  if (!StartSpeedBoost(owner, GetSpeedLevel(), duration, parameters) || (abTests && abTests->OldVersion())) {
    DestroyAbility();
    return;
  }
  StopAllCoroutines();
  StartCoroutine(Countdown(duration));
}

engine::Routine TowerSpeedUp::Countdown(float duration) {
  engine::GameObject* chrono = ChronoObject.get();
  if (chrono) {
    chrono->SetActive(true);
    chrono->transform()->SetLocalScale(engine::Vector3::zero);
    engine::DOScale(chrono->transform(), 1.0f, kChronoSeconds);
    engine::DOLocalMoveY(chrono->transform(), kChronoHeight, kChronoSeconds);
  }
  for (float elapsed = 0.0f; elapsed < duration;) {
    co_await engine::WaitForEndOfFrame();
    // Capped at the duration, so the last step sets the arc to 0; 2.5 of 10 seconds leave 270
    // degrees. A duration of 0 skips the loop and with it the division.
    elapsed = std::min(elapsed + engine::Time::deltaTime(), duration);
    if (engine::Renderer* ring = FillSprite.get()) ring->material()->SetFloat("_Arc2", 360.0f - elapsed / duration * 360.0f);
  }
  // Checked again because the object may have been destroyed during the countdown.
  if (!ChronoObject) {
    DestroyAbility();
    co_return;
  }
  // The closing tween outlasts this coroutine, so its callback holds a handle and checks it.
  engine::Ref<TowerSpeedUp> self(this);
  engine::DOScale(ChronoObject->transform(), 0.0f, kChronoSeconds);
  engine::DOLocalMoveY(ChronoObject->transform(), 0.0f, kChronoSeconds).OnComplete([self] {
    if (TowerSpeedUp* ability = self.get()) ability->DestroyAbility();
  });
}

void TowerSpeedUp::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(ChronoObject);
  map.Remap(FillSprite);
}

void OldTowerSpeed::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  StartSpeedBoost(owner, SpeedMultipler, Duration, parameters);
  DestroyAbility();
}

}  // namespace brelmoss
