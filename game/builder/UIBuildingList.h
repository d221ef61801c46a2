#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/config/RCM_BuildingsData.h"

namespace brelmoss {

class UIBuildingListElement;

// The scrolling list of one category's buildings, ordered by what the player can do with each:
// buy, nothing to buy, upgrade, nothing to upgrade, locked.
class UIBuildingList : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> GlobalContainer;
    // The entry template, kept switched off.
    engine::Ref<UIBuildingListElement> ElementPrefab;
    // The entries' parent.
    engine::Ref<engine::Transform> Container;
  };

  EditorReferences references;

  // One entry per row, in row order, then ordered.
  void Populate(const std::vector<std::shared_ptr<const RCM_BuildingsData>>& rows);
  // Sorts the entries by state, keeping the row order within a state, and places them so.
  void OrderElements();
  // Every entry's state again, then the order.
  void Refresh();
  // Destroys every entry.
  void Clean();

  const std::vector<engine::Ref<UIBuildingListElement>>& Elements() const { return _elements; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::vector<engine::Ref<UIBuildingListElement>> _elements;
};

}  // namespace brelmoss
