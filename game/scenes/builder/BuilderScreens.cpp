/*
 * Creates the builder scene's interface in code on one canvas and hands its parts to
 * BuilderUIManager through the manager's references. Build calls one helper per block; a helper
 * makes rects with UIKit, adds the game scripts, stores texts, images and containers in their
 * references and wires buttons to them with persistent listeners. List cards and colour tiles are
 * made once, as switched-off templates. Positions are plain numbers measured from anchors, so
 * moving one block means checking its neighbours.
 */
#include "game/scenes/builder/BuilderScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/app/UIMenu.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/builder/UIBuildingBuiltPopup.h"
#include "game/builder/UIBuildingList.h"
#include "game/builder/UIBuildingListElement.h"
#include "game/builder/UIBuildingPopup.h"
#include "game/builder/UIBuildingTabs.h"
#include "game/builder/UIColorSelectionList.h"
#include "game/home/Chip.h"
#include "game/scenes/home/HomeScreens.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

// The menu fills the share of the screen that a drag from the list must leave to reach the island.
constexpr float kMenuHeight = 1920.0f * 0.39f;
constexpr float kTabHeight = 130.0f;
constexpr Vector2 kEntrySize{250.0f, 470.0f};
constexpr engine::Color kGaugeBack = WebColor(0x2B2D42, 0.25f);
constexpr engine::Color kFragments = WebColor(0xB06AE8);

engine::Image* Disc(RectTransform* rect, const engine::Color& color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(ShapeSprites::Disc());
  image->SetColor(color);
  return image;
}

// Sliced keeps the rounded corners at their own size while the middle stretches. A caller that
// wants another image type has to set it after this call, as TopBar does.
engine::Image* Plain(RectTransform* rect, const engine::Color& color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(ShapeSprites::RoundedRect());
  image->SetType(engine::Image::Type::Sliced);
  image->SetColor(color);
  return image;
}

// A horizontal gauge: its back, and a filler whose right anchor is the fill.
RectTransform* Gauge(RectTransform* rect, const engine::Color& color) {
  // The back goes on the given rect and the filler becomes its child. The filler starts with its
  // right anchor at 1, which is a full gauge; an anchor of 0.5 on a gauge 360 wide would show 180.
  Plain(rect, kGaugeBack);
  RectTransform* filler = UIKit::Element("Filler", rect, {0.0f, 0.0f}, {1.0f, 1.0f});
  Plain(filler, color);
  return filler;
}

// Both panels are pinned to the top corners. The XP panel spans 40 to 560 from the left edge; the
// settings button below it starts at 360, 20 units after the end of the button from HomeButton.
void TopBar(BuilderUIManager& screen, RectTransform* canvas) {
  RectTransform* xp = UIKit::Element("IslandXP", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {300.0f, -150.0f}, {520.0f, 150.0f});
  UIKit::Panel(xp, UIKit::PanelWhite);
  screen.references.LvlText = UIKit::DarkTitle(
      UIKit::Element("Level", xp, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -38.0f}, {-40.0f, 56.0f}), "Level 1", UIKit::BodySize);
  RectTransform* bar = UIKit::Element("Gauge", xp, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 48.0f}, {-48.0f, 56.0f});
  Plain(bar, kGaugeBack);
  RectTransform* fill = UIKit::Stretched("Fill", bar);
  engine::Image* gauge = Plain(fill, UIKit::Stars);
  // Plain has just made this image sliced, so the type must change after it. This gauge works by
  // the image's fill amount, unlike those from Gauge, whose anchor moves, and starts empty like
  // its text.
  gauge->SetType(engine::Image::Type::Filled);
  gauge->SetFillMethod(engine::FillMethod::Horizontal);
  gauge->SetFillAmount(0.0f);
  screen.references.GaujeFiller = gauge;
  screen.references.XPText = UIKit::WhiteLabel(UIKit::Stretched("XP", bar), "0/100XP", UIKit::SmallSize);

  RectTransform* gems = UIKit::Element("Gems", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {-220.0f, -150.0f}, {360.0f, 120.0f});
  UIKit::Panel(gems, UIKit::PanelWhite);
  Disc(UIKit::Element("Gem", gems, {0.0f, 0.5f}, {0.0f, 0.5f}, {60.0f, 0.0f}, {84.0f, 84.0f}), UIKit::Gems);
  screen.references.FeezText = UIKit::DarkTitle(
      UIKit::Element("Count", gems, {0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 0.0f}, {-120.0f, 0.0f}), "0", UIKit::ButtonSize);
  RectTransform* settings =
      UIKit::Element("Settings", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {510.0f, -280.0f}, {300.0f, 100.0f});
  UIKit::RoleButton(settings, UIKit::Role::Neutral, "Settings")
      ->onClick.AddPersistentListener(&screen, &BuilderUIManager::ShowSettings);
}

