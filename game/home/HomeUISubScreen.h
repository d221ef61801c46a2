#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/AssetRef.h"
#include "engine/render/TextureRef.h"
#include "game/app/SnapScrollView.h"
#include "game/app/SnapScrollViewElement.h"

namespace brelmoss {

// What the old variant's home sub-screens (skins, towers, powers) share: their panel unfolds
// upwards to open and folds away to close, their carousel holds one copy of an item template per
// catalogue entry, and the carousel's content jumps or glides to centre an item.
struct HomeUISubScreen {
  // The tint of a locked entry's icon.
  static constexpr engine::Color LockedTint{0.2f, 0.2f, 0.2f, 1.0f};

  // Switches `screen` on; the panel's y scale runs from 0 to 1 in 0.3 s (out-back) after 0.2 s.
  static void Open(engine::GameObject& screen, engine::Transform* container);
  // The panel's y scale runs from 1 to 0 in 0.3 s (out-back); then `screen` is switched off.
  static void Close(engine::GameObject& screen, engine::Transform* container);

  // The scroll view's content, or null (with an error line naming `screen`).
  static engine::RectTransform* Content(const SnapScrollView* scrollView, const char* screen);
  // The content's anchored position becomes (-item's XPosition, 0), at once or in 0.5 s.
  static void JumpTo(const SnapScrollView* scrollView, const SnapScrollViewElement& item, const char* screen);
  static void GlideTo(const SnapScrollView* scrollView, const SnapScrollViewElement& item, const char* screen);
  // The content's layout, rebuilt at once; three passes, so that nested layouts settle.
  static void RebuildLayout(const SnapScrollView* scrollView, const char* screen);

  // Shows `icon` on `image` when there is one; an entry without one keeps the template's picture.
  static void SetIcon(engine::Image* image, const engine::TextureRef& icon);

  // One copy of `prefab` per entry of `catalogue` (entries with an Id), beside the template under
  // its parent, named after the entry, filled by SetParameters, switched on, given its position as
  // index and `onClick` as its tap. The template itself stays hidden.
  template <class Item, class Entry>
  static std::vector<engine::Ref<Item>> BuildItems(Item* prefab, const std::vector<engine::AssetRef<Entry>>& catalogue,
                                                   const std::function<void(int)>& onClick) {
    std::vector<engine::Ref<Item>> items;
    if (!prefab) return items;
    prefab->gameObject()->SetActive(false);
    int index = 0;
    for (const engine::AssetRef<Entry>& entry : catalogue) {
      if (!entry) continue;
      Item* item = engine::Object::Instantiate(prefab, prefab->transform()->parent());
      item->gameObject()->SetName(entry->Id);
      item->SetParameters(entry.shared());
      item->gameObject()->SetActive(true);
      item->SetIndex(index++);
      item->OnClick = onClick;
      items.emplace_back(item);
    }
    return items;
  }

  // Each item's place in `items` becomes its sibling index and its index.
  template <class Item>
  static void Reindex(const std::vector<engine::Ref<Item>>& items) {
    for (std::size_t k = 0; k < items.size(); ++k) {
      Item* item = items[k].get();
      if (!item) continue;
      item->transform()->SetSiblingIndex(static_cast<int>(k));
      item->SetIndex(static_cast<int>(k));
    }
  }
};

}  // namespace brelmoss
