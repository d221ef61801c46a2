/*
 * Keeps the entry objects of a building list and the order they appear in. Populate copies the
 * template for each row and Refresh has the entries work out their state again; both end in
 * OrderElements, because the order depends on those states. After that call _elements is in
 * display order.
 */
#include "game/builder/UIBuildingList.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "game/app/ListUtils.h"
#include "game/builder/UIBuildingListElement.h"

namespace brelmoss {

void UIBuildingList::Populate(const std::vector<std::shared_ptr<const RCM_BuildingsData>>& rows) {
  UIBuildingListElement* prefab = references.ElementPrefab.get();
  engine::Transform* container = references.Container.get();
  if (!prefab || !container) {
    engine::Debug::LogError("UIBuildingList: no entry template or container to list the buildings in");
    return;
  }
  // New entries join those already listed, so a second call with the same rows lists them twice
  // unless Clean comes first.
  for (const auto& row : rows) {
    UIBuildingListElement* entry = Instantiate(prefab, container);
    entry->gameObject()->SetActive(true);
    entry->Populate(row);
    _elements.emplace_back(entry);
  }
  OrderElements();
}

void UIBuildingList::OrderElements() {
  // Destroyed entries have to go first: the comparison and the loop below dereference each Ref
  // without a test.
  std::erase_if(_elements, [](const engine::Ref<UIBuildingListElement>& entry) { return !entry; });
  // Stable, so that entries of one state keep the sheet's order from one refresh to the next.
  std::stable_sort(_elements.begin(), _elements.end(), [](const auto& a, const auto& b) {
    // The state's numeric value is the sort key: entries A, B, C with values 2, 0, 2 end up as B,
    // A, C.
    return static_cast<int>(a->ElementState()) < static_cast<int>(b->ElementState());
  });
  for (std::size_t i = 0; i < _elements.size(); ++i) _elements[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

void UIBuildingList::Refresh() {
  for (const auto& entry : _elements)
    if (entry) entry->SwitchState();
  OrderElements();
}

void UIBuildingList::Clean() { ListUtils::ClearAndDestroy(_elements); }

void UIBuildingList::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.GlobalContainer);
  map.Remap(references.ElementPrefab);
  map.Remap(references.Container);
  for (auto& entry : _elements) map.Remap(entry);
}

}  // namespace brelmoss
