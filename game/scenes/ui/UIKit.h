#pragma once

// The small builders every screen is made of, in the game's one look: portrait canvases scaled
// from 1080 × 1920, rounded panels and buttons in their role colours, and the four type sizes.
// Sizes and positions are in reference pixels. Each builder returns what it made; the objects
// belong to the scene like any other.

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace brelmoss {

class UITransition;

// A colour from its 0xRRGGBB web value.
constexpr engine::Color WebColor(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

struct UIKit {
  static constexpr engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};
  // Nothing that matters comes closer to the screen's edges.
  static constexpr float SafeMargin = 40.0f;

  // Type sizes: titles, buttons and numbers are bold; body and small text are regular.
  static constexpr int TitleSize = 72;
  static constexpr int ButtonSize = 52;
  static constexpr int BodySize = 40;
  static constexpr int SmallSize = 30;

  // What a button does, which gives its colour.
  enum class Role { Go, Buy, RewardedVideo, Close, Neutral };
  static engine::Color RoleColor(Role role);

  static constexpr engine::Color PanelWhite = WebColor(0xFFFFFF);
  static constexpr engine::Color PanelCream = WebColor(0xF4F1EA);
  // Text on light panels.
  static constexpr engine::Color DarkText = WebColor(0x2B2D42);
  // Behind a popup.
  static constexpr engine::Color Dim = WebColor(0x000000, 0.6f);
  static constexpr engine::Color Coins = WebColor(0xF7C948);
  static constexpr engine::Color Gems = WebColor(0x4F8EF7);
  static constexpr engine::Color Stars = WebColor(0xFFD23F);

  // A screen-space canvas scaled to the portrait reference resolution, with a raycaster so its
  // controls take taps; higher sorting orders draw on top.
  static engine::RectTransform* ScreenCanvas(const std::string& name, int sortingOrder);
  // A UI element under `parent`, anchored between anchorMin and anchorMax, placed at `position`
  // from the anchors, `size` larger than the anchors' span.
  static engine::RectTransform* Element(const std::string& name, engine::Transform* parent,
                                        engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                        engine::Vector2 position = {}, engine::Vector2 size = {});
  // An element of `size` centred on its parent's centre plus `position`.
  static engine::RectTransform* Centered(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                         engine::Vector2 size);
  // An element that fills its parent.
  static engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);

  // A centred text on `rect`, regular (body) style.
  static engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                             const engine::Color& color);
  // Bold dark text, for titles and numbers on light panels.
  static engine::Text* DarkTitle(engine::RectTransform* rect, const std::string& text, int fontSize = TitleSize);
  // Bold white text ringed by a dark outline, readable on any colour.
  static engine::Text* WhiteLabel(engine::RectTransform* rect, const std::string& text, int fontSize);

  // A rounded panel filling `rect`, with a soft shadow below it.
  static engine::Image* Panel(engine::RectTransform* rect, const engine::Color& color = PanelWhite);
  // The dimmed screen behind a popup, filling `parent`; it also catches the taps meant for what is
  // under it.
  static engine::Image* Dimmer(engine::Transform* parent);
  // Lays `rect`'s children out in a row `spacing` apart at their own sizes, the row placed by
  // `alignment`.
  static engine::HorizontalLayoutGroup* Row(engine::RectTransform* rect, float spacing,
                                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A rounded button filling `rect`, in its role's colour, with its caption in white (a child named
  // "Text"). Pressing it darkens it.
  static engine::Button* RoleButton(engine::RectTransform* rect, Role role, const std::string& caption);
  // A switched-off transition filling `canvas`: a dark panel that slides from `from` to `to`
  // (anchored positions) when shown.
  static UITransition* Transition(engine::RectTransform* canvas, const std::string& name, engine::Vector2 from,
                                  engine::Vector2 to);
};

}  // namespace brelmoss
