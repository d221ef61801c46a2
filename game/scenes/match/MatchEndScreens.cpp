/*
 * Builds the match's two end screens and its two transition panels, and stores them in the
 * UIManager. Each end screen is put together under a full-size root, wired to its callbacks,
 * switched off and then handed to the manager, so it stays hidden until something switches the
 * root on. The helpers place titles from a panel's top edge and buttons from its bottom edge.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/match/ui/UIManager.h"
#include "game/scenes/match/MatchScreens.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kChest = WebColor(0xA0693A);
constexpr engine::Color kChestBand = WebColor(0xF7C948);

// y counts from the panel's top edge, so it is negative. The width follows the panel less 60: 840
// on the 900 wide defeat panel, 880 on the 940 wide victory one.
engine::Text* Title(RectTransform* panel, const std::string& text, float y) {
  return UIKit::DarkTitle(UIKit::Element("Title", panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, y}, {-60.0f, 100.0f}), text);
}

// y is the height of the button's centre above the panel's bottom edge. The listener is left to
// the caller, which gets the button back.
engine::Button* Button(RectTransform* panel, const char* name, UIKit::Role role, const std::string& caption, float y,
                       Vector2 size = {520.0f, 150.0f}) {
  return UIKit::RoleButton(UIKit::Element(name, panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, y}, size), role, caption);
}

void GameOver(UIManager& ui, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("UIGameOver", canvas);
  auto* screen = root->gameObject()->AddComponent<UIGameOver>();
  UIKit::Dimmer(root);
  RectTransform* panel = UIKit::Centered("Panel", root, {0.0f, 40.0f}, {900.0f, 700.0f});
  UIKit::Panel(panel, UIKit::PanelCream);
  Title(panel, "DEFEAT", -100.0f);
  RectTransform* line = UIKit::Element("Killed", panel, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 40.0f}, {-80.0f, 160.0f});
  screen->references.killedText = UIKit::DarkTitle(line, "", UIKit::ButtonSize);
  Button(panel, "Home", UIKit::Role::Go, "HOME", 130.0f)->onClick.AddPersistentListener(screen, &UIGameOver::CALLBACK_BUTTON_RestartGame);
  root->gameObject()->SetActive(false);
  ui.GameOverComponent = screen;
}

// A reward tile: a currency amount over its coin, or a chest drawn from two bands.
UIGameWinRewardItem* RewardTile(RectTransform* row, bool oldVersion) {
  // Both faces are built and left on inside the tile; UIGameWinRewardItem gets a reference to each
  // so it can show the one that fits the reward.
  RectTransform* rect = UIKit::Centered("Reward", row, {}, {240.0f, 240.0f});
  auto* tile = rect->gameObject()->AddComponent<UIGameWinRewardItem>();
  UIKit::Panel(rect, UIKit::PanelWhite);
  RectTransform* currency = UIKit::Stretched("Currency", rect);
  auto* coin = UIKit::Centered("Icon", currency, {0.0f, 30.0f}, {110.0f, 110.0f})->gameObject()->AddComponent<engine::Image>();
  coin->SetSprite(ShapeSprites::Disc());
  coin->SetColor(oldVersion ? UIKit::Stars : UIKit::Gems);
  tile->references.currencyRewardObject = currency->gameObject();
  tile->references.currencyQuantityText =
      UIKit::DarkTitle(UIKit::Element("Quantity", currency, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 45.0f}, {-20.0f, 60.0f}), "0", 48);
  RectTransform* lootbox = UIKit::Stretched("Lootbox", rect);
  RectTransform* chest = UIKit::Centered("Icon", lootbox, {}, {170.0f, 140.0f});
  tile->references.lootboxIconImage = UIKit::Panel(chest, kChest);
  // On the 140 high chest the band covers 3 to 27 above the centre: 15 plus or minus half of 24.
  UIKit::Panel(UIKit::Centered("Band", chest, {0.0f, 15.0f}, {170.0f, 24.0f}), kChestBand);
  tile->references.lootboxRewardObject = lootbox->gameObject();
  // The tile sits in the rewards row itself but serves as the template, so it is off to keep an
  // empty reward from showing there.
  rect->gameObject()->SetActive(false);
  return tile;
}

void GameWin(UIManager& ui, RectTransform* canvas, bool oldVersion) {
  RectTransform* root = UIKit::Stretched("UIGameWin", canvas);
  auto* screen = root->gameObject()->AddComponent<UIGameWin>();
  UIKit::Dimmer(root);
  RectTransform* panel = UIKit::Centered("Panel", root, {0.0f, 40.0f}, {940.0f, 1040.0f});
  UIKit::Panel(panel, UIKit::PanelCream);
  Title(panel, "VICTORY!", -100.0f);
  UIKit::Label(UIKit::Element("Subtitle", panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -190.0f}, {-60.0f, 60.0f}), "Your rewards",
               UIKit::BodySize, UIKit::DarkText);
  RectTransform* rewards = UIKit::Element("Rewards", panel, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 90.0f}, {-60.0f, 260.0f});
  UIKit::Row(rewards, 40.0f);
  screen->references.rewardItemPrefab = RewardTile(rewards, oldVersion);
  // Centres at 320 and 130 with heights of 150 leave 40 between this button and HOME. The caption
  // differs by variant, but both run the same callback.
  engine::Button* claim =
      Button(panel, "CollectRV", UIKit::Role::RewardedVideo, oldVersion ? "CONTINUE" : "Collect x2", 320.0f, {620.0f, 150.0f});
  claim->onClick.AddPersistentListener(screen, &UIGameWin::CALLBACK_BUTTON_RestartWithRV);
  screen->references.RVCollectButton = claim->gameObject();
  // Relies on RoleButton naming its caption child "Text"; a rename there has to be matched here.
  screen->references.CollectRvText = claim->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  Button(panel, "Home", UIKit::Role::Go, "HOME", 130.0f)->onClick.AddPersistentListener(screen, &UIGameWin::CALLBACK_BUTTON_RestartGame);
  root->gameObject()->SetActive(false);
  ui.GameWinComponent = screen;
}

}  // namespace

namespace MatchScreens {

void EndScreens(UIManager& ui, RectTransform* canvas, bool oldVersion) {
  GameOver(ui, canvas);
  GameWin(ui, canvas, oldVersion);
}

void Transitions(UIManager& ui, RectTransform* canvas) {
  // The opening panel uncovers the board by sliding away; the closing one slides in over it.
  ui.TransitionIn = UIKit::Transition(canvas, "TransitionIn", {0.0f, 0.0f}, {-UIKit::ReferenceResolution.x, 0.0f});
  // Both panels travel left by one reference width: the first from 0 to -width, this one from
  // +width to 0, so it ends up covering the board.
  ui.TransitionOut = UIKit::Transition(canvas, "TransitionOut", {UIKit::ReferenceResolution.x, 0.0f}, {0.0f, 0.0f});
}

}  // namespace MatchScreens
}  // namespace brelmoss
