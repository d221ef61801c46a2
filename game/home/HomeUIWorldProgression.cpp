/*
 * Shows one world's levels as a row of dots and lets the player step to the neighbouring worlds.
 * SetWorld stores the world, sets the buttons and labels, replaces the dots and ends with
 * UpdateState, which colours them. UpdateState can also run alone when progress changes, since it
 * reads the save state afresh and leaves the dots in place. Step finds the neighbour of
 * _currentWorld, shows it through SetWorld and then moves the home there.
 */
#include "game/home/HomeUIWorldProgression.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "game/app/App.h"
#include "game/app/ListUtils.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/SkinManager.h"
#include "game/home/WorldLookups.h"

namespace brelmoss {
namespace {

using DOT_STATE = HomeUIWorldProgressionItem::DOT_STATE;

constexpr float DimmedAlpha = 0.2f;

void SetButton(engine::CanvasGroup* button, bool active) {
  if (!button) return;
  // An inactive button stays visible but faint and takes no presses.
  button->SetAlpha(active ? 1.0f : DimmedAlpha);
  button->SetInteractable(active);
}

}  // namespace

void HomeUIWorldProgression::Initialize() { _progressionItems.clear(); }

void HomeUIWorldProgression::SetWorld(const std::shared_ptr<World>& world) {
  _currentWorld = world;
  const auto& worlds = App::Parameters().Worlds;
  const int index = WorldLookups::GetWorldIndex(worlds, world.get());
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();

  // The first world, at index 0, has nothing before it.
  SetButton(references.previousWorldButton.get(), index > 0);
  bool nextUnlocked = false;
  // The bounds test must precede the access to worlds[index + 1]. With 5 worlds and index 4, 4 + 1
  // < 5 fails and the next button stays dimmed.
  if (hub && index >= 0 && index + 1 < static_cast<int>(worlds.size()) && worlds[index + 1]) {
    const auto& unlocked = hub->ProgressionSaveState.State.UnlockedWorlds;
    nextUnlocked = std::find(unlocked.begin(), unlocked.end(), worlds[index + 1]->id) != unlocked.end();
  }
  SetButton(references.nextWorldButton.get(), nextUnlocked);

  for (const auto& text : references.worldText) {
    // Indices count from 0 and labels from 1, so index 2 reads "WORLD 3".
    if (text) text->SetText("WORLD " + std::to_string(index + 1));
  }

  // The old dots go before the checks below, so a world without levels does not keep the last
  // world's dots.
  ListUtils::ClearAndDestroy(_progressionItems);
  HomeUIWorldProgressionItem* prefab = references.progressionItemPrefab.get();
  if (!world || world->maps.empty()) {
    engine::Debug::LogError("HomeUIWorldProgression: world '" + (world ? world->id : std::string()) +
                            "' has no levels to show");
  } else if (!prefab) {
    engine::Debug::LogError("HomeUIWorldProgression: no dot template");
  } else {
    engine::Transform* parent = references.ProgressionContainer ? references.ProgressionContainer.get()
                                                                 : prefab->transform()->parent();
    for (const auto& map : world->maps) {
      if (!map) continue;
      HomeUIWorldProgressionItem* item = engine::Object::Instantiate(prefab, parent);
      // The template is inactive, so each copy has to be switched on.
      item->gameObject()->SetActive(true);
      // UpdateState finds the level's progress by this id, so it must be set before the call at
      // the end.
      item->MapId = map->id;
      _progressionItems.emplace_back(item);
    }
  }
  UpdateState();
}

void HomeUIWorldProgression::UpdateState() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const SkinManager* skins = SkinManager::Instance();
  const HomeWorldMap* map = HomeWorldMap::Instance();
  // If one of these is missing, the dots keep the look they have.
  if (!hub || !skins || !map) return;
  const ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  const ColorData& pending = map->references.pendingColor;
  const ColorData player = skins->GetBallSkinWithId(hub->PlayerSaveData.State.GetCurrentBallSkin())->Color;
  const ABTestManager* ab = ABTestManager::Instance();

  if (ab && ab->ProgressionType() == PROGRESSION_TYPE::CONQUEST) {
    // Here only a dot's position counts, not its MapId. With 5 dots and 2 levels cleared, dots 0
    // and 1 are completed, dot 2 is current and dots 3 and 4 are next. A count of 5 or more leaves
    // no current dot.
    const int cleared = map->GetNbLevelCleared();
    for (int i = 0; i < static_cast<int>(_progressionItems.size()); ++i) {
      HomeUIWorldProgressionItem* item = _progressionItems[static_cast<std::size_t>(i)].get();
      if (!item) continue;
      if (i < cleared) {
        item->SetCleared(true);
        item->SetColor(player.mainColor, player.shadowColor);
        item->SetDotState(DOT_STATE::COMPLETED);
      } else if (i == cleared) {
        item->SetCleared(true);
        item->SetColor(pending.mainColor, player.shadowColor);
        item->SetDotState(DOT_STATE::CURRENT);
      } else {
        // Dots still ahead get a state but no colour from here.
        item->SetCleared(false);
        item->SetDotState(DOT_STATE::NEXT);
      }
    }
    return;
  }

  // For other progression types each dot is judged by the saved entry of its own level, so its
  // position does not matter.
  for (const auto& ref : _progressionItems) {
    HomeUIWorldProgressionItem* item = ref.get();
    if (!item) continue;
    const ProgressionSaveData::Data* entry = progression.GetLevel(item->MapId);
    // A level without a saved entry has not been reached and looks like the dots ahead in the
    // conquest case.
    if (!entry) {
      item->SetCleared(false);
      item->SetDotState(DOT_STATE::NEXT);
    } else if (entry->ClearTimes <= 0) {
      item->SetCleared(true);
      item->SetColor(pending.mainColor, pending.shadowColor);
      item->SetDotState(DOT_STATE::COMPLETED);
    } else if (item->MapId == progression.CurrentLevel) {
      item->SetCleared(true);
      item->SetColor(pending.mainColor, player.shadowColor);
      item->SetDotState(DOT_STATE::CURRENT);
    } else {
      // What remains is a level won at least once that is not the current one; it takes the
      // colours of the player's ball skin.
      item->SetCleared(true);
      item->SetColor(player.mainColor, player.shadowColor);
      item->SetDotState(DOT_STATE::COMPLETED);
    }
  }
}

void HomeUIWorldProgression::CALLBACK_BUTTON_OnPreviousWorld() { Step(-1); }

void HomeUIWorldProgression::CALLBACK_BUTTON_OnNextWorld() { Step(1); }

void HomeUIWorldProgression::Step(int direction) {
  const auto& worlds = App::Parameters().Worlds;
  const int index = WorldLookups::GetWorldIndex(worlds, _currentWorld.get()) + direction;
  // Stepping stops at the ends of the list: from index 0, a direction of -1 gives -1 and nothing
  // changes.
  if (index < 0 || index >= static_cast<int>(worlds.size())) return;
  const std::shared_ptr<World> world = worlds[static_cast<std::size_t>(index)].shared();
  SetWorld(world);
  // The bar has already changed by now, so it shows the new world even without a HomeManager.
  if (HomeManager* home = HomeManager::Instance()) home->MoveToWorld(world);
}

void HomeUIWorldProgression::RemapReferences(engine::ReferenceMap& map) {
  for (auto& text : references.worldText) map.Remap(text);
  map.Remap(references.progressionItemPrefab);
  map.Remap(references.ProgressionContainer);
  map.Remap(references.previousWorldButton);
  map.Remap(references.nextWorldButton);
}

}  // namespace brelmoss
