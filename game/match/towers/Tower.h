#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/match/towers/TowerAbility.h"

namespace brelmoss {

class Ball;
class TowerParameters;

// One tower on the match board. It belongs to one participant, holds lives and extra lives and
// shows them above its model, takes hits from enemy balls and enemy tower abilities, and at zero
// life passes to the attacker (after a ball hit) or to the neutral player (after a tower hit):
// the attacker gets a new tower on the spot and this one is destroyed. While it stands it pays
// its owner match coins. It carries at most one tower ability. In the island builder the same
// component only shows the model (the builder display mode): no lives, no coins.
class Tower : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The model, shaken at each ball launch.
    engine::Ref<engine::Transform> container;
    // Tinted with the owner colour.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // One per extra life, in a row.
    std::vector<engine::Ref<engine::GameObject>> extralifeObjects;
    // One per life.
    std::vector<engine::Ref<engine::SpriteRenderer>> lifeObjects;
    engine::Color colorLifeFull = engine::Color::white;
    engine::Color colorLifeEmpty = engine::Color::black;
    // Holds the life display above the model.
    engine::Ref<engine::Transform> lifeContainer;
    engine::Ref<engine::TextMesh> nicknameText;
    // Where the owner's character stands when this is its main tower.
    engine::Ref<engine::Transform> characterPositionTransform;
    // The model root that abilities turn and spin.
    engine::Ref<engine::Transform> TowerContainer;
    // Picks buildings in the builder; of no use in a match.
    engine::Ref<engine::Collider> BuilderCollider;
    // Where the floating coin of the coin routine shows.
    engine::Ref<engine::Transform> CoinSpawnPosition;
  };

  // Seconds a tower ignores hits after each hit it took.
  static constexpr float INVULNERABLE_SECONDS = 0.3f;

  Tower();

  EditorReferences references;
  // Lives of a full tower; 1 once sudden death has begun.
  int MAX_LIFE = 3;
  int OwnerId = -1;
  int Life = 3;
  // Lives above MAX_LIFE, given only by healing; a hit spends them first.
  int ExtraLife = 0;

  int TotalLife() const { return Life + ExtraLife; }
  // The bound ability, or nullptr once it is gone.
  TowerAbility* CurrentAbility() const { return _ability.get(); }
  int GetPowerValue(int level) const { return level; }

  void SetNickname(const std::string& nickname);
  // The owner colour on the name; the model is tinted only in the old variant or with the default
  // tower power, other tower powers keep their own colours.
  void SetColor(const engine::Color& color, const TowerParameters* parameters);
  // A hit by an enemy ball: one life (extra lives first); at zero the ball's owner takes the
  // tower. Own balls and hits within INVULNERABLE_SECONDS of the last change nothing.
  void OnHitBy(Ball& b);
  // A hit by an enemy tower ability: `lifePoints` lives; at zero the tower goes to the neutral
  // player, the attacker counting as the killer.
  void OnHitBy(Tower& t, int lifePoints);
  // The same hit from an ability of participant `attackerId`, whose tower may be gone by now.
  void OnHitByTowerOf(int attackerId, int lifePoints);
  // Lives up to MAX_LIFE; what goes beyond becomes the extra life, replacing the one there was.
  void Heal(int val);
  // Redraws the life display only.
  void SetHealth(int life, int extraLife);
  // One life from now on.
  void ActivateSuddenDeath();
  // The launch shake.
  void Bump();
  void SetAbility(TowerAbility* ability);
  void KillAbility() { _ability = nullptr; }
  // Tells the bound ability that its tower was converted.
  void TowerDestroyed();
  // The tower grows up from the ground.
  void SpawnAnimation();
  // The builder display mode: no life display, no coins; with `changeColor` the model and name
  // take `color`.
  void SetForBuilder(bool changeColor, const engine::Color& color);
  void RemoveInvulnerable() { _isInvulnerable = false; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;

 private:
  // Two coins every 2.5 s to the owner of the tower's first step, while the tower stands and
  // the owner is in the match.
  static engine::Routine CoinRoutine(engine::Ref<Tower> tower);
  // True in the builder scene or once the builder display mode is set.
  bool InBuilder() const;
  // The hit's shared steps; false when the hit is ignored.
  bool TakeHit(int attackerId, int lifePoints);
  void OnDestroyedBy(int playerId);
  void DestroyToNeutral(int playerId);
  void TintRenderers(const engine::Color& color);

  bool _isInvulnerable = false;
  bool _builderMode = false;
  engine::Color _color = engine::Color::white;
  engine::Vector3 _scale = engine::Vector3::one;
  engine::Ref<TowerAbility> _ability;
  engine::Tween _hitTween;
};

}  // namespace brelmoss
