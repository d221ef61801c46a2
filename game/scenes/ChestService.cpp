/*
 * Builds the chest overlay in code: the opening screen, the chest that flies and the gem picture,
 * all under one canvas owned by ChestManager. The helpers create objects from the inside out and
 * store pointers to them in the references of the component that drives them. Nothing is animated
 * or granted here. Parts that wait for their moment are created inactive, and the canvas is
 * switched off while the manager is attached and wired.
 */
#include "game/scenes/ChestService.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/rewards/Chest.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/ChestPose.h"
#include "game/rewards/HomeUILootboxCollect.h"
#include "game/rewards/HomeUILootboxCollectItem.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using ChestType = LootboxParameters::ChestType;

// Drawn over the home, shop and match canvases.
constexpr int SortingOrder = 60;
// The chest is drawn in small units and scaled by its owner: the opening screen shows it 100 times,
// the flying chests 50 times.
constexpr float ShownChestScale = 100.0f;
// The lid is 1.0 high, so at this centre it spans 0.45 to 1.45 and overlaps the body, whose top is
// at -0.45 + 1.05 = 0.6. ChestPose gets the same value as its shut height, so the two must change
// together.
constexpr float LidHeight = 0.95f;

std::shared_ptr<const engine::AnimatorController> ChestAnimations() {
  using engine::AnimatorTransition;
  // Built on the first call and shared by the chests made here; it is const, so no animator can
  // alter it for the others. Bump leads back to Idle at its end, while Open has no transition out.
  static const auto controller = std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
      {{"Idle", 1.0f, true, {}},
       {"Open", 0.5f, false, {}},
       {"Bump", 0.3f, false, {AnimatorTransition::AtEnd("Idle")}}},
      {},
      "Idle"});
  return controller;
}

