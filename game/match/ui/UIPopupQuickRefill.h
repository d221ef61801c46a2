#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace brelmoss {

class RCM_Shop;

// The new variant's quick refill in a match: the shop sheet's "QuickRefill" coins for gems, at a
// price that doubles with every refill bought in the match (the preference "REFILL", set to 0
// when a match starts). With too few gems the gem panel offers the sheet's gem pack from the
// store; once bought the coin panel is back. The shop's purchase delegate tells it when a pack
// came in (OnGemBought).
class UIPopupQuickRefill : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> CoinPopup;
    engine::Ref<engine::RectTransform> GemPopup;
    engine::Ref<engine::Text> CoinPrice;
    engine::Ref<engine::Text> CoinQty;
    engine::Ref<engine::Text> GemPrice;
    engine::Ref<engine::Text> GemQty;
    engine::Ref<engine::Text> CurrencyText;
    // Switched off while their sheet row is missing.
    engine::Ref<engine::Button> CoinBuyButton;
    engine::Ref<engine::Button> GemBuyButton;
  };

  // The sheet rows read, and the preference counting the refills of the match.
  static constexpr const char* RefillRowId = "QuickRefill";
  static constexpr const char* GemPackId = "com.tarvelk.brelmoss.iap.currencypack2.0";
  static constexpr const char* RefillCountKey = "REFILL";
  // The price never goes beyond this many gems, however many refills were bought.
  static constexpr int MaxPrice = 1000000;

  EditorReferences references;

  // Opens on the coin panel.
  void Show();
  // Gems for coins when they pay for the refill, else the gem panel. Ignored while closing.
  void ON_BUY_COIN();
  // The store purchase of the gem pack. Ignored while closing.
  void ON_BUY_GEMS();
  // A purchase has completed: the gem panel closes onto the coin panel. Ignored, with a log line,
  // when the match is over.
  void OnGemBought();
  void CALLBACK_BUTTON_Close();
  void CALLBACK_BUTTON_CloseGem();
  void ShowGem();
  void Hide();
  void HideGem();
  // 2^REFILL times the row's base price, capped at MaxPrice; 0 without the row.
  int GetPrice() const;

  bool IsClosing() const { return _isClosing; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  void RefreshGems();

  bool _isClosing = false;
};

}  // namespace brelmoss
