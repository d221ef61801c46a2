/*
 * Drives a UFO that takes enemy balls off the board, as a cycle around the _ufoMoving flag.
 * Activation lowers the UFO, and the end of that tween starts the hunt. Update then chases one
 * ball until Catch halts the chase, lifts a copy of the ball and either resumes the hunt or
 * leaves. Leave raises the UFO and destroys the ability when it is up. The tween callbacks reach
 * the ability through a Ref and test it, since it may be gone by the time they run.
 */
#include "game/match/towers/TowerAlien.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/routines/Waits.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallManager.h"

namespace brelmoss {

namespace {

constexpr float kDescentSeconds = 1.0f;
constexpr float kCatchMoveSeconds = 0.2f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kConeFadeSeconds = 0.2f;
constexpr float kConeShownSeconds = 1.2f;
constexpr float kCatchDistance = 1.0f;

// Nothing on a decorative copy may touch anything.
void Untag(engine::GameObject& object) {
  object.SetTag("Untagged");
  for (int i = 0; i < object.transform()->childCount(); ++i) Untag(*object.transform()->GetChild(i)->gameObject());
}

}  // namespace

void TowerAlien::Awake() {
  if (engine::Renderer* cone = References.UFOCone.get()) cone->gameObject()->SetActive(false);
}

void TowerAlien::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  // The count is set, not added to: with {3, 6, 10}, level 1 gives 6 balls and levels 2 and up
  // give 10.
  BallLeftToKill = GetByLevel(BallToKillPerLevels, Level());
  // A purchase during the hunt only renews the count.
  if (_ufoInstance) return;
  _ufoInstance = References.UfoPrefab;
  engine::GameObject* ufo = _ufoInstance.get();
  if (!ufo) {
    DestroyAbility();
    return;
  }
  ufo->SetActive(true);
  if (engine::Renderer* cone = References.UFOCone.get()) cone->transform()->SetLocalScale(engine::Vector3(1.0f, 3.0f, 1.0f));
  ufo->transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, SKY_HEIGHT, 0.0f));
  engine::Ref<TowerAlien> self(this);
  engine::DOMoveY(ufo->transform(), HUNT_HEIGHT, kDescentSeconds).OnComplete([self] {
    TowerAlien* alien = self.get();
    if (!alien) return;
    if (BallManager* balls = BallManager::Instance())
      alien->_targetBall = balls->GetClosetOpponentBalls(alien->_ownerId, alien->transform()->position());
    // Set even when no ball was found: the next Update searches again and leaves if there is still
    // none.
    alien->_ufoMoving = true;
  });
}

void TowerAlien::Update() {
  engine::GameObject* ufo = _ufoInstance.get();
  // Idle during the descent, each abduction and the departure, when tweens move the UFO.
  if (!ufo || !_ufoMoving) return;
  const engine::Vector3 at = ufo->transform()->position();
  // The ball may be lost to something else during the chase, so a replacement is sought from where
  // the UFO is now, not from the tower.
  if (!_targetBall || _targetBall->IsDying()) {
    BallManager* balls = BallManager::Instance();
    _targetBall = balls ? balls->GetClosetOpponentBalls(_ownerId, at) : nullptr;
  }
  Ball* ball = _targetBall.get();
  if (!ball || ball->IsDying()) {
    Leave();
    return;
  }
  const engine::Vector3 target = ball->transform()->position();
  engine::Vector3 direction = (target - at).normalized();
  // The height is dropped after normalising, so the ground speed falls as the UFO closes in: a
  // ball 8 across and 6 down gives a direction of length 0.8, or 6.4 units a second at a UFOSpeed
  // of 8.
  direction.y = 0.0f;
  ufo->transform()->SetPosition(at + direction * (UFOSpeed * engine::Time::deltaTime()));
  const engine::Vector3 now = ufo->transform()->position();
  // Measured on the ground plane, so the height between UFO and ball does not count against the
  // catch distance.
  if (engine::Vector3::Distance(engine::Vector3(now.x, 0.0f, now.z), engine::Vector3(target.x, 0.0f, target.z)) < kCatchDistance) Catch(*ball);
}

void TowerAlien::Catch(Ball& ball) {
  engine::GameObject* ufo = _ufoInstance.get();
  if (engine::Renderer* cone = References.UFOCone.get()) {
    cone->gameObject()->SetActive(true);
    // This reads the full alpha, not a half-faded one: the next catch waits for the 1 s rise, well
    // after the 0.2 s fade has ended.
    const float alpha = cone->material()->color().a;
    engine::Color clear = cone->material()->color();
    clear.a = 0.0f;
    cone->material()->SetColor(clear);
    engine::DOFade(cone, alpha, kConeFadeSeconds);
  }
  // Holds Update off, so it neither steers against the move tween below nor catches a second ball
  // meanwhile.
  _ufoMoving = false;
  const engine::Vector3 at = ball.transform()->position();
  // The copy is built before the ball is destroyed, because its parts are cloned from the ball's
  // children.
  engine::GameObject* copy = engine::GameObject::Create("DestoyingBalll_ " + std::to_string(ball.OwnerId()));
  copy->transform()->SetPosition(at);
  for (int i = 0; i < ball.transform()->childCount(); ++i) {
    engine::GameObject* part = engine::Object::Instantiate(ball.transform()->GetChild(i)->gameObject(), copy->transform(), true);
    if (part) Untag(*part);
  }
  ball.DestroyBallFromEffect(_ownerId, false);
  _targetBall = nullptr;
  const float height = ufo->transform()->position().y;
  engine::DOMove(ufo->transform(), engine::Vector3(at.x, height, at.z), kCatchMoveSeconds);
  BallLeftToKill -= 1;
  engine::Ref<TowerAlien> self(this);
  engine::Ref<engine::GameObject> abducted(copy);
  // With 3 balls left to take, the third catch brings the count to 0 and is the last.
  const bool last = BallLeftToKill <= 0;
  if (!last) engine::DOPunchScale(copy->transform(), engine::Vector3::one * 0.3f, 0.2f, 10, 1.0f);
  engine::DOMoveY(copy->transform(), height, kRiseSeconds).OnComplete([self, abducted, last] {
    // Done before the ability is tested, so the copy is removed even if the ability went during
    // the rise.
    if (engine::GameObject* gone = abducted.get()) engine::Object::Destroy(gone);
    TowerAlien* alien = self.get();
    if (!alien) return;
    if (last)
      alien->Leave();
    else
      alien->_ufoMoving = true;
  });
  StartCoroutine(HideCone());
}

engine::Routine TowerAlien::HideCone() {
  co_await engine::WaitForSeconds(kConeShownSeconds);
  if (engine::Renderer* cone = References.UFOCone.get()) cone->gameObject()->SetActive(false);
}

// Clearing the flag keeps Update from calling this again on each frame of the ascent.
void TowerAlien::Leave() {
  _ufoMoving = false;
  engine::GameObject* ufo = _ufoInstance.get();
  if (!ufo) {
    DestroyAbility();
    return;
  }
  engine::Ref<TowerAlien> self(this);
  engine::DOMoveY(ufo->transform(), SKY_HEIGHT, kRiseSeconds).OnComplete([self] {
    if (TowerAlien* alien = self.get()) alien->DestroyAbility();
  });
}

void TowerAlien::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(References.UfoPrefab);
  map.Remap(References.UFOCone);
  // Holds the same reference as UfoPrefab once activated, so it has to follow the same mapping.
  map.Remap(_ufoInstance);
}

}  // namespace brelmoss
