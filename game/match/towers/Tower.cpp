/*
 * Runs a tower's time in a match, from spawning and coin income through hits and healing to its
 * change of hands. Both kinds of hit go through TakeHit, which applies the invulnerable pause,
 * takes the lives and shows the hit; the caller then tests Life and picks who gets the place. A
 * ball's hit gives it to the attacker, a tower's hit to the neutral player. A capture does not
 * rewrite OwnerId: a tower is added for the new side at the same position and the old owner
 * destroys this one.
 */
#include "game/match/towers/Tower.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/App.h"
#include "game/app/ColorUtils.h"
#include "game/app/GameReferences.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/home/AchievementCounters.h"
#include "game/match/ParticleManager.h"
#include "game/match/Player.h"
#include "game/match/balls/Ball.h"
#include "game/match/towers/TowerAbility.h"
#include "game/match/towers/TowerCastle.h"
#include "game/match/towers/TowerParameters.h"
#include "game/match/ui/UIManager.h"

namespace brelmoss {

namespace {

constexpr const char* kBuilderScene = "Builder";
constexpr float kFirstCoinSeconds = 2.0f;
constexpr float kSecondCoinSeconds = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kSpawnSeconds = 0.3f;
constexpr float kExtraLifeSpacing = 0.6f;

bool OldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

}  // namespace

// TakeHit starts this method by its name through Invoke, so the two strings must stay the same.
Tower::Tower() { RegisterMethod("RemoveInvulnerable", &Tower::RemoveInvulnerable); }

bool Tower::InBuilder() const {
  // Either the tower was marked by SetForBuilder or the whole scene is the builder's.
  return _builderMode || engine::SceneManager::GetActiveScene().name() == kBuilderScene;
}

void Tower::Start() {
  const bool inBuilder = InBuilder();
  if (!inBuilder) SpawnAnimation();
  Life = MAX_LIFE;
  ExtraLife = 0;
  SetHealth(Life, 0);
  if (inBuilder) {
    // A tower shown on the island credits no participant.
    if (references.lifeContainer) references.lifeContainer->gameObject()->SetActive(false);
    return;
  }
  engine::Timing::RunCoroutine(CoinRoutine(this), gameObject());
  // In a match the new variant drops the builder's collider; the reference is cleared with it.
  if (!OldVersion() && references.BuilderCollider) {
    Destroy(references.BuilderCollider.get());
    references.BuilderCollider = nullptr;
  }
}

// Takes a reference, not a bare pointer, because the routine sleeps between coins and the tower
// may be destroyed meanwhile; it is tested again after each wait.
engine::Routine Tower::CoinRoutine(engine::Ref<Tower> tower) {
  if (!tower) co_return;
  // The owner of the tower's first step earns for the tower's whole life; a participant gone (the
  // match over) ends the routine.
  engine::Ref<Player> owner = GameReferences::FindPlayer(tower->OwnerId);
  if (!owner) co_return;
  for (;;) {
    // The waits alternate, so coins come at 2.0, 2.5, 4.5 and 5.0 seconds: two in every 2.5
    // seconds.
    for (float wait : {kFirstCoinSeconds, kSecondCoinSeconds}) {
      co_await engine::WaitForSeconds(wait);
      if (!tower || !owner || tower->_builderMode) co_return;
      owner->AddCoins(1);
      if (tower->OwnerId == 0)
        if (UIFloatingText* coins = UIManager::FloatingText()) {
          const engine::Transform* spot = tower->references.CoinSpawnPosition.get();
          coins->ShowCoin(spot ? spot->position() : tower->transform()->position());
        }
    }
  }
}

void Tower::SetNickname(const std::string& nickname) {
  if (references.nicknameText) references.nicknameText->SetText(nickname);
}

void Tower::SetColor(const engine::Color& color, const TowerParameters* parameters) {
  // Kept even when the renderers are not tinted below, since the hit flash and the explosion
  // particles use it.
  _color = color;
  if (references.nicknameText) references.nicknameText->SetColor(color);
  const TowerParameters* defaultTower = App::Parameters().DefaultTowerParameters.get();
  // In the new variant only the default tower's model takes the player's colour here.
  if (OldVersion() || parameters == defaultTower) TintRenderers(color);
}

void Tower::TintRenderers(const engine::Color& color) {
  for (const auto& renderer : references.renderers) {
    if (renderer) ColorUtils::SetPropertyBlockColor(*renderer, color);
  }
}

void Tower::SetHealth(int life, int extraLife) {
  for (std::size_t i = 0; i < references.lifeObjects.size(); ++i) {
    if (references.lifeObjects[i])
      references.lifeObjects[i]->SetColor(static_cast<int>(i) < life ? references.colorLifeFull : references.colorLifeEmpty);
  }
  for (std::size_t i = 0; i < references.extralifeObjects.size(); ++i) {
    engine::GameObject* marker = references.extralifeObjects[i].get();
    if (!marker) continue;
    // Centres the row on the container: two extra lives stand at −0.3 and 0.3, three at −0.6, 0
    // and 0.6. Markers beyond the count are placed too but hidden.
    const float x = (static_cast<float>(i) - (extraLife * 0.5f - 0.5f)) * kExtraLifeSpacing;
    marker->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
    marker->SetActive(static_cast<int>(i) < extraLife);
  }
  if (references.lifeContainer)
    references.lifeContainer->SetLocalPosition(engine::Vector3(0.0f, extraLife >= 1 ? 4.5f : 4.0f, 0.0f));
}

// A ball costs one life, and taking the last one hands the place to the ball's owner.
void Tower::OnHitBy(Ball& b) {
  // The attacker is taken at the hit, before anything the hit sets off can change the ball.
  const int attackerId = b.OwnerId();
  if (!TakeHit(attackerId, 1)) return;
  if (Life < 1) OnDestroyedBy(attackerId);
}

void Tower::OnHitBy(Tower& t, int lifePoints) { OnHitByTowerOf(t.OwnerId, lifePoints); }

// Takes an id and not a tower, so a hit can be credited without the attacking tower at hand.
void Tower::OnHitByTowerOf(int attackerId, int lifePoints) {
  if (!TakeHit(attackerId, lifePoints)) return;
  if (Life < 1) DestroyToNeutral(attackerId);
}

// Returns true only for a hit that counted. Callers test Life after that alone, so a hit refused
// during the pause cannot trigger a second capture.
bool Tower::TakeHit(int attackerId, int lifePoints) {
  if (_isInvulnerable || attackerId == OwnerId) return false;
  // Set before the ability and the effects run, so a further hit arriving from them is refused as
  // well.
  _isInvulnerable = true;
  Invoke("RemoveInvulnerable", INVULNERABLE_SECONDS);
  // Only the castle listens (it loses a shield); its shields absorb nothing, the hit still costs a
  // life.
  if (TowerAbility* ability = _ability.get()) ability->OnTowerHit();
  // Extra lives are used first; while there is one, the hit leaves Life alone.
  if (ExtraLife >= 1)
    ExtraLife -= lifePoints;
  else
    Life -= lifePoints;
  SetHealth(Life, ExtraLife);

  // Two flashes running together would both write the renderers' colour, so the earlier one is
  // stopped.
  _hitTween.Kill();
  engine::Ref<Tower> self(this);
  // Fades from white back to the tower's colour; the cubic ease stays near white at first and
  // drops quickly at the end.
  _hitTween = engine::Tweens::Value<engine::Color>(engine::Color::white, _color, kFlashSeconds,
                                                   [self](const engine::Color& flash) {
                                                     if (Tower* tower = self.get()) tower->TintRenderers(flash);
                                                   })
                  .SetEase(engine::Ease::InCubic)
                  .SetTarget(this);
  if (ParticleManager* particles = ParticleManager::Instance())
    particles->AddTowerExplosionParticle(transform()->position(), _color);
  return true;
}

// The attacker's tower is added before the old owner loses this one, and the ability hears of it
// last, when both sides have been updated.
void Tower::OnDestroyedBy(int playerId) {
  Player* attacker = GameReferences::FindPlayer(playerId);
  if (!attacker) {
    engine::Debug::LogError("Player not found for tower attacker " + std::to_string(playerId) +
                            ": the tower goes to the neutral player");
    DestroyToNeutral(playerId);
    return;
  }
  // The calls below change both players' towers, so the attacker is held by a reference and tested
  // again before further use.
  engine::Ref<Player> attackerRef(attacker);
  attacker->AddTower(transform()->position());
  if (Player* owner = GameReferences::FindPlayer(OwnerId))
    owner->DestroyTower(*this, playerId);
  else
    engine::Debug::LogError("Player not found for tower owner " + std::to_string(OwnerId));
  if (Player* capturer = attackerRef.get()) {
    // Participant 0 gets the achievement and keeps the main tower as it is; for the others the
    // last tower in their list becomes the main one.
    if (playerId == 0) {
      AchievementCounters::IncrementPersistentData(AchievementKeys::ConvertedTower, 1);
    } else if (!capturer->CurrentTowers().empty()) {
      capturer->SetMainTower(capturer->CurrentTowers().back());
    }
  }
  TowerDestroyed();
}

// Id −1 is the neutral player. It receives the place, while playerId is still passed on so that
// the old owner knows who struck.
void Tower::DestroyToNeutral(int playerId) {
  Player* neutral = GameReferences::FindPlayer(-1);
  if (!neutral) {
    engine::Debug::LogError("No neutral player to take the tower of player " + std::to_string(OwnerId));
    return;
  }
  neutral->AddTower(transform()->position());
  if (Player* owner = GameReferences::FindPlayer(OwnerId))
    owner->DestroyTower(*this, playerId);
  else
    engine::Debug::LogError("Player not found for tower owner " + std::to_string(OwnerId));
  TowerDestroyed();
}

void Tower::TowerDestroyed() {
  if (TowerAbility* ability = _ability.get()) ability->TowerDestroyed();
}

// At full life the value replaces the extra lives and is not added to them: healing 2 over 1 extra
// gives 2. Below full life it fills Life first and the surplus becomes extra: with a maximum of 3,
// healing 2 at Life 2 gives Life 3 and 1 extra.
void Tower::Heal(int val) {
  if (Life == MAX_LIFE) {
    ExtraLife = val;
  } else {
    Life += val;
    // The surplus must be taken before Life is cut to the maximum on the next line, or it would
    // come out as 0.
    ExtraLife = std::max(0, Life - MAX_LIFE);
    Life = std::min(MAX_LIFE, Life);
  }
  if (OwnerId == 0) AchievementCounters::IncrementPersistentData(AchievementKeys::RestoredHealth, val - ExtraLife);
  SetHealth(Life, ExtraLife);
}

void Tower::ActivateSuddenDeath() {
  // With the maximum lowered too, the tower counts as full at 1, so a later Heal can only give
  // extra lives.
  MAX_LIFE = 1;
  Life = 1;
  ExtraLife = 0;
  SetHealth(1, 0);
}

void Tower::Bump() {
  engine::Transform* model = references.container.get();
  if (!model) return;
  // A bump during a running shake would start from a distorted scale; stopping the tween and
  // resetting to one keeps the model's size from drifting.
  engine::Tweens::Kill(model);
  model->SetLocalScale(engine::Vector3::one);
  engine::DOShakeScale(model, 0.5f, 0.5f, 10, 90.0f, true);
}

void Tower::SetAbility(TowerAbility* ability) {
  _ability = ability;
  // typeid matches the castle class exactly, not classes derived from it, and the null test must
  // come first because typeid on a null object throws.
  if (ability && typeid(*ability) == typeid(TowerCastle)) engine::Debug::Log("Castle!!");
}

void Tower::SpawnAnimation() {
  engine::Transform* self = transform();
  _scale = self->localScale();
  // Starts flat on the ground at full width; the OutBack ease then carries the growth slightly
  // past its end value before settling.
  self->SetLocalScale(engine::Vector3(_scale.x, 0.0f, _scale.z));
  engine::DOScale(self, _scale.y, kSpawnSeconds).SetEase(engine::Ease::OutBack);
}

// Called before Start, the flag keeps the tower from animating and earning; called later, it ends
// the coin routine at its next wake. Without changeColor the colours stay as they were.
void Tower::SetForBuilder(bool changeColor, const engine::Color& color) {
  _builderMode = true;
  if (references.lifeContainer) references.lifeContainer->gameObject()->SetActive(false);
  if (!changeColor) return;
  _color = color;
  if (references.nicknameText) references.nicknameText->SetColor(color);
  TintRenderers(color);
}

void Tower::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.renderers);
  map.Remap(references.extralifeObjects);
  map.Remap(references.lifeObjects);
  map.Remap(references.lifeContainer);
  map.Remap(references.nicknameText);
  map.Remap(references.characterPositionTransform);
  map.Remap(references.TowerContainer);
  map.Remap(references.BuilderCollider);
  map.Remap(references.CoinSpawnPosition);
}

}  // namespace brelmoss