// Adds one flat coloured rectangle, the only building piece of the chest. Position and size are in
// the chest's small units, before its owner scales it.
engine::Image* Block(const std::string& name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size,
                     const Color& color) {
  auto* image = UIKit::Centered(name, parent, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

// A chest of 4 × 3 units: body, lid and a band with its lock, one look per chest kind.
Chest* ChestView(engine::Transform* parent) {
  RectTransform* root = UIKit::Centered("Chest", parent, {}, {4.0f, 3.0f});
  // Chest and ChestPose share the one animator on this object: both receive the same pointer
  // below.
  auto* chest = root->gameObject()->AddComponent<Chest>();
  auto* animator = root->gameObject()->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(ChestAnimations());
  chest->references.Animator = animator;
  auto* pose = root->gameObject()->AddComponent<ChestPose>();
  pose->Animator = animator;
  pose->ShutHeight = LidHeight;
  struct Look {
    ChestType type;
    const char* name;
    Color wood;
    Color trim;
  };
  // Wood colours the body; trim colours the lid and the band, so they stand out from it. The lock
  // is the same in all three looks.
  const Look looks[] = {{ChestType::WOOD, "Wood", WebColor(0xA0612F), WebColor(0x6B3E1E)},
                        {ChestType::SILVER, "Silver", WebColor(0x8D99AE), WebColor(0xD9DEE5)},
                        {ChestType::GOLD, "Gold", WebColor(0xB5651D), WebColor(0xF7C948)}};
  // The three looks are built on the same spot and all left active here. TypeReferences records
  // which object belongs to which kind.
  for (const Look& look : looks) {
    RectTransform* object = UIKit::Stretched(look.name, root);
    Block("Body", object, {0.0f, -0.45f}, {4.0f, 2.1f}, look.wood);
    // The pose collects the lids of all three looks, not just the one of the chest's current kind.
    pose->Lids.emplace_back(Block("Lid", object, {0.0f, LidHeight}, {4.2f, 1.0f}, look.trim)->transform());
    Block("Band", object, {0.0f, -0.45f}, {0.5f, 2.1f}, look.trim);
    Block("Lock", object, {0.0f, 0.3f}, {0.7f, 0.7f}, UIKit::DarkText);
    chest->TypeReferences.push_back({look.type, object->gameObject()});
  }
  return chest;
}

// Builds a label and switches off the whole object of `rect`, so that object should hold nothing
// else that must be seen. The returned pointer can still be used to set the text while it is
// hidden.
engine::Text* HiddenTitle(RectTransform* rect, const std::string& text, int size) {
  engine::Text* label = UIKit::DarkTitle(rect, text, size);
  rect->gameObject()->SetActive(false);
  return label;
}

// The tile template: a gem count, or a picture with its quantity and the new mark.
HomeUILootboxCollectItem* Tile(engine::Transform* parent) {
  RectTransform* root = UIKit::Centered("Item", parent, {}, {260.0f, 300.0f});
  auto* tile = root->gameObject()->AddComponent<HomeUILootboxCollectItem>();

  // The tile has two faces stretched over the same area, Currency and Fragment. The references
  // keep each face's object apart, so one can be shown without the other.
  RectTransform* currency = UIKit::Stretched("Currency", root);
  UIKit::Panel(currency, UIKit::PanelWhite);
  auto* gem = UIKit::Centered("Gem", currency, {0.0f, 40.0f}, {140.0f, 140.0f})->gameObject()->AddComponent<engine::Image>();
  gem->SetSprite(ShapeSprites::Disc());
  gem->SetColor(UIKit::Gems);
  tile->references.currencyRewardObject = currency->gameObject();
  tile->references.currencyQuantityText =
      UIKit::DarkTitle(UIKit::Element("Quantity", currency, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 55.0f}, {0.0f, 70.0f}), "0",
                       UIKit::ButtonSize);

  RectTransform* fragment = UIKit::Stretched("Fragment", root);
  UIKit::Panel(fragment, UIKit::PanelWhite);
  auto* icon = UIKit::Centered("Icon", fragment, {0.0f, 40.0f}, {150.0f, 150.0f})->gameObject()->AddComponent<engine::Image>();
  icon->SetSprite(ShapeSprites::RoundedRect());
  icon->SetType(engine::Image::Type::Sliced);
  icon->SetColor(UIKit::RoleColor(UIKit::Role::Neutral));
  tile->references.fragmentIconImage = icon;
  RectTransform* mark = UIKit::Element("New", fragment, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -10.0f}, {130.0f, 60.0f});
  UIKit::Panel(mark, UIKit::RoleColor(UIKit::Role::Close));
  UIKit::WhiteLabel(UIKit::Stretched("Text", mark), "NEW", UIKit::SmallSize);
  // The mark starts hidden, so the tile shows it only when something switches it on through
  // fragmentNewObject.
  mark->gameObject()->SetActive(false);
  tile->references.fragmentNewObject = mark->gameObject();
  tile->references.NbEarned = HiddenTitle(
      UIKit::Element("Earned", fragment, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 55.0f}, {0.0f, 70.0f}), "x0", UIKit::ButtonSize);
  tile->references.FragmentCounter = HiddenTitle(
      UIKit::Element("Counter", fragment, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -30.0f}, {0.0f, 40.0f}), "", UIKit::SmallSize);
  tile->references.fragmentRewardObject = fragment->gameObject();
  // Both faces and the root start inactive, which keeps the template itself off the screen. A
  // visible tile needs its root and one of the faces active.
  currency->gameObject()->SetActive(false);
  fragment->gameObject()->SetActive(false);
  root->gameObject()->SetActive(false);
  return tile;
}

