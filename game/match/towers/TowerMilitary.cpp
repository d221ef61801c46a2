/*
 * Picks random free cells around the tower and lays mines on them over time. Activation gathers
 * candidates, draws from them, reserves the drawn cells and hands them to a coroutine that places
 * one mine per interval. The list of occupied cells links these steps: it keeps later activations
 * off reserved cells until DestroyMine releases them.
 */
#include "game/match/towers/TowerMilitary.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/towers/Mine.h"

namespace brelmoss {

namespace {

constexpr int kFirstRing = 2;
constexpr int kLastRing = 6;
constexpr int kMaxDraws = 20;
constexpr float kMineInterval = 0.1f;

}  // namespace

void TowerMilitary::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  const int wanted = GetByLevel(MineLevels, Level());
  std::vector<engine::Ref<BoardCell>> candidates = Candidates(wanted);
  std::vector<engine::Ref<BoardCell>> chosen;
  // A draw may repeat a cell and is then used up. The limit of 20 ends the loop when there are
  // fewer candidates than wanted, so fewer mines may be laid.
  for (int draw = 0; draw < kMaxDraws && !candidates.empty() && static_cast<int>(chosen.size()) < wanted; ++draw) {
    const engine::Ref<BoardCell>& pick = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (!pick || Occupied(pick.get()) || std::find(chosen.begin(), chosen.end(), pick) != chosen.end()) continue;
    chosen.push_back(pick);
  }
  // Reserved before the first mine exists, so a purchase made while these are being laid can't
  // draw the same cells.
  OccupedCells.insert(OccupedCells.end(), chosen.begin(), chosen.end());
  engine::Debug::Log("Cells : " + std::to_string(chosen.size()));
  StartCoroutine(LayMines(std::move(chosen)));
}

std::vector<engine::Ref<BoardCell>> TowerMilitary::Candidates(int wanted) const {
  std::vector<engine::Ref<BoardCell>> candidates;
  BoardManager* board = BoardManager::Instance();
  if (!board) return candidates;
  const engine::Vector3 center = transform()->position();
  const BoardCell* own = board->GetCell(center, false);
  // The count is checked between radii, not inside one, so there can be more candidates than
  // wanted. With RemovedNeighbors at 1 on an open board, radius 2 gives none, radius 3 the 4 cells
  // at two steps along both axes, and radius 4 makes 12: 3 mines stop at radius 3, 6 mines at
  // radius 4.
  for (int r = kFirstRing; r <= kLastRing && static_cast<int>(candidates.size()) < wanted; ++r) {
    for (int j = -r; j <= r; ++j) {
      for (int k = -r; k <= r; ++k) {
        if (std::abs(j) <= RemovedNeighbors || std::abs(k) <= RemovedNeighbors || j * j + k * k > r * r) continue;
        BoardCell* cell = board->GetCell(center + engine::Vector3(static_cast<float>(j), 0.0f, static_cast<float>(k)), false);
        if (!cell || cell == own || Occupied(cell)) continue;
        engine::Ref<BoardCell> ref(cell);
        // Each radius scans the whole disc again, so cells found earlier come up once more.
        if (std::find(candidates.begin(), candidates.end(), ref) == candidates.end()) candidates.push_back(ref);
      }
    }
  }
  return candidates;
}

// The list is taken by value because the coroutine runs on after the call that started it has
// returned.
engine::Routine TowerMilitary::LayMines(std::vector<engine::Ref<BoardCell>> cells) {
  for (const engine::Ref<BoardCell>& cellRef : cells) {
    co_await engine::WaitForSeconds(kMineInterval);
    const BoardCell* cell = cellRef.get();
    if (!cell) continue;
    const engine::Vector3 at(static_cast<float>(cell->Position.x), 0.0f, static_cast<float>(cell->Position.y));
    engine::GameObject* copy = References.MinePrefab.Instantiate(at, engine::Quaternion::identity, transform());
    Mine* mine = copy ? copy->GetComponent<Mine>() : nullptr;
    if (!mine) continue;
    mine->SetOwner(_ownerId, this);
    Mines.emplace_back(mine);
  }
}

bool TowerMilitary::Occupied(const BoardCell* cell) const {
  return std::any_of(OccupedCells.begin(), OccupedCells.end(), [cell](const engine::Ref<BoardCell>& c) { return c.get() == cell; });
}

// Updates the lists only; the mine object is not destroyed here. Mines already gone or waiting to
// be destroyed are dropped as well.
void TowerMilitary::DestroyMine(const engine::Vector3& position) {
  BoardManager* board = BoardManager::Instance();
  const BoardCell* cell = board ? board->GetCell(position, false) : nullptr;
  std::erase_if(OccupedCells, [cell](const engine::Ref<BoardCell>& c) { return !c || c.get() == cell; });
  std::erase_if(Mines, [cell, board](const engine::Ref<Mine>& m) {
    return !m || m->gameObject()->isDestroyPending() || (board && board->GetCell(m->transform()->position(), false) == cell);
  });
}

}  // namespace brelmoss
