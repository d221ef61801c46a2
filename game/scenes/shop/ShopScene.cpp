/*
 * Builds the shop scene in code. Build first settles the login, then makes the services, the
 * camera and the managers, then the canvas with top bar, scrolling list and scene bar. The list
 * starts empty: row templates for lines, boxes, squares, separators and rows of squares are made
 * under a switched-off parent and given to the UIShopManager, which holds the list container to
 * fill. Template parts are stored in the references of their own component, and a popup canvas
 * above the shop carries the settings.
 */
#include "game/scenes/shop/ShopScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/data/LoginChecker.h"
#include "game/data/NakamaLogin.h"
#include "game/home/Chip.h"
#include "game/home/ChipManager.h"
#include "game/scenes/ChestService.h"
#include "game/scenes/home/HomeScreens.h"
#include "game/scenes/ui/SceneBar.h"
#include "game/scenes/ui/ShapeSprites.h"
#include "game/scenes/ui/UIKit.h"
#include "game/shop/IconSprite.h"
#include "game/shop/ShopManager.h"
#include "game/shop/UIShopManager.h"

namespace brelmoss {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Views and rows, in reference pixels.
constexpr float ListWidth = 1000.0f;
// The heights below are used twice, for a template's rect and for its LayoutElement, because the
// list takes its row heights from the latter.
constexpr float SeparatorHeight = 70.0f;
constexpr float LineHeight = 240.0f;
constexpr float BoxHeight = 160.0f;
// Three squares are 960 wide, and two gaps of 20 bring them to ListWidth, 1000. A wider square
// would no longer fit three to a row.
constexpr Vector2 SquareSize{320.0f, 380.0f};
// Vertical gap between entries of the list.
constexpr float Spacing = 10.0f;

// The product icons, one picture per shop row, drawn by scripts/make-shop-icons.
const char* const IconIds[][2] = {
    {ShopManager::WelcomeBundleId, "shop/icons/welcome_bundle"},
    {ShopManager::FreeChestId, "shop/icons/chest_wood"},
    {"Chest2", "shop/icons/chest_silver"},
    {"Chest3", "shop/icons/chest_gold"},
    {"com.tarvelk.brelmoss.iap.currencypack1.0", "shop/icons/gems_small"},
    {"com.tarvelk.brelmoss.iap.currencypack2.0", "shop/icons/gems_medium"},
    {"com.tarvelk.brelmoss.iap.currencypack3.0", "shop/icons/gems_large"},
};

// The same picture as the smallest currency pack's icon, so a change to it shows in both places.
constexpr const char* GemIcon = "shop/icons/gems_small";

// Loads a texture by its id and makes a sprite of it.
std::shared_ptr<engine::Sprite> Picture(const std::string& id) { return IconSprite(engine::TextureRef::Load(id)); }

// The shop is drawn by canvases, so this camera has no scene objects of the shop to show; it
// supplies the flat colour behind them.
void Camera() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(WebColor(0x7EC8E3));
}

// The height a view takes in the list.
void Sized(RectTransform* rect, float height) {
  // Takes the preferred width from sizeDelta, which equals the real width for a rect with fixed
  // anchors. The rect must therefore have its size before the call; one with stretched anchors
  // would give the difference from its parent instead.
  auto* element = rect->gameObject()->AddComponent<engine::LayoutElement>();
  element->SetPreferredHeight(height);
  element->SetPreferredWidth(rect->sizeDelta().x);
}

// Leaves the sprite unset, since a template does not know its product yet.
engine::Image* Icon(RectTransform* view, Vector2 anchor, Vector2 position, float size) {
  RectTransform* rect = UIKit::Element("Icon", view, anchor, anchor, position, {size, size});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  return image;
}

// A gem, the mark of gems and of a gem price.
RectTransform* GemMark(RectTransform* parent, Vector2 anchor, Vector2 position, float size) {
  RectTransform* mark = UIKit::Element("Diamond", parent, anchor, anchor, position, {size, size});
  auto* image = mark->gameObject()->AddComponent<engine::Image>();
  // The gem needs no product data, so its sprite is set at once and copies come with it.
  image->SetSprite(Picture(GemIcon));
  image->SetPreserveAspect(true);
  return mark;
}

