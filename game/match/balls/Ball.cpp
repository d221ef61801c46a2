/*
 * Runs a ball from launch to death: movement, bounces, cell conversion, contacts and debuffs. The
 * manager creates the ball and a player launches it; each frame OnUpdate calls the kind's
 * OnBallBehaviour, which can build on the shared steps here. Those steps probe the board ahead of
 * the ball, then move it, convert the cell or turn it back. Contacts arrive separately through
 * OnTriggerEnter, which hands them to the ball, tower or zone handler. Deaths requested here go
 * through a player's DestroyBall, and several paths test IsDying first because a ball can still be
 * reached after its destruction was asked for.
 */
#include "game/match/balls/Ball.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/app/ColorUtils.h"
#include "game/app/GameReferences.h"
#include "game/app/MathUtils.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/home/AchievementCounters.h"
#include "game/match/ParticleManager.h"
#include "game/match/Player.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/balls/BallManager.h"
#include "game/match/balls/EffectZone.h"
#include "game/match/towers/Tower.h"
#include "game/match/ui/UIManager.h"

namespace brelmoss {

namespace {

// How far ahead of the ball, beyond its step, the next cell is looked for.
constexpr float kProbeLead = 0.2f;
// The widest turn of a bounce either way, in degrees.
constexpr float kBounceYaw = 80.0f;
// At this rate an _extraSpeed of 2 takes four seconds to run out.
constexpr float kExtraSpeedDecayPerSecond = 0.5f;

// The model's turn to face `direction` about the vertical. Vector2ToAngle gives a yaw in
// [0, 360), whose half-turn has a sine of at least 0: there Euler(0, yaw, 0), whose two other
// turns are the identity, is AngleAxis(yaw, up) to the bit, without the two extra turns.
engine::Quaternion FacingYaw(const engine::Vector3& direction) {
  return engine::Quaternion::AngleAxis(MathUtils::Vector2ToAngle(-direction.x, direction.z), engine::Vector3::up);
}

// Parameters must be set before the owner's colour arrives: without them this answers false and
// the body keeps its own look.
bool TintsBody(const BallParameters* parameters) {
  return parameters && (parameters->Id == "P_CLASSIC" || parameters->Id == "P_CONVERT");
}

}  // namespace

// The link to the manager is left out too. A clone that carried it would, when destroyed, make
// ForgetMade remove a list place that belongs to the original.
Ball::Ball(const Ball& other)
    : engine::MonoBehaviour(other),
      _direction(other._direction),
      _locked(other._locked),
      _extraSpeed(other._extraSpeed),
      references(other.references),
      Parameters(other.Parameters),
      CurrentContent(other.CurrentContent),
      _ballColor(other._ballColor),
      _goldRewardPerInvade(other._goldRewardPerInvade) {}

// The manager holds raw pointers to its balls, so they must be cleared before the memory goes. If
// the manager went first, its destructor has already set _madeBy to null.
Ball::~Ball() {
  if (_madeBy) _madeBy->ForgetMade(*this);
}

void Ball::Start() { Initialize(); }

Player* Ball::Owner() const { return _owner.get(); }

// PassBoard() is set only while the manager's Update runs, so calls from contacts or other code
// outside it fall back to the instance.
BoardManager* Ball::Board() const {
  if (_madeBy && _madeBy->PassBoard()) return _madeBy->PassBoard();
  return BoardManager::Instance();
}

BallManager* Ball::Manager() const { return _madeBy ? _madeBy : BallManager::Instance(); }

Tower* Ball::TowerSpawn() const { return _towerSpawn.get(); }

Player* Ball::Holder() const { return _holder.get(); }

// The owner is set first, so the ball already has its id and colour when the player's launch code
// receives it.
void Ball::OnInstantiateBy(Player& owner) {
  SetOwner(owner);
  owner.OnInstantiateBall(*this);
  _debuffs.clear();
}

void Ball::SetLaunch(Player& holder, Tower* towerSpawn) {
  _holder = &holder;
  _towerSpawn = towerSpawn;
}

void Ball::Initialize() {
  if (references.AimArrow) references.AimArrow->SetActive(false);
  // Written straight to the field, so the model is not turned to match until a later call does so.
  _direction = RandomDirection();
  // A reused ball starts afresh: a leftover poison must not burst and kill the ball now starting,
  // so only the effects come off.
  if (BallManager* balls = BallManager::Instance()) {
    for (const auto& debuff : _debuffs) balls->RemoveDebuffFX(debuff->Type, *this);
  }
  _debuffs.clear();
  if (auto* trail = GetComponentInChildren<engine::TrailRenderer>(true)) trail->Clear();
}

void Ball::OnUpdate() {
  if (!_owner) return;
  if (!_locked) OnBallBehaviour();
  // Debuffs run after the movement, so a slow that expires this frame still halved this frame's
  // step. They also run for a locked ball.
  UpdateDebuffs();
  if (_extraSpeed > 0.0f) _extraSpeed -= kExtraSpeedDecayPerSecond * engine::Time::deltaTime();
}

void Ball::UpdateDebuffs() {
  // Update only flags an expired debuff; the erase waits for a second pass, so no debuff is freed
  // inside its own Update and no index shifts during the walk.
  for (std::size_t i = 0; i < _debuffs.size(); ++i) _debuffs[i]->Update();
  std::erase_if(_debuffs, [](const std::unique_ptr<BallDebuff>& debuff) { return debuff->HasExpired; });
}

// With a speed of 8, an owner multiplier of 1.5 and a slow, the result is 8 × 1.5 × 0.5 = 6. A
// ball without an owner uses a multiplier of 1.
float Ball::GetCurrentSpeed() const {
  const Player* owner = _owner.get();
  const float multiplier = owner ? owner->SpeedMultiplier : 1.0f;
  return references.speed * multiplier * (HasDebuff(DebuffType::Slow) ? 0.5f : 1.0f);
}

BoardCell* Ball::ProbeCell(float step) const {
  BoardManager* board = Board();
  if (!board) return nullptr;
  // At speed 8 and a frame of 0.02 seconds the step is 0.16, so with a unit direction the point
  // tested lies 0.36 ahead.
  const engine::Vector3 ahead = transform()->position() + _direction * kProbeLead + _direction * step;
  return board->GetCell(ahead, false);
}

bool Ball::ConvertAndBounceStep(float step) {
  BoardManager* board = Board();
  engine::Transform* body = transform();
  const engine::Vector3 position = body->position();
  const engine::Vector3 ahead = position + _direction * kProbeLead + _direction * step;
  // Decided on the board's flat copy of the cell where it can be: off the board or off the ground
  // the ball bounces; over its own ground, or over a plain cell it cannot convert, entering sets
  // nothing off and the ball rolls on.
  const BoardManager::CellState* state = board ? board->StateAt(ahead) : nullptr;
  if (!state || !state->present) {
    ChangeDirection();
    return false;
  }
  // An unconvertible cell that carries an effect must not take this shortcut, since OnEnterCell
  // still has to clear the effect.
  if (state->OwnedBy(_ownerId) || (!state->convertible && !state->hasEffect)) {
    body->SetPosition(position + _direction * step);
    return true;
  }
  BoardCell* cell = board->GetCell(ahead, false);
  if (!cell) {
    ChangeDirection();
    return false;
  }
  // Entering can run code that destroys the cell, so it is held through a Ref that can be tested
  // afterwards, not through the raw pointer.
  engine::Ref<BoardCell> entered(cell);
  OnEnterCell(*cell);
  if (!entered) return false;
  // Tested again because entering may have changed the cell. An unconvertible cell whose effect
  // was just cleared also rolls on here. The position is read afresh, so a move made during entry
  // is kept.
  if (entered->OwnerId == _ownerId || !entered->CanBeConverted) {
    transform()->SetPosition(transform()->position() + _direction * step);
    return true;
  }
  OnConvertStep(*entered);
  // OnConvertStep is virtual and a kind may end the ball in it; a dying ball is not turned any
  // more.
  if (!IsDying()) ChangeDirection();
  return false;
}

void Ball::OnConvertStep(BoardCell& cell) {
  InvadeCell(cell, true, 1.0f, 0.0f);
  Vibrate(VibrationUtils::VibrationType::ExtraSmall);
}

BoardCell* Ball::PassOverStep(float step) {
  BoardManager* board = Board();
  engine::Transform* body = transform();
  const engine::Vector3 position = body->position();
  const engine::Vector3 ahead = position + _direction * kProbeLead + _direction * step;
  BoardCell* cell = board ? board->GetCell(ahead, false) : nullptr;
  if (!cell) {
    ChangeDirection();
    return nullptr;
  }
  // Entering the ball's own cell, or one without an effect, does nothing: the board's flat copy
  // tells so without reaching for the cell object.
  const BoardManager::CellState* state = board->StateAt(ahead);
  // A cell was found, so the board is known to exist here.
  if (state->OwnedBy(_ownerId) || !state->hasEffect) {
    body->SetPosition(position + _direction * step);
    return cell;
  }
  engine::Ref<BoardCell> entered(cell);
  OnEnterCell(*cell);
  transform()->SetPosition(transform()->position() + _direction * step);
  // A null result from this line does not mean a bounce: the ball has moved, but the cell was
  // destroyed on entry.
  return entered.get();
}

void Ball::ConvertSquare(const engine::Vector3& centre, int h) {
  BoardManager* board = Board();
  if (!board) return;
  // Offsets go in whole units: h = 1 tries the 8 neighbours, h = 2 tries 24, and h = 0 converts
  // nothing.
  for (int dx = -h; dx <= h; ++dx) {
    for (int dz = -h; dz <= h; ++dz) {
      if (dx == 0 && dz == 0) continue;
      BoardCell* cell = board->GetCell(centre + engine::Vector3(dx, 0.0f, dz), false);
      if (!cell || cell->OwnerId == _ownerId) continue;
      Vibrate(VibrationUtils::VibrationType::Light);
      InvadeCell(*cell, false, 1.0f, 0.0f);
    }
  }
}

void Ball::DestroySelf() {
  // Without a live owner reference, the player is looked up by the stored id instead.
  if (_owner) {
    _owner->DestroyBall(*this);
    return;
  }
  DestroyByCurrentOwner();
}

void Ball::Vibrate(VibrationUtils::VibrationType type) const {
  if (_ownerId != 0) return;
  NakamaPlayerData* data = NakamaPlayerData::Instance();
  if (data && data->PlayerSaveData.State.VibrationActive) VibrationUtils::Vibrate(type);
}

void Ball::ChangeDirection() {
  const float yaw = engine::Random::Range(-kBounceYaw, kBounceYaw);
  // The turn starts from the reversed direction and stays under 90 degrees, so the ball always
  // heads back to some extent: even at 80 degrees about 0.17 of its unit length points backwards.
  // Normalising keeps rounding from changing the step length over many bounces.
  const engine::Vector3 turned = engine::Quaternion::AngleAxis(yaw, engine::Vector3::up) * -_direction;
  SetDirection(turned.normalized());
}

void Ball::SetDirection(const engine::Vector3& direction) {
  _direction = direction;
  if (engine::Transform* model = references.rendererContainer.get()) model->SetRotation(FacingYaw(direction));
}

void Ball::ForceDirection(const engine::Vector3& direction) {
  _direction = direction.normalized();
  // After normalising, the length is either about one or zero, so this catches only the degenerate
  // case. Unlike the normal path, the random replacement goes through SetDirection and does turn
  // the model.
  if (_direction.sqrMagnitude() < engine::Mathf::Epsilon) SetDirection(RandomDirection());
}

engine::Vector3 Ball::RandomDirection() {
  const float x = engine::Random::Range(-1.0f, 1.0f);
  const float z = engine::Random::Range(-1.0f, 1.0f);
  return engine::Vector3(x, 0.0f, z).normalized();
}

void Ball::OnEnterCell(BoardCell& cell) {
  if (cell.OwnerId == _ownerId) return;
  if (cell.CellEffect == CellEffect::None) return;
  // Read before SetEffect clears it; the test for ice below depends on this copy.
  const CellEffect effect = cell.CellEffect;
  if (BoardManager* board = Board()) board->SetEffect(cell, CellEffect::None);
  if (effect != CellEffect::Ice) return;
  // AddDebuff replaces a running slow, so each iced cell entered restarts the full 10 seconds. The
  // debuff is credited to the cell's owner, whose ice it was.
  AddDebuff(DebuffType::Slow, ICE_SLOW_DURATION, cell.OwnerId);
  if (cell.OwnerId == 0) AchievementCounters::IncrementPersistentData(AchievementKeys::FrozenBall, 1);
}

void Ball::InvadeCell(BoardCell& cell, bool giveReward, float magnitude, float delay) {
  // Counted before SetOwner, after which the two ids would match. A cell the ball's owner already
  // held is not counted.
  if (cell.OwnerId != _ownerId && _ownerId == 0)
    AchievementCounters::IncrementPersistentData(AchievementKeys::ConvertedSquare, 1);
  cell.SetOwner(_ownerId);
  cell.BumpAndColor(_ballColor, magnitude, delay);
  // The reward does not depend on who held the cell before, so callers must keep own cells out, as
  // ConvertAndBounceStep does.
  if (giveReward && _owner) {
    _owner->AddCoins(_goldRewardPerInvade);
    if (_ownerId == 0) {
      AchievementCounters::IncrementPersistentData(AchievementKeys::CollectedGold, _goldRewardPerInvade);
      if (UIFloatingText* coins = UIManager::FloatingText()) coins->ShowCoin(cell.transform()->position());
    }
  }
  if (BoardManager* board = Board()) board->SetEffect(cell, CellEffect::None);
}

void Ball::SetOwner(Player& owner) {
  _owner = &owner;
  // The id is a cached copy that ownership tests compare without reaching for the player, so it
  // must change together with _owner.
  _ownerId = owner.PlayerId;
  SetColor(owner.MainColor());
}

void Ball::SetColor(const engine::Color& color) {
  // Stored for kinds with an untinted body as well, because converted cells and the death
  // explosion take this colour.
  _ballColor = color;
  if (TintsBody(Parameters.get())) {
    for (const auto& body : references.renderer) {
      if (body) ColorUtils::SetPropertyBlockColor(*body, color);
    }
  }
  if (references.Trail) {
    references.Trail->SetStartColor(color);
    references.Trail->SetEndColor(ColorUtils::SetAlpha(color, 0.0f));
  }
}

void Ball::OnTriggerEnter(engine::Collider& other) {
  // A ball on its way out meets nothing more: contacts of one frame must not make it burst,
  // split or strike twice.
  if (IsDying()) return;
  // Most contacts are with other balls: the manager's table names those without the other
  // object's tag being read, which would cost a cache miss on that object. The table holds only
  // balls whose object carries the "Ball" tag, which nothing changes afterwards.
  if (Ball* ball = _madeBy ? _madeBy->BallOfCollider(other) : nullptr) {
    ENGINE_ASSERT(other.CompareTag("Ball"), "a ball the manager made keeps its tag");
    OnCollisionBall(*ball);
    return;
  }
  // A collider of a known tag whose object carries no such component (a decorative copy, a
  // template mistake) is no contact at all.
  if (other.CompareTag("Ball")) {
    // Manager() returns _madeBy when that is set, and its table has then already missed above. The
    // table is asked here only for a ball without that link; the component search covers the rest.
    BallManager* balls = Manager();
    Ball* ball = balls && balls != _madeBy ? balls->BallOfCollider(other) : nullptr;
    if (!ball) ball = other.GetComponentInParent<Ball>(true);
    if (ball) OnCollisionBall(*ball);
  } else if (other.CompareTag("Tower")) {
    if (Tower* tower = other.GetComponentInParent<Tower>(true)) OnCollisionTower(*tower);
  } else if (other.CompareTag("EffectZone")) {
    if (EffectZone* zone = other.GetComponent<EffectZone>()) OnCollisionZone(*zone);
  }
}

void Ball::OnCollisionBall(Ball& other) {
  BallDebuff* poison = GetDebuff(DebuffType::Poison);
  // Poison spreads only between balls of one owner, and for its full duration, not the time left.
  // Skipping a ball already poisoned matters: otherwise two touching balls could keep restarting
  // each other's timer.
  if (!poison || other._ownerId != _ownerId || other.HasDebuff(DebuffType::Poison)) return;
  other.AddDebuff(DebuffType::Poison, poison->Duration(), _ownerId);
}

void Ball::OnCollisionTower(Tower& tower) {
  tower.OnHitBy(*this);
  // The tower's reaction may already have destroyed the ball.
  if (!IsDying()) ChangeDirection();
}

void Ball::OnCollisionZone(EffectZone& zone) {
  // Unlike an iced cell, a zone does not restart a slow that is already running.
  if (zone.Type != EffectZone::ZoneType::Ice || zone.OwnerId() == _ownerId || HasDebuff(DebuffType::Slow)) return;
  AddDebuff(DebuffType::Slow, ICE_SLOW_DURATION, zone.OwnerId());
}

void Ball::AddDebuff(DebuffType type, float duration, int ownerId) {
  // This frees the old debuff of that type, so pointers from GetDebuff must not be used after it.
  // It also keeps the list to one entry per type.
  std::erase_if(_debuffs, [type](const std::unique_ptr<BallDebuff>& debuff) { return debuff->Type == type; });
  if (type == DebuffType::Poison)
    _debuffs.push_back(std::make_unique<PoisonDebuff>(*this, duration, ownerId));
  else
    _debuffs.push_back(std::make_unique<SlowDebuff>(*this, duration, ownerId));
  _debuffs.back()->OnApplyDebuff();
}

BallDebuff* Ball::GetDebuff(DebuffType type) const {
  for (auto it = _debuffs.rbegin(); it != _debuffs.rend(); ++it) {
    if ((*it)->Type == type) return it->get();
  }
  return nullptr;
}

void Ball::DestroyBallFromEffect(int effectOwnerId, bool fx) {
  if (IsDying()) return;
  if (_owner) {
    _owner->DestroyBall(*this);
  } else {
    engine::Debug::LogError("Ball " + gameObject()->name() + " has no owner to destroy it");
    // Leaving here skips the explosion and the counter, since nothing was destroyed.
    return;
  }
  if (fx) {
    if (ParticleManager* particles = ParticleManager::Instance())
      particles->AddExplosionParticle(transform()->position(), _ballColor);
  }
  if (effectOwnerId == 0) AchievementCounters::IncrementPersistentData(AchievementKeys::DestroyedBall, 1);
}

void Ball::DestroyByCurrentOwner() {
  if (Player* owner = GameReferences::FindPlayer(_ownerId)) {
    owner->DestroyBall(*this);
    return;
  }
  engine::Debug::LogError("Player not found for ball owner " + std::to_string(_ownerId));
}

void Ball::LockBall(bool locked, bool showArrow) {
  engine::Debug::Log(std::string("LockBall:  ") + (locked ? "True" : "False"));
  // With showArrow false the arrow stays as it was, so one shown when locking needs showArrow
  // again when unlocking.
  if (showArrow && references.AimArrow) references.AimArrow->SetActive(locked);
  _locked = locked;
}

void Ball::ResetTrail() {
  if (references.Trail) references.Trail->Clear();
}

void Ball::ChangeDirectionForced(const engine::Vector3& direction, float force) {
  if (engine::Transform* model = references.rendererContainer.get()) {
    model->SetRotation(FacingYaw(direction));
    // Running tweens are stopped before the scale is reset, or they could go on changing it.
    engine::Tweens::Kill(model);
    model->SetLocalScale(engine::Vector3::one);
  }
  if (references.AimArrow) {
    engine::Transform* arrow = references.AimArrow->transform();
    engine::Vector3 scale = arrow->localScale();
    scale.y = force;
    arrow->SetLocalScale(scale);
  }
  _extraSpeed = force;
  // Stored as given, without normalising: steps multiply by this vector, so a longer one would
  // lengthen them.
  _direction = direction;
}

// A copied ball's references still point at the original's parts until this swaps them for the
// clone's. A kind with references of its own extends it, as ArmoredBall does.
void Ball::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.renderer);
  map.Remap(references.rendererContainer);
  map.Remap(references.AimArrow);
  map.Remap(references.Trail);
  map.Remap(CurrentContent);
  map.Remap(PoisonFX);
  map.Remap(SlowFX);
}

}  // namespace brelmoss
