/*
 * Keeps adverts, purchases and consent requests in a queue and shows the front one as a panel. No
 * layout is stored: LayOut works out texts, rectangles and actions from the front request and the
 * screen size on each call, for drawing through View and for hit testing in Press alike, so a
 * press must come with the size that was drawn. A countdown that runs out or a closing button ends
 * in Finish, which removes the request and runs its callback.
 */
#include "main/OverlayPanels.h"

#include <algorithm>
#include <cmath>

#include "engine/io/PlayerPrefs.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

using engine::OverlayView;
using engine::Rect;
using engine::Vector2;

namespace {

// Sizes at a screen 960 pixels high; they scale with the height.
constexpr float kReferenceHeight = 960.0f;
constexpr float kPanelWidth = 460.0f;
constexpr float kPadding = 24.0f;
constexpr float kTitleSize = 34.0f;
constexpr float kTextSize = 24.0f;
constexpr float kLineHeight = 1.35f;
constexpr float kControlHeight = 60.0f;
constexpr float kGap = 14.0f;
constexpr float kBannerHeight = 80.0f;

bool IsOn(const char* key) { return engine::PlayerPrefs::GetInt(key, 1) != 0; }

// Rounds up, so 4.2 shows as 5 and 0 appears only once the time is used up; the clamp keeps a
// negative rest from showing.
std::string Seconds(float seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))); }

}  // namespace

void OverlayPanels::ShowAdvert(bool rewarded, std::function<void(bool watched)> finished) {
  Request request{rewarded ? Kind::RewardedVideo : Kind::Interstitial};
  request.advertFinished = std::move(finished);
  _queue.push_back(std::move(request));
}

void OverlayPanels::ShowPurchase(const platform::StoreProduct& product,
                                 std::function<void(platform::PurchaseAnswer)> finished) {
  Request request{Kind::Purchase};
  request.product = product;
  request.purchaseFinished = std::move(finished);
  _queue.push_back(std::move(request));
}

void OverlayPanels::ShowPrivacyConsent(std::function<void()> closed) {
  Request request{Kind::PrivacyConsent};
  request.consentClosed = std::move(closed);
  _queue.push_back(std::move(request));
}

void OverlayPanels::Update(float seconds) {
  if (_queue.empty()) return;
  Request& front = _queue.front();
  // Only the front request's time runs, so an advert waiting behind another panel keeps its full
  // countdown.
  if (front.kind != Kind::Interstitial && front.kind != Kind::RewardedVideo) return;
  front.secondsLeft -= seconds;
  // Finish destroys the element that front refers to, so it must stay the last step. Time beyond
  // zero is not carried over to the next advert.
  if (front.secondsLeft <= 0.0f) Finish([](Request& done) { done.advertFinished(true); });
}

bool OverlayPanels::Press(const Vector2& point, const Vector2& screenSize) {
  std::optional<Layout> layout = LayOut(screenSize);
  if (!layout) return false;
  for (std::size_t i = 0; i < layout->panel.controls.size(); ++i) {
    if (layout->panel.controls[i].rect.Contains(point)) {
      Act(layout->actions[i]);
      // Act may have removed the front request by now; stopping here keeps one press to one
      // control.
      break;
    }
  }
  return true;
}

// Relies on LayOut offering only actions that fit the front request's kind: each answer calls the
// one callback that kind was queued with, and the other callbacks are empty.
void OverlayPanels::Act(Action action) {
  switch (action) {
    case Action::Close:
      Finish([](Request& done) { done.advertFinished(false); });
      break;
    case Action::Buy:
      Finish([](Request& done) { done.purchaseFinished(platform::PurchaseAnswer::Complete()); });
      break;
    case Action::Cancel:
      Finish([](Request& done) {
        done.purchaseFinished(platform::PurchaseAnswer::Fail(platform::PurchaseFailureReason::UserCancelled));
      });
      break;
    case Action::Done:
      Finish([](Request& done) { done.consentClosed(); });
      break;
    case Action::ToggleAnalytics:
      // The request stays queued, so the panel remains open and the next LayOut reads the flipped
      // value.
      engine::PlayerPrefs::SetInt(ConsentAnalyticsKey, IsOn(ConsentAnalyticsKey) ? 0 : 1);
      break;
    case Action::ToggleAdverts:
      engine::PlayerPrefs::SetInt(ConsentAdvertsKey, IsOn(ConsentAdvertsKey) ? 0 : 1);
      break;
  }
}

void OverlayPanels::Finish(const std::function<void(Request&)>& answer) {
  // The queue must not be empty here. The request is moved to a local because pop_front destroys
  // the element that holds the callback about to run.
  Request done = std::move(_queue.front());
  _queue.pop_front();
  answer(done);
}

std::optional<OverlayView::Panel> OverlayPanels::CurrentPanel(const Vector2& screenSize) const {
  std::optional<Layout> layout = LayOut(screenSize);
  if (!layout) return std::nullopt;
  return std::move(layout->panel);
}

