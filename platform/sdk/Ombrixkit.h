#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ABTestRemoteConfigs.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/OmbrixkitPolicy.h"
#include "platform/sdk/PurchaseDelegate.h"

namespace platform {

// What the executable tells the SDK when it starts it.
struct OmbrixkitSettings {
  // "old" or "new" makes the A/B record name that variant; empty reads "abtest.json" instead.
  std::string variant{};
  // Answers adverts, purchases and the consent screen; null means a ScriptedPolicy that succeeds.
  std::unique_ptr<OmbrixkitPolicy> policy{};
};

// The publisher SDK as the game sees it: its start and A/B record, analytics, adverts, the store
// and the privacy-consent screen. Main thread only. Every callback and delegate notice is delivered
// at the start of a later frame (engine::Dispatcher), never inside the call that asked for it.
//
// The adverts, the store and analytics work before Start (with the default policy), so game code
// under test needs no set-up beyond the data folder.
class Ombrixkit {
 public:
  static constexpr const char* ABTestFileName = "abtest.json";
  static constexpr const char* CatalogueFile = "store/catalogue.json";  // under the content folder
  // The SDK's count of app launches, in the local preferences.
  static constexpr const char* AppLaunchCountKey = "Ombrixkit_AppLaunchCount";

  // Counts the launch, reads the A/B record and ends the start at the next frame start. A second
  // call is ignored.
  static void Start(OmbrixkitSettings settings);

  // Calls `listener` once when the start ends; when it has already ended, at the next frame start.
  // Returns a handle for RemoveInitFinishedListener, which cancels a call not yet made.
  static int AddInitFinishedListener(std::function<void()> listener);
  static void RemoveInitFinishedListener(int handle);

  // The A/B record, once the start has ended: from the variant setting, else from "abtest.json" in
  // the persistent data folder; none when neither gives one (or the file is not a valid record).
  static std::optional<ABTestRemoteConfigs> GetABTestRemoteConfigs();

  // Analytics: one JSON line per event in "analytics.jsonl" of the persistent data folder.
  static void TrackCustomEvent(const std::string& name, const AnalyticsProperties& properties = {});
  static void OnGameStarted();
  static void OnGameFinished(bool levelComplete, int score, int levelNumber,
                             const AnalyticsProperties& properties = {});

  // Banner: a request the window draws while it stands.
  static void ShowBanner();
  static void HideBanner();
  static bool bannerVisible();

  // `onComplete` is always called, whether or not an advert was shown.
  static void ShowInterstitial(std::function<void()> onComplete = {});
  static bool IsRewardedVideoAvailable();
  // `onComplete(true)` when the video was watched; false when it was skipped or none was available.
  static void ShowRewardedVideo(std::function<void(bool watched)> onComplete);

  // Store. One delegate at a time receives every store result; registering starts the store and
  // the delegate hears whether it started. The delegate stays registered until it unregisters
  // itself, which it must do before it is destroyed; results still queued for it are then dropped.
  static void RegisterPurchaseDelegate(IPurchaseDelegate& purchaseDelegate);
  static void UnregisterPurchaseDelegate(IPurchaseDelegate& purchaseDelegate);
  // The result goes to the registered delegate. An unknown product, a store that did not start or
  // a purchase already under way fails at once with the reason.
  static void Purchase(const std::string& productId);
  // The catalogue's price text ("$4.99"); empty for an unknown product.
  static std::string GetLocalizedProductPrice(const std::string& productId);

  // `onClosed` is called when the player leaves the screen.
  static void ShowPrivacyConsentSettings(std::function<void()> onClosed = {});

  // Forgets the start, the record, listeners, the delegate, the policy and requests under way;
  // for tests that start a fresh engine (with engine::Dispatcher::Reset).
  static void Reset();
};

}  // namespace platform
