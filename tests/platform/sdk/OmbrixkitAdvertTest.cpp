/*
 * Checks how adverts and the consent screen answer the game through Ombrixkit. The game passes in
 * callbacks, Ombrixkit hands the request to a policy, and the policy's answer comes back at a
 * frame start that the test triggers with RunFrames. ScriptedPolicy answers by itself after a
 * number of frames, while HeldPolicy keeps the callbacks so that a test can choose when, and how
 * often, to answer.
 */
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdk/ScriptedPolicy.h"
#include "tests/platform/sdk/OmbrixkitFixture.h"
#include "tests/support/CapturedLogs.h"

namespace sdk_test {
namespace {

using platform::Ombrixkit;
using platform::ScriptedOutcome;
using platform::ScriptedPolicy;

struct Answers {
  int interstitials = 0;
  int consentClosed = 0;
  // Empty means no answer yet, which a plain bool could not tell from an advert that was not
  // watched to its end.
  std::optional<bool> watched;
};

// The callbacks hold a reference to answers, so the object must live until they have run or been
// dropped.
void AskEverything(Answers& answers) {
  Ombrixkit::ShowInterstitial([&] { ++answers.interstitials; });
  Ombrixkit::ShowRewardedVideo([&](bool watched) { answers.watched = watched; });
  Ombrixkit::ShowPrivacyConsentSettings([&] { ++answers.consentClosed; });
}

TEST_F(OmbrixkitTest, AdvertsAndTheConsentScreenFollowTheScriptedOutcome) {
  struct Case {
    ScriptedOutcome outcome;
    bool available;
    bool watched;
  };
  const Case cases[] = {
      {ScriptedOutcome::Succeed, true, true},
      {ScriptedOutcome::Fail, true, false},
      {ScriptedOutcome::Unavailable, false, false},
  };
  constexpr int delay = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // A second Start in one run is ignored, so each row needs a reset before its own policy can
    // take effect.
    Ombrixkit::Reset();
    Ombrixkit::Start({.policy = std::make_unique<ScriptedPolicy>(c.outcome, delay)});
    testing_support::CapturedLogs logs;
    EXPECT_EQ(Ombrixkit::IsRewardedVideoAvailable(), c.available);

    Answers answers;
    AskEverything(answers);
    // With a delay of 3, two frames must bring no answer and the third must bring them all.
    RunFrames(delay - 1);
    EXPECT_EQ(answers.interstitials, 0);
    EXPECT_EQ(answers.consentClosed, 0);
    RunFrames(1);
    EXPECT_EQ(answers.interstitials, 1) << "the interstitial's completion comes with or without an advert";
    EXPECT_EQ(answers.consentClosed, 1);
    EXPECT_EQ(answers.watched, std::optional<bool>(c.watched));
    EXPECT_EQ(logs.ContainsLog("no rewarded video to show"), !c.available);

    // Running the whole delay once more would reveal a callback that is delivered twice.
    RunFrames(delay);
    EXPECT_EQ(answers.interstitials, 1);
    EXPECT_EQ(answers.consentClosed, 1);
  }
}

TEST_F(OmbrixkitTest, WithoutStartTheDefaultPolicySucceedsAfterAShortDelay) {
  Answers answers;
  Ombrixkit::ShowInterstitial();  // no callback: the advert still runs its course
  AskEverything(answers);
  RunFrames(ScriptedPolicy::DefaultDelayFrames - 1);
  // This tests that the optional is empty, not that the answer was false.
  EXPECT_FALSE(answers.watched);
  RunFrames(1);
  EXPECT_EQ(answers.watched, std::optional<bool>(true));
  EXPECT_EQ(answers.interstitials, 1);
  EXPECT_EQ(answers.consentClosed, 1);
}

// A policy that keeps the answer callbacks, as a window panel waiting for a click would.
class HeldPolicy : public platform::OmbrixkitPolicy {
 public:
  bool IsRewardedVideoAvailable() override { return true; }
  bool IsPurchasingAvailable() override { return true; }
  // The callback is stored and not called, and a second request of the same kind would replace the
  // first.
  void ShowInterstitial(std::function<void()> finished) override { interstitial = std::move(finished); }
  void ShowRewardedVideo(std::function<void(bool)> finished) override { rewarded = std::move(finished); }
  void Purchase(const platform::StoreProduct&, std::function<void(platform::PurchaseAnswer)>) override {}
  void ShowPrivacyConsentSettings(std::function<void()> closed) override { consent = std::move(closed); }

  std::function<void()> interstitial;
  std::function<void(bool)> rewarded;
  std::function<void()> consent;
};

TEST_F(OmbrixkitTest, APolicyAnswerReachesTheGameOnceAtTheNextFrameStart) {
  auto owned = std::make_unique<HeldPolicy>();
  // The reference is taken before the pointer moves into Ombrixkit. Moving a unique_ptr leaves the
  // object where it is, so the test can still reach its callbacks.
  HeldPolicy& policy = *owned;
  Ombrixkit::Start({.policy = std::move(owned)});
  Answers answers;
  AskEverything(answers);
  RunFrames(5);
  EXPECT_EQ(answers.interstitials, 0) << "nothing is answered until the policy answers";

  // Answered during the frame (a click), twice: the game hears it once, at the next frame start.
  policy.interstitial();
  policy.interstitial();
  // The two answers differ on purpose: the first one, false, must win over the later true.
  policy.rewarded(false);
  policy.rewarded(true);
  policy.consent();
  EXPECT_EQ(answers.interstitials, 0);
  EXPECT_FALSE(answers.watched);
  RunFrames(1);
  EXPECT_EQ(answers.interstitials, 1);
  EXPECT_EQ(answers.watched, std::optional<bool>(false));
  EXPECT_EQ(answers.consentClosed, 1);
  RunFrames(1);
  EXPECT_EQ(answers.interstitials, 1);
}

TEST_F(OmbrixkitTest, AnswersToRequestsMadeBeforeAResetAreDropped) {
  std::function<void()> stale;
  {
    auto owned = std::make_unique<HeldPolicy>();
    HeldPolicy& policy = *owned;
    Ombrixkit::Start({.policy = std::move(owned)});
    Ombrixkit::ShowInterstitial([] { ADD_FAILURE() << "answer from before the reset delivered"; });
    // The copy keeps the old callback callable whatever becomes of the policy that held it.
    stale = policy.interstitial;
  }
  Ombrixkit::Reset();
  auto owned = std::make_unique<HeldPolicy>();
  HeldPolicy& policy = *owned;
  Ombrixkit::Start({.policy = std::move(owned)});
  int fresh = 0;
  Ombrixkit::ShowInterstitial([&] { ++fresh; });

  // The stale answer comes while the new request of the same kind is still open, the moment at
  // which the two could be confused.
  stale();
  RunFrames(1);
  EXPECT_EQ(fresh, 0) << "a stale answer must not complete the new request";
  policy.interstitial();
  RunFrames(1);
  EXPECT_EQ(fresh, 1);
}

}  // namespace
}  // namespace sdk_test