// The buy button of `view`, its price in the caption and a gem mark at its left for gem prices.
void BuyButton(UIShopElement& element, RectTransform* view, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rect = UIKit::Element("BuyButton", view, anchor, anchor, position, size);
  // The caption starts empty, as the price is written later through references.Price.
  UIKit::RoleButton(rect, UIKit::Role::Buy, "")
      ->onClick.AddPersistentListener(&element, &UIShopElement::ON_CLICK_PURCHASE);
  // The child named "Text" is RoleButton's caption. If it were not found, Price would stay unset
  // while the rest of the button is still made.
  RectTransform* caption = rect->Find("Text") ? static_cast<RectTransform*>(rect->Find("Text")) : nullptr;
  if (caption) {
    // The caption keeps clear of the gem mark.
    caption->SetAnchorMin({0.28f, 0.0f});
    element.references.Price = caption->gameObject()->GetComponent<engine::Text>();
  }
  // The mark is made for each buy button and stored on its own, so it can be switched apart from
  // the price. It spans 18 to 82 units from the left; on a 300-unit button the caption starts at
  // 0.28, which is 84.
  element.references.Diamond = GemMark(rect, {0.0f, 0.5f}, {50.0f, 0.0f}, 64.0f)->gameObject();
  element.references.BuyButton = rect->gameObject();
}

RectTransform* View(const std::string& name, RectTransform* parent, Vector2 size) {
  // Both anchors sit at the parent's top centre, so the size is the view's real size, as Sized
  // expects.
  RectTransform* view = UIKit::Element(name, parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, size);
  UIKit::Panel(view, UIKit::PanelWhite);
  return view;
}

// The full-width entry with name, quantity and countdown stacked in the middle. OpenButton,
// TimerButton and Chip are not set on this kind, so code that handles elements in general must
// allow for that.
UIShopElement* LineTemplate(RectTransform* templates) {
  RectTransform* view = View("LineElement", templates, {ListWidth, LineHeight});
  Sized(view, LineHeight);
  auto* element = view->gameObject()->AddComponent<UIShopElement>();
  // The icon covers 25 to 215 units from the left, the texts run from 220 to 660 and the buy
  // button from 680 to 980, so the three columns stay apart within 1000.
  element->references.Icon = Icon(view, {0.0f, 0.5f}, {120.0f, 0.0f}, 190.0f);
  element->references.Name = UIKit::DarkTitle(
      UIKit::Element("Name", view, {0.22f, 1.0f}, {0.66f, 1.0f}, {0.0f, -50.0f}, {0.0f, 70.0f}), "", 44);
  element->references.Qty =
      UIKit::DarkTitle(UIKit::Element("Qty", view, {0.22f, 0.5f}, {0.66f, 0.5f}, {0.0f, 0.0f}, {0.0f, 60.0f}), "", 44);
  engine::Text* timer =
      UIKit::Label(UIKit::Element("Timer", view, {0.22f, 0.0f}, {0.66f, 0.0f}, {0.0f, 50.0f}, {0.0f, 60.0f}), "",
                   UIKit::BodySize, UIKit::RoleColor(UIKit::Role::Close));
  timer->SetFontStyle(engine::FontStyle::Bold);
  // Unlike the square's countdown, this one is a plain label with no TimerButton around it.
  element->references.TimerText = timer;
  BuyButton(*element, view, {1.0f, 0.5f}, {-170.0f, 0.0f}, {300.0f, 130.0f});
  return element;
}

// A lower entry with two texts instead of three. It has no countdown, so TimerText is not set here
// either.
UIShopElement* BoxTemplate(RectTransform* templates) {
  RectTransform* view = View("BoxElement", templates, {ListWidth, BoxHeight});
  Sized(view, BoxHeight);
  auto* element = view->gameObject()->AddComponent<UIShopElement>();
  element->references.Icon = Icon(view, {0.0f, 0.5f}, {90.0f, 0.0f}, 130.0f);
  // Name and quantity share the height of 160: the quantity takes 16 to 80 from the bottom and the
  // name 80 to 144, so they meet at the middle with equal margins outside.
  element->references.Name =
      UIKit::Label(UIKit::Element("Name", view, {0.18f, 0.5f}, {0.66f, 1.0f}, {0.0f, -8.0f}, {0.0f, -16.0f}), "",
                   UIKit::BodySize, UIKit::DarkText);
  element->references.Qty =
      UIKit::DarkTitle(UIKit::Element("Qty", view, {0.18f, 0.0f}, {0.66f, 0.5f}, {0.0f, 8.0f}, {0.0f, -16.0f}), "", 44);
  BuyButton(*element, view, {1.0f, 0.5f}, {-170.0f, 0.0f}, {300.0f, 125.0f});
  return element;
}

