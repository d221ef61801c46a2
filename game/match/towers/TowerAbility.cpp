/*
 * Gives the tower powers their common ground: binding an ability to a tower, reading per-level
 * values, picking targets and turning the tower model. Activation has to come first, because it
 * fills in the owner, the level and the bound tower that the other methods read. The searches
 * measure from the ability object's own position, so they do not need the bound tower.
 * DestroyAbility ends the cycle by clearing the tower's link before the object goes.
 */
#include "game/match/towers/TowerAbility.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameReferences.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/Player.h"
#include "game/match/towers/Tower.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

namespace {

constexpr float kTurnBackSeconds = 0.2f;

template <class T>
T ByLevel(const std::vector<T>& values, int level) {
  // Checked first because `last` would be -1, and std::clamp needs a lower bound that is not above
  // the upper one.
  if (values.empty()) return T{};
  const int last = static_cast<int>(values.size()) - 1;
  // For {1, 3, 5}, level 1 reads 3, while levels 2 and 3 both read 5; a negative level reads 1.
  return values[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace

void TowerAbility::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  _targetTower = owner.MainTower();
  if (Tower* tower = _targetTower.get()) tower->SetAbility(this);
  SetOwner(owner);
  // Shares ownership of the parameters, so they live at least as long as this ability holds them;
  // null if no shared_ptr owns them.
  _parameters = parameters.weak_from_this().lock();
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  const bool oldVersion = abTests && abTests->OldVersion();
  _level = oldVersion && parameters.Id == "T_SPEED" ? 3 : owner.AbilityLevel(parameters.Id);
}

Tower* TowerAbility::TargetTower() const { return _targetTower.get(); }

// The id is kept beside the reference so that the ownership checks need no live Player.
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
      // Cell indices serve as world x and z. The ability's height adds the same amount to each
      // squared distance, so it does not change which cell is nearest.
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

// The link is cleared first, so CurrentAbility() gives nullptr at once, whenever the engine
// removes the object.
void TowerAbility::DestroyAbility() {
  if (Tower* tower = _targetTower.get()) tower->KillAbility();
  Destroy(gameObject());
}

void TowerAbility::TurnToFace(engine::Transform* transform, const engine::Vector3& point, float seconds) {
  if (transform) engine::DOLookAt(transform, point, seconds, engine::AxisConstraint::Y);
}

void TowerAbility::TurnBack() const {
  TurnToFace(TowerModel(), transform()->position() + engine::Vector3(0.0f, 0.0f, -1.0f), kTurnBackSeconds);
}

engine::Transform* TowerAbility::TowerModel() const {
  Tower* tower = _targetTower.get();
  return tower ? tower->references.TowerContainer.get() : nullptr;
}

Tower* TowerAbility::ClosestOpponentTower(int ownerId, const std::vector<engine::Ref<Tower>>& excluded) const {
  const engine::Vector3 from = transform()->position();
  Tower* closest = nullptr;
  float closestDistance = 0.0f;
  // The players by id are the participants in their list order, the neutral player first.
  for (const auto& [id, playerRef] : GameReferences::PlayerById) {
    Player* player = playerRef.get();
    // Compares the id passed in, not _ownerId, so a caller can search on behalf of another
    // participant.
    if (id == -1 || id == ownerId || !player || player->Neutral()) continue;
    for (const engine::Ref<Tower>& towerRef : player->CurrentTowers()) {
      Tower* tower = towerRef.get();
      if (!tower || std::find(excluded.begin(), excluded.end(), towerRef) != excluded.end()) continue;
      const float distance = engine::Vector3::Distance(tower->transform()->position(), from);
      if (!closest || distance < closestDistance) {
        closest = tower;
        closestDistance = distance;
      }
    }
  }
  return closest;
}

}  // namespace brelmoss