// The way back home: the bottom of the screen is the building list's, so the scene bar's home tab
// stands alone under the island's level.
void HomeButton(RectTransform* canvas) {
  RectTransform* home = UIKit::Element("Menu", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {190.0f, -280.0f}, {300.0f, 100.0f});
  auto* menu = home->gameObject()->AddComponent<UIMenu>();
  UIKit::RoleButton(home, UIKit::Role::Neutral, "HOME")->onClick.AddPersistentListener(menu, &UIMenu::LoadHome);
}

// Each tab has its own UIBuildingTab that knows its category, and its button calls ON_CLICK on
// that same component. The strip's script keeps the tabs in their order from left to right.
UIBuildingTabs* Tabs(RectTransform* menu) {
  RectTransform* strip = UIKit::Element("Tabs", menu, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -kTabHeight * 0.5f},
                                        {-2.0f * UIKit::SafeMargin, kTabHeight});
  auto* tabs = strip->gameObject()->AddComponent<UIBuildingTabs>();
  tabs->references.SelectedColor = UIKit::DarkText;
  tabs->references.UnselectedColor = engine::Color::white;
  tabs->references.SelectedSprite = ShapeSprites::RoundedRect();
  tabs->references.UnSelectedSprite = ShapeSprites::RoundedRect();
  struct Category {
    const char* type;
    const char* caption;
  };
  // The array, the loop bound of 4 and the share of 1/4 belong together: a further category needs
  // all three changed. The type string names the object and becomes the tab's Type.
  const Category categories[] = {{BuilderManager::CATEGORY_TOWER, "TOWERS"},
                                 {BuilderManager::CATEGORY_BONUS, "BONUS"},
                                 {BuilderManager::CATEGORY_COIN, "FACTORIES"},
                                 {BuilderManager::CATEGORY_GROUND, "LAND"}};
  constexpr float kShare = 1.0f / 4.0f;
  for (int i = 0; i < 4; ++i) {
    // The centre of the i-th quarter of the strip: 0.125, 0.375, 0.625 and 0.875. With both
    // anchors on it the tab keeps its width of 236 and only its centre follows the strip.
    const float x = kShare * (static_cast<float>(i) + 0.5f);
    RectTransform* rect = UIKit::Element(categories[i].type, strip, {x, 0.5f}, {x, 0.5f}, {}, {236.0f, 110.0f});
    auto* tab = rect->gameObject()->AddComponent<UIBuildingTab>();
    tab->Type = categories[i].type;
    engine::Image* face = Plain(rect, UIKit::Gems);
    tab->references.Tab = face;
    RectTransform* mark = UIKit::Element("Icon", rect, {0.0f, 0.5f}, {0.0f, 0.5f}, {26.0f, 0.0f}, {24.0f, 24.0f});
    tab->references.Icon = Disc(mark, UIKit::DarkText);
    UIKit::WhiteLabel(UIKit::Element("Caption", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 0.0f}, {-48.0f, 0.0f}),
                      categories[i].caption, UIKit::SmallSize);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    button->onClick.AddPersistentListener(tab, &UIBuildingTab::ON_CLICK);
    tabs->references.Tabs.emplace_back(tab);
  }
  return tabs;
}