// The entry for the rows of squares, and the one kind with open and timer buttons and a badge. It
// gets no LayoutElement of its own, because SquareRowTemplate gives one to the row that holds it.
UIShopElement* SquareTemplate(RectTransform* templates) {
  RectTransform* view = View("SquareElement", templates, SquareSize);
  auto* element = view->gameObject()->AddComponent<UIShopElement>();
  element->references.Name =
      UIKit::Label(UIKit::Element("Name", view, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -45.0f}, {-20.0f, 60.0f}), "",
                   UIKit::BodySize, UIKit::DarkText);
  element->references.Icon = Icon(view, {0.5f, 0.5f}, {0.0f, 25.0f}, 150.0f);
  // Placed near the right edge, level with the lower part of the icon, and made after it so that
  // it draws on top.
  element->references.Qty = UIKit::WhiteLabel(
      UIKit::Element("Qty", view, {1.0f, 0.5f}, {1.0f, 0.5f}, {-45.0f, -28.0f}, {70.0f, 44.0f}), "", UIKit::BodySize);
  // Buy, open and timer share this slot, 280 by 120 with its centre 70 above the bottom edge, so
  // it covers 10 to 130. The three overlap fully, and whoever shows one has to hide the other two.
  const Vector2 bottom{0.5f, 0.0f};
  const Vector2 place{0.0f, 70.0f};
  const Vector2 size{280.0f, 120.0f};
  BuyButton(*element, view, bottom, place, size);

  RectTransform* open = UIKit::Element("OpenButton", view, bottom, bottom, place, size);
  UIKit::RoleButton(open, UIKit::Role::Go, "OPEN")
      ->onClick.AddPersistentListener(element, &UIShopElement::ON_CLICK_OPEN);
  element->references.OpenButton = open->gameObject();
  RectTransform* timer = UIKit::Element("TimerButton", view, bottom, bottom, place, size);
  // A panel without a click handler: while the countdown shows, this slot offers nothing to press.
  UIKit::Panel(timer, UIKit::RoleColor(UIKit::Role::Neutral));
  element->references.TimerText = UIKit::WhiteLabel(UIKit::Stretched("Timer", timer), "", UIKit::BodySize);
  element->references.TimerButton = timer->gameObject();

  RectTransform* badge = UIKit::Element("Chip", view, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -10.0f}, {56.0f, 56.0f});
  auto* chip = badge->gameObject()->AddComponent<Chip>();
  // The id ties the badge to the free-chest entry of the ChipManager, which Build makes sure
  // exists before the templates are made.
  chip->Id = ChipManager::FreeChestChip;
  RectTransform* marker = UIKit::Stretched("Marker", badge);
  auto* disc = marker->gameObject()->AddComponent<engine::Image>();
  disc->SetSprite(ShapeSprites::Disc());
  disc->SetColor(UIKit::RoleColor(UIKit::Role::Close));
  // The Chip component sits on the badge and switches a child, so hiding the marker does not turn
  // off the object the component lives on.
  chip->references.Container = marker->gameObject();
  element->references.Chip = chip;
  return element;
}

// A heading between groups of entries. It is text without a panel, and its caption is filled in
// later.
UIShopSeparator* SeparatorTemplate(RectTransform* templates) {
  RectTransform* rect =
      UIKit::Element("Separator", templates, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {ListWidth, SeparatorHeight});
  Sized(rect, SeparatorHeight);
  auto* separator = rect->gameObject()->AddComponent<UIShopSeparator>();
  separator->references.Categorie = UIKit::WhiteLabel(UIKit::Stretched("Categorie", rect), "", UIKit::ButtonSize);
  return separator;
}

// An empty row that squares are put into. It is as tall as one square, 380, and as wide as the
// list, so it counts as a single entry of the vertical layout.
engine::Transform* SquareRowTemplate(RectTransform* templates) {
  RectTransform* row =
      UIKit::Element("SquareContainer", templates, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {ListWidth, SquareSize.y});
  Sized(row, SquareSize.y);
  UIKit::Row(row, 20.0f);
  return row;
}

