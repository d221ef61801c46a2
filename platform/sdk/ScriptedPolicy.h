#pragma once

#include <functional>
#include <vector>

#include "platform/sdk/OmbrixkitPolicy.h"

namespace platform {

// What a scripted policy answers to every request.
enum class ScriptedOutcome {
  Succeed,      // videos watched, purchases completed
  Fail,         // videos shown but skipped, purchases cancelled by the player
  Unavailable,  // no video to show, the store cannot be reached
};

// The policy of headless runs and tests: the same outcome for every request, answered after a
// fixed number of frames. Interstitials and the consent screen always end (nothing to refuse).
class ScriptedPolicy : public OmbrixkitPolicy {
 public:
  // Long enough that a headless run sees the game wait for an answer, short enough to stay quick.
  static constexpr int DefaultDelayFrames = 30;

  // Answers arrive at the start of the `delayFrames`-th frame after the request (at least the next).
  explicit ScriptedPolicy(ScriptedOutcome outcome = ScriptedOutcome::Succeed, int delayFrames = DefaultDelayFrames);
  ~ScriptedPolicy() override;
  ScriptedPolicy(const ScriptedPolicy&) = delete;
  ScriptedPolicy& operator=(const ScriptedPolicy&) = delete;

  bool IsRewardedVideoAvailable() override;
  bool IsPurchasingAvailable() override;
  void ShowInterstitial(std::function<void()> finished) override;
  void ShowRewardedVideo(std::function<void(bool watched)> finished) override;
  void Purchase(const StoreProduct& product, std::function<void(PurchaseAnswer)> finished) override;
  void ShowPrivacyConsentSettings(std::function<void()> closed) override;

 private:
  struct Pending {
    int framesLeft;
    std::function<void()> answer;
  };

  void Later(std::function<void()> answer);
  void Tick();

  ScriptedOutcome _outcome;
  int _delayFrames;
  std::vector<Pending> _pending;
  // Registered with the dispatcher only while answers are pending, so an idle policy costs nothing.
  int _poller = 0;
};

}  // namespace platform
