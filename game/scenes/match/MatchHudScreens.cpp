/*
 * Builds the in-match HUD under one root and records its parts in UIGame's references. Four cards
 * share one frame builder and differ in the component and callback put on it; the ranking row and
 * the tower overlay are handed over switched off. Creation order is drawing order, so the tower
 * overlay comes first. The root is switched off at the end, while the floating coins hang on the
 * canvas itself.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/ObjectPool.h"
#include "game/match/ui/UIManager.h"
#include "game/scenes/match/MatchScreens.h"
#include "game/scenes/prefabs/EffectPrefabs.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

// The cards' faces and trims, bright while a card can be bought and greyed while it cannot.
constexpr engine::Color kCardFace = WebColor(0x4F8EF7);
constexpr engine::Color kCardTrim = WebColor(0x2F5FB3);
constexpr engine::Color kCardFaceOff = WebColor(0x8D99AE);
constexpr engine::Color kCardTrimOff = WebColor(0x5C6678);
constexpr engine::Color kMarkerGold = WebColor(0xF7C948);
// Behind the texts laid over the board, so they read on any cell colour.
constexpr engine::Color kBacking = WebColor(0x2B2D42, 0.8f);

constexpr Vector2 kCardSize{230.0f, 300.0f};
// Height of the cards' lower edge above the bottom of the HUD; with 300 high cards the row reaches
// up to 390.
constexpr float kCardsBottom = 90.0f;
constexpr float kRowHeight = 64.0f;
constexpr float kRowWidth = 540.0f;

engine::Image* Disc(RectTransform* rect, const engine::Color& color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(ShapeSprites::Disc());
  image->SetColor(color);
  return image;
}

// Overflow lets a long number run past its rect rather than wrap onto a second line.
engine::Text* Number(RectTransform* rect, const std::string& text, int size) {
  engine::Text* label = UIKit::WhiteLabel(rect, text, size);
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  return label;
}

// A card's frame: its face, its price strip, its name; the button and the colour groups.
struct CardFrame {
  RectTransform* rect;
  UIButtonColor* colors;
  engine::Button* button;
  engine::Text* name;
  engine::Image* icon;
  engine::Text* price;
  // The price text's own rect; its parent is the price strip, which TimedCard relies on to move
  // the strip with its coin and price.
  RectTransform* priceRect;
};

// x is a fraction of the HUD's width used as the anchor, not a distance.
CardFrame Card(RectTransform* hud, const char* name, float x) {
  RectTransform* rect = UIKit::Element(name, hud, {x, 0.0f}, {x, 0.0f}, {0.0f, kCardsBottom + kCardSize.y / 2.0f}, kCardSize);
  engine::Image* face = UIKit::Panel(rect, kCardFace);
  RectTransform* strip = UIKit::Element("PriceStrip", rect, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 45.0f}, {-24.0f, 70.0f});
  engine::Image* trim = UIKit::Panel(strip, kCardTrim);
  engine::Text* title = UIKit::WhiteLabel(UIKit::Element("Name", rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -38.0f}, {-20.0f, 56.0f}),
                                          "", UIKit::SmallSize);
  engine::Image* icon = Disc(UIKit::Centered("Icon", rect, {0.0f, 20.0f}, {120.0f, 120.0f}), engine::Color::white);
  RectTransform* coin = UIKit::Element("Coin", strip, {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {40.0f, 40.0f});
  Disc(coin, UIKit::Coins);
  // Keeps clear of the coin: the strip is 230 - 24 = 206 wide and the coin covers 20 to 60, while
  // the text, 136 wide and shifted by 30, covers 65 to 201.
  RectTransform* priceRect = UIKit::Element("Price", strip, {0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 0.0f}, {-70.0f, 0.0f});
  engine::Text* price = Number(priceRect, "0", 44);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  auto* colors = rect->gameObject()->AddComponent<UIButtonColor>();
  colors->button = button;
  colors->color1Graphics = {face};
  colors->color2Graphics = {trim};
  // Each set lists the face colour first and the trim second, in step with color1Graphics and
  // color2Graphics.
  colors->normalSet = {kCardFace, kCardTrim};
  colors->disabledSet = {kCardFaceOff, kCardTrimOff};
  // Field order counts here: name and price are both Text pointers, so swapping them would still
  // compile.
  return {rect, colors, button, title, icon, price, priceRect};
}

// T must derive from UIAbility and have references that take name, price, icon and colours in this
// order.
template <class T>
T* BallCard(RectTransform* hud, const char* name, float x) {
  const CardFrame frame = Card(hud, name, x);
  auto* card = frame.rect->gameObject()->AddComponent<T>();
  card->references = {frame.name, frame.price, frame.icon, frame.colors};
  // The cast makes the object's type match the class that owns the callback, whichever T the card
  // uses.
  frame.button->onClick.AddPersistentListener(static_cast<UIAbility*>(card), &UIAbility::CALLBACK_BUTTON_OnBuyCard);
  return card;
}

UITimedAbility* TimedCard(RectTransform* hud, float x) {
  const CardFrame frame = Card(hud, "TowerCard", x);
  auto* card = frame.rect->gameObject()->AddComponent<UITimedAbility>();
  card->references.descriptionText = frame.name;
  card->references.priceText = frame.price;
  card->references.iconImage = frame.icon;
  card->references.buttonColor = frame.colors;
  // The normal face is the icon and price; the cooldown face darkens the card under a ring.
  RectTransform* normal = UIKit::Stretched("Normal", frame.rect);
  // Moving the icon and the strip under Normal lets one switch hide both. The name and the button
  // stay on the card, outside both faces, so they remain in either state.
  frame.icon->rectTransform()->SetParent(normal, false);
  frame.priceRect->parent()->SetParent(normal, false);
  RectTransform* timed = UIKit::Stretched("Timed", frame.rect);
  RectTransform* ring = UIKit::Centered("Cooldown", timed, {0.0f, -10.0f}, {170.0f, 170.0f});
  engine::Image* fill = Disc(ring, WebColor(0x2B2D42, 0.65f));
  // A radial fill lets the ring shrink or grow with the fill amount.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::FillMethod::Radial360);
  card->references.cooldownImage = fill;
  card->references.cooldownText = Number(UIKit::Stretched("Seconds", ring), "0", UIKit::TitleSize);
  card->references.normalLayout = normal->gameObject();
  card->references.timedLayout = timed->gameObject();
  timed->gameObject()->SetActive(false);
  frame.button->onClick.AddPersistentListener(card, &UITimedAbility::CALLBACK_BUTTON_OnBuyCard);
  return card;
}

// The overlay template over a local tower: a gold marker on the main tower, a button elsewhere.
UITowerSettings* TowerOverlay(RectTransform* hud) {
  // The marker and the choose button sit on the same spot, 90 above the popup's centre; the
  // overlay component gets both objects, so it can show one or the other.
  RectTransform* root = UIKit::Stretched("TowerSettings", hud);
  auto* overlay = root->gameObject()->AddComponent<UITowerSettings>();
  RectTransform* popup = UIKit::Centered("Popup", root, {}, {130.0f, 130.0f});
  RectTransform* marker = UIKit::Centered("Main", popup, {0.0f, 90.0f}, {70.0f, 70.0f});
  Disc(marker, kMarkerGold)->SetRaycastTarget(false);
  Disc(UIKit::Centered("Core", marker, {}, {34.0f, 34.0f}), engine::Color::white)->SetRaycastTarget(false);
  RectTransform* choose = UIKit::Centered("SetAsMain", popup, {0.0f, 90.0f}, {120.0f, 120.0f});
  engine::Image* face = Disc(choose, WebColor(0xFFFFFF, 0.85f));
  Disc(UIKit::Centered("Ring", choose, {}, {70.0f, 70.0f}), UIKit::RoleColor(UIKit::Role::Go))->SetRaycastTarget(false);
  auto* button = choose->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  button->onClick.AddPersistentListener(overlay, &UITowerSettings::CALLBACK_BUTTON_SetAsMain);
  overlay->references = {popup, marker->gameObject(), choose->gameObject()};
  root->gameObject()->SetActive(false);
  return overlay;
}

UIRuntimeRankingSlot* RankingRow(RectTransform* container, bool oldVersion) {
  // Anchored and pivoted at the top right, the row extends left from the container's point: from
  // 20 to 560 off the HUD's right edge.
  RectTransform* rect = UIKit::Element("Row", container, {1.0f, 1.0f}, {1.0f, 1.0f}, {}, {kRowWidth, kRowHeight});
  rect->SetPivot({1.0f, 1.0f});
  auto* slot = rect->gameObject()->AddComponent<UIRuntimeRankingSlot>();
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  // Even once switched on, the row stays invisible until something raises the alpha, and it lets
  // touches through to what lies beneath.
  group->SetAlpha(0.0f);
  group->SetBlocksRaycasts(false);
  slot->references.rectTransform = rect;
  slot->references.canvasGroup = group;
  slot->references.mainImage = UIKit::Panel(rect, kBacking);
  float nameLeft = 20.0f;
  if (!oldVersion) {
    RectTransform* badge = UIKit::Element("Rank", rect, {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 0.0f}, {52.0f, 52.0f});
    slot->references.RankBackground = Disc(badge, WebColor(0x2B2D42));
    slot->references.RankText = Number(UIKit::Stretched("Text", badge), "", UIKit::SmallSize);
    // Centred 22 left of the row's edge and 28 wide, the marker hangs outside the backing, from 36
    // to 8 before it.
    RectTransform* marker = UIKit::Element("Triangles", rect, {0.0f, 0.5f}, {0.0f, 0.5f}, {-22.0f, 0.0f}, {28.0f, 28.0f});
    slot->references.TriangleShadow = Disc(UIKit::Centered("Shadow", marker, {3.0f, -3.0f}, {28.0f, 28.0f}), WebColor(0x2B2D42));
    slot->references.Triangle = Disc(UIKit::Centered("Triangle", marker, {}, {28.0f, 28.0f}), engine::Color::white);
    slot->references.Triangles = marker->gameObject();
    nameLeft = 72.0f;
  }
  // The text starts 8 past nameLeft and ends 8 before the row's right edge. With 72: width 540 -
  // 88 = 452, centre 270 + 36 = 306, so it covers 80 to 532, clear of the badge that ends at 62.
  RectTransform* name = UIKit::Element("Name", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {nameLeft / 2.0f, 0.0f}, {-nameLeft - 16.0f, 0.0f});
  engine::Text* text = UIKit::WhiteLabel(name, "", UIKit::SmallSize);
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  slot->references.nameText = text;
  rect->gameObject()->SetActive(false);
  return slot;
}

UIRuntimeRanking* Ranking(RectTransform* hud, bool oldVersion) {
  RectTransform* container = UIKit::Element("Ranking", hud, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -70.0f}, {0.0f, 0.0f});
  auto* ranking = container->gameObject()->AddComponent<UIRuntimeRanking>();
  ranking->references = {container, RankingRow(container, oldVersion)};
  return ranking;
}

// The feed slides in from the left edge; its area is drawn at twice its size so the slide's
// offsets give it room for a nickname, and clips what has slid out.
UIKillFeed* KillFeed(RectTransform* hud) {
  // At twice its size the 280 by 100 area covers 560 by 200. The top left pivot makes it grow
  // right and down, so it stays on the HUD's left edge.
  RectTransform* area = UIKit::Element("KillFeed", hud, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -330.0f}, {280.0f, 100.0f});
  area->SetPivot({0.0f, 1.0f});
  area->SetLocalScale({2.0f, 2.0f, 1.0f});
  area->gameObject()->AddComponent<engine::RectMask2D>();
  auto* feed = area->gameObject()->AddComponent<UIKillFeed>();
  // Starts fully hidden: 270 wide with its left edge at -270, it ends exactly at the mask's left
  // edge, so a slide towards 0 brings it in.
  RectTransform* container = UIKit::Element("Container", area, {0.0f, 1.0f}, {0.0f, 1.0f}, {-270.0f, -60.0f}, {270.0f, 60.0f});
  container->SetPivot({0.0f, 0.5f});
  UIKit::Panel(container, kBacking);
  RectTransform* line = UIKit::Element("Text", container, {0.0f, 0.0f}, {1.0f, 1.0f}, {14.0f, 0.0f}, {-40.0f, -8.0f});
  // Size 17 shows as 34 under the area's doubled scale.
  engine::Text* text = UIKit::Label(line, "", 17, engine::Color::white);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  feed->references = {container, text};
  container->gameObject()->SetActive(false);
  return feed;
}

UISuddenDeath* SuddenDeath(RectTransform* hud) {
  // Covers 40 to 380 from the left and 90 to 310 from the top, which leaves 20 above the kill feed
  // at 330.
  RectTransform* root = UIKit::Element("SuddenDeath", hud, {0.0f, 1.0f}, {0.0f, 1.0f}, {210.0f, -200.0f}, {340.0f, 220.0f});
  auto* banner = root->gameObject()->AddComponent<UISuddenDeath>();
  RectTransform* container = UIKit::Stretched("Container", root);
  UIKit::Panel(container, UIKit::RoleColor(UIKit::Role::Close));
  UIKit::WhiteLabel(UIKit::Element("Title", container, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -50.0f}, {-30.0f, 60.0f}), "SUDDEN DEATH", 34);
  engine::Text* timer =
      Number(UIKit::Element("Timer", container, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 70.0f}, {-30.0f, 100.0f}), "0", UIKit::TitleSize);
  banner->references = {container, timer};
  root->gameObject()->SetActive(false);
  return banner;
}

UIFloatingText* FloatingCoins(RectTransform* canvas) {
  // Placed on the canvas rather than the HUD root, so switching the HUD off does not switch this
  // off.
  auto* floating = canvas->gameObject()->AddComponent<UIFloatingText>();
  engine::GameObject* poolObject = engine::GameObject::Create("CoinPool");
  auto* pool = poolObject->AddComponent<ObjectPool>();
  pool->prefab = [] { return engine::PrefabRef(EffectPrefabs::Coin).Instantiate(); };
  pool->SetInitialSize(12);
  pool->SetReallocationSize(12);
  floating->coinPool = pool;
  return floating;
}

}  // namespace

namespace MatchScreens {

void Hud(UIManager& ui, RectTransform* canvas, bool oldVersion) {
  RectTransform* root = UIKit::Stretched("UIGame", canvas);
  auto* hud = root->gameObject()->AddComponent<UIGame>();
  // The overlays lie under everything else of the HUD.
  hud->references.towerSettingsPrefab = TowerOverlay(root);
  hud->references.ranking = Ranking(root, oldVersion);
  hud->references.killFeed = KillFeed(root);
  hud->references.suddenDeath = SuddenDeath(root);
  // The four anchors are about 0.231 apart and mirror each other around the middle: 0.153 + 0.847
  // = 1 and 0.384 + 0.616 = 1.
  hud->references.mainAbility = BallCard<UIMainAbility>(root, "MainCard", 0.153f);
  hud->references.firstAbility = BallCard<UIBallAbility>(root, "FirstCard", 0.384f);
  hud->references.secondAbility = BallCard<UIBallAbility>(root, "SecondCard", 0.616f);
  hud->references.timedAbility = TimedCard(root, 0.847f);

  // HudButton in the refill screens looks this child up as "Coins", so the name must stay. It
  // spans 415 to 525 in height, 25 above the cards. Its shift of -70 leaves room for that button:
  // counter and button together run from -240 to 240 around the middle.
  RectTransform* counter = UIKit::Element("Coins", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {-70.0f, 470.0f}, {340.0f, 110.0f});
  UIKit::Panel(counter, kBacking);
  Disc(UIKit::Element("Coin", counter, {0.0f, 0.5f}, {0.0f, 0.5f}, {55.0f, 0.0f}, {64.0f, 64.0f}), UIKit::Coins);
  hud->references.coinsText =
      Number(UIKit::Element("Text", counter, {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 0.0f}, {-110.0f, 0.0f}), "0", 56);
  root->gameObject()->SetActive(false);

  // RefillPopup does nothing while this is empty, so Hud has to run before it.
  ui.GameComponent = hud;
  ui.FloatingTextComponent = FloatingCoins(canvas);
}

}  // namespace MatchScreens
}  // namespace brelmoss
