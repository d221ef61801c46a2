#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ui/UIButtonColor.h"

namespace brelmoss {

class AbilityParameters;
class Player;

// A ball power card of the HUD: the power's name, price and picture, tapped to buy one ball for
// its player. The HUD sets its power and player and refreshes its state once a frame.
class UIAbility : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Optional.
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<UIButtonColor> buttonColor;
  };

  EditorReferences references;

  // The power sold: its name without " BALL", its price and its picture. nullptr sells nothing.
  void SetParameters(std::shared_ptr<AbilityParameters> parameters);
  void SetPlayer(Player* p);
  // Enabled while the player can buy the power.
  void RefreshState();
  // The tap: the power is bought for the card's player when the player can pay for it. The check
  // and the purchase go to the same player.
  void CALLBACK_BUTTON_OnBuyCard();

  const std::shared_ptr<AbilityParameters>& Parameters() const { return _parameters; }
  Player* TargetPlayer() const;

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::shared_ptr<AbilityParameters> _parameters;
  engine::Ref<Player> _targetPlayer;
};

// The main ball's card.
class UIMainAbility : public UIAbility {};
// A bonus ball's card.
class UIBallAbility : public UIAbility {};

}  // namespace brelmoss
