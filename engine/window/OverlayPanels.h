#pragma once

// The publisher SDK's screens on a desktop: small panels over the game that the player answers.
// - An advert: a countdown and a close button. A rewarded video counts as watched only when the
//   countdown runs out; closing it early skips it. An interstitial ends either way.
// - A purchase confirmation: the product, its catalogue price, Buy or Cancel.
// - The privacy-consent settings: two toggles kept in the local preferences, and Done.
// One panel shows at a time; requests made meanwhile wait their turn. While a panel shows it takes
// every press, so the game underneath gets none. Layout is in screen pixels from the bottom-left,
// scaled with the screen's height.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "platform/sdk/OmbrixkitPolicy.h"

namespace engine {

class OverlayPanels {
 public:
  static constexpr float AdvertSeconds = 5.0f;
  // Local preferences of the consent toggles: 1 on (the default), 0 off.
  static constexpr const char* ConsentAnalyticsKey = "Ombrixkit_ConsentAnalytics";
  static constexpr const char* ConsentAdvertsKey = "Ombrixkit_ConsentAdverts";

  enum class Action { Close, Buy, Cancel, Done, ToggleAnalytics, ToggleAdverts };

  struct Control {
    Rect rect;
    std::string label;
    Action action;
    // Toggles only: whether it is on.
    std::optional<bool> on;
  };

  // A line of text, centred in its rectangle; size in pixels.
  struct Label {
    Rect rect;
    std::string text;
    float size;
  };

  // What the current panel shows, laid out, for the painter (and tests): the title first.
  struct View {
    Rect panel;
    std::vector<Label> labels;
    std::vector<Control> controls;
    // The size of the controls' labels, in pixels.
    float textSize = 0.0f;
  };

  void ShowAdvert(bool rewarded, std::function<void(bool watched)> finished);
  void ShowPurchase(const platform::StoreProduct& product, std::function<void(platform::PurchaseAnswer)> finished);
  void ShowPrivacyConsent(std::function<void()> closed);

  bool active() const { return !_queue.empty(); }
  // Runs the advert countdown on by real (unscaled) seconds.
  void Update(float seconds);
  // A press at a screen point: the control under it acts. False when no panel shows (the press
  // belongs to the game).
  bool Press(const Vector2& point, const Vector2& screenSize);
  std::optional<View> CurrentView(const Vector2& screenSize) const;

  // Where the banner advert stands while the SDK shows one: along the bottom of the screen.
  static Rect BannerRect(const Vector2& screenSize);

 private:
  enum class Kind { Interstitial, RewardedVideo, Purchase, PrivacyConsent };

  struct Request {
    Kind kind;
    float secondsLeft = AdvertSeconds;
    platform::StoreProduct product{};
    std::function<void(bool)> advertFinished{};
    std::function<void(platform::PurchaseAnswer)> purchaseFinished{};
    std::function<void()> consentClosed{};
  };

  void Act(Action action);
  // Takes the front request off before answering, so an answer may ask for another panel.
  void Finish(const std::function<void(Request&)>& answer);

  std::deque<Request> _queue;
};

}  // namespace engine
