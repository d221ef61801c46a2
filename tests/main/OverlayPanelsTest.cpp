/*
 * Drives the overlay panels through adverts, purchases and privacy consent, and checks both what
 * they show and what their callbacks receive. Tests queue a panel, move its time with Update, and
 * press controls at positions read from the current layout. Most use the fixture's own panels; the
 * policy test shares a set with the platform SDK and steps frames to receive the answers. SDK and
 * preference state is static, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Dispatcher.h"
#include "engine/io/PlayerPrefs.h"
#include "main/OverlayPanels.h"
#include "main/OverlayPolicy.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/support/EngineTest.h"

namespace brelmoss {
namespace {

using engine::OverlayView;
using engine::PlayerPrefs;
using engine::Rect;
using engine::Vector2;

// The layout is worked out for the size passed in, so a press must be given the same size as the
// panel it was read from. The banner's expected 540 by 80 rectangle also holds for this size.
const Vector2 kScreen{540.0f, 960.0f};

class OverlayPanelsTest : public testing_support::EngineTest {
 protected:
  // A banner, a policy or a stored consent choice would otherwise carry over into the next test.
  // This body runs before the members are destroyed, so the panels still exist while the SDK is
  // reset.
  ~OverlayPanelsTest() override {
    platform::Ombrixkit::Reset();
    PlayerPrefs::Unload();
  }

  // Presses the middle of the current panel's control with this label; false when it has none.
  bool PressControl(const std::string& label) {
    std::optional<OverlayView::Panel> panel = panels.CurrentPanel(kScreen);
    if (!panel) return false;
    for (const OverlayView::Control& control : panel->controls) {
      // Pressing by position exercises the hit test as well as the control's action. The result is
      // that of Press, which is also true for a press that hits no control, so callers check the
      // effect separately.
      if (control.label == label) return panels.Press(control.rect.center(), kScreen);
    }
    return false;
  }

  std::string Title() const {
    std::optional<OverlayView::Panel> panel = panels.CurrentPanel(kScreen);
    // The first label of a panel is its title. An empty string means that no panel is showing.
    return panel ? panel->labels.front().text : "";
  }

  OverlayPanels panels;
};

TEST_F(OverlayPanelsTest, ARewardedVideoIsWatchedOnlyWhenItsCountdownRunsOut) {
  std::vector<bool> answers;
  panels.ShowAdvert(true, [&](bool watched) { answers.push_back(watched); });
  EXPECT_EQ(Title(), "Advert");
  // Half a second remains, and the countdown shows it rounded up as 1 s. The second Update brings
  // the total to exactly AdvertSeconds, which is enough to finish.
  panels.Update(OverlayPanels::AdvertSeconds - 0.5f);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(panels.CurrentPanel(kScreen)->labels.back().text, "Reward in 1 s");
  panels.Update(0.5f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(panels.active());

  panels.ShowAdvert(true, [&](bool watched) { answers.push_back(watched); });
  panels.Update(1.0f);
  EXPECT_TRUE(PressControl("Close"));
  // Running on for a full advert's length shows that the closed advert has no countdown left to
  // answer a second time.
  panels.Update(OverlayPanels::AdvertSeconds);
  EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "closed early: skipped, and answered once";
}

TEST_F(OverlayPanelsTest, APurchaseShowsItsPriceAndIsBoughtOrCancelled) {
  struct Case {
    const char* press;
    bool completed;
  };
  // The buy button's label carries the price, so a price of $0.99 gives "Buy $0.99".
  for (const Case& c : {Case{"Buy $0.99", true}, Case{"Cancel", false}}) {
    std::optional<platform::PurchaseAnswer> answer;
    panels.ShowPurchase({"com.tarvelk.brelmoss.iap.currencypack2.0", "Handful of Gems", "$0.99"},
                        [&](platform::PurchaseAnswer given) { answer = given; });
    std::optional<OverlayView::Panel> panel = panels.CurrentPanel(kScreen);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->labels.front().text, "Handful of Gems");
    EXPECT_EQ(panel->controls.front().label, "Buy $0.99");
    ASSERT_TRUE(PressControl(c.press));
    // The answer is there as soon as the press returns, with no Update or frame in between.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Completed, c.completed);
    if (!c.completed) {
      EXPECT_EQ(answer->Reason, platform::PurchaseFailureReason::UserCancelled);
    }
    EXPECT_FALSE(panels.active());
  }
}

TEST_F(OverlayPanelsTest, TheConsentTogglesAreKeptInThePreferences) {
  bool closed = false;
  panels.ShowPrivacyConsent([&] { closed = true; });
  // The default of 1 is returned when nothing is stored, so this holds whether the panel wrote the
  // key or not. The 0 expected after the press can only come from a stored value.
  EXPECT_EQ(PlayerPrefs::GetInt(OverlayPanels::ConsentAdvertsKey, 1), 1);
  ASSERT_TRUE(PressControl("Personalised adverts"));
  EXPECT_EQ(PlayerPrefs::GetInt(OverlayPanels::ConsentAdvertsKey, 1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(OverlayPanels::ConsentAnalyticsKey, 1), 1);
  std::optional<OverlayView::Panel> panel = panels.CurrentPanel(kScreen);
  // Controls are checked by index here: analytics comes first, adverts second.
  EXPECT_EQ(panel->controls[0].on, true) << "analytics";
  EXPECT_EQ(panel->controls[1].on, false) << "adverts";
  ASSERT_TRUE(PressControl("Personalised adverts"));
  EXPECT_EQ(PlayerPrefs::GetInt(OverlayPanels::ConsentAdvertsKey, 1), 1);
  EXPECT_FALSE(closed);
  ASSERT_TRUE(PressControl("Done"));
  EXPECT_TRUE(closed);
}

TEST_F(OverlayPanelsTest, PanelsShowOneAtATimeAndTakeEveryPress) {
  EXPECT_FALSE(panels.Press({270.0f, 480.0f}, kScreen)) << "no panel: the press is the game's";
  std::vector<std::string> answered;
  panels.ShowPurchase({"gems", "Gems", "$1"}, [&](platform::PurchaseAnswer) { answered.push_back("purchase"); });
  panels.ShowAdvert(false, [&](bool) { answered.push_back("interstitial"); });
  // A waiting advert's countdown stands still: twice its length passes and it is still unanswered.
  // It needs its full time once it reaches the front.
  panels.Update(OverlayPanels::AdvertSeconds * 2.0f);
  EXPECT_TRUE(answered.empty()) << "the advert waits behind the purchase";
  EXPECT_TRUE(panels.Press({1.0f, 1.0f}, kScreen)) << "outside the controls, taken but nothing happens";
  EXPECT_EQ(Title(), "Gems");
  ASSERT_TRUE(PressControl("Cancel"));
  // Answering the purchase brings the advert forward at once, without an Update.
  EXPECT_EQ(Title(), "Advert");
  panels.Update(OverlayPanels::AdvertSeconds);
  EXPECT_EQ(answered, (std::vector<std::string>{"purchase", "interstitial"}));
}

TEST_F(OverlayPanelsTest, ThePanelAndItsControlsFitTheScreen) {
  panels.ShowPrivacyConsent([] {});
  for (Vector2 screen : {Vector2(540, 960), Vector2(1080, 1920), Vector2(960, 540), Vector2(320, 480)}) {
    SCOPED_TRACE(screen.ToString());
    std::optional<OverlayView::Panel> panel = panels.CurrentPanel(screen);
    ASSERT_TRUE(panel);
    Rect whole(0.0f, 0.0f, screen.x, screen.y);
    // The far corner is tested one unit inside, so a panel that fills the screen exactly passes
    // even if Contains leaves out the far edge. On 540 by 960 the corner (540, 960) is tested as
    // (539, 959).
    EXPECT_TRUE(whole.Contains(panel->rect.min()) && whole.Contains(panel->rect.max() - Vector2(1, 1)));
    for (const OverlayView::Control& control : panel->controls) {
      EXPECT_TRUE(panel->rect.Contains(control.rect.min()) && panel->rect.Contains(control.rect.max() - Vector2(1, 1)))
          << control.label;
      for (const OverlayView::Control& other : panel->controls) {
        // Controls are told apart by address, since each one overlaps itself and two could share a
        // label.
        if (&other != &control) {
          EXPECT_FALSE(control.rect.Overlaps(other.rect)) << control.label << " / " << other.label;
        }
      }
    }
  }
}

TEST_F(OverlayPanelsTest, TheSdkPolicyTurnsRequestsIntoPanelsAndDeliversTheAnswers) {
  // The policy and the test hold the same panels, so the test can advance and press what the SDK
  // opened.
  auto shared = std::make_shared<OverlayPanels>();
  platform::Ombrixkit::Start({"", std::make_unique<OverlayPolicy>(shared)});
  EXPECT_TRUE(platform::Ombrixkit::IsRewardedVideoAvailable());
  std::optional<bool> watched;
  platform::Ombrixkit::ShowRewardedVideo([&](bool result) { watched = result; });
  ASSERT_TRUE(shared->active());
  shared->Update(OverlayPanels::AdvertSeconds);
  // This checks that the optional is still empty, not that the answer was false.
  EXPECT_FALSE(watched) << "delivered at the start of a later frame";
  Step();
  EXPECT_EQ(watched, true);

  bool closed = false;
  platform::Ombrixkit::ShowPrivacyConsentSettings([&] { closed = true; });
  std::optional<OverlayView::Panel> panel = shared->CurrentPanel(kScreen);
  ASSERT_TRUE(panel);
  // The press goes straight to the shared panels because PressControl works on the fixture's own
  // set. The last control of the consent panel is the one that closes it.
  shared->Press(panel->controls.back().rect.center(), kScreen);
  Step();
  EXPECT_TRUE(closed);
}

TEST_F(OverlayPanelsTest, TheViewHasTheBannerWhileTheSdkShowsOneAndThePanelAboveIt) {
  EXPECT_FALSE(panels.View(kScreen).banner);
  // The panels are not told about the banner; View picks it up from the SDK's state when it is
  // called.
  platform::Ombrixkit::ShowBanner();
  panels.ShowAdvert(false, [](bool) {});
  OverlayView view = panels.View(kScreen);
  ASSERT_TRUE(view.banner);
  EXPECT_EQ(view.banner->rect, Rect(0.0f, 0.0f, 540.0f, 80.0f)) << "along the bottom, scaled with the height";
  EXPECT_EQ(view.banner->text, "Advert");
  ASSERT_TRUE(view.panel);
  EXPECT_EQ(view.panel->controls.front().look, OverlayView::ControlLook::SecondaryButton) << "Close";
  platform::Ombrixkit::HideBanner();
  // The advert is still open here, so the banner goes independently of the panel.
  EXPECT_FALSE(panels.View(kScreen).banner);
}

}  // namespace
}  // namespace brelmoss
