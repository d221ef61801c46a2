#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

class BoardCell;
class Mine;

// The military ability: mines laid on free cells in rings around the tower, leaving the rows and
// columns next to it free; an enemy ball that touches one dies. The object stays for the match:
// each purchase adds mines, and the loss of the tower removes it with every mine.
class TowerMilitary : public TowerAbility {
 public:
  struct EditorReferences {
    // A Mine on its root.
    engine::PrefabRef MinePrefab;
  };

  std::vector<int> MineLevels{3, 6, 8};
  EditorReferences References;
  std::vector<engine::Ref<Mine>> Mines;
  // Cells holding a mine of this ability.
  std::vector<engine::Ref<BoardCell>> OccupedCells;
  // Rows and columns this far from the tower's cell stay free.
  int RemovedNeighbors = 1;

  void OnActivateAbility(Player& owner, const TowerParameters& parameters) override;
  void TowerDestroyed() override { DestroyAbility(); }
  // The cell under `position` is free again and its mine leaves the list.
  void DestroyMine(const engine::Vector3& position);

 private:
  // The free cells around the tower, ring by ring, until there are at least `wanted`.
  std::vector<engine::Ref<BoardCell>> Candidates(int wanted) const;
  engine::Routine LayMines(std::vector<engine::Ref<BoardCell>> cells);
  bool Occupied(const BoardCell* cell) const;
};

}  // namespace brelmoss
