#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ui/UIButtonColor.h"

namespace brelmoss {

class Player;
class TowerParameters;

// The tower power card of the HUD. After a purchase it turns to its cooldown face, a radial fill
// and the whole seconds left, counting down in steps of 0.1 s on the second scheduler; the power
// cannot be bought again until the countdown is over.
class UITimedAbility : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Optional.
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<UIButtonColor> buttonColor;
    // The card's two faces.
    engine::Ref<engine::GameObject> normalLayout;
    engine::Ref<engine::GameObject> timedLayout;
    engine::Ref<engine::Image> cooldownImage;
    engine::Ref<engine::Text> cooldownText;
  };

  EditorReferences references;

  // The power sold; the old variant's card always sells "T_SPEED", whatever is passed.
  void SetParameters(std::shared_ptr<TowerParameters> parameters);
  void SetPlayer(Player* p);
  // Enabled while the player can buy the power and no cooldown runs.
  void RefreshState();
  // The tap: ignored during the cooldown or when the player cannot pay; otherwise the power is
  // bought for the card's player and, with a cooldown, the countdown starts.
  void CALLBACK_BUTTON_OnBuyCard();
  // Back to the normal face.
  void StopCooldown();

  bool IsOnCooldown() const { return _isOnCooldown; }
  const std::shared_ptr<TowerParameters>& Parameters() const { return _parameters; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  static engine::Routine CooldownRoutine(engine::Ref<UITimedAbility> card, float cooldown);
  void ShowCooldown(float remaining, float cooldown);

  engine::Ref<Player> _targetPlayer;
  std::shared_ptr<TowerParameters> _parameters;
  bool _isOnCooldown = false;
};

}  // namespace brelmoss
