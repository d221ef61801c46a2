#include "platform/sdk/ScriptedPolicy.h"

#include <algorithm>

#include "engine/core/Dispatcher.h"

namespace platform {

ScriptedPolicy::ScriptedPolicy(ScriptedOutcome outcome, int delayFrames)
    : _outcome(outcome), _delayFrames(std::max(delayFrames, 1)) {}

ScriptedPolicy::~ScriptedPolicy() {
  if (_poller) engine::Dispatcher::RemovePoller(_poller);
}

bool ScriptedPolicy::IsRewardedVideoAvailable() { return _outcome != ScriptedOutcome::Unavailable; }

bool ScriptedPolicy::IsPurchasingAvailable() { return _outcome != ScriptedOutcome::Unavailable; }

void ScriptedPolicy::ShowInterstitial(std::function<void()> finished) { Later(std::move(finished)); }

void ScriptedPolicy::ShowRewardedVideo(std::function<void(bool watched)> finished) {
  bool watched = _outcome == ScriptedOutcome::Succeed;
  Later([finished = std::move(finished), watched] { finished(watched); });
}

void ScriptedPolicy::Purchase(const StoreProduct&, std::function<void(PurchaseAnswer)> finished) {
  PurchaseAnswer answer = PurchaseAnswer::Complete();
  if (_outcome == ScriptedOutcome::Fail) answer = PurchaseAnswer::Fail(PurchaseFailureReason::UserCancelled);
  if (_outcome == ScriptedOutcome::Unavailable)
    answer = PurchaseAnswer::Fail(PurchaseFailureReason::PurchasingUnavailable);
  Later([finished = std::move(finished), answer] { finished(answer); });
}

void ScriptedPolicy::ShowPrivacyConsentSettings(std::function<void()> closed) { Later(std::move(closed)); }

void ScriptedPolicy::Later(std::function<void()> answer) {
  _pending.push_back({_delayFrames, std::move(answer)});
  if (!_poller) _poller = engine::Dispatcher::AddPoller([this] { Tick(); });
}

void ScriptedPolicy::Tick() {
  // Answers may start new requests; take the due ones out before running any.
  std::vector<std::function<void()>> due;
  for (Pending& pending : _pending) {
    if (--pending.framesLeft == 0) due.push_back(std::move(pending.answer));
  }
  std::erase_if(_pending, [](const Pending& pending) { return pending.framesLeft == 0; });
  if (_pending.empty()) {
    engine::Dispatcher::RemovePoller(_poller);
    _poller = 0;
  }
  for (auto& answer : due) answer();
}

}  // namespace platform
