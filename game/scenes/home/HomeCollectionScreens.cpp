/*
 * Builds the home scene's collection screens for heroes, balls, powers and towers, and the
 * achievement banner. The screens share a frame: ScreenPanel gives the dimmed root and the
 * container, Carousel a snapping row, and ItemTemplate the tile that the screen's script gets as
 * its prefab. Each builder then fills the script's references, wires the buttons and switches the
 * root off. Collection stores the screens in HomeManager and needs the main menu first, since it
 * reads the badges from there.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/app/SnapScrollView.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIAchievementInformations.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUITowers.h"
#include "game/home/UIAchievementManager.h"
#include "game/scenes/home/HomeScreens.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The panels and the banner keep the distances of the original phone layout, whose units are a
// third of ours, inside docks scaled 3 times.
constexpr float DockScale = 3.0f;
constexpr Vector2 ItemSize{250.0f, 290.0f};
// From the centre of one item to the next it is 250 + 40 = 290 units, which is how far the content
// moves between two centred neighbours.
constexpr float ItemSpacing = 40.0f;

// Converts a canvas font size to the units inside a dock, rounded to the nearest whole number; the
// dock's scale brings it back. A size of 40 gives 13.3 + 0.5, cut to 13, and shows as 39.
int DockFont(int size) { return static_cast<int>(static_cast<float>(size) / DockScale + 0.5f); }

engine::Image* Disc(RectTransform* rect, const engine::Color& color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(ShapeSprites::Disc());
  image->SetColor(color);
  return image;
}

// A gauge filled from the left; square-cornered, since a filled rounded sprite loses its corners.
engine::Image* Gauge(RectTransform* rect, const engine::Color& color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::FillMethod::Horizontal);
  return image;
}

// The screen object over a dimmed home, and its panel, which folds about its centre.
struct Screen {
  RectTransform* root;
  RectTransform* container;
};

Screen ScreenPanel(const std::string& name, RectTransform* canvas, const std::string& title, float height) {
  RectTransform* root = UIKit::Stretched(name, canvas);
  UIKit::Dimmer(root);
  RectTransform* container = UIKit::Centered("Container", root, {0.0f, -40.0f}, {1000.0f, height});
  UIKit::Panel(container, UIKit::PanelCream);
  UIKit::DarkTitle(UIKit::Element("Title", container, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f}, {-80.0f, 100.0f}),
                   title);
  return {root, container};
}

// A snapping carousel whose content starts at the view's centre, so that an item is centred when
// the content's anchored x is minus the item's x.
SnapScrollView* Carousel(RectTransform* container, float top) {
  // Three items wide: the neighbours of the centred item show whole, the next ones not at all.
  RectTransform* view = UIKit::Element("Carousel", container, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, top},
                                       {3.0f * ItemSize.x + 2.0f * ItemSpacing + 20.0f, ItemSize.y + 20.0f});
  // The view is 3 * 250 + 2 * 40 + 20 = 850 wide, which is 425 to each side of the centre. A
  // neighbour's outer edge lies at 290 + 125 = 415, inside, and the next item's inner edge at 580
  // - 125 = 455, cut off by this mask.
  view->gameObject()->AddComponent<engine::RectMask2D>();
  // Fully transparent, so nothing is seen, but it gives the pointer a surface to hit in the gaps
  // between the items.
  view->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  RectTransform* content = UIKit::Element("Content", view, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0.0f, ItemSize.y});
  // With the left pivot on the view's centre, the first item, centred at 125, comes to the middle
  // at x -125, and the third, at 705, at x -705.
  content->SetPivot({0.0f, 0.5f});
  UIKit::Row(content, ItemSpacing, engine::TextAnchor::MiddleLeft);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  scroll->SetInertia(false);
  // Centring the first or the last item leaves part of the view empty beside it. A movement type
  // with limits would pull the content back to the view's edges, so there are none, and without
  // inertia the scroll rect doesn't carry the content on after a drag.
  scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  return view->gameObject()->AddComponent<SnapScrollView>();
}

// Relies on Carousel having put the scroll rect and the snap script on the same object.
RectTransform* Content(SnapScrollView* carousel) {
  return carousel->GetComponent<engine::ScrollRect>()->content();
}

// What every item template has: a tile that takes the tap, an icon, a mark for the one in use.
struct ItemParts {
  RectTransform* rect;
  engine::Image* frame;
  engine::Image* icon;
  GameObject* selected;
};

// The template is a child of the content itself and is left on here, so the row has one child from
// the start; code that counts the content's children has to reckon with it.
ItemParts ItemTemplate(SnapScrollView* carousel) {
  RectTransform* rect = UIKit::Centered("Item", Content(carousel), {}, ItemSize);
  engine::Image* frame = UIKit::Panel(rect, UIKit::PanelWhite);
  // A disc 206 wide behind an icon of 180 leaves a ring of 13 in sight. It is made before the icon
  // so as to lie below it.
  RectTransform* ring = UIKit::Centered("Selected", rect, {0.0f, 25.0f}, {206.0f, 206.0f});
  Disc(ring, UIKit::RoleColor(UIKit::Role::Go));
  RectTransform* iconRect = UIKit::Centered("Icon", rect, {0.0f, 25.0f}, {180.0f, 180.0f});
  engine::Image* icon = Disc(iconRect, engine::Color::white);
  icon->SetColor(engine::Color::white);
  ring->gameObject()->SetActive(false);
  return {rect, frame, icon, ring->gameObject()};
}

engine::Text* ItemName(RectTransform* item) {
  RectTransform* name = UIKit::Element("Name", item, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 32.0f}, {-16.0f, 44.0f});
  return UIKit::Label(name, "", UIKit::SmallSize, UIKit::DarkText);
}

// Works for an item class that has a CALLBACK_BUTTON_OnClick without parameters. The button goes
// on the tile's root, where the callers also put the item script.
template <class Item>
void Tappable(const ItemParts& parts, Item* item) {
  auto* button = parts.rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(parts.frame);
  button->onClick.AddPersistentListener(item, &Item::CALLBACK_BUTTON_OnClick);
}

// T is deduced from the screen and from the handler, and the two must agree. A class derived from
// the one that declares the handler therefore needs a cast at the call, as in SkinScreen.
template <class T>
engine::Button* ActionButton(RectTransform* container, const char* name, float x, float yFromBottom, Vector2 size,
                             UIKit::Role role, const std::string& caption, T* screen, void (T::*handler)()) {
  RectTransform* rect = UIKit::Element(name, container, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, yFromBottom}, size);
  engine::Button* button = UIKit::RoleButton(rect, role, caption);
  button->onClick.AddPersistentListener(screen, handler);
  return button;
}

// The dock is a point without size that scales its contents by 3, so the box of 300 by 92 shows as
// 900 by 276. In a skin screen it spans 552 to 828 from the container's top, between the carousel,
// which ends at 485, and the buttons, which start at 855.
HomeUIAchievementInformations* AchievementPanel(RectTransform* container, float top) {
  RectTransform* dock = UIKit::Element("Achievement Dock", container, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, top}, {});
  dock->SetLocalScale({DockScale, DockScale, 1.0f});
  RectTransform* root = UIKit::Centered("Achievement", dock, {}, {0.0f, 0.0f});
  auto* panel = root->gameObject()->AddComponent<HomeUIAchievementInformations>();
  RectTransform* box = UIKit::Centered("Container", root, {}, {300.0f, 92.0f});
  UIKit::Panel(box, UIKit::PanelWhite);
  panel->references.informationContainer = box;
  panel->references.nameText =
      UIKit::DarkTitle(UIKit::Centered("Name", box, {0.0f, 32.0f}, {280.0f, 20.0f}), "", DockFont(UIKit::ButtonSize));
  RectTransform* description = UIKit::Centered("Description", box, {0.0f, 12.4f}, {280.0f, 16.0f});
  panel->references.descriptionText = UIKit::Label(description, "", DockFont(UIKit::BodySize), UIKit::DarkText);
  RectTransform* bar = UIKit::Centered("Progress", box, {0.0f, -20.0f}, {240.0f, 26.0f});
  RectTransform* track = UIKit::Centered("Track", bar, {0.0f, 6.0f}, {240.0f, 10.0f});
  UIKit::Panel(track, WebColor(0xDAD4C8));
  // Fill has the same place and size as Track and comes after it, so the track shows where the
  // gauge isn't filled. Both sit with the count under one object, which lets the progress be
  // hidden as a whole.
  RectTransform* fillRect = UIKit::Centered("Fill", bar, {0.0f, 6.0f}, {240.0f, 10.0f});
  panel->references.progressBarImage.emplace_back(Gauge(fillRect, UIKit::RoleColor(UIKit::Role::Go)));
  panel->references.progressBarText =
      UIKit::Label(UIKit::Centered("Count", bar, {0.0f, -9.0f}, {240.0f, 12.0f}), "", DockFont(UIKit::SmallSize), UIKit::DarkText);
  panel->references.progressBarObject = bar->gameObject();
  root->gameObject()->SetActive(false);
  return panel;
}

// One builder for both skin screens. Skins has to derive from HomeUISkins, whose handlers the
// buttons call. The badge and its count come by value and are moved into the references.
template <class Skins>
Skins* SkinScreen(const std::string& name, const std::string& title, RectTransform* canvas,
                  engine::Ref<GameObject> badge, engine::Ref<engine::Text> badgeCount) {
  const Screen screen = ScreenPanel(name, canvas, title, 1300.0f);
  auto* skins = screen.root->gameObject()->AddComponent<Skins>();
  SnapScrollView* carousel = Carousel(screen.container, -330.0f);
  const ItemParts parts = ItemTemplate(carousel);
  auto* item = parts.rect->gameObject()->AddComponent<HomeUISkinScrollItem>();
  item->references.itemIconImage = parts.icon;
  item->references.selectedObject = parts.selected;
  RectTransform* mark = UIKit::Element("New", parts.rect, {1.0f, 1.0f}, {1.0f, 1.0f}, {-34.0f, -34.0f}, {48.0f, 48.0f});
  Disc(mark, UIKit::RoleColor(UIKit::Role::Close));
  mark->gameObject()->SetActive(false);
  item->references.isNewObject = mark->gameObject();
  Tappable(parts, item);

  skins->references.container = screen.container;
  skins->references.scrollView = carousel;
  skins->references.prefab = item;
  skins->references.achievement = AchievementPanel(screen.container, -690.0f);
  skins->references.notificationObject = std::move(badge);
  skins->references.notificationText = std::move(badgeCount);
  // Use and Try have the same rect, so they are alternatives; neither is switched off here. The
  // cast makes T the class that declares the handler.
  skins->references.useButton = ActionButton(screen.container, "Use", 0.0f, 370.0f, {420.0f, 150.0f}, UIKit::Role::Go,
                                             "USE", static_cast<HomeUISkins*>(skins), &HomeUISkins::CALLBACK_BUTTON_OnUseSkin)
                                    ->gameObject();
  skins->references.tryButton =
      ActionButton(screen.container, "Try", 0.0f, 370.0f, {420.0f, 150.0f}, UIKit::Role::RewardedVideo, "TRY",
                   static_cast<HomeUISkins*>(skins), &HomeUISkins::CALLBACK_BUTTON_OnTrySkin)
          ->gameObject();
  ActionButton(screen.container, "Close", 0.0f, 130.0f, {420.0f, 150.0f}, UIKit::Role::Close, "CLOSE",
               static_cast<HomeUISkins*>(skins), &HomeUISkins::CALLBACK_BUTTON_Close);
  screen.root->gameObject()->SetActive(false);
  return skins;
}

// The shortest of the screens, with no achievement panel, badge or try button. From the
// container's top the carousel ends at 485 and the use button starts at 495, so there are just 10
// units between them.
HomeUITowers* TowersScreen(RectTransform* canvas) {
  const Screen screen = ScreenPanel("HomeUITowers", canvas, "Towers", 900.0f);
  auto* towers = screen.root->gameObject()->AddComponent<HomeUITowers>();
  SnapScrollView* carousel = Carousel(screen.container, -330.0f);
  const ItemParts parts = ItemTemplate(carousel);
  auto* item = parts.rect->gameObject()->AddComponent<HomeUITowerSnapElement>();
  item->references.itemIconImage = parts.icon;
  item->references.selectedObject = parts.selected;
  item->references.nameText = ItemName(parts.rect);
  Tappable(parts, item);

  towers->references.container = screen.container;
  towers->references.scrollView = carousel;
  towers->references.prefab = item;
  towers->references.useButton = ActionButton(screen.container, "Use", 0.0f, 330.0f, {420.0f, 150.0f}, UIKit::Role::Go,
                                              "USE", towers, &HomeUITowers::CALLBACK_BUTTON_OnUseSkin)
                                     ->gameObject();
  ActionButton(screen.container, "Close", 0.0f, 130.0f, {420.0f, 150.0f}, UIKit::Role::Close, "CLOSE", towers,
               &HomeUITowers::CALLBACK_BUTTON_Close);
  screen.root->gameObject()->SetActive(false);
  return towers;
}

// One equipped power: its slot (a tile that takes taps while a slot is chosen), the picture and
// the name.
struct PowerSlot {
  engine::Button* button;
  // The fixed anchor around the tile, not the tile; PowersScreen looks the tile up under it by
  // name.
  RectTransform* container;
  engine::Image* image;
  engine::Text* label;
};

// x is a share of the parent's width: in the container of 1000, 0.3 and 0.7 centre the slots at
// 300 and 700. The tile sits in an anchor of equal size, so it can move or scale while its place
// stays known.
PowerSlot EquippedSlot(RectTransform* parent, const char* name, float x, HomeUIPowers* powers, void (HomeUIPowers::*choose)()) {
  RectTransform* anchor = UIKit::Element(name, parent, {x, 1.0f}, {x, 1.0f}, {0.0f, -250.0f}, {300.0f, 200.0f});
  RectTransform* tile = UIKit::Centered("Slot", anchor, {}, {300.0f, 200.0f});
  engine::Image* frame = UIKit::Panel(tile, UIKit::PanelWhite);
  RectTransform* iconRect = UIKit::Centered("Icon", tile, {0.0f, 25.0f}, {110.0f, 110.0f});
  engine::Image* icon = Disc(iconRect, engine::Color::white);
  RectTransform* labelRect = UIKit::Element("Name", tile, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 30.0f}, {-16.0f, 44.0f});
  engine::Text* label = UIKit::Label(labelRect, "", UIKit::SmallSize, UIKit::DarkText);
  auto* button = tile->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(frame);
  button->SetInteractable(false);
  button->onClick.AddPersistentListener(powers, choose);
  return {button, anchor, icon, label};
}

// Lays out the tallest screen from two edges. From the top, the slots span 150 to 350, the
// carousel 385 to 695 and the details 750 to 1050; the level-up and equip buttons hang on the
// bottom edge, 215 to 385 above it, with the close button below them. Changing the height of 1560
// alters the space between the two groups.
HomeUIPowers* PowersScreen(RectTransform* canvas, engine::Ref<GameObject> badge, engine::Ref<engine::Text> badgeCount) {
  const Screen screen = ScreenPanel("HomeUIPowers", canvas, "Powers", 1560.0f);
  RectTransform* container = screen.container;
  auto* powers = screen.root->gameObject()->AddComponent<HomeUIPowers>();
  auto& refs = powers->references;
  refs.container = container;

  RectTransform* stars = UIKit::Element("Stars", container, {1.0f, 1.0f}, {1.0f, 1.0f}, {-150.0f, -80.0f}, {220.0f, 90.0f});
  UIKit::Panel(stars, UIKit::PanelWhite);
  Disc(UIKit::Element("Icon", stars, {0.0f, 0.5f}, {0.0f, 0.5f}, {45.0f, 0.0f}, {60.0f, 60.0f}), UIKit::Stars);
  refs.starText = UIKit::DarkTitle(UIKit::Element("Count", stars, {0.0f, 0.0f}, {1.0f, 1.0f}, {35.0f, 0.0f}, {-90.0f, 0.0f}),
                                   "0", UIKit::BodySize);

  const PowerSlot first = EquippedSlot(container, "First", 0.3f, powers, &HomeUIPowers::CALLBACK_BUTTON_OnSelectAsFirst);
  const PowerSlot second = EquippedSlot(container, "Second", 0.7f, powers, &HomeUIPowers::CALLBACK_BUTTON_OnSelectAsSecond);
  refs.firstAbilityButton = first.button;
  // The lookup depends on the name that EquippedSlot gives the tile; renaming it there breaks this
  // line and the one for the second slot.
  refs.firstAbilityContainer = first.container->Find("Slot");
  refs.firstBallImage = first.image;
  refs.firstBallLabel = first.label;
  refs.secondAbilityButton = second.button;
  refs.secondAbilityContainer = second.container->Find("Slot");
  refs.secondBallImage = second.image;
  refs.secondBallLabel = second.label;

  SnapScrollView* carousel = Carousel(container, -540.0f);
  const ItemParts parts = ItemTemplate(carousel);
  auto* item = parts.rect->gameObject()->AddComponent<HomeUIPowerScrollItem>();
  item->references.itemIconImage = parts.icon;
  item->references.selectedObject = parts.selected;
  item->references.nameText = ItemName(parts.rect);
  RectTransform* level = UIKit::Element("Level", parts.rect, {0.0f, 1.0f}, {0.0f, 1.0f}, {44.0f, -44.0f}, {72.0f, 56.0f});
  UIKit::Panel(level, UIKit::RoleColor(UIKit::Role::Buy));
  item->references.levelText = UIKit::WhiteLabel(UIKit::Stretched("Text", level), "", UIKit::SmallSize);
  item->references.levelObject = level->gameObject();
  RectTransform* action = UIKit::Element("Action", parts.rect, {1.0f, 1.0f}, {1.0f, 1.0f}, {-34.0f, -34.0f}, {48.0f, 48.0f});
  Disc(action, UIKit::RoleColor(UIKit::Role::Close));
  action->gameObject()->SetActive(false);
  item->references.isActionAvailableObject = action->gameObject();
  Tappable(parts, item);
  refs.scrollView = carousel;
  refs.prefab = item;

  // The flying copy's original, under the whole panel so that it can cross from the carousel to
  // the slots.
  RectTransform* flyer = UIKit::Centered("PowerSelectImage", container, {}, {110.0f, 110.0f});
  // The disc is 110 by 110 like the icon of a slot, so a copy that arrives there at that size fits
  // the picture it covers.
  refs.powerSelectImage = Disc(flyer, engine::Color::white);
  flyer->gameObject()->SetActive(false);

  // The details of the power in view, or the slot prompt in their place.
  RectTransform* details = UIKit::Element("Details", container, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -900.0f}, {-80.0f, 300.0f});
  refs.powerDescriptionObject = details->gameObject();
  refs.ballNameText = UIKit::DarkTitle(UIKit::Element("Name", details, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -40.0f}, {0.0f, 70.0f}),
                                       "", UIKit::ButtonSize);
  refs.ballDescriptionText = UIKit::Label(
      UIKit::Element("Description", details, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -130.0f}, {0.0f, 100.0f}), "",
      UIKit::BodySize, UIKit::DarkText);
  RectTransform* progress = UIKit::Element("Progress", details, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {700.0f, 70.0f});
  UIKit::Panel(progress, WebColor(0xDAD4C8));
  refs.progressImage = Gauge(UIKit::Centered("Fill", progress, {}, {680.0f, 50.0f}), UIKit::RoleColor(UIKit::Role::Buy));
  refs.progressText = UIKit::WhiteLabel(UIKit::Stretched("Count", progress), "", UIKit::BodySize);
  refs.progressObject = progress->gameObject();
  RectTransform* locked = UIKit::Element("Locked", details, {0.0f, 0.0f}, {0.0f, 0.0f}, {60.0f, 50.0f}, {80.0f, 80.0f});
  Disc(locked, UIKit::RoleColor(UIKit::Role::Neutral));
  refs.lockedObject = locked->gameObject();

  RectTransform* prompt = UIKit::Element("PowerSelect", container, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -900.0f}, {-80.0f, 300.0f});
  UIKit::Label(UIKit::Stretched("Text", prompt), "Tap the slot for this power", UIKit::BodySize, UIKit::DarkText);
  // The prompt has the same rect as the details, so the two are exchanged for each other, and the
  // details are the ones on at the start.
  prompt->gameObject()->SetActive(false);
  refs.powerSelectObject = prompt->gameObject();

  // The level-up button with its caption and star price, and its greyed twin.
  auto levelUp = [&](const char* name, UIKit::Role role) {
    // Both buttons get the same rect, so the greyed one takes the exact place of the other. Each
    // call appends to the caption and price lists, so index 0 belongs to LevelUp and index 1 to
    // LevelUpDisabled; a text has to be written to both entries to keep them equal.
    RectTransform* rect = UIKit::Element(name, container, {0.5f, 0.0f}, {0.5f, 0.0f}, {-230.0f, 300.0f}, {440.0f, 170.0f});
    engine::Button* button = UIKit::RoleButton(rect, role, "");
    RectTransform* caption = UIKit::Element("Caption", rect, {0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, -8.0f}, {-20.0f, 0.0f});
    refs.levelUpText.emplace_back(UIKit::WhiteLabel(caption, "UPGRADE", UIKit::BodySize));
    RectTransform* price = UIKit::Element("Price", rect, {0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 8.0f}, {-20.0f, 0.0f});
    refs.levelUpPriceText.emplace_back(UIKit::WhiteLabel(price, "0", UIKit::BodySize));
    return button;
  };
  engine::Button* upgrade = levelUp("LevelUp", UIKit::Role::Buy);
  upgrade->onClick.AddPersistentListener(powers, &HomeUIPowers::CALLBACK_BUTTON_OnLevelUp);
  refs.levelUpButton = upgrade->gameObject();
  engine::Button* disabled = levelUp("LevelUpDisabled", UIKit::Role::Neutral);
  disabled->SetInteractable(false);
  refs.levelUpDisabledButton = disabled->gameObject();
  refs.useButton = ActionButton(container, "Use", 230.0f, 300.0f, {420.0f, 170.0f}, UIKit::Role::Go, "EQUIP", powers,
                                &HomeUIPowers::CALLBACK_BUTTON_OnUse)
                       ->gameObject();
  ActionButton(container, "Close", 0.0f, 110.0f, {420.0f, 150.0f}, UIKit::Role::Close, "CLOSE", powers,
               &HomeUIPowers::CALLBACK_BUTTON_Close);

  // Fits the gap between the details and the buttons: it spans 400 to 500 above the bottom edge,
  // where the buttons end at 385 and the details start at 510.
  RectTransform* notice = UIKit::Element("NotEnoughFragments", container, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 450.0f},
                                         {760.0f, 100.0f});
  UIKit::Panel(notice, UIKit::RoleColor(UIKit::Role::Close));
  UIKit::WhiteLabel(UIKit::Stretched("Text", notice), "Not enough fragments", UIKit::BodySize);
  notice->gameObject()->SetActive(false);
  refs.insufficientFragmentsObject = notice->gameObject();

  refs.notificationObject = std::move(badge);
  refs.notificationText = std::move(badgeCount);
  screen.root->gameObject()->SetActive(false);
  return powers;
}

}  // namespace

namespace HomeScreens {

// The towers screen is built in either case, the other three only for the old version; otherwise
// their references keep the value they had. The main menu is reached through mainUi without a
// check, so it has to be there first. The badges are copied, and the menu keeps its own
// references.
void Collection(HomeManager& home, RectTransform* canvas, bool oldVersion) {
  const HomeUIMain::EditorReferences& menu = home.references.mainUi->references;
  if (oldVersion) {
    home.references.heroes =
        SkinScreen<HomeUIHeroes>("HomeUIHeroes", "Heroes", canvas, menu.heroesBadge, menu.heroesBadgeCount);
    home.references.balls = SkinScreen<HomeUIBalls>("HomeUIBalls", "Balls", canvas, menu.skinsBadge, menu.skinsBadgeCount);
    home.references.powers = PowersScreen(canvas, menu.powersBadge, menu.powersBadgeCount);
  }
  home.references.towers = TowersScreen(canvas);
}

// Does nothing when an instance is there already. The container sits 70 units above the dock,
// which is on the canvas's top edge; scaled by 3 that is 210, and with half its shown height of
// 168 taken off, its lower edge is still 126 above the screen, out of sight.
void AchievementBanner() {
  if (UIAchievementManager::Instance()) return;
  RectTransform* canvas = UIKit::ScreenCanvas("UIAchievementManager", 90);
  auto* banner = canvas->gameObject()->AddComponent<UIAchievementManager>();
  RectTransform* dock = UIKit::Element("Banner Dock", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {});
  dock->SetLocalScale({DockScale, DockScale, 1.0f});
  RectTransform* container = UIKit::Element("Banner", dock, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 70.0f}, {330.0f, 56.0f});
  UIKit::Panel(container, UIKit::PanelWhite);
  // Both icons get the same place, so one has to be off for the other to be seen; this leaves them
  // both on.
  auto icon = [&](const char* name) {
    RectTransform* rect = UIKit::Element(name, container, {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 0.0f}, {42.0f, 42.0f});
    return Disc(rect, engine::Color::white);
  };
  banner->references.characterSkinIcon = icon("CharacterIcon");
  banner->references.ballSkinIcon = icon("BallIcon");
  RectTransform* text = UIKit::Element("Description", container, {0.0f, 0.0f}, {1.0f, 1.0f}, {28.0f, 0.0f}, {-76.0f, -8.0f});
  banner->references.achievementDescriptionText = UIKit::Label(text, "", DockFont(UIKit::BodySize), UIKit::DarkText);
  banner->references.container = container;
  // Only the container is switched off, so the manager on the canvas stays active.
  container->gameObject()->SetActive(false);
}

}  // namespace HomeScreens
}  // namespace brelmoss
