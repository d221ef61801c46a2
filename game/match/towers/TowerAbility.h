#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

class BoardCell;
class Player;
class Tower;
class TowerParameters;

// Base of every tower ability object: put into play at the buyer's main tower when a tower power
// is bought, it does its work over some seconds and usually removes itself. It is an object of
// its own, not a child of the tower, so it outlives its tower unless its kind removes itself on
// TowerDestroyed.
class TowerAbility : public engine::MonoBehaviour {
 public:
  // Every kind calls the base first: the ability binds itself to the owner's main tower and
  // takes the owner's level of the power (level 3 for the speed tower in the old variant).
  virtual void OnActivateAbility(Player& owner, const TowerParameters& parameters);
  // A ball hit the tower; only the castle listens.
  virtual void OnTowerHit() {}
  // The tower was converted.
  virtual void TowerDestroyed() {}

  int OwnerId() const { return _ownerId; }
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  void SetOwner(Player& owner);
  const std::shared_ptr<const TowerParameters>& Parameters() const { return _parameters; }
  Tower* TargetTower() const;

  // Entry min(level, n − 1) of the per-level values: levels count from 1, so entry 0 is read by
  // no level. 0 for an empty array.
  static int GetByLevel(const std::vector<int>& values, int level);
  static float GetByLevel(const std::vector<float>& values, int level);
  // The nearest cell owned by another participant than the owner and the neutral player, the
  // board scanned x outer, y inner; the first found wins a tie. nullptr when there is none.
  BoardCell* GetClosestOpponentCell() const;
  // The cell exists and belongs to another participant than the owner and the neutral player.
  bool CheckNeighbour(const BoardCell* cell) const;
  // Unbinds from the tower and destroys the ability object, so the next purchase makes a new one.
  void DestroyAbility();

 protected:
  // Turns `transform` about the vertical axis only, toward `point`, in `seconds`. Nothing for a
  // missing transform.
  static void TurnToFace(engine::Transform* transform, const engine::Vector3& point, float seconds);
  // The tower model turns to face the ability position plus (0, 0, −1) in 0.2 s.
  void TurnBack() const;
  // The model of the bound tower, or nullptr once the tower is gone.
  engine::Transform* TowerModel() const;
  // The nearest tower of another participant than `ownerId` (the neutral player's never), not in
  // `excluded`: participants in id order, each one's towers in list order, the first found wins a
  // tie. nullptr when none is left.
  Tower* ClosestOpponentTower(int ownerId, const std::vector<engine::Ref<Tower>>& excluded) const;

  engine::Ref<Player> _owner;
  int _ownerId = -1;
  int _level = 0;
  std::shared_ptr<const TowerParameters> _parameters;
  engine::Ref<Tower> _targetTower;
};

}  // namespace brelmoss
