/*
 * Builds the shop list by grouping the sheet's rows into categories, copying a template for each
 * header and product, and letting each product view fill itself from its row. InitShop starts from
 * an emptied list every time, so it can be called again after a purchase. It reads the rows
 * through the ShopManager, which must have loaded its sheet first.
 */
#include "game/shop/UIShopManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/data/NakamaPlayerData.h"
#include "game/shop/ShopManager.h"

namespace brelmoss {
namespace {

// The rows are pointers into the sheet, so a category must not outlive it; InitShop uses them up
// within one call.
struct Category {
  std::string name;
  std::vector<const RCM_Shop*> rows;
};

// The rows shown in the shop, by category in order of first appearance, in sheet order within one.
std::vector<Category> Categories(const SheetTable<RCM_Shop>& sheet) {
  std::vector<Category> categories;
  for (const RCM_Shop& row : sheet) {
    if (!row.Show_in_shop()) continue;
    // Rows of categories A, B, A give A with the first and third row, then B with the second.
    auto found = std::find_if(categories.begin(), categories.end(),
                              [&row](const Category& category) { return category.name == row.Category(); });
    // Inserting can move the vector's storage, so the iterator is taken anew from the insert.
    if (found == categories.end()) found = categories.insert(categories.end(), Category{row.Category(), {}});
    found->rows.push_back(&row);
  }
  return categories;
}

// Templates are switched off, so the copy is switched on here. An empty reference gives null,
// which callers must check.
template <class T>
T* Copy(const engine::Ref<T>& prefab, engine::Transform* parent) {
  if (!prefab) return nullptr;
  T* copy = engine::Object::Instantiate(prefab, parent);
  copy->gameObject()->SetActive(true);
  return copy;
}

}  // namespace

void UIShopManager::InitShop() {
  // Comes before the container check, so the gem counter is right even when no list can be built.
  UpdateCoins();
  engine::Transform* list = references.ListContainer.get();
  if (!list) {
    engine::Debug::LogError("UIShopManager: no list container; the shop list is not built");
    return;
  }
  // Switched off first: destruction waits for the end of the frame, and the layout rebuilt below
  // must not count the old rows.
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* old = list->GetChild(i)->gameObject();
    old->SetActive(false);
    engine::Object::Destroy(old);
  }

  // Without a manager or a sheet the list stays empty, and the layout is still rebuilt.
  const ShopManager* shop = ShopManager::Instance();
  if (shop && shop->ShopDatas()) {
    for (const Category& category : Categories(*shop->ShopDatas())) {
      if (!category.name.empty()) {
        if (UIShopSeparator* separator = Copy(references.SeparatorPrefab, list)) {
          if (engine::Text* name = separator->references.Categorie.get()) name->SetText(category.name);
        }
      }
      // Reset for each category, so squares never join the container of an earlier one. Rows line,
      // square, line, square show as a line, one container with both squares, then the last line.
      engine::Transform* squares = nullptr;
      for (const RCM_Shop* row : category.rows) {
        UIShopElement* view = nullptr;
        if (row->Ui_type() == "line") {
          view = Copy(references.LineElementPrefab, list);
        } else if (row->Ui_type() == "box") {
          view = Copy(references.BoxElementPrefab, list);
        } else if (row->Ui_type() == "square") {
          if (!squares) squares = Copy(references.SquareContainerPrefab, list);
          if (squares) view = Copy(references.SquareElementPrefab, squares);
        }
        // Filled after Copy has switched the view on, because Popuplate may switch it off again,
        // as for a welcome bundle already bought. A row with any other type has no view and is
        // skipped.
        if (view) view->Popuplate(*row);
      }
    }
  }
  if (engine::RectTransform* layout = references.VerticalLayout.get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void UIShopManager::UpdateCoins() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (engine::Text* gems = references.FeezText.get(); gems && hub)
    gems->SetText(std::to_string(hub->CurrencySaveState.State.HardCurrency));
}

void UIShopManager::ShowSettings() {
  if (HomeUISettings* settings = references.Settings.get()) settings->Show();
}

// Covers each field of EditorReferences; a field added there belongs here too.
void UIShopManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Settings);
  map.Remap(references.FeezText);
  map.Remap(references.ListContainer);
  map.Remap(references.VerticalLayout);
  map.Remap(references.ScrollView);
  map.Remap(references.SquareElementPrefab);
  map.Remap(references.LineElementPrefab);
  map.Remap(references.BoxElementPrefab);
  map.Remap(references.SeparatorPrefab);
  map.Remap(references.SquareContainerPrefab);
}

}  // namespace brelmoss
