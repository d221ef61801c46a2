#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/match/ui/UIRuntimeRankingSlot.h"

namespace brelmoss {

class Player;

// The live ranking of the HUD: the participants ordered by the cells they own, refreshed five
// times a second. The refresh also writes each participant's Player::RuntimeRank (0 for the
// leader), which decides the winner when sudden death runs out.
class UIRuntimeRanking : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> rankingContainer;
    // An inactive row, copied once per participant.
    engine::Ref<UIRuntimeRankingSlot> slotPrefab;
  };

  EditorReferences references;

  // One row per participant in order, up to the first with the neutral player's id -1.
  void InitializeRanks(const std::vector<engine::Ref<Player>>& players);
  // One refresh: ranks written, then the rows placed when the leader owns a cell. Equal scores
  // rank by player id, so the order is the same from one refresh to the next.
  void Refresh();

  const std::vector<engine::Ref<UIRuntimeRankingSlot>>& Slots() const { return _uIRankingSlots; }
  const std::vector<engine::Ref<Player>>& CurrentRanking() const { return _currentRanking; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;

 private:
  static engine::Routine RefreshRoutine(engine::Ref<UIRuntimeRanking> ranking);

  std::vector<engine::Ref<UIRuntimeRankingSlot>> _uIRankingSlots;
  std::vector<engine::Ref<Player>> _currentRanking;
};

}  // namespace brelmoss