// Builds one card with a subtree for each state it can be in. The unlocked subtree splits into a
// buyable part, priced in pieces or gems, and a unique part with a fragment gauge or an upgrade
// label. Nothing is hidden here, so parts that share a place lie over each other until some are
// switched off.
UIBuildingListElement* Entry(RectTransform* parent) {
  RectTransform* rect = UIKit::Centered("BuildingEntry", parent, {}, kEntrySize);
  auto* entry = rect->gameObject()->AddComponent<UIBuildingListElement>();
  auto& refs = entry->references;
  refs.Frame = UIKit::Panel(rect, UIKit::PanelWhite);
  refs.UpgradableSprite = ShapeSprites::RoundedRect();
  refs.NonUpgradableSprite = ShapeSprites::RoundedRect();
  RectTransform* background = UIKit::Element("Background", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-16.0f, -16.0f});
  refs.BackgroundImage = Plain(background, UIKit::PanelCream);
  RectTransform* iconRect = UIKit::Element("Icon", rect, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -120.0f}, {190.0f, 190.0f});
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  refs.Icons.emplace_back(icon);
  refs.Name = UIKit::DarkTitle(UIKit::Element("Name", rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -258.0f}, {-20.0f, 70.0f}), "",
                               UIKit::SmallSize);

  RectTransform* unlocked = UIKit::Element("Unlocked", rect, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {-24.0f, 120.0f});
  refs.UnlockedContainer = unlocked->gameObject();
  RectTransform* buy = UIKit::Stretched("Buyable", unlocked);
  refs.BuyabaleContainer = buy->gameObject();
  RectTransform* pieces = UIKit::Stretched("Pieces", buy);
  refs.PriceContainer = pieces->gameObject();
  refs.Price = UIKit::DarkTitle(UIKit::Stretched("Count", pieces), "x0", UIKit::ButtonSize);
  RectTransform* gemsRect = UIKit::Stretched("GemPrice", buy);
  refs.PriceDiamondContainer = gemsRect->gameObject();
  Plain(gemsRect, UIKit::Gems);
  refs.ImgDiamond = Disc(UIKit::Element("Gem", gemsRect, {0.0f, 0.5f}, {0.0f, 0.5f}, {46.0f, 0.0f}, {60.0f, 60.0f}),
                         WebColor(0xBFD7FF));
  refs.PriceDiamond = UIKit::WhiteLabel(
      UIKit::Element("Price", gemsRect, {0.0f, 0.0f}, {1.0f, 1.0f}, {34.0f, 0.0f}, {-84.0f, 0.0f}), "0", UIKit::BodySize);

  RectTransform* unique = UIKit::Stretched("Unique", unlocked);
  refs.UniqueContainer = unique->gameObject();
  RectTransform* gauge = UIKit::Element("FragmentGauge", unique, {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {0.0f, 64.0f});
  refs.UpgradeGaujeContainer = gauge->gameObject();
  // The strip is the card's width less 24, so the gauge is 226 wide. The upgrade box made after it
  // fills all 120 units of height and covers the gauge's 64, so the two are alternatives.
  refs.UpgradeGaujeFiller = Gauge(gauge, kFragments);
  refs.UpgradeGaujeText = UIKit::WhiteLabel(UIKit::Stretched("Fragments", gauge), "0/0", UIKit::SmallSize);
  RectTransform* upgrade = UIKit::Stretched("Upgrade", unique);
  refs.UpgradeButtonContainer = upgrade->gameObject();
  Plain(upgrade, UIKit::RoleColor(UIKit::Role::Go));
  UIKit::WhiteLabel(UIKit::Stretched("Text", upgrade), "UPGRADE", UIKit::SmallSize);

  RectTransform* locked = UIKit::Stretched("Locked", rect);
  refs.LockedContainer = locked->gameObject();
  RectTransform* lockBar = UIKit::Element("Bar", locked, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {-24.0f, 90.0f});
  Plain(lockBar, UIKit::RoleColor(UIKit::Role::Neutral));
  UIKit::WhiteLabel(UIKit::Stretched("Text", lockBar), "LOCKED", UIKit::SmallSize);

  RectTransform* chipRect = UIKit::Element("Chip", rect, {1.0f, 1.0f}, {1.0f, 1.0f}, {-26.0f, -26.0f}, {44.0f, 44.0f});
  auto* chip = chipRect->gameObject()->AddComponent<Chip>();
  // The chip component stays on the outer rect and only the marker inside is its container, so
  // hiding the marker leaves the component's object active.
  RectTransform* marker = UIKit::Stretched("Marker", chipRect);
  Disc(marker, UIKit::RoleColor(UIKit::Role::Close));
  chip->references.Container = marker->gameObject();
  refs.ChipNewNotif = chip;
  return entry;
}

