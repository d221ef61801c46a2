#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/app/SingletonMB.h"
#include "game/home/HomeUISettings.h"
#include "game/shop/UIShopElement.h"
#include "game/shop/UIShopSeparator.h"

namespace brelmoss {

// The new shop's screen: the gem counter, the settings button and the scrolling list of products,
// grouped by category. The templates lie outside the list, switched off; the list holds copies.
class UIShopManager : public SingletonMB<UIShopManager> {
 public:
  struct EditorReferences {
    engine::Ref<HomeUISettings> Settings;
    // The gem counter.
    engine::Ref<engine::Text> FeezText;
    engine::Ref<engine::Transform> ListContainer;
    // The list's layout, rebuilt once it is filled.
    engine::Ref<engine::RectTransform> VerticalLayout;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<UIShopElement> SquareElementPrefab;
    engine::Ref<UIShopElement> LineElementPrefab;
    engine::Ref<UIShopElement> BoxElementPrefab;
    engine::Ref<UIShopSeparator> SeparatorPrefab;
    // A row that holds square views side by side.
    engine::Ref<engine::Transform> SquareContainerPrefab;
  };

  EditorReferences references;

  // Empties the list and fills it again from the ShopManager's rows shown in the shop: per category
  // in order of first appearance, a header (unless the category is empty), then its rows in sheet
  // order, the square ones side by side in one row of their own placed at the category's first square.
  void InitShop();
  // The gem counter shows the saved gems.
  void UpdateCoins();
  // The settings button.
  void ShowSettings();

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
