#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// The old variant's coin refill in a match: the server config's refill coins for its gem price,
// or, with too few gems, the store product that brings gems and refills at once.
class UIIAPPopup : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The layer behind the popup.
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Text> currencyText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> buyButtonObject;
    engine::Ref<engine::Text> buyButtonText;
    engine::Ref<engine::GameObject> refillButtonObject;
  };

  EditorReferences references;

  // Opens with the saved gems, and the refill button when they pay for a refill, else the buy
  // button.
  void Show();
  // Gems for coins. The gems are counted again at the tap: when they no longer pay for a refill,
  // the popup offers the purchase instead. Ignored while the popup closes.
  void CALLBACK_BUTTON_OnRefill();
  // The store purchase of the old catalogue's refill product (gems in, the refill price out, the
  // refill coins to the local player) under the purchase overlay; ignored while the popup closes
  // and without a catalogue refill product, whose button stays off.
  void CALLBACK_BUTTON_OnBuy();
  void CALLBACK_BUTTON_OnClose();
  // Fades out and switches off.
  void Hide();
  // The old purchase delegate has granted the refill product: the popup closes. A purchase that
  // completes once the match is over is ignored, with a log line.
  void OnRefillPurchased();
  // The old catalogue's refill product id; empty, with an error line, without one.
  static std::string RefillProductId();

  bool IsClosing() const { return _isClosing; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  // The buttons and texts for the gems saved now.
  void ShowOffer();

  bool _isClosing = false;
};

}  // namespace brelmoss
