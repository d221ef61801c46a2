/*
 * Builds the home screen's lootbox UI in code, as trees of game objects under a given canvas, and
 * hands the finished components to HomeManager through its references. LootboxBar picks a pair of
 * bar and slot types and goes through BuildBar, which lays out the row and has SlotView put a
 * switched-off slot template inside it. OldOpeningScreen builds the reward popup with its own tile
 * template. Object names matter in places, since parts of a chest are looked up again by path.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUILootbox.h"
#include "game/home/HomeUILootboxCollectOLD.h"
#include "game/home/HomeUILootboxItem.h"
#include "game/home/HomeUILootboxItemOLD.h"
#include "game/home/HomeUILootboxOLD.h"
#include "game/scenes/home/HomeScreens.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 SlotSize{230.0f, 330.0f};
constexpr engine::Color ChestWood = WebColor(0xA0612F);
constexpr engine::Color ChestTrim = WebColor(0x6B3E1E);
constexpr engine::Color Faded = WebColor(0x8D99AE);

void Row(RectTransform* rect, float spacing) {
  UIKit::Row(rect, spacing);
}

// A chest picture: the stand-in for a lootbox asset without an icon of its own.
engine::Image* ChestIcon(RectTransform* parent, float y, float height) {
  // Width follows height at 1.25 to 1, so a height of 120 gives a chest 150 wide.
  RectTransform* rect = UIKit::Centered("Icon", parent, {0.0f, y}, {height * 1.25f, height});
  auto* body = rect->gameObject()->AddComponent<engine::Image>();
  body->SetSprite(ShapeSprites::RoundedRect());
  body->SetType(engine::Image::Type::Sliced);
  body->SetColor(ChestWood);
  // Anchors from 0.62 to 1 keep the lid on the top 38 percent of the body at any chest size, while
  // the lock below has a fixed size of 34.
  auto* lid = UIKit::Element("Lid", rect, {0.0f, 0.62f}, {1.0f, 1.0f})->gameObject()->AddComponent<engine::Image>();
  lid->SetColor(ChestTrim);
  auto* lock = UIKit::Centered("Lock", rect, {0.0f, 12.0f}, {34.0f, 34.0f})->gameObject()->AddComponent<engine::Image>();
  lock->SetSprite(ShapeSprites::Disc());
  lock->SetColor(UIKit::Coins);
  // Callers get just the body image; recolouring it leaves the lid and lock as they are, and those
  // two can be reached through their object names.
  return body;
}

// One full-size layer of a slot for one state. Layers cover each other, so each starts switched
// off and shows once its container is activated through the view's references.
RectTransform* State(const char* name, RectTransform* slot) {
  RectTransform* rect = UIKit::Stretched(name, slot);
  rect->gameObject()->SetActive(false);
  return rect;
}

// Places a button at the bottom centre of its state layer, so the buttons of different states
// share the same spot. It returns the rect, from which callers fetch the engine::Button that they
// attach a listener to.
RectTransform* SlotButton(RectTransform* parent, const char* name, UIKit::Role role, const char* caption) {
  RectTransform* rect = UIKit::Element(name, parent, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 68.0f}, {200.0f, 110.0f});
  UIKit::RoleButton(rect, role, caption);
  return rect;
}

// A slot view template of `T`, switched off in the bar; the bar makes its copies.
template <class T>
T* SlotView(RectTransform* container) {
  RectTransform* root = UIKit::Centered("Slot", container, {}, SlotSize);
  UIKit::Panel(root, UIKit::PanelCream);
  auto* view = root->gameObject()->AddComponent<T>();
  LootboxSlotView::EditorReferences& refs = view->references;

  // An empty slot shows the faint outline of the chest it waits for.
  RectTransform* empty = State("Empty", root);
  ChestIcon(empty, 0.0f, 100.0f)->SetColor(WebColor(0xE2DCCD));
  // ChestIcon returned the body alone, so the lid and lock are found by path to get the faint tint
  // too. The paths must match the names given in ChestIcon; a part that isn't found is skipped and
  // keeps its normal colour.
  for (const char* part : {"Icon/Lid", "Icon/Lock"}) {
    if (engine::Transform* shape = empty->Find(part)) shape->gameObject()->GetComponent<engine::Image>()->SetColor(WebColor(0xD6CFBE));
  }
  refs.emptyContainer = empty->gameObject();

  RectTransform* waiting = State("Waiting", root);
  refs.lootboxIconWaitingImage = ChestIcon(waiting, 100.0f, 120.0f);
  refs.timerText = UIKit::DarkTitle(UIKit::Centered("Timer", waiting, {0.0f, 12.0f}, {220.0f, 50.0f}), "00:00:00", UIKit::BodySize);
  RectTransform* track = UIKit::Centered("Bar", waiting, {0.0f, -28.0f}, {190.0f, 16.0f});
  track->gameObject()->AddComponent<engine::Image>()->SetColor(WebColor(0xD9D4C7));
  auto* fill = UIKit::Stretched("Fill", track)->gameObject()->AddComponent<engine::Image>();
  fill->SetColor(UIKit::RoleColor(UIKit::Role::RewardedVideo));
  // A Filled image shows a horizontal share of itself according to its fill amount, so progress
  // can change without resizing the rect inside its track.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  refs.timerBarImages.emplace_back(fill);
  RectTransform* video = SlotButton(waiting, "Video", UIKit::Role::RewardedVideo, "FREE");
  // The cast gives the target the same class as the member pointer, whichever T the view was built
  // with.
  video->gameObject()->GetComponent<engine::Button>()->onClick.AddPersistentListener(
      static_cast<LootboxSlotView*>(view), &LootboxSlotView::CALLBACK_BUTTON_OnClaimWithRV);
  // The button's object is kept apart from the waiting container, so it can be hidden while the
  // icon and timer stay visible.
  refs.waitingUnlockButton = video->gameObject();
  refs.waitingContainer = waiting->gameObject();

  RectTransform* ready = State("CanOpen", root);
  refs.lootboxIconOpenImage = ChestIcon(ready, 75.0f, 140.0f);
  SlotButton(ready, "Open", UIKit::Role::Go, "OPEN")
      ->gameObject()
      ->GetComponent<engine::Button>()
      ->onClick.AddPersistentListener(static_cast<LootboxSlotView*>(view), &LootboxSlotView::CALLBACK_BUTTON_OnClaim);
  refs.canOpenContainer = ready->gameObject();

  RectTransform* locked = State("Locked", root);
  UIKit::Label(UIKit::Centered("Title", locked, {0.0f, 50.0f}, {220.0f, 50.0f}), "Locked", UIKit::SmallSize, Faded);
  refs.unlockWorldText = UIKit::DarkTitle(UIKit::Centered("World", locked, {0.0f, -20.0f}, {220.0f, 56.0f}), "World 1", UIKit::BodySize);
  refs.lockedContainer = locked->gameObject();

  root->gameObject()->SetActive(false);
  return view;
}

template <class Bar, class Slot>
Bar* BuildBar(RectTransform* canvas, float y) {
  RectTransform* root = UIKit::Element("Lootboxes", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, y}, {1000.0f, SlotSize.y});
  auto* bar = root->gameObject()->AddComponent<Bar>();
  RectTransform* container = UIKit::Stretched("Container", root);
  Row(container, 20.0f);
  bar->references.container = container;
  // The template sits in the same container as the row's slots; being inactive keeps it from
  // showing there as a slot of its own.
  bar->references.lootboxItemPrefab = SlotView<Slot>(container);
  return bar;
}

}  // namespace

namespace HomeScreens {

// Sets just the reference of the chosen variant and leaves the other untouched, so code that uses
// either one has to know which variant was built.
void LootboxBar(HomeManager& home, RectTransform* canvas, bool oldVersion) {
  // Between the menu columns and the Play button, which sits lower in the old variant.
  if (oldVersion)
    home.references.lootboxOld = BuildBar<HomeUILootboxOLD, HomeUILootboxItemOLD>(canvas, 610.0f);
  else
    home.references.lootbox = BuildBar<HomeUILootbox, HomeUILootboxItem>(canvas, 690.0f);
}

void OldOpeningScreen(HomeManager& home, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("LootboxCollectOLD", canvas);
  auto* screen = root->gameObject()->AddComponent<HomeUILootboxCollectOLD>();
  screen->references.canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
  UIKit::Dimmer(root);
  RectTransform* box = UIKit::Centered("Box", root, {0.0f, 0.0f}, {960.0f, 900.0f});
  UIKit::Panel(box, UIKit::PanelCream);
  // The anchors span the box's width, so the -80 is relative to it: 960 - 80 leaves a title 880
  // wide.
  UIKit::DarkTitle(UIKit::Element("Title", box, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -90.0f}, {-80.0f, 90.0f}), "CHEST OPENED");

  // Two rows of three tiles.
  const float columns[] = {-290.0f, 0.0f, 290.0f};
  const float rows[] = {150.0f, -150.0f};
  // Stores six zero-size points row by row from the top left: index 0 is at (-290, 120) and index
  // 3 at (-290, -180). Tiles of 250 by 260 on these steps of 290 and 300 leave gaps of 40 both
  // ways.
  for (float y : rows) {
    for (float x : columns)
      screen->references.slotTransforms.emplace_back(UIKit::Centered("Position", box, {x, y - 30.0f}, {0.0f, 0.0f}));
  }

  RectTransform* tile = UIKit::Centered("Item", box, {}, {250.0f, 260.0f});
  auto* item = tile->gameObject()->AddComponent<HomeUILootboxCollectItemOLD>();
  // The Currency and Fragment faces fill the same tile area and both start active inside the
  // template. The item keeps the root of each, so the face that doesn't fit the reward can be
  // switched off.
  RectTransform* currency = UIKit::Stretched("Currency", tile);
  UIKit::Panel(currency, UIKit::PanelWhite);
  auto* star = UIKit::Centered("Star", currency, {0.0f, 35.0f}, {120.0f, 120.0f})->gameObject()->AddComponent<engine::Image>();
  star->SetSprite(ShapeSprites::Disc());
  star->SetColor(UIKit::Stars);
  item->references.currencyQuantityText =
      UIKit::DarkTitle(UIKit::Element("Quantity", currency, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 45.0f}, {0.0f, 64.0f}), "0",
                       UIKit::ButtonSize);
  item->references.currencyRewardObject = currency->gameObject();
  RectTransform* fragment = UIKit::Stretched("Fragment", tile);
  UIKit::Panel(fragment, UIKit::PanelWhite);
  auto* icon = UIKit::Centered("Icon", fragment, {0.0f, 20.0f}, {140.0f, 140.0f})->gameObject()->AddComponent<engine::Image>();
  icon->SetSprite(ShapeSprites::RoundedRect());
  icon->SetType(engine::Image::Type::Sliced);
  icon->SetColor(Faded);
  item->references.fragmentIconImage = icon;
  RectTransform* mark = UIKit::Element("New", fragment, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -10.0f}, {130.0f, 60.0f});
  UIKit::Panel(mark, UIKit::RoleColor(UIKit::Role::Close));
  UIKit::WhiteLabel(UIKit::Stretched("Text", mark), "NEW", UIKit::SmallSize);
  // The badge has its own reference because it is toggled apart from the fragment face it belongs
  // to.
  item->references.fragmentNewObject = mark->gameObject();
  item->references.fragmentRewardObject = fragment->gameObject();
  tile->gameObject()->SetActive(false);
  screen->references.collectItemPrefab = item;

  RectTransform* close = UIKit::Element("Close", box, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 150.0f});
  UIKit::RoleButton(close, UIKit::Role::Go, "OK")
      ->onClick.AddPersistentListener(screen, &HomeUILootboxCollectOLD::CALLBACK_BUTTON_Close);
  // The popup starts hidden as a whole; activating the root brings up the dimmer and box together.
  root->gameObject()->SetActive(false);
  home.references.lootboxCollectOld = screen;
}

}  // namespace HomeScreens
}  // namespace brelmoss