// Nests the cream panel with the list script, a masked viewport that scrolls, and the content row.
// The content has its pivot on the viewport's left edge, so it grows to the right as the size
// fitter widens it; three entries take 3 * 250 + 2 * 24 = 798 units.
UIBuildingList* List(RectTransform* menu) {
  RectTransform* panel = UIKit::Element("UIBuildingList", menu, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -kTabHeight * 0.5f},
                                        {0.0f, -kTabHeight});
  UIKit::Panel(panel, UIKit::PanelCream);
  auto* list = panel->gameObject()->AddComponent<UIBuildingList>();
  RectTransform* viewport = UIKit::Element("Scroll", panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-40.0f, -40.0f});
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  RectTransform* content = UIKit::Element("Content", viewport, {0.0f, 0.0f}, {0.0f, 1.0f});
  content->SetPivot({0.0f, 0.5f});
  UIKit::Row(content, 24.0f, engine::TextAnchor::MiddleLeft);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);

  // The entry template, switched off beside the list.
  UIBuildingListElement* entry = Entry(panel);
  // The template hangs under the panel rather than the content, so neither the row nor the size
  // fitter counts it.
  entry->gameObject()->SetActive(false);
  list->references.GlobalContainer = panel->gameObject();
  list->references.ElementPrefab = entry;
  list->references.Container = content;
  return list;
}

void Menu(BuilderUIManager& screen, RectTransform* canvas) {
  // The position is that of the rect's centre, so half the height puts the lower edge exactly on
  // the bottom of the canvas.
  RectTransform* menu = UIKit::Element("BuilderMenu", canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kMenuHeight * 0.5f},
                                       {0.0f, kMenuHeight});
  screen.references.BuilderMenuContainer = menu->gameObject();
  screen.references.UIBuildingTabs = Tabs(menu);
  screen.references.UIBuildingList = List(menu);
}

// The root is a point without size, 120 units below the popup body's lower edge, and the panel
// centred on it hangs from 20 to 220 below that edge. The script sits on the root while its
// container is the panel, so the panel can be hidden without deactivating the script.
UIColorSelectionList* ColorList(RectTransform* body) {
  RectTransform* root = UIKit::Element("ColorList", body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -120.0f}, {0.0f, 0.0f});
  auto* list = root->gameObject()->AddComponent<UIColorSelectionList>();
  RectTransform* container = UIKit::Centered("Container", root, {}, {940.0f, 200.0f});
  UIKit::Panel(container, UIKit::PanelWhite);
  // The tiles get 910 units of width: eight of 100 with gaps of 10 take 870, and a ninth would
  // need 980.
  RectTransform* entries = UIKit::Element("Colors", container, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-30.0f, -30.0f});
  UIKit::Row(entries, 10.0f);

  // The tile template lies in the panel and not in the row, so it takes up no place among the
  // colours.
  RectTransform* entryRect = UIKit::Centered("Color", container, {}, {100.0f, 140.0f});
  auto* entry = entryRect->gameObject()->AddComponent<UIColorSelectionElement>();
  engine::Image* tile = Plain(entryRect, engine::Color::white);
  entry->references.Icon = tile;
  RectTransform* tick = UIKit::Element("Tick", entryRect, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 26.0f}, {40.0f, 40.0f});
  Disc(tick, engine::Color::white);
  entry->references.Tick = tick->gameObject();
  auto* button = entryRect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(tile);
  button->onClick.AddPersistentListener(entry, &UIColorSelectionElement::ON_CLICK);
  entryRect->gameObject()->SetActive(false);

  list->references.Container = container->gameObject();
  list->references.ElementsContainer = entries;
  list->references.ColorElementPrefab = entry;
  return list;
}

