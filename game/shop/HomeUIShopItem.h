#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/IAPItemParameters.h"

namespace brelmoss {

// One row of the old shop: a catalogue item with its icon, title, description and price in the
// item's currency, a first-purchase mark, and a countdown for offers that end.
class HomeUIShopItem : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The row's visual, which bumps when the row is bought.
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> priceMoneyObject;
    engine::Ref<engine::Text> priceMoneyText;
    engine::Ref<engine::GameObject> priceHardCurrencyObject;
    engine::Ref<engine::Text> priceHardCurrencyText;
    engine::Ref<engine::GameObject> priceSoftCurrencyObject;
    engine::Ref<engine::Text> priceSoftCurrencyText;
    engine::Ref<engine::GameObject> FirstTimeBonusObject;
    engine::Ref<engine::Text> timerText;
  };

  EditorReferences references;

  // Shows the item's icon and title, and the price object of its currency only.
  void SetParameters(std::shared_ptr<IAPItemParameters> parameters);
  void SetDescription(const std::string& text);
  // Into the price text of the item's currency.
  void SetPrice(const std::string& text);
  void EnableFirstTimeBonus(bool state);
  // Counts down to `startTime` + `duration` (game-clock seconds); a row whose offer has already
  // ended is hidden at once.
  void EnableTimer(std::int64_t startTime, std::int64_t duration);
  // The row's buy button: the home's shop buys the item, and the row bumps.
  void CALLBACK_BUTTON_OnPurchase();

  const std::shared_ptr<IAPItemParameters>& Parameters() const { return _parameters; }
  // A countdown of that many seconds: "1d 2h 3mn 4s", "1h 2mn 3s", "1mn 2s" or "5s".
  static std::string CountdownText(std::int64_t seconds);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  // The game clock, in Unix seconds.
  static std::int64_t Now();

  std::shared_ptr<IAPItemParameters> _parameters;
  bool _isTimerEnabled = false;
  std::int64_t _timerStartTime = 0;
  std::int64_t _timerDuration = 0;
};

}  // namespace brelmoss
