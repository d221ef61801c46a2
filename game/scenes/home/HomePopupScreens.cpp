/*
 * Builds the home scene's popups and covering layers: offline reward, nickname, settings, loadout,
 * the waiting text, the button locker and the two scene transitions. Each popup is a full-canvas
 * root carrying its behaviour component, with a backdrop and a centred box whose buttons call back
 * into that component. The pieces the component needs go into its references, and the root is then
 * switched off, so everything here starts hidden until other code shows it. Popups and Overlays
 * group several of these builders, while Loadout is called on its own. HomeManager holds the
 * resulting components, and LoadingManager gets the waiting text.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/app/UITransition.h"
#include "game/home/Chip.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIOfflineReward.h"
#include "game/home/HomeUISettings.h"
#include "game/home/LoadingManager.h"
#include "game/home/UIPopupNickname.h"
#include "game/home/UIPopupPowerSelection.h"
#include "game/home/UIPowerSelectionList.h"
#include "game/home/UIPowerSelectionSlot.h"
#include "game/scenes/home/HomeScreens.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Turns `rect` into a white input box, with the component on the rect itself and the text inset by
// 20 on the left and right. No listener is added, so the caller must bind onEndEdit, as Nickname
// and SettingsPopup do with their own handlers.
engine::InputField* NicknameField(RectTransform* rect) {
  UIKit::Panel(rect, UIKit::PanelWhite);
  RectTransform* textRect = UIKit::Element("Text", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-40.0f, 0.0f});
  engine::Text* text = UIKit::DarkTitle(textRect, "", UIKit::ButtonSize);
  auto* field = rect->gameObject()->AddComponent<engine::InputField>();
  field->SetTextComponent(text);
  field->SetCharacterLimit(16);
  return field;
}

// One slot of the loadout: its name over a tinted tile, and the button that opens its list.
struct LoadoutSlot {
  // Plain pointers into objects that already belong to the scene. The struct just carries them
  // from Slot to Loadout, which copies the ones it needs into the popup's references.
  RectTransform* rect;
  engine::Image* icon;
  engine::Text* label;
};

// Builds one slot at fraction `x` of the parent's width. `caption` serves both as the object's
// name and as the visible heading, and `open` is the popup method that shows the choices for this
// slot.
LoadoutSlot Slot(RectTransform* parent, const char* caption, float x, UIPopupPowerSelection& popup,
                 void (UIPopupPowerSelection::*open)()) {
  RectTransform* rect = UIKit::Element(caption, parent, {x, 0.5f}, {x, 0.5f}, {0.0f, 0.0f}, {260.0f, 300.0f});
  UIKit::Panel(rect, UIKit::PanelWhite);
  UIKit::Label(UIKit::Element("Caption", rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -35.0f}, {0.0f, 50.0f}), caption,
               UIKit::SmallSize, UIKit::DarkText);
  RectTransform* tile = UIKit::Element("Icon", rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f}, {220.0f, 190.0f});
  engine::Image* icon = UIKit::Panel(tile, UIKit::RoleColor(UIKit::Role::Neutral));
  engine::Text* label = UIKit::WhiteLabel(UIKit::Stretched("Name", tile), "", UIKit::SmallSize);
  // The button sits on the slot's own rect instead of on a RoleButton child, so the full 260 by
  // 300 tile reacts to a press, caption included.
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->onClick.AddPersistentListener(&popup, open);
  return {rect, icon, label};
}

// Builds the list of choices that the three loadout slots share, together with the template for
// its entries. The two anchors are created by the caller and stored as they come; nothing is
// placed at them here.
UIPowerSelectionList* ChoiceList(RectTransform* body, RectTransform* towerAnchor, RectTransform* powerAnchor) {
  RectTransform* root = UIKit::Element("PowerList", body, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0.0f, 0.0f});
  auto* list = root->gameObject()->AddComponent<UIPowerSelectionList>();
  RectTransform* container = UIKit::Centered("Container", root, {0.0f, -260.0f}, {880.0f, 260.0f});
  UIKit::Panel(container, UIKit::PanelWhite);
  RectTransform* arrow = UIKit::Element("Arrow", container, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 20.0f}, {60.0f, 60.0f});
  auto* arrowImage = arrow->gameObject()->AddComponent<engine::Image>();
  arrowImage->SetSprite(ShapeSprites::Disc());
  // The row is inset by 20 on every side of the container, which leaves 260 - 40 = 220 in height
  // for entries that are 200 high.
  RectTransform* slots = UIKit::Element("Slots", container, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-40.0f, -40.0f});
  UIKit::Row(slots, 20.0f);

  // The entry template, switched off beside the entries.
  RectTransform* entry = UIKit::Centered("Slot", container, {}, {200.0f, 200.0f});
  auto* slot = entry->gameObject()->AddComponent<UIPowerSelectionSlot>();
  // The frame is created in the same cream as UnselectedColor, so an entry looks unselected before
  // its first update. Change both together.
  slot->references.SelectedColor = UIKit::RoleColor(UIKit::Role::Go);
  slot->references.UnselectedColor = UIKit::PanelCream;
  slot->references.Frame = UIKit::Panel(entry, UIKit::PanelCream);
  // At 170 inside an entry of 200 the icon leaves 15 units of the frame visible all round, and
  // that border is where the selection colour shows.
  RectTransform* iconRect = UIKit::Centered("Icon", entry, {0.0f, 0.0f}, {170.0f, 170.0f});
  slot->references.Icon = UIKit::Panel(iconRect, UIKit::RoleColor(UIKit::Role::Neutral));
  slot->references.Label = UIKit::WhiteLabel(UIKit::Stretched("Name", iconRect), "", UIKit::SmallSize);
  RectTransform* tick = UIKit::Element("Tick", entry, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {44.0f, 44.0f});
  auto* tickImage = tick->gameObject()->AddComponent<engine::Image>();
  tickImage->SetSprite(ShapeSprites::Disc());
  tickImage->SetColor(UIKit::RoleColor(UIKit::Role::Go));
  slot->references.Tick = tick->gameObject();
  // Unlocked draws nothing and serves as a plain switchable object, while Locked below lays a dark
  // veil at 55 percent opacity over the entry. Both are left on, so the slot's setup has to choose
  // between them.
  slot->references.Unlocked = UIKit::Stretched("Unlocked", entry)->gameObject();
  RectTransform* locked = UIKit::Stretched("Locked", entry);
  locked->gameObject()->AddComponent<engine::Image>()->SetColor(WebColor(0x2B2D42, 0.55f));
  slot->references.Locked = locked->gameObject();
  // Created after the locked veil so that the marker lies above it and keeps its full colour on a
  // locked entry.
  RectTransform* chipRect = UIKit::Element("Chip", entry, {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -20.0f}, {40.0f, 40.0f});
  auto* chip = chipRect->gameObject()->AddComponent<Chip>();
  RectTransform* marker = UIKit::Stretched("Marker", chipRect);
  auto* markerImage = marker->gameObject()->AddComponent<engine::Image>();
  markerImage->SetSprite(ShapeSprites::Disc());
  markerImage->SetColor(UIKit::RoleColor(UIKit::Role::Close));
  // The chip's container is the child marker and not the chip's own object, so hiding the marker
  // leaves the Chip component on an active object.
  chip->references.Container = marker->gameObject();
  slot->references.ChipNewNotification = chip;
  auto* button = entry->gameObject()->AddComponent<engine::Button>();
  // The frame has to be assigned before this point, because the button takes it as the graphic
  // that shows its press states.
  button->SetTargetGraphic(slot->references.Frame.get());
  button->onClick.AddPersistentListener(slot, &UIPowerSelectionSlot::ON_CLICK);
  slot->references.button = button;
  // The template is a child of the container and not of the row, so it does not count among the
  // entries laid out there.
  entry->gameObject()->SetActive(false);

  list->references.Arrow = arrow;
  list->references.SlotPrefab = slot;
  list->references.SlotsContainer = slots;
  // The container is left switched on. Until the list hides it, it shows as soon as the
  // surrounding popup does.
  list->references.Container = container->gameObject();
  list->references.TowerSelectionContainer = towerAnchor;
  list->references.PowerSelectionContainer = powerAnchor;
  return list;
}

// Builds the popup for stars earned while away. The amount starts as "0", and its text goes to the
// component, which is responsible for writing the real number.
void OfflineReward(HomeManager& home, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("HomeUIOfflineReward", canvas);
  auto* popup = root->gameObject()->AddComponent<HomeUIOfflineReward>();
  engine::Image* shade = root->gameObject()->AddComponent<engine::Image>();
  // Fully transparent to begin with, and handed over as an image instead of an object, so the
  // component can change its colour. The other popups use UIKit::Dimmer here.
  shade->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  RectTransform* box = UIKit::Centered("Container", root, {0.0f, 0.0f}, {860.0f, 640.0f});
  UIKit::Panel(box, UIKit::PanelCream);
  UIKit::DarkTitle(UIKit::Element("Title", box, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -90.0f}, {-60.0f, 100.0f}),
                   "Welcome back!");
  UIKit::Label(UIKit::Element("Body", box, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -190.0f}, {-60.0f, 60.0f}),
               "Stars earned while you were away", UIKit::SmallSize, UIKit::DarkText);
  RectTransform* amount = UIKit::Centered("Amount", box, {0.0f, 10.0f}, {400.0f, 110.0f});
  engine::Text* stars = UIKit::DarkTitle(amount, "0", UIKit::TitleSize);
  stars->SetColor(WebColor(0xC98A00));
  RectTransform* ok = UIKit::Element("OK", box, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 150.0f});
  UIKit::RoleButton(ok, UIKit::Role::Go, "OK")->onClick.AddPersistentListener(popup, &HomeUIOfflineReward::CALLBACK_BUTTON_OK);
  // The braces fill the references in the order of their declaration and replace the whole set.
  // Reordering or adding members there means revisiting this line, and nothing assigned to the
  // references earlier would survive it.
  popup->references = {shade, box, stars};
  root->gameObject()->SetActive(false);
  home.references.offlineReward = popup;
}


// Builds the nickname popup. Popups calls it for the new variant alone, so in the old one
// HomeManager's NicknamePopup is not set by this path.
void Nickname(HomeManager& home, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("UIPopupNickname", canvas);
  auto* popup = root->gameObject()->AddComponent<UIPopupNickname>();
  engine::Image* dim = UIKit::Dimmer(root);
  RectTransform* box = UIKit::Centered("Container", root, {0.0f, 0.0f}, {900.0f, 700.0f});
  UIKit::Panel(box, UIKit::PanelCream);
  UIKit::DarkTitle(UIKit::Element("Title", box, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -90.0f}, {-60.0f, 100.0f}),
                   "Your name");
  UIKit::Label(UIKit::Element("Body", box, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -190.0f}, {-60.0f, 60.0f}),
               "Opponents will see it", UIKit::BodySize, UIKit::DarkText);
  RectTransform* field = UIKit::Centered("Nickname", box, {0.0f, 0.0f}, {640.0f, 130.0f});
  engine::InputField* nickname = NicknameField(field);
  // Bound to the end of editing and not to the OK button, so the name reaches the popup through
  // the field while OK has just the closing to do.
  nickname->onEndEdit.AddPersistentListener(popup, &UIPopupNickname::ON_CHANGE_NICKNAME);
  RectTransform* close = UIKit::Element("Close", box, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 150.0f});
  UIKit::RoleButton(close, UIKit::Role::Go, "OK")->onClick.AddPersistentListener(popup, &UIPopupNickname::CALLBACK_BUTTON_Close);
  popup->references = {box, nickname, dim->gameObject()};
  root->gameObject()->SetActive(false);
  home.references.NicknamePopup = popup;
}

// Builds one full-canvas cover that travels from `from` to `to`. The positions are offsets from
// the covering position, so zero means that the canvas is completely covered.
UITransition* Transition(RectTransform* canvas, const char* name, Vector2 from, Vector2 to) {
  RectTransform* root = UIKit::Stretched(name, canvas);
  auto* transition = root->gameObject()->AddComponent<UITransition>();
  RectTransform* panel = UIKit::Stretched("Container", root);
  panel->gameObject()->AddComponent<engine::Image>()->SetColor(WebColor(0x211C33));
  transition->references.container = panel;
  transition->startPosition = engine::Vector3(from.x, from.y, 0.0f);
  transition->endPosition = engine::Vector3(to.x, to.y, 0.0f);
  // The panel is put at its start position while still hidden, so switching the root on cannot
  // show it for a moment in the covering position when it should begin off screen.
  panel->SetAnchoredPosition(from);
  root->gameObject()->SetActive(false);
  return transition;
}

}  // namespace

namespace HomeScreens {

// Builds the settings popup and returns it instead of storing it, so the caller decides who holds
// it; Popups gives it to HomeManager. The rows sit at fixed heights below the top edge and do not
// close up when one is left out.
HomeUISettings* SettingsPopup(RectTransform* canvas, bool oldVersion) {
  RectTransform* root = UIKit::Stretched("HomeUISettings", canvas);
  auto* settings = root->gameObject()->AddComponent<HomeUISettings>();
  engine::Image* dim = UIKit::Dimmer(root);
  RectTransform* box = UIKit::Centered("Container", root, {0.0f, 0.0f}, {900.0f, 1200.0f});
  UIKit::Panel(box, UIKit::PanelCream);
  UIKit::DarkTitle(UIKit::Element("Title", box, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -90.0f}, {-60.0f, 100.0f}), "Settings");

  RectTransform* vibration = UIKit::Element("Vibration", box, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -250.0f}, {560.0f, 150.0f});
  engine::Button* toggle = UIKit::RoleButton(vibration, UIKit::Role::Buy, "");
  toggle->onClick.AddPersistentListener(settings, &HomeUISettings::CALLBACK_BUTTON_OnToggleVibrations);
  // The button is made with an empty caption, and its label is fetched so that the component can
  // write the state into it. This depends on RoleButton creating a child named "Text" that carries
  // a Text component.
  settings->references.vibrationText = vibration->Find("Text")->gameObject()->GetComponent<engine::Text>();
  settings->references.VibrationButton = vibration;

  RectTransform* privacy = UIKit::Element("Privacy", box, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -430.0f}, {560.0f, 150.0f});
  UIKit::RoleButton(privacy, UIKit::Role::Neutral, "Privacy")
      ->onClick.AddPersistentListener(settings, &HomeUISettings::CALLBACK_BUTTON_OnOpenGDPR);

  // Without this row the old variant keeps an empty strip between Privacy, which ends at -505, and
  // the A/B test row, which starts at -715. Its Nickname reference is not set here either, so the
  // component must allow for that.
  if (!oldVersion) {
    RectTransform* field = UIKit::Element("Nickname", box, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -610.0f}, {560.0f, 130.0f});
    engine::InputField* nickname = NicknameField(field);
    nickname->onEndEdit.AddPersistentListener(settings, &HomeUISettings::ON_CHANGE_NICKNAME);
    settings->references.Nickname = nickname;
  }
  RectTransform* abTest = UIKit::Element("ABTest", box, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -770.0f}, {560.0f, 110.0f});
  UIKit::Panel(abTest, UIKit::PanelWhite);
  engine::Text* caption = UIKit::Label(UIKit::Stretched("Label", abTest), "", UIKit::BodySize, UIKit::DarkText);
  auto* selector = abTest->gameObject()->AddComponent<engine::Dropdown>();
  selector->SetCaptionText(caption);
  // Each option's number equals its index in the list, from 0 to 3. Inserting an option anywhere
  // but at the end would break that match.
  selector->AddOptions({"A/B test 0", "A/B test 1", "A/B test 2", "A/B test 3"});
  // Attached after the options are in place, so filling the list cannot call ABTestChange.
  selector->onValueChanged.AddPersistentListener(settings, &HomeUISettings::ABTestChange);

  RectTransform* userId = UIKit::Element("UserId", box, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 290.0f}, {-80.0f, 110.0f});
  settings->references.userIdText = UIKit::Label(userId, "User ID", UIKit::SmallSize, UIKit::DarkText);
  RectTransform* close = UIKit::Element("Close", box, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {420.0f, 150.0f});
  UIKit::RoleButton(close, UIKit::Role::Close, "CLOSE")->onClick.AddPersistentListener(settings, &HomeUISettings::CALLBACK_BUTTON_Close);

  settings->references.container = box;
  settings->references.Background = dim->gameObject();
  settings->references.ABTestSelector = selector;
  // Switched off last, once the references are complete, so the first activation finds the
  // component fully wired.
  root->gameObject()->SetActive(false);
  return settings;
}

// Builds the popup in which a tower and two bonuses are picked before a level. The three slots and
// the shared list all report to one UIPopupPowerSelection, which also owns the start button and
// the confirmation box.
void Loadout(HomeManager& home, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("UIPopupPowerSelection", canvas);
  auto* popup = root->gameObject()->AddComponent<UIPopupPowerSelection>();
  engine::Image* dim = UIKit::Dimmer(root);
  RectTransform* body = UIKit::Centered("Container", root, {0.0f, 60.0f}, {960.0f, 1300.0f});
  UIKit::Panel(body, UIKit::PanelCream);
  popup->references.WorldText =
      UIKit::DarkTitle(UIKit::Element("World", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -90.0f}, {-60.0f, 100.0f}), "World 1");
  popup->references.LevelText = UIKit::Label(
      UIKit::Element("Level", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -180.0f}, {-60.0f, 60.0f}), "Level 1/5",
      UIKit::BodySize, UIKit::DarkText);

  RectTransform* scrollRect = UIKit::Element("Scroll", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -420.0f}, {-40.0f, 340.0f});
  // The content is exactly as large as the scroll area, 960 - 40 = 920 wide. Slots 0.32 apart are
  // about 294 units from centre to centre, so tiles of 260 leave about 34 between them and all
  // three fit without scrolling.
  RectTransform* content = UIKit::Stretched("Content", scrollRect);
  auto* scroll = scrollRect->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  const LoadoutSlot tower = Slot(content, "Tower", 0.18f, *popup, &UIPopupPowerSelection::ShowTowerSelection);
  const LoadoutSlot bonus1 = Slot(content, "Bonus 1", 0.5f, *popup, &UIPopupPowerSelection::ShowBonus1Selection);
  const LoadoutSlot bonus2 = Slot(content, "Bonus 2", 0.82f, *popup, &UIPopupPowerSelection::ShowBonus2Selection);
  popup->references.TowerSelectorButton = tower.rect;
  // The tower slot passes on its icon image as well as its label. The bonus slots pass on the rect
  // and the label, and their icon pointers are dropped.
  popup->references.TowerIcon = tower.icon;
  popup->references.TowerLabel = tower.label;
  popup->references.Bonus1SelectorButton = bonus1.rect;
  popup->references.Bonus1Label = bonus1.label;
  popup->references.Bonus2SelectorButton = bonus2.rect;
  popup->references.Bonus2Label = bonus2.label;
  popup->references.Scroll = scroll;

  // Two rects without size that mark positions for the list. They share the same spot at the
  // moment, but they are kept apart so that tower and bonus choices can be given different places.
  RectTransform* towerAnchor = UIKit::Centered("TowerSelection", body, {0.0f, 20.0f}, {0.0f, 0.0f});
  RectTransform* powerAnchor = UIKit::Centered("PowerSelection", body, {0.0f, 20.0f}, {0.0f, 0.0f});
  popup->references.PowerList = ChoiceList(body, towerAnchor, powerAnchor);

  RectTransform* start = UIKit::Element("Start", body, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 160.0f});
  UIKit::RoleButton(start, UIKit::Role::Go, "START")->onClick.AddPersistentListener(popup, &UIPopupPowerSelection::CALLBACK_BUTTON_StartGame);

  // The confirmation hangs from the root and not from the body, so its dimmer covers the entire
  // popup and it does not move when the body is animated.
  RectTransform* confirm = UIKit::Stretched("Confirm", root);
  UIKit::Dimmer(confirm);
  RectTransform* box = UIKit::Centered("Box", confirm, {0.0f, 0.0f}, {900.0f, 560.0f});
  UIKit::Panel(box, UIKit::PanelCream);
  UIKit::Label(UIKit::Element("Message", box, {0.0f, 0.4f}, {1.0f, 1.0f}, {}, {-80.0f, -60.0f}), "Start the level now?",
               UIKit::BodySize, UIKit::DarkText);
  RectTransform* later = UIKit::Element("Later", box, {0.25f, 0.0f}, {0.25f, 0.0f}, {0.0f, 120.0f}, {380.0f, 150.0f});
  UIKit::RoleButton(later, UIKit::Role::Close, "LATER")
      ->onClick.AddPersistentListener(popup, &UIPopupPowerSelection::CALLBACK_BUTTON_OnComebackLater);
  RectTransform* play = UIKit::Element("Play", box, {0.75f, 0.0f}, {0.75f, 0.0f}, {0.0f, 120.0f}, {380.0f, 150.0f});
  UIKit::RoleButton(play, UIKit::Role::Go, "PLAY")->onClick.AddPersistentListener(popup, &UIPopupPowerSelection::CALLBACK_BUTTON_OnConfirm);
  popup->references.ConfirmContainer = confirm->gameObject();
  popup->references.ConfirmPopup = box;
  popup->references.Background = dim->gameObject();
  popup->references.Container = body;
  // Switched off on its own as well as with the root; otherwise the confirmation would appear
  // together with the popup the first time the root is switched on.
  confirm->gameObject()->SetActive(false);
  root->gameObject()->SetActive(false);
  home.references.PowerSelectionPopup = popup;
}

// Creates the popups that go with the main menu. Settings exists in both variants but differs by
// the nickname row, so the flag is passed on to it. The loadout is not part of this set.
void Popups(HomeManager& home, RectTransform* canvas, bool oldVersion) {
  OfflineReward(home, canvas);
  home.references.settings = SettingsPopup(canvas, oldVersion);
  if (!oldVersion) Nickname(home, canvas);
}

// Builds the layers meant to lie above the rest of the home canvas. Objects added to the same
// canvas afterwards would be drawn over them, so the order of the calls matters here.
void Overlays(HomeManager& home, LoadingManager& waitingRoom, RectTransform* canvas) {
  RectTransform* loading = UIKit::Element("Loading", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 300.0f}, {900.0f, 120.0f});
  UIKit::WhiteLabel(UIKit::Element("Text", loading, {0.0f, 0.0f}, {0.75f, 1.0f}), "Waiting for players", UIKit::ButtonSize);
  engine::Text* dots = UIKit::WhiteLabel(UIKit::Element("Dots", loading, {0.75f, 0.0f}, {1.0f, 1.0f}), "", UIKit::ButtonSize);
  // Left alignment keeps the first dot in place while the text grows; centred text would shift
  // sideways with every dot added.
  dots->SetAlignment(engine::TextAnchor::MiddleLeft);
  loading->gameObject()->SetActive(false);
  waitingRoom.references.LoadingContainer = loading->gameObject();
  waitingRoom.references.Dots = dots;

  // A full-canvas image with zero alpha, so it changes nothing in the picture while it is on.
  // HomeManager holds the object and switches it.
  RectTransform* locker = UIKit::Stretched("HomeButtonLocker", canvas);
  locker->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  locker->gameObject()->SetActive(false);
  home.references.HomeButtonLocker = locker->gameObject();

  // In: the panel that covered the scene load slides away to the left. Out: it slides in from the
  // right before the match loads.
  const float width = UIKit::ReferenceResolution.x;
  // Both covers travel one reference width. The panel is stretched to the canvas, so this takes it
  // just out of view when the canvas is that wide. TransitionIn starts at zero offset, covering
  // everything, and TransitionOut ends there.
  home.references.transitionIn = Transition(canvas, "TransitionIn", {0.0f, 0.0f}, {-width, 0.0f});
  home.references.transitionOut = Transition(canvas, "TransitionOut", {width, 0.0f}, {0.0f, 0.0f});
}

}  // namespace HomeScreens
}  // namespace brelmoss
