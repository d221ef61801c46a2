/*
 * Builds the match's refill screens: one IAP popup for the old variant, or a quick refill with a
 * coin panel and a gem panel for the new one. Both are left switched off and share the helpers for
 * the panel, the gem counter, the close button and the "+" button beside the HUD's coin counter.
 * Because that button hangs on the existing HUD, RefillPopup returns without building anything
 * when there is none.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/match/ui/UIIAPPopup.h"
#include "game/match/ui/UIManager.h"
#include "game/match/ui/UIPopupQuickRefill.h"
#include "game/scenes/match/MatchScreens.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kPanelSize{860.0f, 760.0f};

// Depends on RoleButton naming its caption child "Text".
engine::Text* Caption(engine::Button* button) { return button->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>(); }

// The gems owned: a gem over its number.
engine::Text* GemCounter(RectTransform* parent, Vector2 position) {
  // position counts from the parent's top centre, which fits both a panel and the full-size root.
  RectTransform* rect = UIKit::Element("Gems", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, position, {300.0f, 100.0f});
  UIKit::Panel(rect, UIKit::PanelWhite);
  auto* gem = UIKit::Element("Gem", rect, {0.0f, 0.5f}, {0.0f, 0.5f}, {55.0f, 0.0f}, {60.0f, 60.0f})->gameObject()->AddComponent<engine::Image>();
  gem->SetSprite(ShapeSprites::Disc());
  gem->SetColor(UIKit::Gems);
  engine::Text* text = UIKit::DarkTitle(UIKit::Element("Text", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 0.0f}, {-110.0f, 0.0f}), "0", 52);
  return text;
}

engine::Button* CloseButton(RectTransform* panel) {
  // The centre lies 30 inside the corner and half the button is 60, so it sticks out 30 past the
  // panel's top and right edges.
  return UIKit::RoleButton(UIKit::Element("Close", panel, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f}, {120.0f, 120.0f}),
                           UIKit::Role::Close, "X");
}

RectTransform* Popup(RectTransform* root, const char* name, const std::string& title) {
  RectTransform* panel = UIKit::Centered(name, root, {0.0f, 0.0f}, kPanelSize);
  UIKit::Panel(panel, UIKit::PanelCream);
  // The title is 860 - 300 = 560 wide and so ends 150 before the panel's right edge, while the
  // close button reaches 90 in.
  UIKit::DarkTitle(UIKit::Element("Title", panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -100.0f}, {-300.0f, 100.0f}), title);
  return panel;
}

engine::Button* HudButton(UIManager& ui) {
  // Needs GameComponent and its "Coins" child, both made by Hud. The button becomes part of the
  // HUD, so it shows and hides with it rather than with the popup.
  RectTransform* counter = static_cast<RectTransform*>(ui.GameComponent->transform()->Find("Coins"));
  RectTransform* rect = UIKit::Element("Refill", counter, {1.0f, 0.5f}, {1.0f, 0.5f}, {80.0f, 0.0f}, {120.0f, 120.0f});
  return UIKit::RoleButton(rect, UIKit::Role::Buy, "+");
}

void IAPPopup(UIManager& ui, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("UIIAPPopup", canvas);
  auto* popup = root->gameObject()->AddComponent<UIIAPPopup>();
  popup->references.backgroundImage = root->gameObject()->AddComponent<engine::Image>();
  RectTransform* panel = Popup(root, "Container", "REFILL");
  popup->references.container = panel;
  popup->references.currencyText = GemCounter(panel, {0.0f, -230.0f});
  popup->references.descriptionText = UIKit::Label(
      UIKit::Element("Description", panel, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 10.0f}, {-80.0f, 120.0f}), "", UIKit::BodySize, UIKit::DarkText);
  engine::Button* refill = UIKit::RoleButton(
      UIKit::Element("Refill", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 140.0f}, {520.0f, 150.0f}), UIKit::Role::Buy, "REFILL");
  refill->onClick.AddPersistentListener(popup, &UIIAPPopup::CALLBACK_BUTTON_OnRefill);
  popup->references.refillButtonObject = refill->gameObject();
  // Lies over the Refill button, nearly on the same spot, so the two are alternatives; the popup
  // gets both objects and can switch them separately.
  engine::Button* buy = UIKit::RoleButton(UIKit::Element("Buy", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {720.0f, 190.0f}),
                                          UIKit::Role::Buy, "");
  buy->onClick.AddPersistentListener(popup, &UIIAPPopup::CALLBACK_BUTTON_OnBuy);
  popup->references.buyButtonObject = buy->gameObject();
  popup->references.buyButtonText = Caption(buy);
  popup->references.buyButtonText->SetFontSize(UIKit::BodySize);
  CloseButton(panel)->onClick.AddPersistentListener(popup, &UIIAPPopup::CALLBACK_BUTTON_OnClose);
  root->gameObject()->SetActive(false);
  ui.GameComponent->references.iapPopup = popup;
  // The old variant's "+" calls UIGame, while the new one's goes straight to UIManager.
  HudButton(ui)->onClick.AddPersistentListener(ui.GameComponent.get(), &UIGame::CALLBACK_BUTTON_OnRefillCoinsForGems);
}

// One panel of the quick refill: what it gives, in big, and its buy button.
void RefillPanel(RectTransform* panel, const engine::Color& color, engine::Text*& quantity, engine::Text*& price,
                 engine::Button*& buy) {
  // The results come back through the reference parameters. The price is the buy button's own
  // caption, so writing a price there replaces "BUY".
  RectTransform* icon = UIKit::Centered("Icon", panel, {-150.0f, 40.0f}, {130.0f, 130.0f});
  auto* image = icon->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(ShapeSprites::Disc());
  image->SetColor(color);
  quantity = UIKit::DarkTitle(UIKit::Centered("Quantity", panel, {90.0f, 40.0f}, {300.0f, 120.0f}), "", 88);
  buy = UIKit::RoleButton(UIKit::Element("Buy", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 140.0f}, {520.0f, 150.0f}),
                          UIKit::Role::Buy, "BUY");
  price = Caption(buy);
}

void QuickRefill(UIManager& ui, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("UIPopupQuickRefill", canvas);
  auto* popup = root->gameObject()->AddComponent<UIPopupQuickRefill>();
  UIKit::Dimmer(root);
  // Sits on the root rather than in a panel, so one count serves both the coin and the gem panel.
  popup->references.CurrencyText = GemCounter(root, {0.0f, -260.0f});
  RectTransform* coins = Popup(root, "CoinPopup", "MORE COINS");
  engine::Text* coinQty = nullptr;
  engine::Text* coinPrice = nullptr;
  engine::Button* coinBuy = nullptr;
  RefillPanel(coins, UIKit::Coins, coinQty, coinPrice, coinBuy);
  coinBuy->onClick.AddPersistentListener(popup, &UIPopupQuickRefill::ON_BUY_COIN);
  CloseButton(coins)->onClick.AddPersistentListener(popup, &UIPopupQuickRefill::CALLBACK_BUTTON_Close);
  RectTransform* gems = Popup(root, "GemPopup", "MORE GEMS");
  engine::Text* gemQty = nullptr;
  engine::Text* gemPrice = nullptr;
  engine::Button* gemBuy = nullptr;
  RefillPanel(gems, UIKit::Gems, gemQty, gemPrice, gemBuy);
  gemBuy->onClick.AddPersistentListener(popup, &UIPopupQuickRefill::ON_BUY_GEMS);
  CloseButton(gems)->onClick.AddPersistentListener(popup, &UIPopupQuickRefill::CALLBACK_BUTTON_CloseGem);
  // The coin panel stays on under the switched-off root, so it is the one that shows when the root
  // comes on, unless the popup changes that.
  gems->gameObject()->SetActive(false);
  popup->references.CoinPopup = coins;
  popup->references.GemPopup = gems;
  popup->references.CoinPrice = coinPrice;
  popup->references.CoinQty = coinQty;
  popup->references.GemPrice = gemPrice;
  popup->references.GemQty = gemQty;
  popup->references.CoinBuyButton = coinBuy;
  popup->references.GemBuyButton = gemBuy;
  root->gameObject()->SetActive(false);
  ui.QuickRefillPopup = popup;
  HudButton(ui)->onClick.AddPersistentListener(&ui, &UIManager::OpenQuickRefill);
}

}  // namespace

namespace MatchScreens {

void RefillPopup(UIManager& ui, RectTransform* canvas, bool oldVersion) {
  if (!ui.GameComponent) return;
  if (oldVersion)
    IAPPopup(ui, canvas);
  else
    QuickRefill(ui, canvas);
}

}  // namespace MatchScreens
}  // namespace brelmoss
