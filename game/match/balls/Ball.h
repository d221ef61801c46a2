#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonParse.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/app/VibrationUtils.h"
#include "game/match/balls/BallDebuff.h"

namespace brelmoss {

class BallManager;
class BallParameters;
class BoardCell;
class BoardManager;
class EffectZone;
class Player;
class Tower;

// A ball rolling over the board of one match, base of every ball kind. It belongs to one
// participant (its owner), moves in a horizontal direction, converts cells to its owner, bounces
// back from empty cells and meets other balls, towers and effect zones through trigger contacts.
// The kinds fill in how it moves and what it does on contact. The ball manager creates, updates
// (OnUpdate, once a frame) and destroys balls; a ball runs no per-frame callback of its own.
//
// A ball also records its holder: the participant in whose ball list it sits, which stays the
// one that launched it when a blast gives the ball to another owner. Its death always leaves that
// list, so no participant keeps a dead entry.
class Ball : public engine::MonoBehaviour {
 protected:
  // What every ball's step reads each frame, first in the object and then the template's speed,
  // so that the manager's update fetches a few cache lines of each ball ahead of its step instead
  // of the whole object.
  engine::Ref<Player> _owner;
  int _ownerId = -1;
  engine::Vector3 _direction;
  bool _locked = false;
  // Decays by 0.5 per second.
  float _extraSpeed = 0.0f;
  std::vector<std::unique_ptr<BallDebuff>> _debuffs;

 private:
  friend class BallManager;
  BallManager* _madeBy = nullptr;

 public:
  struct EditorReferences {
    // Units per second.
    float speed = 8.0f;
    // The ball body, tinted with the owner colour for the main and converting balls.
    std::vector<engine::Ref<engine::Renderer>> renderer;
    // Holds the visible model; turned to face the direction of travel.
    engine::Ref<engine::Transform> rendererContainer;
    engine::Ref<engine::GameObject> AimArrow;
    engine::Ref<engine::TrailRenderer> Trail;
  };

  // Seconds of the slow that ice (an iced cell or an ice zone) gives.
  static constexpr float ICE_SLOW_DURATION = 10.0f;

  Ball() = default;
  // A copy starts without debuffs, owner or holder; its references follow the clone.
  Ball(const Ball& other);
  ~Ball() override;

  EditorReferences references;
  // The ball power that spawned it; set by the ball manager right after creation.
  std::shared_ptr<const BallParameters> Parameters;
  // The skin model placed inside the ball.
  engine::Ref<engine::GameObject> CurrentContent;
  // The effects shown while poisoned and while slowed.
  engine::Ref<engine::GameObject> PoisonFX;
  engine::Ref<engine::GameObject> SlowFX;

  // Right after creation: takes the owner, then the owner launches it (level, position on its
  // main tower, its ball list). The debuff list starts empty.
  void OnInstantiateBy(Player& owner);
  // When the ball starts and when a pooled ball is reused: a random direction, no debuff left
  // (their effects detached, without their removal effects), a clean trail, no aim arrow.
  void Initialize();
  // Once a frame from the ball manager: its behaviour unless locked, then its debuffs. A ball
  // without an owner does nothing.
  void OnUpdate();

  // Units per second: the template's speed times the owner's multiplier, halved while slowed.
  float GetCurrentSpeed() const;
  // The cell passes to the owner (one point of score), bumps into the owner colour and loses
  // its effect; with `giveReward` the owner earns the ball's coins per conversion.
  void InvadeCell(BoardCell& cell, bool giveReward, float magnitude, float delay);
  // Entering another owner's cell clears the cell's effect; ice leaves the ball slowed.
  void OnEnterCell(BoardCell& cell);
  // Bounce: the direction reversed and turned by a random yaw within ±80°.
  void ChangeDirection();
  // Stores the direction normalised without turning the model; a direction too short to
  // normalise is replaced by a random one. Bridges use it.
  void ForceDirection(const engine::Vector3& direction);
  // Takes the owner and its colour; no ball list changes.
  void SetOwner(Player& owner);
  // Replaces any debuff of the same type (without its removal effect) with a new one.
  void AddDebuff(DebuffType type, float duration, int ownerId);
  bool HasDebuff(DebuffType type) const { return GetDebuff(type) != nullptr; }
  // The last debuff of that type, or nullptr.
  BallDebuff* GetDebuff(DebuffType type) const;
  // A locked ball keeps its debuffs running but does not move by itself.
  void LockBall(bool locked, bool showArrow);
  void ResetTrail();
  // Points the model along `direction` and gives the ball `force` as a decaying speed bonus.
  void ChangeDirectionForced(const engine::Vector3& direction, float force);
  // Destroyed by the participant registered under the ball's present owner id.
  void DestroyByCurrentOwner();
  // The ball dies by its owner's hand (a kind that has done its work).
  void DestroySelf();