// The icon (`iconX` from the middle), name and the two description boxes that both popups show.
template <class References>
void Heading(References& refs, RectTransform* body, float iconX) {
  // The popups have separate reference types, so this needs the same member names in both, and a
  // member renamed in one stops the build. From the body's top the name spans 145 to 235, the icon
  // 260 to 540 and the description 580 to 800.
  refs.Name = UIKit::DarkTitle(UIKit::Element("Name", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -190.0f}, {-80.0f, 90.0f}), "");
  RectTransform* iconRect = UIKit::Element("Icon", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {iconX, -400.0f}, {280.0f, 280.0f});
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  refs.Icon = icon;
  RectTransform* description =
      UIKit::Element("Description", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -690.0f}, {-80.0f, 220.0f});
  refs.DescriptionContainer = description;
  // The tower box and the bonus box fill the same strip, so one has to be off for the other to be
  // read. The tower text starts 150 units in, past the power icon, which ends at 125.
  RectTransform* towerBox = UIKit::Stretched("Tower", description);
  refs.DescriptionTowerContainer = towerBox->gameObject();
  RectTransform* powerIcon = UIKit::Element("PowerIcon", towerBox, {0.0f, 0.5f}, {0.0f, 0.5f}, {70.0f, 0.0f}, {110.0f, 110.0f});
  refs.TowerPowerIcon = Disc(powerIcon, engine::Color::white);
  refs.DescriptionTower = UIKit::Label(
      UIKit::Element("Text", towerBox, {0.0f, 0.0f}, {1.0f, 1.0f}, {75.0f, 0.0f}, {-150.0f, 0.0f}), "", UIKit::BodySize,
      UIKit::DarkText);
  RectTransform* bonusBox = UIKit::Stretched("Bonus", description);
  refs.DescriptionBonusContainer = bonusBox->gameObject();
  refs.Description = UIKit::Label(UIKit::Stretched("Text", bonusBox), "", UIKit::BodySize, UIKit::DarkText);
}

// The script sits on the full-screen root, with the dimmer and the body below it. The body is
// raised by 120, so its lower edge is 500 units below the centre and the colour list hanging under
// it ends at 720. The root is switched off last, once all references and listeners are in place.
void DetailPopup(BuilderUIManager& screen, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("UIBuildingPopup", canvas);
  auto* popup = root->gameObject()->AddComponent<UIBuildingPopup>();
  auto& refs = popup->references;
  engine::Image* dim = UIKit::Dimmer(root);
  refs.BackgroundFilter = dim->gameObject();
  RectTransform* body = UIKit::Centered("Container", root, {0.0f, 120.0f}, {960.0f, 1240.0f});
  UIKit::Panel(body, UIKit::PanelCream);
  refs.Container = body;
  // The level, the fragment gauge and the colour button stand beside the icon.
  Heading(refs, body, -170.0f);
  refs.LevelText = UIKit::DarkTitle(
      UIKit::Element("Level", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {200.0f, -330.0f}, {360.0f, 70.0f}), "", UIKit::ButtonSize);

  RectTransform* gauge = UIKit::Element("FragmentGauge", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {200.0f, -440.0f}, {360.0f, 70.0f});
  refs.GaujeContainer = gauge->gameObject();
  refs.LevelGaujeFiller = Gauge(gauge, kFragments);
  refs.LevelGaujeText = UIKit::DarkTitle(UIKit::Stretched("Fragments", gauge), "", UIKit::SmallSize);

  RectTransform* upgrade = UIKit::Element("Upgrade", body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 300.0f}, {520.0f, 160.0f});
  refs.UpgradeContainer = upgrade->gameObject();
  RectTransform* upgradable = UIKit::Stretched("Upgradable", upgrade);
  refs.ButtonUpgradableContainer = upgradable->gameObject();
  engine::Image* face = UIKit::Panel(upgradable, UIKit::RoleColor(UIKit::Role::Go));
  auto* upgradeButton = upgradable->gameObject()->AddComponent<engine::Button>();
  upgradeButton->SetTargetGraphic(face);
  refs.UpgradeButton = upgradeButton;
  refs.UpgradeButtonImage = face;
  refs.SpriteUpgradable = ShapeSprites::RoundedRect();
  refs.SpriteUnupgradable = ShapeSprites::RoundedRect();
  upgradeButton->onClick.AddPersistentListener(popup, &UIBuildingPopup::ON_CLICK_UPGRADE);
  // The button's parts stand side by side across its 520 units: the caption from 20 to 280, the
  // arrow from 285 to 315, the gem from 320 to 380 and the price from 385 to 495. Widening one
  // means moving its neighbours.
  refs.UpgradeText = UIKit::Label(
      UIKit::Element("Caption", upgradable, {0.0f, 0.5f}, {0.0f, 0.5f}, {150.0f, 0.0f}, {260.0f, 70.0f}), "UPGRADE",
      UIKit::BodySize, engine::Color::white);
  refs.ArrowImage = Disc(UIKit::Element("Arrow", upgradable, {0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, 0.0f}, {30.0f, 30.0f}),
                         engine::Color::white);
  refs.GemImage = Disc(UIKit::Element("Gem", upgradable, {1.0f, 0.5f}, {1.0f, 0.5f}, {-170.0f, 0.0f}, {60.0f, 60.0f}),
                       engine::Color::white);
  refs.UpgradePrice = UIKit::Label(
      UIKit::Element("Price", upgradable, {1.0f, 0.5f}, {1.0f, 0.5f}, {-80.0f, 0.0f}, {110.0f, 70.0f}), "0", UIKit::BodySize,
      engine::Color::white);
  RectTransform* max = UIKit::Stretched("Max", upgrade);
  refs.ButtonMaxContainer = max->gameObject();
  Plain(max, UIKit::RoleColor(UIKit::Role::Neutral));
  UIKit::WhiteLabel(UIKit::Stretched("Text", max), "MAX LEVEL", UIKit::ButtonSize);

  RectTransform* select = UIKit::Element("Select", body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {520.0f, 150.0f});
  refs.SelectButtonContainer = select->gameObject();
  UIKit::RoleButton(select, UIKit::Role::Go, "SELECT")->onClick.AddPersistentListener(popup, &UIBuildingPopup::ON_CLICK_SELECT);

  RectTransform* colour = UIKit::Element("Colour", body, {0.5f, 1.0f}, {0.5f, 1.0f}, {200.0f, -540.0f}, {360.0f, 110.0f});
  refs.ColorSelectionButton = colour->gameObject();
  UIKit::RoleButton(colour, UIKit::Role::Neutral, "COLOUR")->onClick.AddPersistentListener(popup, &UIBuildingPopup::OpenColorList);
  refs.ColorList = ColorList(body);

  RectTransform* close = UIKit::Element("Close", body, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {120.0f, 120.0f});
  UIKit::RoleButton(close, UIKit::Role::Close, "X")->onClick.AddPersistentListener(popup, &UIBuildingPopup::CALLBACK_BUTTON_Close);
  root->gameObject()->SetActive(false);
  screen.references.Popup = popup;
}

