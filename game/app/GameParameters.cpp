/*
 * Loads the tuning asset and answers lookups on it. Loading first registers the concrete classes
 * of powers, achievements and items, so that they are known by name when the asset is read. The id
 * lookups are linear scans over the asset's lists, and the bot timing is picked from the A/B state
 * at each call.
 */
#include "game/app/GameParameters.h"

#include "engine/io/Assets.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/home/Achievement.h"
#include "game/match/balls/LimitedBallParameters.h"
#include "game/match/balls/SkinnedBallParameters.h"
#include "game/match/balls/TowerLimitedBallParameters.h"
#include "game/match/towers/HeroSpeedParameters.h"
#include "game/rewards/ItemTypes.h"

namespace brelmoss {
namespace {

// Skips references that hold nothing and hands out shared ownership of the match. Ids are compared
// exactly, case included.
template <class T>
std::shared_ptr<T> FindById(const std::vector<engine::AssetRef<T>>& list, const std::string& id) {
  for (const auto& entry : list) {
    if (entry && entry->Id == id) return entry.shared();
  }
  return nullptr;
}

}  // namespace

void GameParameters::RegisterAssetTypes() {
  // The first type is the base an asset is asked for as, the second the class behind the name. The
  // brelmoss:: qualifier is needed because inside this class BallParameters and TowerParameters
  // name the list fields. A new power class needs a line here and another under AbilityParameters
  // below.
  engine::Assets::RegisterType<brelmoss::BallParameters, brelmoss::BallParameters>("BallParameters");
  engine::Assets::RegisterType<brelmoss::BallParameters, SkinnedBallParameters>("SkinnedBallParameters");
  engine::Assets::RegisterType<brelmoss::BallParameters, LimitedBallParameters>("LimitedBallParameters");
  engine::Assets::RegisterType<brelmoss::BallParameters, TowerLimitedBallParameters>("TowerLimitedBallParameters");
  engine::Assets::RegisterType<brelmoss::TowerParameters, brelmoss::TowerParameters>("TowerParameters");
  engine::Assets::RegisterType<brelmoss::TowerParameters, HeroSpeedParameters>("HeroSpeedParameters");
  // Fragment items name their power through the common base.
  engine::Assets::RegisterType<AbilityParameters, brelmoss::BallParameters>("BallParameters");
  engine::Assets::RegisterType<AbilityParameters, SkinnedBallParameters>("SkinnedBallParameters");
  engine::Assets::RegisterType<AbilityParameters, LimitedBallParameters>("LimitedBallParameters");
  engine::Assets::RegisterType<AbilityParameters, TowerLimitedBallParameters>("TowerLimitedBallParameters");
  engine::Assets::RegisterType<AbilityParameters, brelmoss::TowerParameters>("TowerParameters");
  engine::Assets::RegisterType<AbilityParameters, HeroSpeedParameters>("HeroSpeedParameters");
  engine::Assets::RegisterType<Achievement, Achievement>("Achievement");
  engine::Assets::RegisterType<Achievement, AchievementPixel>("AchievementPixel");
  RegisterItemTypes();
}

std::shared_ptr<GameParameters> GameParameters::LoadPackaged() {
  // Has to come before the load, since the asset's lists refer to powers through these types.
  RegisterAssetTypes();
  std::shared_ptr<GameParameters> parameters = engine::Assets::Load<GameParameters>(AssetId);
  if (!parameters)
    engine::Debug::LogError("GameParameters: no tuning asset \"" + std::string(AssetId) + "\" in the content");
  return parameters;
}

std::shared_ptr<brelmoss::TowerParameters> GameParameters::GetTowerParameters(const std::string& id) const {
  return FindById(TowerParameters, id);
}

std::shared_ptr<brelmoss::BallParameters> GameParameters::GetBallParameters(const std::string& id) const {
  return FindById(BallParameters, id);
}

std::shared_ptr<brelmoss::TowerParameters> GameParameters::GetHeroParameters(const std::string& id) const {
  return GetTowerParameters(id);
}

const GameParameters::BotParam& GameParameters::BotParameters() const {
  // The && groups before the ?:, so a missing manager is never dereferenced and falls through to
  // NewBots.
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion() ? OldBots : NewBots;
}

}  // namespace brelmoss