// The gem counter and the settings button along the top.
void TopBar(UIShopManager& ui, RectTransform* canvas) {
  // Stretched across the canvas, less the safe margin on both sides. Its centre is 140 below the
  // top and it is 130 tall, so it ends 205 units down.
  RectTransform* bar =
      UIKit::Element("Top", canvas, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -140.0f}, {-2.0f * UIKit::SafeMargin, 130.0f});
  RectTransform* gems = UIKit::Element("Gems", bar, {0.0f, 0.5f}, {0.0f, 0.5f}, {230.0f, 0.0f}, {420.0f, 120.0f});
  UIKit::Panel(gems, UIKit::PanelWhite);
  GemMark(gems, {0.0f, 0.5f}, {70.0f, 0.0f}, 90.0f);
  // Starts 120 units in, past the gem, which ends at 115, and leaves 20 at the right. It reads "0"
  // until the manager sets it.
  ui.references.FeezText =
      UIKit::DarkTitle(UIKit::Element("Count", gems, {0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 0.0f}, {-140.0f, 0.0f}), "0",
                       UIKit::ButtonSize);
  RectTransform* settings =
      UIKit::Element("Settings", bar, {1.0f, 0.5f}, {1.0f, 0.5f}, {-150.0f, 0.0f}, {300.0f, 120.0f});
  UIKit::RoleButton(settings, UIKit::Role::Neutral, "Settings")
      ->onClick.AddPersistentListener(&ui, &UIShopManager::ShowSettings);
}

// The scrolling list between the top bar and the scene bar; its content is the list container.
void List(UIShopManager& ui, RectTransform* canvas) {
  // Fixed in width and stretched in height: 450 shorter than the canvas and moved down by 5, so it
  // leaves 230 units at the top, clear of the bar's end at 205, and 220 at the bottom for the
  // scene bar.
  RectTransform* viewport =
      UIKit::Element("ScrollView", canvas, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -5.0f}, {ListWidth + 20.0f, -450.0f});
  // Clips rows that scroll past the viewport, which would otherwise draw over the two bars.
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  // Catches drags between the rows.
  viewport->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  RectTransform* content = UIKit::Element("Content", viewport, {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {});
  // With the pivot on the top edge the content grows downward, so the first entry stays at the top
  // as rows are added.
  content->SetPivot({0.5f, 1.0f});
  auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(Spacing);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // Entries keep their own width and are centred, while their height comes from the LayoutElement
  // that Sized adds; an entry without one would lose its intended height.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(true);
  // Makes the content as tall as its entries, which is what gives the scroll view its range. A
  // separator and two boxes, for example, give 70 + 160 + 160 and two gaps of 10, so 410 units.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  ui.references.ScrollView = scroll;
  // ListContainer and VerticalLayout both refer to the content: entries put into one are laid out
  // by the other.
  ui.references.ListContainer = content;
  ui.references.VerticalLayout = content;
}

}  // namespace

void ShopScene::Build(bool loginCheck) {
  if (loginCheck) {
    // Made before the test below, so it is in the scene even when that test ends the build and
    // leaves the rest unmade.
    GameObject::Create("LoginChecker")->AddComponent<LoginCheckerDebug2>();
    // A cold start leaves for the login at once: the shop needs the player data it brings.
    if (!SingletonMB<NakamaLogin>::Instance()) return;
  }
  // The badges outlive the scene; a shop opened straight from its login makes them.
  if (!ChipManager::Instance()) GameObject::Create("ChipManager")->AddComponent<ChipManager>();
  // Bought chests open over the shop.
  ChestService::Add();
  Camera();
  // Without an event system the buttons and the scrolling would get no input.
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  auto* shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  // Gives the manager one sprite for each pair, with the row id first and the picture second. A
  // product row whose id is not in IconIds gets no picture from here.
  for (const auto& [rowId, picture] : IconIds) shop->references.Icons.push_back({rowId, Picture(picture)});

  RectTransform* canvas = UIKit::ScreenCanvas("ShopCanvas", 0);
  // The manager must exist before the bars, list and templates, because they write their parts
  // into its references or send it their clicks.
  auto* ui = UIKit::Stretched("UIShopManager", canvas)->gameObject()->AddComponent<UIShopManager>();
  TopBar(*ui, canvas);
  List(*ui, canvas);
  SceneBar(canvas);

  // The templates wait outside the list, switched off.
  RectTransform* templates = UIKit::Element("Templates", canvas, {0.5f, 0.5f}, {0.5f, 0.5f});
  // The five templates stay active themselves and are hidden by their parent, so a copy placed
  // under the list shows without being switched on.
  ui->references.LineElementPrefab = LineTemplate(templates);
  ui->references.BoxElementPrefab = BoxTemplate(templates);
  ui->references.SquareElementPrefab = SquareTemplate(templates);
  ui->references.SeparatorPrefab = SeparatorTemplate(templates);
  ui->references.SquareContainerPrefab = SquareRowTemplate(templates);
  templates->gameObject()->SetActive(false);

  // Order 10 draws the settings above the shop canvas at 0, scene bar included.
  RectTransform* popups = UIKit::ScreenCanvas("PopupCanvas", 10);
  ui->references.Settings = HomeScreens::SettingsPopup(popups, false);
}

}  // namespace brelmoss
