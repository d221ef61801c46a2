/*
 * Fills the card from a tower's parameters, sells the ability to the target player and runs the
 * countdown that follows. A tap leads through the purchase to CooldownRoutine, which redraws the
 * card with ShowCooldown and ends in StopCooldown. `_isOnCooldown` ties these together: it is set
 * before the routine starts, blocks further taps and is cleared as the normal face returns. Both
 * the player and the parameters must be set before a tap has an effect.
 */
#include "game/match/ui/UITimedAbility.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/match/Player.h"
#include "game/match/towers/TowerParameters.h"
#include "game/match/ui/UICardIcon.h"
#include "game/match/ui/UIVariant.h"

namespace brelmoss {
namespace {

constexpr float kStep = 0.1f;

}  // namespace

void UITimedAbility::SetParameters(std::shared_ptr<TowerParameters> parameters) {
  _parameters = UIOldVersion() ? App::Parameters().GetTowerParameters("T_SPEED") : std::move(parameters);
  // With null parameters the old texts and icon stay on the card, but RefreshState then disables
  // the button and a tap is ignored.
  if (!_parameters) return;
  if (references.descriptionText) references.descriptionText->SetText(_parameters->Name);
  if (references.priceText) references.priceText->SetText(std::to_string(_parameters->Price));
  if (references.iconImage) UICardIcon::ForTower(*_parameters).ShowOn(*references.iconImage);
}

void UITimedAbility::SetPlayer(Player* p) { _targetPlayer = p; }

void UITimedAbility::RefreshState() {
  Player* player = _targetPlayer.get();
  if (!player || !references.buttonColor) return;
  references.buttonColor->SetEnabled(_parameters && _parameters->CanBuyAbility(*player) && !_isOnCooldown);
}

void UITimedAbility::CALLBACK_BUTTON_OnBuyCard() {
  Player* player = _targetPlayer.get();
  // The conditions are tested again here because the button's look is only as fresh as the last
  // RefreshState.
  if (_isOnCooldown || !player || !_parameters || !_parameters->CanBuyAbility(*player)) return;
  _parameters->OnBuyAbility(*player);
  const float cooldown = _parameters->Cooldown;
  // A power without a cooldown stays on its normal face. This return also keeps zero out of the
  // division in ShowCooldown.
  if (cooldown <= 0.0f) return;
  if (references.normalLayout) references.normalLayout->SetActive(false);
  if (references.timedLayout) references.timedLayout->SetActive(true);
  _isOnCooldown = true;
  ShowCooldown(cooldown, cooldown);
  engine::Timing::RunCoroutine(CooldownRoutine(this, cooldown), gameObject());
}

engine::Routine UITimedAbility::CooldownRoutine(engine::Ref<UITimedAbility> card, float cooldown) {
  // Counted in whole steps, so a 15 s cooldown ends after exactly 150 steps whatever the float
  // rounding of 0.1 would add up to.
  const long steps = std::lround(cooldown / kStep);
  for (long done = 1;; ++done) {
    co_await engine::WaitForSeconds(kStep);
    // The card may be destroyed during a wait, so the reference is tested after the wait and
    // before the card is touched.
    if (!card) co_return;
    // A cooldown under 0.05 s rounds to 0 steps; `>=` still ends it after the first wait.
    if (done >= steps) {
      card->StopCooldown();
      co_return;
    }
    card->ShowCooldown(static_cast<float>(steps - done) * kStep, cooldown);
  }
}

void UITimedAbility::ShowCooldown(float remaining, float cooldown) {
  if (references.cooldownImage) references.cooldownImage->SetFillAmount(remaining / cooldown);
  // Whole seconds are rounded down: 12 steps into a 15 s cooldown 13.8 s remain, so the text reads
  // 13 and the fill is 0.92. The small margin keeps a value a hair under a whole second from
  // showing one less.
  if (references.cooldownText) references.cooldownText->SetText(std::to_string(static_cast<long>(std::floor(remaining + 1e-4f))));
}

void UITimedAbility::StopCooldown() {
  if (references.normalLayout) references.normalLayout->SetActive(true);
  if (references.timedLayout) references.timedLayout->SetActive(false);
  _isOnCooldown = false;
}

void UITimedAbility::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.descriptionText);
  map.Remap(references.priceText);
  map.Remap(references.iconImage);
  map.Remap(references.buttonColor);
  map.Remap(references.normalLayout);
  map.Remap(references.timedLayout);
  map.Remap(references.cooldownImage);
  map.Remap(references.cooldownText);
  map.Remap(_targetPlayer);
}

}  // namespace brelmoss
