#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Ref.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Vector3.h"
#include "game/app/SingletonMB.h"
#include "game/match/balls/DebuffType.h"

namespace engine {
class Collider;
}

namespace brelmoss {

class Ball;
class BallParameters;
class BoardManager;

// Owns every ball of the running match: creates a ball for a ball power, keeps the registry in
// order of creation, moves each active ball once a frame, destroys balls, shows the debuff
// effects and finds the nearest enemy ball.
class BallManager : public SingletonMB<BallManager> {
 public:
  struct EditorReferences {
    engine::PrefabRef poisonExplosionFX;
    engine::PrefabRef poisonFX;
    engine::PrefabRef slowFX;
  };

  EditorReferences references;

  BallManager() = default;
  // A copy keeps the references and starts without balls.
  BallManager(const BallManager& other);
  ~BallManager() override;

  // A registered ball of p's kind, not yet bound to an owner: an inactive ball of that power is
  // switched on and re-initialised, else a new copy of p's template is made. Callers bind it at
  // once (Ball::OnInstantiateBy). nullptr, with an error, when the template makes no ball.
  Ball* InstantiateBall(const BallParameters& p);
  // Unregisters and destroys the ball (with the skin model of a classic ball). Only
  // Player::DestroyBall calls it.
  void DestroyBall(Ball& b);
  // The slow or poison effect shown over the ball, replacing the one it had.
  void AddDebuffFX(DebuffType type, Ball& b);
  void RemoveDebuffFX(DebuffType type, Ball& b);
  void PlayPoisonExplosion(const engine::Vector3& position);
  // The nearest registered ball of another owner than `ownerId` (inactive ones too); the first
  // found wins a tie. nullptr when there is none.
  Ball* GetClosetOpponentBalls(int ownerId, const engine::Vector3& position) const;

  const std::vector<engine::Ref<Ball>>& AllBalls() const { return _allBalls; }
  // The ball collider.GetComponentInParent<Ball>(true) finds when `collider` was on a ball this
  // manager made as it was made, tagged "Ball", or nullptr for any other collider. Contacts between balls ask it
  // many times a frame: it reads one entry of a small table, not the collider's object and the
  // type of each of its components.
  Ball* BallOfCollider(const engine::Collider& collider) const;

 protected:
  // Balls registered during the pass are updated in the same pass.
  void Update() override;

 private:
  friend class Ball;
  // From the ball's destructor: no pointer to it is left here.
  void ForgetMade(Ball& ball);
  // The board while the pass runs, looked up once for every ball's step; nullptr outside it.
  BoardManager* PassBoard() const { return _passBoard; }

  BoardManager* _passBoard = nullptr;

  std::vector<engine::Ref<Ball>> _allBalls;
  // Entry for entry beside _allBalls, the same balls as raw pointers, null once a ball is freed.
  // The per-frame walks read these instead of resolving every Ref through the object registry,
  // whose table is far larger than the cache. A ball clears its entry as it is freed, at the end
  // of the frame it was destroyed in, the same frame its Ref starts resolving to nothing.
  std::vector<Ball*> _updateOrder;
  // Every ball made here and not yet freed (one unregistered by DestroyBall lives on to the end
  // of the frame); each knows its index. When the manager goes first, it unlinks them all.
  std::vector<Ball*> _madeBalls;
  // The balls made here by the handles of their colliders, in a small open-addressing table
  // (linear probing on the handle slot) that stays in cache, unlike an array over every slot. An
  // entry stays after its ball goes, with no ball: its collider handle never matches a live
  // collider again. The table is rebuilt from the registered balls once it is half full.
  struct MadeBall {
    engine::ObjectHandle collider;
    Ball* ball = nullptr;
  };
  void RememberMade(Ball& ball);
  void InsertMade(engine::ObjectHandle collider, Ball& ball);
  std::size_t MadeIndex(std::uint32_t slot) const;
  std::vector<MadeBall> _made;
  std::size_t _madeCount = 0;
};

}  // namespace brelmoss
