#include "game/match/towers/TowerAbility.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/Player.h"
#include "game/match/towers/Tower.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

namespace {

template <class T>
T ByLevel(const std::vector<T>& values, int level) {
  if (values.empty()) return T{};
  const int last = static_cast<int>(values.size()) - 1;
  return values[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace

void TowerAbility::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  _targetTower = owner.MainTower();
  if (Tower* tower = _targetTower.get()) tower->SetAbility(this);
  SetOwner(owner);
  _parameters = parameters.weak_from_this().lock();
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  const bool oldVersion = abTests && abTests->OldVersion();
  _level = oldVersion && parameters.Id == "T_SPEED" ? 3 : owner.AbilityLevel(parameters.Id);
}

Tower* TowerAbility::TargetTower() const { return _targetTower.get(); }

void TowerAbility::SetOwner(Player& owner) {
  _owner = &owner;
  _ownerId = owner.PlayerId;
}

int TowerAbility::GetByLevel(const std::vector<int>& values, int level) { return ByLevel(values, level); }

float TowerAbility::GetByLevel(const std::vector<float>& values, int level) { return ByLevel(values, level); }

BoardCell* TowerAbility::GetClosestOpponentCell() const {
  BoardManager* board = BoardManager::Instance();
  if (!board) return nullptr;
  const engine::Vector3 from = transform()->position();
  BoardCell* closest = nullptr;
  float closestDistance = 0.0f;
  for (int x = 0; x < board->Width(); ++x) {
    for (int y = 0; y < board->Height(); ++y) {
      BoardCell* cell = board->CellBoard()(x, y).get();
      if (!CheckNeighbour(cell)) continue;
      const float distance = engine::Vector3::Distance(engine::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(y)), from);
      if (!closest || distance < closestDistance) {
        closest = cell;
        closestDistance = distance;
      }
    }
  }
  return closest;
}

bool TowerAbility::CheckNeighbour(const BoardCell* cell) const {
  return cell && cell->OwnerId != -1 && cell->OwnerId != _ownerId;
}

void TowerAbility::DestroyAbility() {
  if (Tower* tower = _targetTower.get()) tower->KillAbility();
  Destroy(gameObject());
}

}  // namespace brelmoss
