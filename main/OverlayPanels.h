#pragma once

// The publisher SDK's screens on a desktop, as the window's overlay: the banner advert while the
// SDK shows one, and small panels over the game that the player answers.
// - An advert: a countdown and a close button. A rewarded video counts as watched only when the
//   countdown runs out; closing it early skips it. An interstitial ends either way.
// - A purchase confirmation: the product, its catalogue price, Buy or Cancel.
// - The privacy-consent settings: two toggles kept in the local preferences, and Done.
// One panel shows at a time; requests made meanwhile wait their turn. While a panel shows it takes
// every press, so the game underneath gets none. Sizes scale with the screen's height.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/Overlay.h"
#include "platform/sdk/OmbrixkitPolicy.h"

namespace brelmoss {

class OverlayPanels : public engine::Overlay {
 public:
  static constexpr float AdvertSeconds = 5.0f;
  // Local preferences of the consent toggles: 1 on (the default), 0 off.
  static constexpr const char* ConsentAnalyticsKey = "Ombrixkit_ConsentAnalytics";
  static constexpr const char* ConsentAdvertsKey = "Ombrixkit_ConsentAdverts";

  void ShowAdvert(bool rewarded, std::function<void(bool watched)> finished);
  void ShowPurchase(const platform::StoreProduct& product, std::function<void(platform::PurchaseAnswer)> finished);
  void ShowPrivacyConsent(std::function<void()> closed);

  bool active() const { return !_queue.empty(); }
  // Runs the advert countdown on by real (unscaled) seconds.
  void Update(float seconds);
  // The current panel, laid out: the title is its first label.
  std::optional<engine::OverlayView::Panel> CurrentPanel(const engine::Vector2& screenSize) const;

  engine::OverlayView View(const engine::Vector2& screenSize) const override;
  // The control under the point acts. False when no panel shows (the press belongs to the game).
  bool Press(const engine::Vector2& point, const engine::Vector2& screenSize) override;

 private:
  enum class Kind { Interstitial, RewardedVideo, Purchase, PrivacyConsent };
  enum class Action { Close, Buy, Cancel, Done, ToggleAnalytics, ToggleAdverts };

  struct Request {
    Kind kind;
    float secondsLeft = AdvertSeconds;
    platform::StoreProduct product{};
    std::function<void(bool)> advertFinished{};
    std::function<void(platform::PurchaseAnswer)> purchaseFinished{};
    std::function<void()> consentClosed{};
  };

  // The front request's panel, with what each of its controls does, in the same order.
  struct Layout {
    engine::OverlayView::Panel panel;
    std::vector<Action> actions;
  };

  std::optional<Layout> LayOut(const engine::Vector2& screenSize) const;
  void Act(Action action);
  // Takes the front request off before answering, so an answer may ask for another panel.
  void Finish(const std::function<void(Request&)>& answer);

  std::deque<Request> _queue;
};

}  // namespace brelmoss