HomeUILootboxCollect* OpeningScreen(RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("LootboxCollect", canvas);
  auto* screen = root->gameObject()->AddComponent<HomeUILootboxCollect>();
  // The canvas group sits on the screen's root, above the parts built below.
  screen->references.canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
  UIKit::Dimmer(root);

  RectTransform* shown = UIKit::Centered("Shown", root, {0.0f, 380.0f}, {260.0f, 300.0f});
  // Only one slot is supplied. It has the size of a tile and the same centre as the summary row,
  // so a single item and the summary appear in the same place.
  screen->references.slotTransforms.emplace_back(shown);

  RectTransform* summary = UIKit::Centered("Summary", root, {0.0f, 380.0f}, {1000.0f, 300.0f});
  // The row layout spaces the summary's children 20 apart. At 1000 wide it has room for three
  // tiles of 260 with their gaps, 820 in total.
  UIKit::Row(summary, 20.0f);
  screen->references.SummaryContainer = summary;

  // The screen moves the chest's parent back to 0 at every show: its place is the anchor's.
  RectTransform* anchor = UIKit::Centered("ChestPlace", root, {0.0f, -220.0f}, {0.0f, 0.0f});
  RectTransform* chestRoot = UIKit::Centered("ChestRoot", anchor, {}, {0.0f, 0.0f});
  Chest* chest = ChestView(chestRoot);
  // The chest's 4 × 3 units become 400 × 300 in the canvas.
  chest->transform()->SetLocalScale({ShownChestScale, ShownChestScale, 1.0f});
  screen->references.Chest = chest;

  RectTransform* hint = UIKit::Element("TapToContinue", root, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 300.0f}, {0.0f, 80.0f});
  UIKit::WhiteLabel(hint, "Tap to continue", UIKit::BodySize);
  // Starts hidden and is handed to the screen, which holds the pointer to show it.
  hint->gameObject()->SetActive(false);
  screen->references.TapToContinue = hint->gameObject();

  RectTransform* close = UIKit::Element("Close", root, {1.0f, 1.0f}, {1.0f, 1.0f}, {-110.0f, -170.0f}, {130.0f, 130.0f});
  UIKit::RoleButton(close, UIKit::Role::Close, "X")
      ->onClick.AddPersistentListener(screen, &HomeUILootboxCollect::CALLBACK_BUTTON_Close);

  // The template is a child of the screen, so it lives in the same object tree as the component
  // that refers to it.
  screen->references.collectItemPrefab = Tile(root);
  return screen;
}

}  // namespace

// Creates the overlay in a fixed order: screen, flying chest, gem, and the manager last, because
// it takes pointers to the other three.
void ChestService::Add() {
  // Makes a repeated call harmless to the existing overlay: once a manager exists, no second
  // canvas is built.
  if (ChestManager::Instance()) return;
  RectTransform* canvas = UIKit::ScreenCanvas("ChestManager", SortingOrder);
  HomeUILootboxCollect* screen = OpeningScreen(canvas);

  RectTransform* flying = UIKit::Centered("ChestContainer", canvas, {}, {0.0f, 0.0f});
  // Both the chest and its container are switched off, so showing a chest in place takes
  // activating both.
  ChestView(flying)->gameObject()->SetActive(false);
  flying->gameObject()->SetActive(false);

  RectTransform* gem = UIKit::Centered("Gem", canvas, {}, {70.0f, 70.0f});
  auto* gemImage = gem->gameObject()->AddComponent<engine::Image>();
  gemImage->SetSprite(ShapeSprites::Disc());
  gemImage->SetColor(UIKit::Gems);
  // Keeps the gem from catching taps meant for the controls beneath it.
  gemImage->SetRaycastTarget(false);
  gem->gameObject()->SetActive(false);

  // The manager wakes with its object, once everything it hides and finds is in place.
  canvas->gameObject()->SetActive(false);
  // Added to an active object, the manager would wake at this call, before the three references
  // below are set.
  auto* manager = canvas->gameObject()->AddComponent<ChestManager>();
  manager->References.LootboxCollect = screen;
  manager->References.ChestContainer = flying->gameObject();
  manager->References.GemPrefab = gem->gameObject();
  canvas->gameObject()->SetActive(true);
}

}  // namespace brelmoss
