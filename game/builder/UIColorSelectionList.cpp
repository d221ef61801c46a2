/*
 * Lists the player's possible colours and records the one tapped. Show builds the entries on first
 * use, refreshes their ticks and opens the container; an entry's ON_CLICK writes the skin id to
 * the player data and then runs the shared callback. The ticks are derived from that saved id, so
 * entries hold no selected state and must be refreshed after a change.
 */
#include "game/builder/UIColorSelectionList.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/ColorManager2.h"

namespace brelmoss {
namespace {

constexpr float kOpenSeconds = 0.15f;
constexpr float kOpenOvershoot = 0.3f;

}  // namespace

void UIColorSelectionElement::Populate(const TowerColor& color, std::function<void()> callback) {
  // Kept because ON_CLICK and Refresh need the skin long after the list was filled.
  _color = color;
  _callback = std::move(callback);
  // The colour's tower picture: its tile, in the colour itself.
  if (engine::Image* icon = references.Icon.get(); icon && _color.SkinParameter) icon->SetColor(_color.SkinParameter->Color.mainColor);
  Refresh();
}

void UIColorSelectionElement::Refresh() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  // Without player data or a skin nothing counts as chosen, and the tick is hidden.
  const bool chosen = hub && _color.SkinParameter && _color.SkinParameter->Id == hub->PlayerSaveData.State.BallSkinId;
  if (engine::GameObject* tick = references.Tick.get()) tick->SetActive(chosen);
}

void UIColorSelectionElement::ON_CLICK() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub || !_color.SkinParameter) {
    engine::Debug::LogError("UIColorSelectionElement: no player data or colour to choose");
    return;
  }
  hub->PlayerSaveData.State.BallSkinId = _color.SkinParameter->Id;
  // The id is stored and marked dirty before the callback, because the callback refreshes the
  // ticks from it.
  hub->PlayerSaveData.SetDirty();
  if (_callback) _callback();
}

void UIColorSelectionElement::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Icon);
  map.Remap(references.Tick);
}

void UIColorSelectionList::Awake() {
  if (engine::GameObject* container = references.Container.get()) container->SetActive(false);
}

void UIColorSelectionList::Show(std::function<void()> callback) {
  // The entries must exist before their ticks can be set, and the ticks are set before the
  // container appears.
  Populate(std::move(callback));
  RefreshElements();
  engine::GameObject* container = references.Container.get();
  if (!container) return;
  container->SetActive(true);
  engine::Transform* body = container->transform();
  // A closing tween from Hide may still be running on this body and would pull the width back to
  // 0.
  engine::Tweens::Kill(body);
  // Only x starts at 0, so the list unfolds sideways at full height.
  body->SetLocalScale({0.0f, 1.0f, 1.0f});
  engine::DOScaleX(body, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBounce, kOpenOvershoot);
}

void UIColorSelectionList::Hide() {
  engine::GameObject* container = references.Container.get();
  if (!container) return;
  engine::DOScaleX(container->transform(), 0.0f, kOpenSeconds);
  container->SetActive(false);
}

void UIColorSelectionList::Populate(std::function<void()> callback) {
  if (_populated) return;
  // Set before the checks, so a failed build is logged once and not tried again.
  _populated = true;
  const ColorManager2* colors = ColorManager2::Instance();
  UIColorSelectionElement* prefab = references.ColorElementPrefab.get();
  engine::Transform* parent = references.ElementsContainer.get();
  if (!colors || !prefab || !parent) {
    engine::Debug::LogError("UIColorSelectionList: no colour table or entry template to list the colours");
    return;
  }
  for (const TowerColor& color : colors->references.Colors) {
    UIColorSelectionElement* entry = Instantiate(prefab, parent);
    entry->gameObject()->SetActive(true);
    // Each entry gets its own copy of the callback, so it is not moved here.
    entry->Populate(color, callback);
    _elements.emplace_back(entry);
  }
}

void UIColorSelectionList::RefreshElements() {
  for (const auto& entry : _elements)
    if (entry) entry->Refresh();
}

void UIColorSelectionList::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Container);
  map.Remap(references.ElementsContainer);
  map.Remap(references.ColorElementPrefab);
  // The built entries are remapped too, along with the scene references.
  for (auto& entry : _elements) map.Remap(entry);
}

}  // namespace brelmoss