// Shares Heading with the detail popup but centres the icon, since nothing stands beside it. The
// extra title line spans 35 to 125 from the top, above the name that starts at 145.
void BuiltPopup(BuilderUIManager& screen, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("UIBuildingBuiltPopup", canvas);
  auto* popup = root->gameObject()->AddComponent<UIBuildingBuiltPopup>();
  auto& refs = popup->references;
  engine::Image* dim = UIKit::Dimmer(root);
  refs.BackgroundFilter = dim->gameObject();
  RectTransform* body = UIKit::Centered("Container", root, {0.0f, 60.0f}, {960.0f, 1120.0f});
  UIKit::Panel(body, UIKit::PanelCream);
  refs.Container = body;
  refs.PopupTitle = UIKit::DarkTitle(
      UIKit::Element("Title", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f}, {-80.0f, 90.0f}), "", UIKit::ButtonSize);
  Heading(refs, body, 0.0f);
  RectTransform* ok = UIKit::Element("Ok", body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {440.0f, 150.0f});
  UIKit::RoleButton(ok, UIKit::Role::Go, "GREAT!")->onClick.AddPersistentListener(popup, &UIBuildingBuiltPopup::Close);
  root->gameObject()->SetActive(false);
  screen.references.PopupBuilt = popup;
}

}  // namespace

// Meant to run once per canvas: a second call would add another set of objects and point the
// references at it. The two building popups are made after the bar and the menu, which makes them
// later siblings on the canvas. The settings popup comes from the home scene's builder and is
// stored for the manager, whose ShowSettings the top bar's button calls.
void BuilderScreens::Build(BuilderUIManager& screen, RectTransform* canvas) {
  TopBar(screen, canvas);
  Menu(screen, canvas);
  HomeButton(canvas);
  DetailPopup(screen, canvas);
  BuiltPopup(screen, canvas);
  screen.references.Settings = HomeScreens::SettingsPopup(canvas, false);
}

}  // namespace brelmoss
