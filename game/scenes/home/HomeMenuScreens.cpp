/*
 * Assembles the home menu in code: the currency counters, the world progression bar, the sliding
 * button columns and the panel that starts a level. The builders work the same way, creating rects
 * with UIKit, adding the behaviour component, binding button presses to its methods and storing
 * the created objects in its references. HomeManager receives the finished components and a few
 * objects it works on directly. Menu and StartPanel are separate entry points that share nothing
 * but the canvas and HomeManager. Which columns respond to presses, where PLAY sits and whether a
 * nickname column exists all depend on oldVersion.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIStart.h"
#include "game/home/HomeUIStartRewardItem.h"
#include "game/home/HomeUIWorldProgression.h"
#include "game/scenes/home/HomeScreens.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

// The menu columns slide by the distances of the original phone layout, whose units are a third of
// ours: each column sits in a dock scaled 3 times, placed so that the column's shown position is
// `shownAt` (reference pixels from the dock's anchor) and its hidden one lies past the screen edge.
constexpr float DockScale = 3.0f;

// Creates the dock and returns the column inside it. `shown` is the column's shown coordinate in
// dock units, along x when `horizontal` is set and along y otherwise, while `shownAt` and `size`
// are in reference pixels. With shownAt.x = 155 and shown = -108, the dock goes to 155 + 324 =
// 479, and the column's -108, tripled to -324, brings it back to 155.
RectTransform* Column(const std::string& name, RectTransform* canvas, Vector2 anchor, Vector2 shownAt, bool horizontal,
                      float shown, Vector2 size) {
  const Vector2 dockPosition = horizontal ? Vector2(shownAt.x - shown * DockScale, shownAt.y)
                                          : Vector2(shownAt.x, shownAt.y - shown * DockScale);
  // The dock has no size of its own. It serves as the scaled origin for the column, so code that
  // moves the column must work in dock units, where one unit covers three reference pixels.
  RectTransform* dock = UIKit::Element(name + " Dock", canvas, anchor, anchor, dockPosition, {0.0f, 0.0f});
  dock->SetLocalScale({DockScale, DockScale, 1.0f});
  // The size is divided by the scale that the dock multiplies back in: a 230 by 130 button is
  // stored as about 76.7 by 43.3 and still appears at 230 by 130.
  RectTransform* column = UIKit::Centered(name, dock, horizontal ? Vector2(shown, 0.0f) : Vector2(0.0f, shown),
                                          {size.x / DockScale, size.y / DockScale});
  return column;
}

// A role button filling `column`, its caption at `fontSize` on the screen. The dock's scale would
// also triple the caption's outline, which then reads as a second caption, and the button's shadow.
engine::Button* ColumnButton(RectTransform* column, UIKit::Role role, const std::string& caption,
                             int fontSize = UIKit::SmallSize) {
  engine::Button* button = UIKit::RoleButton(column, role, caption);
  // The caption is found by its child name, "Text". If there is no such child, the font size and
  // outline stay as RoleButton made them.
  if (auto* text = column->Find("Text")) {
    // Rounds to the nearest dock-unit size and then adds one, so positive sizes come out slightly
    // larger than asked: 69 gives 23 + 1 = 24, which the dock draws at 72.
    text->gameObject()->GetComponent<engine::Text>()->SetFontSize(
        static_cast<int>(static_cast<float>(fontSize) / DockScale + 0.5f) + 1);
    if (auto* outline = text->gameObject()->GetComponent<engine::Outline>())
      outline->SetEffectDistance(outline->effectDistance() / DockScale);
  }
  if (auto* shadow = column->gameObject()->GetComponent<engine::Shadow>())
    shadow->SetEffectDistance(shadow->effectDistance() / DockScale);
  return button;
}

// A count in a red disc at the top right of `parent`, switched off until there is something to count.
void Badge(RectTransform* parent, float scale, engine::Ref<engine::GameObject>& marker, engine::Ref<engine::Text>& text) {
  // Offsets, size and font are divided by `scale` because the parent may sit in a scaled dock. At
  // scale 3 the disc is about 18.7 units wide, which is 56 on the screen, and the font size 40 / 3
  // is cut down to 13.
  RectTransform* disc = UIKit::Element("Badge", parent, {1.0f, 1.0f}, {1.0f, 1.0f}, {-6.0f / scale, -6.0f / scale},
                                       {56.0f / scale, 56.0f / scale});
  auto* image = disc->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(ShapeSprites::Disc());
  image->SetColor(UIKit::RoleColor(UIKit::Role::Close));
  engine::Text* count = UIKit::WhiteLabel(UIKit::Stretched("Count", disc), "0", static_cast<int>(40.0f / scale));
  disc->gameObject()->SetActive(false);
  // The marker is the disc's object and the count is its child, so switching the marker on or off
  // takes the number with it.
  marker = disc->gameObject();
  text = count;
}

// Builds the two counters from one table, centred at a quarter and three quarters of the block's
// width. The block spans the canvas less a safe margin on both sides, and its object goes to
// HomeManager so that both counters can be switched together.
void Currencies(HomeManager& home, RectTransform* canvas) {
  RectTransform* block = UIKit::Element("CurrenciesSetting", canvas, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -140.0f},
                                        {-2.0f * UIKit::SafeMargin, 130.0f});
  struct Counter {
    const char* name;
    float x;
    engine::Color color;
  };
  const Counter counters[] = {{"Gems", 0.25f, UIKit::Gems}, {"Stars", 0.75f, UIKit::Stars}};
  for (const Counter& counter : counters) {
    RectTransform* panel = UIKit::Element(counter.name, block, {counter.x, 0.5f}, {counter.x, 0.5f}, {}, {420.0f, 120.0f});
    UIKit::Panel(panel, UIKit::PanelWhite);
    RectTransform* icon = UIKit::Element("Icon", panel, {0.0f, 0.5f}, {0.0f, 0.5f}, {70.0f, 0.0f}, {90.0f, 90.0f});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::Disc());
    image->SetColor(counter.color);
    RectTransform* number = UIKit::Element("Count", panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 0.0f}, {-140.0f, 0.0f});
    engine::Text* text = UIKit::DarkTitle(number, "0", UIKit::ButtonSize);
    // The colour doubles as the key that tells the counters apart: the Gems entry fills Coins and
    // CoinImage, the other one fills Stars. If the two colours were ever made equal, both entries
    // would take the first branch and Stars would stay unset.
    if (counter.color == UIKit::Gems) {
      home.references.CoinImage = image;
      home.references.Coins = text;
    } else {
      home.references.Stars = text;
    }
  }
  home.references.CurrenciesSetting = block->gameObject();
}

// Adds the HomeUIWorldProgression component before the arrows, because their buttons are bound to
// it. The title and the dot row are both 320 narrower than the bar, which leaves 160 at either end
// for an arrow.
void ProgressionBar(HomeManager& home, RectTransform* canvas) {
  RectTransform* bar = UIKit::Element("WorldProgression", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -320.0f}, {1000.0f, 190.0f});
  UIKit::Panel(bar, UIKit::PanelCream);
  auto* progression = bar->gameObject()->AddComponent<HomeUIWorldProgression>();
  RectTransform* title = UIKit::Element("World", bar, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -50.0f}, {-320.0f, 80.0f});
  progression->references.worldText.emplace_back(UIKit::DarkTitle(title, "WORLD 1", UIKit::ButtonSize));

  // Makes one arrow button, binds it to the given method and returns a CanvasGroup added to the
  // same object. The component thus gets a handle on the arrow's opacity and input as a whole, not
  // on the Button.
  auto arrow = [&](const char* name, float anchorX, float x, const char* caption, void (HomeUIWorldProgression::*handler)()) {
    RectTransform* rect = UIKit::Element(name, bar, {anchorX, 0.5f}, {anchorX, 0.5f}, {x, 0.0f}, {130.0f, 130.0f});
    UIKit::RoleButton(rect, UIKit::Role::Neutral, caption)->onClick.AddPersistentListener(progression, handler);
    return rect->gameObject()->AddComponent<engine::CanvasGroup>();
  };
  progression->references.previousWorldButton =
      arrow("Previous", 0.0f, 85.0f, "<", &HomeUIWorldProgression::CALLBACK_BUTTON_OnPreviousWorld);
  progression->references.nextWorldButton =
      arrow("Next", 1.0f, -85.0f, ">", &HomeUIWorldProgression::CALLBACK_BUTTON_OnNextWorld);

  // The row starts empty. It is handed over as the container for the dots, while their template
  // stays outside it and so takes no place in the row's layout.
  RectTransform* dots = UIKit::Element("Dots", bar, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 55.0f}, {-320.0f, 60.0f});
  UIKit::Row(dots, 24.0f);
  progression->references.ProgressionContainer = dots;

  // The dot template, kept switched off beside the dots.
  RectTransform* dot = UIKit::Element("Dot", bar, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 55.0f}, {52.0f, 52.0f});
  auto* item = dot->gameObject()->AddComponent<HomeUIWorldProgressionItem>();
  auto disc = [](RectTransform* parent, const char* name, float size, const engine::Color& color) {
    RectTransform* rect = UIKit::Centered(name, parent, {}, {size, size});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::Disc());
    image->SetColor(color);
    return image;
  };
  // Shadow comes before Main so that the smaller disc lies over the larger one, leaving a rim of
  // (52 - 38) / 2 = 7 units. These two are stored as images, which lets their colours be changed.
  engine::Image* shadow = disc(dot, "Shadow", 52.0f, UIKit::RoleColor(UIKit::Role::Neutral));
  engine::Image* main = disc(dot, "Main", 38.0f, UIKit::PanelWhite);
  item->references.shadowImage = shadow;
  item->references.mainImage = main;
  // The four state marks are stored as objects to be switched on and off. All of them are left on
  // here, so the setup of a copied dot has to choose which ones remain.
  item->references.clearedObject = disc(dot, "Cleared", 14.0f, UIKit::DarkText)->gameObject();
  item->references.Completed = disc(dot, "Completed", 20.0f, UIKit::RoleColor(UIKit::Role::Go))->gameObject();
  item->references.Current = disc(dot, "Current", 26.0f, UIKit::RoleColor(UIKit::Role::RewardedVideo))->gameObject();
  item->references.Next = disc(dot, "Next", 12.0f, UIKit::RoleColor(UIKit::Role::Neutral))->gameObject();
  dot->gameObject()->SetActive(false);
  progression->references.progressionItemPrefab = item;
  home.references.worldProgression = progression;
}

// Builds the columns in dock space and gives HomeUIMain the column rects, not the docks, because
// it is the column that moves within its dock. `menu` must already exist, since the listeners are
// bound to its address.
void MenuColumns(HomeManager& home, HomeUIMain& menu, RectTransform* canvas, bool oldVersion) {
  // Screens that come later keep their buttons, switched off until then.
  auto unbuilt = [](RectTransform* column, const char* caption) {
    ColumnButton(column, UIKit::Role::Neutral, caption)->SetInteractable(false);
  };
  // The skin and powers screens are the old variant's.
  auto oldScreen = [&](RectTransform* column, const char* caption, void (HomeUIMain::*open)()) {
    // In the new variant `open` goes unused: the button keeps its place and caption but gets no
    // listener and cannot be pressed.
    if (!oldVersion) {
      unbuilt(column, caption);
      return;
    }
    ColumnButton(column, UIKit::Role::Neutral, caption)->onClick.AddPersistentListener(&menu, open);
  };
  // The side columns step down by 150, from -520 to -970 on the left, so buttons 130 high leave a
  // gap of 20. A taller button needs a larger step.
  const Vector2 button{230.0f, 130.0f};
  RectTransform* heroes = Column("Heroes", canvas, {0.0f, 1.0f}, {155.0f, -520.0f}, true, -108.0f, button);
  oldScreen(heroes, "Heroes", &HomeUIMain::CALLBACK_BUTTON_OnOpenHeroes);
  // The reference must be the column itself: its shown coordinate, -108 here, is in dock units and
  // would mean a different place on the dock or the canvas.
  menu.references.buttonHeroesContainer = heroes;
  Badge(heroes, DockScale, menu.references.heroesBadge, menu.references.heroesBadgeCount);
  RectTransform* skins = Column("Skins", canvas, {0.0f, 1.0f}, {155.0f, -670.0f}, true, -108.0f, button);
  oldScreen(skins, "Balls", &HomeUIMain::CALLBACK_BUTTON_OnOpenBalls);
  menu.references.buttonSkinsContainer = skins;
  Badge(skins, DockScale, menu.references.skinsBadge, menu.references.skinsBadgeCount);
  RectTransform* powers = Column("Powers", canvas, {0.0f, 1.0f}, {155.0f, -820.0f}, true, -108.0f, button);
  oldScreen(powers, "Powers", &HomeUIMain::CALLBACK_BUTTON_OnOpenPowers);
  menu.references.buttonPowerContainer = powers;
  Badge(powers, DockScale, menu.references.powersBadge, menu.references.powersBadgeCount);
  // Towers is bound in both variants, unlike the three columns above it, and it carries no badge.
  RectTransform* towers = Column("Towers", canvas, {0.0f, 1.0f}, {155.0f, -970.0f}, true, -108.0f, button);
  ColumnButton(towers, UIKit::Role::Neutral, "Towers")
      ->onClick.AddPersistentListener(&menu, &HomeUIMain::CALLBACK_BUTTON_OnOpenTowers);
  menu.references.buttonTowersContainer = towers;

  RectTransform* settings = Column("Settings", canvas, {1.0f, 1.0f}, {-155.0f, -520.0f}, true, 97.0f, button);
  ColumnButton(settings, UIKit::Role::Neutral, "Settings")
      ->onClick.AddPersistentListener(&menu, &HomeUIMain::CALLBACK_BUTTON_OnOpenSettings);
  menu.references.buttonSettingsContainer = settings;
  RectTransform* shop = Column("Shop", canvas, {1.0f, 1.0f}, {-155.0f, -670.0f}, true, 97.0f, button);
  // The new variant's scene bar binds it to the shop scene.
  engine::Button* shopButton = ColumnButton(shop, UIKit::Role::Buy, "Shop");
  // In the new variant the button is left without a listener at this point but stays interactable,
  // unlike the columns made by `unbuilt`.
  if (oldVersion) shopButton->onClick.AddPersistentListener(&menu, &HomeUIMain::CALLBACK_BUTTON_OnOpenShop);
  menu.references.buttonShopContainer = shop;

  const float playY = oldVersion ? 300.0f : 400.0f;
  // The one column that slides vertically. With playY = 300 the dock stands at 300 + 309 = 609
  // above the bottom edge, and the column's -103 brings the button down to 300.
  RectTransform* player = Column("Player", canvas, {0.5f, 0.0f}, {0.0f, playY}, false, -103.0f, {520.0f, 170.0f});
  engine::Button* play = ColumnButton(player, UIKit::Role::Go, "PLAY", 69);
  play->onClick.AddPersistentListener(&menu, &HomeUIMain::CALLBACK_BUTTON_StartGame);
  menu.references.buttonPlayerContainer = player;
  // HomeManager gets the same column that HomeUIMain holds, so switching this object off also
  // removes the button that HomeUIMain slides.
  home.references.PlayButton = player->gameObject();

  // From here on the new variant gets nothing, so the nickname references of HomeUIMain keep their
  // initial values there and must be checked before use.
  if (!oldVersion) return;
  // The old variant edits the nickname on the home screen.
  RectTransform* nickname = Column("Nickname", canvas, {1.0f, 1.0f}, {-260.0f, -820.0f}, true, 290.0f, {420.0f, 120.0f});
  UIKit::Panel(nickname, UIKit::PanelWhite);
  RectTransform* fieldRect = UIKit::Element("Field", nickname, {0.0f, 0.0f}, {1.0f, 1.0f}, {-10.0f, 0.0f}, {-50.0f, -8.0f});
  // Everything inside the column is measured in dock units, so font size 16 is drawn at 48 and the
  // column's 420 by 120 pixels are 140 by 40 units here.
  engine::Text* fieldText = UIKit::DarkTitle(fieldRect, "", 16);
  auto* field = fieldRect->gameObject()->AddComponent<engine::InputField>();
  field->SetTextComponent(fieldText);
  // The same limit as in NicknameField, so a name has the same longest length wherever it is
  // typed.
  field->SetCharacterLimit(16);
  field->onEndEdit.AddPersistentListener(&menu, &HomeUIMain::CALLBACK_EVENT_OnChangeNickname);
  RectTransform* edit = UIKit::Element("Edit", nickname, {1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {36.0f, 36.0f});
  // The edit button is not a column of its own, but it lies under the nickname dock's scale, so it
  // needs ColumnButton to shrink its caption, outline and shadow.
  ColumnButton(edit, UIKit::Role::Buy, "...")->onClick.AddPersistentListener(&menu, &HomeUIMain::CALLBACK_BUTTON_OnOpenNickname);
  // One rect fills both nicknameRectTransform and buttonNicknameContainer, so a move made through
  // either reference moves the other as well.
  menu.references.nicknameRectTransform = nickname;
  menu.references.nicknameField = field;
  menu.references.buttonNicknameContainer = nickname;
}

}  // namespace

namespace HomeScreens {

// Builds the whole menu layer for one variant. The columns are children of the canvas, not of the
// HomeUIMain object, so switching that object off does not hide them.
void Menu(HomeManager& home, RectTransform* canvas, bool oldVersion) {
  Currencies(home, canvas);
  ProgressionBar(home, canvas);
  auto* menu = UIKit::Stretched("HomeUIMain", canvas)->gameObject()->AddComponent<HomeUIMain>();
  MenuColumns(home, *menu, canvas, oldVersion);
  home.references.mainUi = menu;
}

// The rewards of this clear, in a row beside the level's name: stars as a coin with their count,
// a chest as a chest.
void RewardTiles(HomeUIStart& panel, RectTransform* container) {
  // Takes the right 58 percent of the panel's width. The level name and the clear text end at
  // 0.42, so that split has to change in all three places together.
  RectTransform* row = UIKit::Element("Rewards", container, {0.42f, 1.0f}, {1.0f, 1.0f}, {0.0f, -70.0f}, {-40.0f, 110.0f});
  UIKit::Row(row, 16.0f, engine::TextAnchor::MiddleRight);
  // The template is a child of the row itself. The row is not stored in any reference, so the
  // template's parent is the direct link from the panel to the place where tiles belong.
  RectTransform* template_ = UIKit::Centered("Reward", row, {}, {100.0f, 100.0f});
  auto* tile = template_->gameObject()->AddComponent<HomeUIStartRewardItem>();
  RectTransform* currency = UIKit::Stretched("Currency", template_);
  auto* coin = currency->gameObject()->AddComponent<engine::Image>();
  coin->SetSprite(ShapeSprites::Disc());
  coin->SetColor(UIKit::Stars);
  // A tile carries both looks at once, the coin and the chest, and both are left on. Filling a
  // tile means switching off the one that does not apply.
  tile->references.currencyRewardObject = currency->gameObject();
  tile->references.currencyQuantityText = UIKit::DarkTitle(UIKit::Stretched("Quantity", currency), "", UIKit::SmallSize);
  RectTransform* lootbox = UIKit::Stretched("Lootbox", template_);
  tile->references.lootboxRewardObject = lootbox->gameObject();
  tile->references.lootboxIconImage = UIKit::Panel(lootbox, WebColor(0x8D5A2B));
  UIKit::Panel(UIKit::Element("Band", lootbox, {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {0.0f, 16.0f}), UIKit::Coins);
  template_->gameObject()->SetActive(false);
  panel.references.rewardItemPrefab = tile;
}

// Builds the level panel and its warning about full chest slots. The root is 100 shorter than the
// canvas and its centre is raised by 50, so the bottom edge lifts by 100 while the top edge stays
// in line with the canvas.
void StartPanel(HomeManager& home, RectTransform* canvas) {
  // The panel's resting place stays clear of the screen's bottom strip.
  RectTransform* root = UIKit::Element("HomeUIStart", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 50.0f}, {0.0f, -100.0f});
  auto* panel = root->gameObject()->AddComponent<HomeUIStart>();
  // With the pivot moved to the bottom centre, position zero rests the container on the root's
  // lower edge and its height of 400 extends upwards.
  RectTransform* container = UIKit::Element("Container", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {}, {1000.0f, 400.0f});
  container->SetPivot({0.5f, 0.0f});
  UIKit::Panel(container, UIKit::PanelCream);
  RectTransform* name = UIKit::Element("Level", container, {0.0f, 1.0f}, {0.42f, 1.0f}, {20.0f, -42.0f}, {0.0f, 64.0f});
  panel->references.levelName.emplace_back(UIKit::DarkTitle(name, "Level 1-1", UIKit::ButtonSize));
  RectTransform* clear = UIKit::Element("Cleared", container, {0.0f, 1.0f}, {0.42f, 1.0f}, {20.0f, -95.0f}, {0.0f, 40.0f});
  panel->references.clearText = UIKit::Label(clear, "", UIKit::SmallSize, UIKit::DarkText);
  RewardTiles(*panel, container);

  RectTransform* powers = UIKit::Element("Powers", container, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 225.0f}, {-40.0f, 130.0f});
  panel->references.powerObject = powers->gameObject();
  UIKit::Label(UIKit::Element("Yours", powers, {0.0f, 1.0f}, {0.45f, 1.0f}, {0.0f, -18.0f}, {0.0f, 36.0f}), "You",
               UIKit::SmallSize, UIKit::DarkText);
  UIKit::Label(UIKit::Element("Theirs", powers, {0.5f, 1.0f}, {1.0f, 1.0f}, {0.0f, -18.0f}, {0.0f, 36.0f}), "Opponents",
               UIKit::SmallSize, UIKit::DarkText);
  // Slots are placed by a fraction of the row's width, which is 1000 - 40 = 960. Neighbours are
  // 0.165 apart, about 158 units, so slots 140 wide leave a gap of about 18.
  auto powerSlot = [&](const std::string& slotName, float x) {
    RectTransform* slot = UIKit::Element(slotName, powers, {x, 0.0f}, {x, 0.0f}, {0.0f, 42.0f}, {140.0f, 76.0f});
    UIKit::Panel(slot, UIKit::RoleColor(UIKit::Role::Neutral));
    return slot;
  };
  panel->references.firstBallLabel =
      UIKit::WhiteLabel(UIKit::Stretched("Name", powerSlot("First", 0.1f)), "", UIKit::SmallSize);
  panel->references.secondBallLabel =
      UIKit::WhiteLabel(UIKit::Stretched("Name", powerSlot("Second", 0.265f)), "", UIKit::SmallSize);
  const float enemySlots[] = {0.57f, 0.735f, 0.9f};
  for (float x : enemySlots) {
    RectTransform* slot = powerSlot("Opponent", x);
    // The two opponent lists are filled in step, so the same index means the same slot in both.
    // The player's two slots hand over their labels alone.
    panel->references.enemyBallObjects.emplace_back(slot->gameObject());
    panel->references.enemyBallLabels.emplace_back(UIKit::WhiteLabel(UIKit::Stretched("Name", slot), "", UIKit::SmallSize));
  }

  // The three buttons share one line, measured from the centre: BACK covers -490 to -230, POWERS
  // -200 to 40 and START 70 to 450. The gaps are 30, so widening one button means shifting its
  // neighbours.
  RectTransform* start = UIKit::Element("Start", container, {0.5f, 0.0f}, {0.5f, 0.0f}, {260.0f, 90.0f}, {380.0f, 130.0f});
  UIKit::RoleButton(start, UIKit::Role::Go, "START")->onClick.AddPersistentListener(panel, &HomeUIStart::CALLBACK_BUTTON_StartGame);
  RectTransform* close = UIKit::Element("Close", container, {0.5f, 0.0f}, {0.5f, 0.0f}, {-360.0f, 90.0f}, {260.0f, 130.0f});
  RectTransform* change = UIKit::Element("ChangePowers", container, {0.5f, 0.0f}, {0.5f, 0.0f}, {-80.0f, 90.0f}, {240.0f, 130.0f});
  UIKit::RoleButton(change, UIKit::Role::Buy, "POWERS")
      ->onClick.AddPersistentListener(panel, &HomeUIStart::CALLBACK_BUTTON_ChangePowers);
  UIKit::RoleButton(close, UIKit::Role::Close, "BACK")->onClick.AddPersistentListener(panel, &HomeUIStart::CALLBACK_BUTTON_Close);
  panel->references.container = container;
  panel->references.closeButton = close->gameObject();

  // The warning hangs from the root and not from the container, so it can be shown whatever the
  // container's state and its dimmer covers the whole root.
  RectTransform* confirm = UIKit::Stretched("Confirm", root);
  UIKit::Dimmer(confirm);
  RectTransform* box = UIKit::Centered("Box", confirm, {0.0f, 0.0f}, {900.0f, 620.0f});
  UIKit::Panel(box, UIKit::PanelCream);
  UIKit::Label(UIKit::Element("Message", box, {0.0f, 0.4f}, {1.0f, 1.0f}, {}, {-80.0f, -60.0f}),
               "Every chest slot is full.\nA chest won now\nwould be lost.", UIKit::BodySize, UIKit::DarkText);
  RectTransform* later = UIKit::Element("Later", box, {0.25f, 0.0f}, {0.25f, 0.0f}, {0.0f, 120.0f}, {380.0f, 150.0f});
  UIKit::RoleButton(later, UIKit::Role::Close, "LATER")
      ->onClick.AddPersistentListener(panel, &HomeUIStart::CALLBACK_BUTTON_OnComebackLater);
  RectTransform* play = UIKit::Element("Play", box, {0.75f, 0.0f}, {0.75f, 0.0f}, {0.0f, 120.0f}, {380.0f, 150.0f});
  UIKit::RoleButton(play, UIKit::Role::Go, "PLAY")->onClick.AddPersistentListener(panel, &HomeUIStart::CALLBACK_BUTTON_OnConfirm);
  // The object switches the dimmer and the box together, while the transform is the box alone, so
  // the box can be animated without moving the dimmer.
  panel->references.confirmPopupObject = confirm->gameObject();
  panel->references.confirmPopupTransform = box;
  // The warning and the container are switched off separately and the root stays on, so the
  // HomeUIStart component sits on an active object even while nothing of the panel is visible.
  confirm->gameObject()->SetActive(false);
  container->gameObject()->SetActive(false);
  home.references.start = panel;
}

}  // namespace HomeScreens
}  // namespace brelmoss