  int OwnerId() const { return _ownerId; }
  Player* Owner() const;
  const engine::Vector3& Direction() const { return _direction; }
  const engine::Color& BallColor() const { return _ballColor; }
  Tower* TowerSpawn() const;
  // The participant whose ball list holds the ball.
  Player* Holder() const;
  // Destroy has been asked for: a second death must change nothing.
  bool IsDying() const { return gameObject()->isDestroyPending(); }

  // Set by the launching participant.
  void SetLaunch(Player& holder, Tower* towerSpawn);

  virtual void SetColor(const engine::Color& color);
  virtual void SetDirection(const engine::Vector3& direction);
  // The number that replaces "{X}" in the power's description at that level.
  virtual int GetPowerValue(int level) const = 0;
  virtual void SetLevel(int level) = 0;
  virtual void OnCollisionBall(Ball& other);
  virtual void OnCollisionTower(Tower& tower);
  virtual void OnCollisionZone(EffectZone& zone);
  // A blast or ability of player `effectOwnerId` kills the ball; with `fx` it explodes in its
  // colour. A ball already dying is left alone, so it is counted once.
  virtual void DestroyBallFromEffect(int effectOwnerId, bool fx);
  // Takes the kind's values for both variants from its power's "Settings" block; a kind without
  // settings ignores it. Called once on a new copy, before the ball is bound to an owner.
  virtual void ReadSettings(const engine::json::Json& /*block*/, const std::string& /*powerId*/) {}

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The kind's movement for this frame.
  virtual void OnBallBehaviour() = 0;

  // The cell a step of `step` units would lead into: the one under position + direction × (0.2
  // + step), or nullptr off the board.
  BoardCell* ProbeCell(float step) const;
  // Moves onto own and unconvertible cells; converts any other cell (OnConvertStep) and bounces
  // without moving; bounces from the edge of the board. True when the ball moved.
  bool ConvertAndBounceStep(float step);
  // What the convert-and-bounce step does to a convertible cell of another owner before the
  // bounce: converts it with its reward and asks for a small vibration.
  virtual void OnConvertStep(BoardCell& cell);
  // Moves over every cell whatever its owner; bounces from the edge of the board. The cell moved
  // into, or nullptr when the ball bounced (or the cell went as the ball entered it).
  BoardCell* PassOverStep(float step);
  // Converts, without reward, every cell of another owner in the square of half-width `h` around
  // `centre`, the centre itself skipped; a light vibration for each.
  void ConvertSquare(const engine::Vector3& centre, int h);
  // A vibration request, made only for the local player's balls and while vibration is on.
  void Vibrate(VibrationUtils::VibrationType type) const;

  engine::Color _ballColor;
  engine::Ref<Tower> _towerSpawn;
  int _goldRewardPerInvade = 1;

 private:
  // A random horizontal direction, not normalised into the model's yaw.
  static engine::Vector3 RandomDirection();
  // BoardManager::Instance(), taken from the manager's pass while it runs.
  BoardManager* Board() const;
  // BallManager::Instance(), or the manager that made the ball while it lives.
  BallManager* Manager() const;
  void UpdateDebuffs();

  engine::Ref<Player> _holder;

  // The ball manager keeps raw pointers to the balls it made, for its per-frame walks, and each
  // ball keeps this link back (_madeBy, among the hot fields): whichever of the two goes first
  // clears the other's pointers.
  // The ball's place in the manager's list of the balls it made.
  std::size_t _madeIndex = 0;
  // Whether the ball still has an entry in the manager's update order.
  bool _inUpdateOrder = false;
  // The handles of the colliders the manager found the ball by when it made it.
  std::vector<engine::ObjectHandle> _madeColliders;
};

}  // namespace brelmoss
