/*
 * The card holds a power and a player, shows the power's texts and picture, and asks the power
 * itself both whether the player can buy it and to carry out the purchase.
 */
#include "game/match/ui/UIAbility.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "game/app/AbilityParameters.h"
#include "game/match/Player.h"
#include "game/match/ui/UICardIcon.h"

namespace brelmoss {
namespace {

std::string WithoutBall(std::string name) {
  static const std::string kBall = " BALL";
  // The search resumes where the text was cut, so repeats go too: "FIRE BALL" becomes "FIRE".
  for (std::size_t at = name.find(kBall); at != std::string::npos; at = name.find(kBall, at)) name.erase(at, kBall.size());
  return name;
}

}  // namespace

void UIAbility::SetParameters(std::shared_ptr<AbilityParameters> parameters) {
  _parameters = std::move(parameters);
  // With nullptr the old texts and picture stay, but RefreshState then disables the button and a
  // tap does nothing.
  if (!_parameters) return;
  if (references.descriptionText) references.descriptionText->SetText(WithoutBall(_parameters->Name));
  if (references.priceText) references.priceText->SetText(std::to_string(_parameters->Price));
  if (references.iconImage) UICardIcon::ForBall(*_parameters).ShowOn(*references.iconImage);
}

void UIAbility::SetPlayer(Player* p) { _targetPlayer = p; }

Player* UIAbility::TargetPlayer() const { return _targetPlayer.get(); }

void UIAbility::RefreshState() {
  Player* player = _targetPlayer.get();
  if (!player || !references.buttonColor) return;
  references.buttonColor->SetEnabled(_parameters && _parameters->CanBuyAbility(*player));
}

void UIAbility::CALLBACK_BUTTON_OnBuyCard() {
  Player* player = _targetPlayer.get();
  // Checked again at the tap, since the button's look dates from the last RefreshState.
  if (!player || !_parameters || !_parameters->CanBuyAbility(*player)) return;
  _parameters->OnBuyAbility(*player);
}

void UIAbility::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.descriptionText);
  map.Remap(references.priceText);
  map.Remap(references.iconImage);
  map.Remap(references.buttonColor);
  map.Remap(_targetPlayer);
}

}  // namespace brelmoss
