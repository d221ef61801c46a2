/*
 * Paints an OverlayView as plain rectangles and text, all between one Begin and one End of the
 * painter. The order of calls is the stacking order: banner, dimming, panel, labels, then
 * controls. Rectangles come ready laid out in the view, and only the parts inside a toggle are
 * worked out here.
 */
#include "engine/window/OverlayPainter.h"

namespace engine {
namespace {

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.13f, 0.15f, 0.2f, 1.0f};
constexpr Color kText{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kButton{0.16f, 0.55f, 0.9f, 1.0f};
constexpr Color kSecondaryButton{0.35f, 0.37f, 0.42f, 1.0f};
constexpr Color kToggleOn{0.2f, 0.7f, 0.35f, 1.0f};
constexpr Color kToggleOff{0.45f, 0.45f, 0.45f, 1.0f};
constexpr Color kBanner{0.98f, 0.8f, 0.2f, 1.0f};
constexpr Color kBannerText{0.1f, 0.1f, 0.1f, 1.0f};

// A toggle 60 high gets a switch 96 wide at its right end: a track 36 high, 12 above the bottom
// edge, holding a knob of 28.8 with a margin of 3.6.
void PaintToggle(ScreenPainter& painter, const OverlayView::Control& toggle, float textSize) {
  const Rect& rect = toggle.rect;
  float switchWidth = rect.height * 1.6f;
  Rect track(rect.xMax() - switchWidth, rect.y + rect.height * 0.2f, switchWidth, rect.height * 0.6f);
  bool on = toggle.on;
  painter.Fill(track, on ? kToggleOn : kToggleOff);
  float knob = track.height * 0.8f;
  float inset = (track.height - knob) * 0.5f;
  painter.Fill(Rect(on ? track.xMax() - inset - knob : track.x + inset, track.y + inset, knob, knob), kText);
  // The label's rectangle stops where the switch begins.
  painter.Text(toggle.label, Rect(rect.x, rect.y, rect.width - switchWidth, rect.height), textSize, kText, 0.0f);
}

}  // namespace

void PaintOverlay(ScreenPainter& painter, const OverlayView& view, int width, int height) {
  // Leaves before Begin, so an empty overlay makes no painter calls.
  if (!view.banner && !view.panel) return;
  painter.Begin(width, height);
  if (view.banner) {
    const Rect& banner = view.banner->rect;
    painter.Fill(banner, kBanner);
    painter.Text(view.banner->text, banner, banner.height * 0.4f, kBannerText, 0.5f);
  }
  if (view.panel) {
    const OverlayView::Panel& panel = *view.panel;
    // Covers the whole screen, so a banner is dimmed along with the game.
    painter.Fill(Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), kDim);
    painter.Fill(panel.rect, kPanel);
    for (const OverlayView::Label& label : panel.labels) painter.Text(label.text, label.rect, label.size, kText, 0.5f);
    for (const OverlayView::Control& control : panel.controls) {
      if (control.look == OverlayView::ControlLook::Toggle) {
        PaintToggle(painter, control, panel.textSize);
        continue;
      }
      // Toggles have already been handled, so whatever is not secondary is a main button.
      painter.Fill(control.rect,
                   control.look == OverlayView::ControlLook::SecondaryButton ? kSecondaryButton : kButton);
      painter.Text(control.label, control.rect, panel.textSize, kText, 0.5f);
    }
  }
  painter.End();
}

}  // namespace engine
