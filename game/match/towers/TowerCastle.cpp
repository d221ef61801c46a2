/*
 * Keeps a ring of shields in step with a count. Activation raises TowerShieldsCount and a hit
 * lowers it; UpdateRing then breaks or creates shields to match and spreads them out again. The
 * ring's children are the only list of shields, so there is no second record to keep up to date.
 * The turning starts in Awake and runs independently of the count.
 */
#include "game/match/towers/TowerCastle.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace brelmoss {

namespace {

constexpr float kRingTurnSeconds = 1.0f;
constexpr float kShieldSeconds = 0.2f;

// Scaling goes to the model and turning to the shield's root, which keeps the two tweens on
// separate transforms; a shield without children serves as its own model.
engine::Transform* Model(engine::GameObject* shield) {
  engine::Transform* root = shield->transform();
  return root->childCount() > 0 ? root->GetChild(0) : root;
}

}  // namespace

void TowerCastle::Awake() {
  // FastBeyond360 makes the tween run the full turn instead of the shortest way, which would be no
  // turn at all. Linear easing keeps the speed even where one loop ends and the next begins.
  if (engine::Transform* ring = References.ShieldsContainter.get())
    engine::DOLocalRotate(ring, engine::Vector3(0.0f, 360.0f, 0.0f), kRingTurnSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void TowerCastle::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  // With {1, 3, 5}, level 1 adds 3 shields, so two such purchases with no hit between them make 6.
  TowerShieldsCount += GetByLevel(DefenseLives, Level());
  UpdateRing();
}

void TowerCastle::OnTowerHit() {
  TowerShieldsCount -= 1;
  if (TowerShieldsCount <= 0) {
    DestroyAbility();
    return;
  }
  UpdateRing();
}

std::vector<engine::GameObject*> TowerCastle::Shields() const {
  std::vector<engine::GameObject*> shields;
  engine::Transform* ring = References.ShieldsContainter.get();
  if (!ring) return shields;
  for (int i = 0; i < ring->childCount(); ++i) shields.push_back(ring->GetChild(i)->gameObject());
  return shields;
}

void TowerCastle::UpdateRing() {
  engine::Transform* ring = References.ShieldsContainter.get();
  if (!ring) return;
  std::vector<engine::GameObject*> shields = Shields();
  const int count = std::max(0, TowerShieldsCount);
  // Too many: the front ones break. They leave the ring at once, as their objects go at the end
  // of the frame.
  while (static_cast<int>(shields.size()) > count) {
    engine::GameObject* broken = shields.front();
    shields.erase(shields.begin());
    if (!References.ShieldExplosionPrefab.empty())
      References.ShieldExplosionPrefab.Instantiate(Model(broken)->position(), engine::Quaternion::identity);
    broken->transform()->SetParent(nullptr, true);
    Destroy(broken);
  }
  // A crowded ring makes its shields smaller, never to nothing.
  const float crowdedScale = std::max(MIN_SHIELD_SCALE, 1.0f - 0.1f * static_cast<float>(count - 2));
  // Four shields get a scale of 0.8 and five 0.7; from ten on it stays at 0.2.
  const bool crowded = count > 3;
  while (static_cast<int>(shields.size()) < count) {
    engine::Debug::Log("create shield: " + std::to_string(shields.size()));
    engine::GameObject* shield = References.ShieldPrefab.Instantiate(ring);
    // Without this exit a failed creation would leave the size unchanged and the loop endless.
    if (!shield) break;
    Model(shield)->SetLocalScale(engine::Vector3::zero);
    engine::DOScale(Model(shield), crowded ? crowdedScale : 1.0f, kShieldSeconds);
    shields.push_back(shield);
  }
  // Divides by the shields really present, not the wanted count, so the spacing stays even if
  // creation stopped early. Three shields stand at 0, 120 and 240 degrees.
  const float step = shields.empty() ? 0.0f : 360.0f / static_cast<float>(shields.size());
  for (std::size_t i = 0; i < shields.size(); ++i) {
    engine::DOLocalRotate(shields[i]->transform(), engine::Vector3(0.0f, step * static_cast<float>(i), 0.0f), kShieldSeconds);
    if (crowded) engine::DOScale(Model(shields[i]), crowdedScale, kShieldSeconds);
  }
}

void TowerCastle::RemapReferences(engine::ReferenceMap& map) { map.Remap(References.ShieldsContainter); }

}  // namespace brelmoss
