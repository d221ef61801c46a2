/*
 * Builds the shop panel as a tree of UI elements under the home canvas and connects it to a
 * HomeUIShop component. Build makes the dimmed root, the container and the header, then adds two
 * pages that fill the same container: products, shown first, and drop rates, switched off. Texts,
 * buttons and pages are stored in the component's references as they are made, and button clicks
 * go to the component's callback methods. The panel itself is switched off last and handed to the
 * HomeManager, which is the way to open it.
 */
#include "game/scenes/shop/OldShopPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextureRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/home/HomeManager.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"
#include "game/shop/HomeUIShop.h"
#include "game/shop/IconSprite.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Used both for the row's own size and for its LayoutElement, so the two agree.
constexpr float RowHeight = 190.0f;
constexpr Vector2 PriceSize{280.0f, 110.0f};
// One place for the three price buttons of a row, measured from the middle of its right edge. They
// lie on top of each other, so a row is meant to show one at a time.
constexpr Vector2 PricePlace{-160.0f, -25.0f};
// The lootbox whose drop rates the second page lists.
constexpr const char* DropRatesLootbox = "lootboxes/L_WOOD";

// Makes a square image slot without a sprite; the aspect setting keeps a picture that is not
// square from being stretched. The same value serves as both anchors, so the size is fixed.
engine::Image* Picture(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, float size) {
  auto* image =
      UIKit::Element(name, parent, anchor, anchor, position, {size, size})->gameObject()->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  return image;
}

// One price button of the row, in its currency's colour, with a mark at its left for gems and stars.
void PriceButton(HomeUIShopItem& row, RectTransform* visual, const char* name, UIKit::Role role, const char* markIcon,
                 engine::Ref<engine::GameObject>& object, engine::Ref<engine::Text>& text) {
  RectTransform* rect = UIKit::Element(name, visual, {1.0f, 0.5f}, {1.0f, 0.5f}, PricePlace, PriceSize);
  // The three buttons share one purchase handler on the row's item, so the item itself has to know
  // which price applies.
  UIKit::RoleButton(rect, role, "")->onClick.AddPersistentListener(&row, &HomeUIShopItem::CALLBACK_BUTTON_OnPurchase);
  // Relies on RoleButton having made a child named "Text", even for the empty caption given here;
  // the result is used below without a check.
  auto* caption = static_cast<RectTransform*>(rect->Find("Text"));
  if (markIcon) {
    Picture(rect, "Mark", {0.0f, 0.5f}, {50.0f, 0.0f}, 64.0f)
        ->SetSprite(IconSprite(engine::TextureRef::Load(markIcon)));
    // The 64-unit mark centred at 50 ends at 82, and 0.3 of the button's 280 units is 84, so the
    // caption starts just past it.
    caption->SetAnchorMin({0.3f, 0.0f});
  }
  // The two references arrive as parameters, which lets one function fill the money, hard-currency
  // and soft-currency fields alike.
  object = rect->gameObject();
  text = caption->gameObject()->GetComponent<engine::Text>();
}

// Builds the row that product rows are copied from, with empty texts for the item to fill. It
// hangs in the list itself but is switched off at the end, so the layout leaves no space for it.
HomeUIShopItem* RowTemplate(RectTransform* list) {
  RectTransform* row = UIKit::Element("HomeUIShopItem", list, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {960.0f, RowHeight});
  // The list controls its children's height, so the row states its preferred height here; the size
  // given above would not be enough.
  row->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(RowHeight);
  auto* item = row->gameObject()->AddComponent<HomeUIShopItem>();
  // The visible parts go below a separate container, so the row's own rect, which the layout
  // places, can stay put while the container is changed.
  RectTransform* visual = UIKit::Stretched("Container", row);
  UIKit::Panel(visual, UIKit::PanelWhite);
  item->references.container = visual;
  // The icon covers 25 to 175 units from the left; the texts begin at 0.2 of 960, which is 192.
  item->references.iconImage = Picture(visual, "Icon", {0.0f, 0.5f}, {100.0f, 0.0f}, 150.0f);

  RectTransform* bonus =
      UIKit::Element("FirstTime", visual, {0.0f, 1.0f}, {0.0f, 1.0f}, {45.0f, -40.0f}, {76.0f, 76.0f});
  auto* disc = bonus->gameObject()->AddComponent<engine::Image>();
  disc->SetSprite(ShapeSprites::Disc());
  disc->SetColor(UIKit::RoleColor(UIKit::Role::Close));
  UIKit::WhiteLabel(UIKit::Stretched("Text", bonus), "x2", 34);
  item->references.FirstTimeBonusObject = bonus->gameObject();
  // Off in the template, so the badge appears when the item switches it on.
  bonus->gameObject()->SetActive(false);

  item->references.titleText = UIKit::DarkTitle(
      UIKit::Element("Title", visual, {0.2f, 1.0f}, {0.6f, 1.0f}, {0.0f, -38.0f}, {0.0f, 56.0f}), "", UIKit::BodySize);
  // Stretched over the row's height but 72 shorter and moved down by 36, so the gap is wholly at
  // the top: 190 less 72 leaves 118 units, below the title.
  item->references.descriptionText =
      UIKit::Label(UIKit::Element("Description", visual, {0.2f, 0.0f}, {0.66f, 1.0f}, {0.0f, -36.0f}, {0.0f, -72.0f}),
                   "", UIKit::SmallSize, UIKit::DarkText);
  engine::Text* timer =
      UIKit::Label(UIKit::Element("Timer", visual, {0.6f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -32.0f}, {-16.0f, 50.0f}), "",
                   UIKit::BodySize, UIKit::RoleColor(UIKit::Role::Close));
  // The timer takes the top from 0.6 of the width onward, where the title ends, so the two do not
  // meet.
  timer->SetFontStyle(engine::FontStyle::Bold);
  timer->gameObject()->SetActive(false);
  item->references.timerText = timer;

  PriceButton(*item, visual, "PriceMoney", UIKit::Role::Buy, nullptr, item->references.priceMoneyObject,
              item->references.priceMoneyText);
  // Of the three, this button alone gets an icon, and with it the narrower caption; the others
  // pass null and keep the full width.
  PriceButton(*item, visual, "PriceHardCurrency", UIKit::Role::Buy, "shop/icons/gems_small",
              item->references.priceHardCurrencyObject, item->references.priceHardCurrencyText);
  PriceButton(*item, visual, "PriceSoftCurrency", UIKit::Role::Go, nullptr, item->references.priceSoftCurrencyObject,
              item->references.priceSoftCurrencyText);
  row->gameObject()->SetActive(false);
  return item;
}

