/*
 * Ranks the participants by score and feeds the result to the rows. InitializeRanks fills the list
 * of players and the list of rows; a coroutine begun in Start then calls Refresh. The rows are not
 * reordered: each reads its own player's RuntimeRank, so the ranks must be written before the rows
 * update.
 */
#include "game/match/ui/UIRuntimeRanking.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/match/Player.h"

namespace brelmoss {
namespace {

constexpr float kRefreshSeconds = 0.2f;

}  // namespace

void UIRuntimeRanking::Start() { engine::Timing::RunCoroutine(RefreshRoutine(this), gameObject(), engine::Segment::LateUpdate); }

// The Ref is held by value in the coroutine and tested before each pass, so the loop ends once the
// ranking is gone.
engine::Routine UIRuntimeRanking::RefreshRoutine(engine::Ref<UIRuntimeRanking> ranking) {
  while (ranking) {
    ranking->Refresh();
    co_await engine::WaitForSeconds(kRefreshSeconds);
  }
}

void UIRuntimeRanking::InitializeRanks(const std::vector<engine::Ref<Player>>& players) {
  UIRuntimeRankingSlot* prefab = references.slotPrefab.get();
  // Both lists are appended to, not cleared, so a second call with the same players would add them
  // twice. Without a prefab the players are still ranked, just without rows.
  for (const engine::Ref<Player>& player : players) {
    if (!player) continue;
    if (player->PlayerId == -1) break;
    if (prefab) {
      UIRuntimeRankingSlot* slot = engine::Object::Instantiate(prefab, prefab->transform()->parent());
      if (engine::RectTransform* rect = slot->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
      slot->SetPlayer(player.get());
      slot->gameObject()->SetActive(true);
      _uIRankingSlots.emplace_back(slot);
    }
    _currentRanking.push_back(player);
  }
}

void UIRuntimeRanking::Refresh() {
  // Clearing first leaves a participant removed below at -1 instead of its last rank.
  for (const engine::Ref<Player>& player : _currentRanking)
    if (player) player->RuntimeRank = -1;
  // A participant whose object is gone or switched off leaves the ranking for good.
  std::erase_if(_currentRanking, [](const engine::Ref<Player>& player) { return !player || !player->gameObject()->activeInHierarchy(); });
  if (_currentRanking.empty()) return;
  // Scores 40, 55 and 40 for ids 1, 2 and 3 give the ranks 1, 0 and 2. The comparison follows each
  // Ref untested, so it relies on the removal above.
  std::stable_sort(_currentRanking.begin(), _currentRanking.end(), [](const engine::Ref<Player>& a, const engine::Ref<Player>& b) {
    if (a->Score != b->Score) return a->Score > b->Score;
    return a->PlayerId < b->PlayerId;
  });
  for (std::size_t i = 0; i < _currentRanking.size(); ++i) _currentRanking[i]->RuntimeRank = static_cast<int>(i);
  const int maxPoints = _currentRanking.front()->Score;
  // UpdateRank divides by this score, so until someone scores the rows keep their targets although
  // the ranks are set.
  if (maxPoints <= 0) return;
  for (const engine::Ref<UIRuntimeRankingSlot>& slot : _uIRankingSlots)
    if (slot) slot->UpdateRank(maxPoints);
}

void UIRuntimeRanking::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.rankingContainer);
  map.Remap(references.slotPrefab);
  map.Remap(_uIRankingSlots);
  map.Remap(_currentRanking);
}

}  // namespace brelmoss
