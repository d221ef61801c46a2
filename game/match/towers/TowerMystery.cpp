/*
 * Animates the tower's model, then launches a randomly drawn ball kind for each ball of the level.
 * The ability is not destroyed at the end, so a later activation can run on the same object.
 */
#include "game/match/towers/TowerMystery.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/App.h"
#include "game/match/Player.h"
#include "game/match/balls/BallParameters.h"

namespace brelmoss {

namespace {

constexpr float kPunchSeconds = 0.2f;
constexpr float kSpinSeconds = 0.8f;

}  // namespace

void TowerMystery::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  // The tweens go on the model two levels below the container; if either level has no child, the
  // animation is skipped and the balls still launch.
  engine::Transform* container = TowerModel();
  engine::Transform* outer = container && container->childCount() > 0 ? container->GetChild(0) : nullptr;
  if (engine::Transform* model = outer && outer->childCount() > 0 ? outer->GetChild(0) : nullptr) {
    engine::DOPunchPosition(model, engine::Vector3(0.0f, -0.5f, 0.0f), kPunchSeconds, 10, 1.0f);
    engine::DOLocalRotate(model, engine::Vector3(0.0f, 720.0f, 0.0f), kSpinSeconds, engine::RotateMode::LocalAxisAdd);
  }
  const auto& kinds = App::Parameters().BallParameters;
  if (kinds.empty()) return;
  const int count = GetByLevel(BallPerLevel, Level());
  for (int i = 0; i < count; ++i) {
    // Each ball draws on its own, so kinds can repeat; an empty entry costs that ball.
    const std::shared_ptr<BallParameters> kind = kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))].shared();
    if (kind) kind->ForceBuyAbility(owner);
  }
}

}  // namespace brelmoss