void ProductPage(HomeUIShop& shop, RectTransform* container) {
  RectTransform* page = UIKit::Stretched("Products", container);
  // Being 380 shorter than the page and moved up by 30, the list leaves 160 units at the top for
  // the header and 220 at the bottom for the button, whose upper edge is at 175.
  RectTransform* list = UIKit::Element("List", page, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 30.0f}, {-40.0f, -380.0f});
  auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(14.0f);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // Width is left alone, so rows keep their 960 units; height is controlled, so it comes from the
  // row's LayoutElement.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(true);
  shop.references.itemPrefab = RowTemplate(list);

  RectTransform* rates =
      UIKit::Element("DropRates", page, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {460.0f, 130.0f});
  UIKit::RoleButton(rates, UIKit::Role::Neutral, "Drop rates")
      ->onClick.AddPersistentListener(&shop, &HomeUIShop::CALLBACK_BUTTON_OnShowDropRates);
  // The reference is to the whole page, so the list and the drop-rates button are shown or hidden
  // together.
  shop.references.shopContainer = page->gameObject();
}

void DropRatesPage(HomeUIShop& shop, RectTransform* container) {
  RectTransform* page = UIKit::Stretched("DropRatesPage", container);
  UIKit::DarkTitle(UIKit::Element("Title", page, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -230.0f}, {-80.0f, 90.0f}),
                   "Drop rates", UIKit::ButtonSize);
  // Empty until the shop fills it. Its offsets leave 280 units above, just under the title's lower
  // edge at 275, and 360 below, clear of the back button.
  shop.references.dropRatesText =
      UIKit::Label(UIKit::Element("Rates", page, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 40.0f}, {-120.0f, -640.0f}), "",
                   UIKit::BodySize, UIKit::DarkText);
  RectTransform* back = UIKit::Element("Back", page, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 130.0f});
  UIKit::RoleButton(back, UIKit::Role::Close, "BACK")
      ->onClick.AddPersistentListener(&shop, &HomeUIShop::CALLBACK_BUTTON_OnCloseDropRates);
  shop.references.dropRatesContainer = page->gameObject();
  // Loaded while the panel is built, so the rates are at hand when the page opens.
  shop.references.lootboxParameters = engine::AssetRef<LootboxParameters>::Load(DropRatesLootbox);
  // Both pages fill the same container, so this one starts off and the products show first.
  page->gameObject()->SetActive(false);
}

}  // namespace

// Expects a canvas that already exists. The pages are built after the component, since they write
// into its references.
void OldShopPanel::Build(HomeManager& home, RectTransform* canvas) {
  RectTransform* root = UIKit::Stretched("HomeUIShop", canvas);
  auto* shop = root->gameObject()->AddComponent<HomeUIShop>();
  UIKit::Dimmer(root);
  // Less 80 wide and 240 tall than the screen, so the dimmed root shows 40 units at the sides and
  // 120 above and below.
  RectTransform* container = UIKit::Element("Container", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-80.0f, -240.0f});
  UIKit::Panel(container, UIKit::PanelCream);
  shop->references.container = container;

  UIKit::DarkTitle(UIKit::Element("Title", container, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -85.0f}, {300.0f, 100.0f}),
                   "SHOP");
  RectTransform* gems =
      UIKit::Element("Gems", container, {0.0f, 1.0f}, {0.0f, 1.0f}, {170.0f, -85.0f}, {260.0f, 100.0f});
  UIKit::Panel(gems, UIKit::PanelWhite);
  Picture(gems, "Gem", {0.0f, 0.5f}, {50.0f, 0.0f}, 70.0f)
      ->SetSprite(IconSprite(engine::TextureRef::Load("shop/icons/gems_small")));
  // The count's left edge is 95 units in, past the gem, which ends at 85. It reads "0" until the
  // shop updates it.
  shop->references.gemText = UIKit::DarkTitle(
      UIKit::Element("Count", gems, {0.0f, 0.0f}, {1.0f, 1.0f}, {45.0f, 0.0f}, {-100.0f, 0.0f}), "0", UIKit::BodySize);
  RectTransform* close =
      UIKit::Element("Close", container, {1.0f, 1.0f}, {1.0f, 1.0f}, {-150.0f, -85.0f}, {240.0f, 120.0f});
  UIKit::RoleButton(close, UIKit::Role::Close, "CLOSE")
      ->onClick.AddPersistentListener(shop, &HomeUIShop::CALLBACK_BUTTON_Close);

  ProductPage(*shop, container);
  DropRatesPage(*shop, container);
  // Switched off after everything below it is made; the children keep their own active flags, so
  // opening the root shows the products page.
  root->gameObject()->SetActive(false);
  home.references.shop = shop;
}

}  // namespace brelmoss
