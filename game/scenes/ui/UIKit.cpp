/*
 * Creates the shared building blocks of the screens: canvases, placed rectangles, labels, panels,
 * buttons and transitions. ScreenCanvas makes a root, Element hangs rectangles below it, and the
 * other helpers add components to such a rectangle or create one through Element first. They
 * combine in layers, so a change to Panel or WhiteLabel also reaches every RoleButton. Nothing is
 * cached here: calling a decorating helper twice on one rectangle adds its components twice.
 */
#include "game/scenes/ui/UIKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/UITransition.h"
#include "game/scenes/ui/ShapeSprites.h"

namespace brelmoss {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr Color kOutline = WebColor(0x2B2D42, 0.85f);
constexpr Color kPanelShadow = WebColor(0x000000, 0.18f);
constexpr Color kTransitionPanel = WebColor(0x211C33);

}  // namespace

Color UIKit::RoleColor(Role role) {
  switch (role) {
    case Role::Go:
      return WebColor(0x3BB273);
    case Role::Buy:
      return WebColor(0x4F8EF7);
    case Role::RewardedVideo:
      return WebColor(0xF6A623);
    case Role::Close:
      return WebColor(0xE5484D);
    case Role::Neutral:
      // Neutral leaves the switch and shares the grey below with any value outside the enum.
      // Without a default case, compilers can warn when a new role is not handled.
      break;
  }
  return WebColor(0x8D99AE);
}

RectTransform* UIKit::ScreenCanvas(const std::string& name, int sortingOrder) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(ReferenceResolution);
  // Halfway between 0 and 1, so width and height weigh equally in the scale.
  scaler->SetMatchWidthOrHeight(0.5f);
  object->AddComponent<engine::GraphicRaycaster>();
  return static_cast<RectTransform*>(object->transform());
}

// With both anchors on one point, `size` is the element's own size. With anchors apart, it is
// added to the span between them: across a parent 1000 wide, anchors 0 and 1 with a width of -40
// give 960.
RectTransform* UIKit::Element(const std::string& name, engine::Transform* parent, Vector2 anchorMin,
                              Vector2 anchorMax, Vector2 position, Vector2 size) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  // The cast holds because the object was created with a RectTransform as its transform.
  auto* rect = static_cast<RectTransform*>(object->transform());
  rect->SetParent(parent, false);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

RectTransform* UIKit::Centered(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
  return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

RectTransform* UIKit::Stretched(const std::string& name, engine::Transform* parent) {
  return Element(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
}

engine::Text* UIKit::Label(RectTransform* rect, const std::string& text, int fontSize, const Color& color) {
  auto* label = rect->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}

engine::Text* UIKit::DarkTitle(RectTransform* rect, const std::string& text, int fontSize) {
  engine::Text* label = Label(rect, text, fontSize, DarkText);
  label->SetFontStyle(engine::FontStyle::Bold);
  return label;
}

engine::Text* UIKit::WhiteLabel(RectTransform* rect, const std::string& text, int fontSize) {
  engine::Text* label = Label(rect, text, fontSize, Color::white);
  label->SetFontStyle(engine::FontStyle::Bold);
  auto* outline = rect->gameObject()->AddComponent<engine::Outline>();
  outline->SetEffectColor(kOutline);
  outline->SetEffectDistance({3.0f, -3.0f});
  return label;
}

engine::Image* UIKit::Panel(RectTransform* rect, const Color& color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  // The shared sprite is white, so `color` alone sets the tint; slicing keeps the corners
  // undistorted while the middle stretches.
  image->SetSprite(ShapeSprites::RoundedRect());
  image->SetType(engine::Image::Type::Sliced);
  image->SetColor(color);
  auto* shadow = rect->gameObject()->AddComponent<engine::Shadow>();
  shadow->SetEffectColor(kPanelShadow);
  shadow->SetEffectDistance({0.0f, -10.0f});
  return image;
}

engine::HorizontalLayoutGroup* UIKit::Row(RectTransform* rect, float spacing, engine::TextAnchor alignment) {
  auto* row = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(spacing);
  row->SetChildAlignment(alignment);
  // With expanding and size control both off, the children keep the sizes they were given and the
  // group only places them.
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  return row;
}

engine::Image* UIKit::Dimmer(engine::Transform* parent) {
  auto* image = Stretched("Dimmer", parent)->gameObject()->AddComponent<engine::Image>();
  image->SetColor(Dim);
  return image;
}

engine::Button* UIKit::RoleButton(RectTransform* rect, Role role, const std::string& caption) {
  // The face has to exist first, since the button takes it as its target graphic. The caption goes
  // on a child stretched over the face, apart from the panel's own image and shadow.
  engine::Image* face = Panel(rect, RoleColor(role));
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  WhiteLabel(Stretched("Text", rect), caption, ButtonSize);
  return button;
}

// `from` and `to` are offsets of a panel that fills the canvas, so {0, 0} covers it completely. On
// a canvas 1080 wide, {1080, 0} puts the panel just past the right edge.
UITransition* UIKit::Transition(RectTransform* canvas, const std::string& name, Vector2 from, Vector2 to) {
  RectTransform* root = Stretched(name, canvas);
  auto* transition = root->gameObject()->AddComponent<UITransition>();
  RectTransform* panel = Stretched("Container", root);
  panel->gameObject()->AddComponent<engine::Image>()->SetColor(kTransitionPanel);
  transition->references.container = panel;
  transition->startPosition = engine::Vector3(from.x, from.y, 0.0f);
  transition->endPosition = engine::Vector3(to.x, to.y, 0.0f);
  // Placed at the start already, so the panel does not first appear covering the canvas.
  panel->SetAnchoredPosition(from);
  // The root is switched off, not just the panel, so the UITransition on it is inactive too until
  // the root is switched on.
  root->gameObject()->SetActive(false);
  return transition;
}

}  // namespace brelmoss