OverlayView OverlayPanels::View(const Vector2& screenSize) const {
  OverlayView view;
  // The banner stands along the bottom of the screen.
  if (platform::Ombrixkit::bannerVisible()) {
    // 80 of 960 is a twelfth of the height: 160 pixels on a screen 1920 high.
    view.banner =
        OverlayView::Banner{Rect(0.0f, 0.0f, screenSize.x, kBannerHeight * screenSize.y / kReferenceHeight), "Advert"};
  }
  view.panel = CurrentPanel(screenSize);
  return view;
}

std::optional<OverlayPanels::Layout> OverlayPanels::LayOut(const Vector2& screenSize) const {
  if (_queue.empty()) return std::nullopt;
  const Request& request = _queue.front();
  float unit = screenSize.y / kReferenceHeight;

  struct Item {
    OverlayView::Control control;
    Action action;
  };
  using Look = OverlayView::ControlLook;
  std::string title;
  std::vector<std::string> lines;
  std::vector<Item> toggles;
  std::vector<Item> buttons;
  switch (request.kind) {
    case Kind::Interstitial:
      title = "Advert";
      lines = {"The game goes on in " + Seconds(request.secondsLeft) + " s"};
      buttons.push_back({{{}, "Close", Look::SecondaryButton}, Action::Close});
      break;
    case Kind::RewardedVideo:
      title = "Advert";
      lines = {"Watch to the end for your reward", "Reward in " + Seconds(request.secondsLeft) + " s"};
      buttons.push_back({{{}, "Close", Look::SecondaryButton}, Action::Close});
      break;
    case Kind::Purchase:
      title = request.product.Title.empty() ? request.product.Id : request.product.Title;
      lines = {"Price: " + request.product.Price};
      buttons.push_back({{{}, "Buy " + request.product.Price, Look::Button}, Action::Buy});
      buttons.push_back({{{}, "Cancel", Look::SecondaryButton}, Action::Cancel});
      break;
    case Kind::PrivacyConsent:
      title = "Privacy settings";
      lines = {"Choose what the game may use."};
      toggles.push_back({{{}, "Analytics", Look::Toggle, IsOn(ConsentAnalyticsKey)}, Action::ToggleAnalytics});
      toggles.push_back({{{}, "Personalised adverts", Look::Toggle, IsOn(ConsentAdvertsKey)}, Action::ToggleAdverts});
      buttons.push_back({{{}, "Done", Look::Button}, Action::Done});
      break;
  }

  Layout layout;
  OverlayView::Panel& panel = layout.panel;
  panel.textSize = kTextSize * unit;
  float padding = kPadding * unit;
  float controlHeight = kControlHeight * unit;
  float gap = kGap * unit;
  // A narrow screen caps the panel at nine tenths of its width: at 400 by 960 that is 360 instead
  // of 460.
  float width = std::min(kPanelWidth * unit, screenSize.x * 0.9f);
  float titleHeight = kTitleSize * unit * kLineHeight;
  float lineHeight = panel.textSize * kLineHeight;
  float textHeight = titleHeight + static_cast<float>(lines.size()) * lineHeight;
  // Must match the rows placed below, or labels and controls overlap or leave a hole. The consent
  // panel at height 960 gets 48 + 78.3 + 2 * 74 + 14 + 60 = 348.3.
  float height =
      padding * 2.0f + textHeight + static_cast<float>(toggles.size()) * (controlHeight + gap) + gap + controlHeight;
  panel.rect = Rect((screenSize.x - width) * 0.5f, (screenSize.y - height) * 0.5f, width, height);

  // y grows upwards, so top holds the lower edge of the row just placed and each further line
  // moves it down.
  float top = panel.rect.yMax() - padding - titleHeight;
  panel.labels.push_back({Rect(panel.rect.x, top, width, titleHeight), title, kTitleSize * unit});
  for (const std::string& line : lines) {
    top -= lineHeight;
    panel.labels.push_back({Rect(panel.rect.x, top, width, lineHeight), line, panel.textSize});
  }

  // Controls stack up from the bottom: the row of buttons, then the toggles above it.
  float inner = width - padding * 2.0f;
  // Every kind adds at least one button, so the count is never zero. With an inner width of 412,
  // two buttons get (412 - 14) / 2 = 199 each and a single one gets all 412.
  float buttonWidth = (inner - gap * static_cast<float>(buttons.size() - 1)) / static_cast<float>(buttons.size());
  float y = panel.rect.y + padding;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].control.rect =
        Rect(panel.rect.x + padding + static_cast<float>(i) * (buttonWidth + gap), y, buttonWidth, controlHeight);
  }
  y += controlHeight + gap;
  // Walked backwards because y climbs: the last toggle is placed lowest, leaving the first on top.
  for (auto toggle = toggles.rbegin(); toggle != toggles.rend(); ++toggle) {
    toggle->control.rect = Rect(panel.rect.x + padding, y, inner, controlHeight);
    y += controlHeight + gap;
  }
  for (const std::vector<Item>* items : {&toggles, &buttons}) {
    for (const Item& item : *items) {
      // Both lists grow together, so that Press can use a control's index to find its action.
      panel.controls.push_back(item.control);
      layout.actions.push_back(item.action);
    }
  }
  return layout;
}

}  // namespace brelmoss
