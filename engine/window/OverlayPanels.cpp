/*
 * Keeps requests for adverts, purchases and privacy consent in a queue and deals with the front
 * one alone: it is the one shown, timed and pressed. CurrentView lays out the front request afresh
 * at each call, and Press tests against that same layout. Act turns the pressed control into an
 * answer, and Finish removes the request and calls its callback. No store or advert service is
 * contacted here; the answers come from the buttons and the timer.
 */
#include "engine/window/OverlayPanels.h"

#include <algorithm>
#include <cmath>

#include "engine/io/PlayerPrefs.h"

namespace engine {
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

// The fallback of 1 makes a choice not yet stored read as on.
bool IsOn(const char* key) { return PlayerPrefs::GetInt(key, 1) != 0; }

// Rounds up, so 2.1 shows as 3 and 0 appears only when the time is up.
std::string Seconds(float seconds) {
  return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f))));
}

}  // namespace

// The callback gets true when the time runs out and false on Close. Both kinds run alike and
// differ only in the text shown. It is called without a check, so it must not be empty.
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

// Only the front advert loses time; those behind it keep theirs until their turn. A long step ends
// at most one advert, and what is left of it is not taken from the next. Purchases and consent
// wait for a press.
void OverlayPanels::Update(float seconds) {
  if (_queue.empty()) return;
  Request& front = _queue.front();
  if (front.kind != Kind::Interstitial && front.kind != Kind::RewardedVideo) return;
  front.secondsLeft -= seconds;
  if (front.secondsLeft <= 0.0f) Finish([](Request& done) { done.advertFinished(true); });
}

bool OverlayPanels::Press(const Vector2& point, const Vector2& screenSize) {
  std::optional<View> view = CurrentView(screenSize);
  if (!view) return false;
  for (const Control& control : view->controls) {
    if (control.rect.Contains(point)) {
      Act(control.action);
      // Act may have removed the request, but the loop reads a local view, and stopping here lets
      // one press do one thing.
      break;
    }
  }
  // Taken even when it hits no control, so nothing reaches the game while a request shows.
  return true;
}

// Each answer calls the callback that belongs to one kind of request, so CurrentView must offer an
// action only on the kind whose callback it uses.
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
    // Toggles are stored at once and leave the request in front; the next layout shows the new
    // state, and Done merely closes.
    case Action::ToggleAnalytics:
      PlayerPrefs::SetInt(ConsentAnalyticsKey, IsOn(ConsentAnalyticsKey) ? 0 : 1);
      break;
    case Action::ToggleAdverts:
      PlayerPrefs::SetInt(ConsentAdvertsKey, IsOn(ConsentAdvertsKey) ? 0 : 1);
      break;
  }
}

// Needs a queue that is not empty. The request is taken off before the answer runs, because the
// callback may queue another or lead back here and must find this one gone.
void OverlayPanels::Finish(const std::function<void(Request&)>& answer) {
  Request done = std::move(_queue.front());
  _queue.pop_front();
  answer(done);
}

std::optional<OverlayPanels::View> OverlayPanels::CurrentView(const Vector2& screenSize) const {
  if (_queue.empty()) return std::nullopt;
  const Request& request = _queue.front();
  // A screen 720 high gives 0.75, which makes the 460 panel 345 wide.
  float unit = screenSize.y / kReferenceHeight;

  View view;
  view.textSize = kTextSize * unit;
  std::string title;
  std::vector<std::string> lines;
  std::vector<Control> toggles;
  std::vector<Control> buttons;
  switch (request.kind) {
    case Kind::Interstitial:
      title = "Advert";
      lines = {"The game goes on in " + Seconds(request.secondsLeft) + " s"};
      // The empty rectangle is filled in once the panel's size is known.
      buttons.push_back({{}, "Close", Action::Close, std::nullopt});
      break;
    case Kind::RewardedVideo:
      title = "Advert";
      lines = {"Watch to the end for your reward", "Reward in " + Seconds(request.secondsLeft) + " s"};
      buttons.push_back({{}, "Close", Action::Close, std::nullopt});
      break;
    case Kind::Purchase:
      title = request.product.Title.empty() ? request.product.Id : request.product.Title;
      lines = {"Price: " + request.product.Price};
      buttons.push_back({{}, "Buy " + request.product.Price, Action::Buy, std::nullopt});
      buttons.push_back({{}, "Cancel", Action::Cancel, std::nullopt});
      break;
    case Kind::PrivacyConsent:
      title = "Privacy settings";
      lines = {"Choose what the game may use."};
      toggles.push_back({{}, "Analytics", Action::ToggleAnalytics, IsOn(ConsentAnalyticsKey)});
      toggles.push_back({{}, "Personalised adverts", Action::ToggleAdverts, IsOn(ConsentAdvertsKey)});
      buttons.push_back({{}, "Done", Action::Done, std::nullopt});
      break;
  }

  float padding = kPadding * unit;
  float controlHeight = kControlHeight * unit;
  float gap = kGap * unit;
  // The cap matters on narrow screens: at 400 by 960 the panel is 360 wide, not 460.
  float width = std::min(kPanelWidth * unit, screenSize.x * 0.9f);
  float titleHeight = kTitleSize * unit * kLineHeight;
  float lineHeight = view.textSize * kLineHeight;
  float textHeight = titleHeight + static_cast<float>(lines.size()) * lineHeight;
  // Each toggle brings its own gap, and one more parts the text from the controls. Consent on a
  // screen 960 high comes to 48 + 78.3 + 148 + 14 + 60 = 348.3.
  float height = padding * 2.0f + textHeight + static_cast<float>(toggles.size()) * (controlHeight + gap) + gap +
                 controlHeight;
  view.panel = Rect((screenSize.x - width) * 0.5f, (screenSize.y - height) * 0.5f, width, height);

  // Rectangles start at their bottom edge, so top holds the lower edge of the label being placed
  // and falls by one line each time.
  float top = view.panel.yMax() - padding - titleHeight;
  view.labels.push_back({Rect(view.panel.x, top, width, titleHeight), title, kTitleSize * unit});
  for (const std::string& line : lines) {
    top -= lineHeight;
    view.labels.push_back({Rect(view.panel.x, top, width, lineHeight), line, view.textSize});
  }

  // Controls stack up from the bottom: the row of buttons, then the toggles above it.
  float inner = width - padding * 2.0f;
  // Two buttons in an inner width of 412 get 199 each. Every kind must add at least one button, or
  // this divides by zero.
  float buttonWidth = (inner - gap * static_cast<float>(buttons.size() - 1)) / static_cast<float>(buttons.size());
  float y = view.panel.y + padding;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].rect = Rect(view.panel.x + padding + static_cast<float>(i) * (buttonWidth + gap), y, buttonWidth,
                           controlHeight);
  }
  y += controlHeight + gap;
  // Walked backwards because y climbs, which puts the first toggle on top.
  for (auto toggle = toggles.rbegin(); toggle != toggles.rend(); ++toggle) {
    toggle->rect = Rect(view.panel.x + padding, y, inner, controlHeight);
    y += controlHeight + gap;
  }
  view.controls = std::move(toggles);
  view.controls.insert(view.controls.end(), buttons.begin(), buttons.end());
  return view;
}

// A full-width strip on the bottom edge, 120 high on a screen of 1440.
Rect OverlayPanels::BannerRect(const Vector2& screenSize) {
  return Rect(0.0f, 0.0f, screenSize.x, kBannerHeight * screenSize.y / kReferenceHeight);
}

}  // namespace engine
