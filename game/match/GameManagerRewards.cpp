/*
 * Hands out the rewards of a victory and takes the player back to the home scene. The old
 * variant's rewards are claimed at the victory itself; the new variant's wait in
 * _currentLevelRewards until the player leaves, by the plain button or by the rewarded video,
 * which multiplies them. Both buttons share _isLeaving, and that flag keeps the waiting list from
 * being granted twice, since granting does not empty it.
 */
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/app/SingletonMB.h"
#include "game/app/UITransition.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/WorldLookups.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/rewards/LootboxItemParameters.h"
#include "game/rewards/RewardData.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// The victory screen offers a triple claim instead of a double one at one victory in five.
constexpr float kTripleOfferChance = 0.2f;

bool OldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

std::string HomeScene() { return OldVersion() ? "Home" : "HomeNew"; }

// Plays `transition` when the scene has one, else goes straight on.
void Play(const engine::Ref<UITransition>& transition, std::function<void()> then) {
  if (transition)
    transition->Show(std::move(then));
  else
    then();
}

}  // namespace

void GameManager::GrantOldRewards(const std::string& level, bool firstClear) {
  const std::shared_ptr<Map> map = WorldLookups::FindMapData(App::Parameters().Worlds, level);
  const std::vector<ItemQuantity>* list = nullptr;
  if (map) list = firstClear ? &map->rewards.FirstTimeRewards : &map->rewards.ReclearRewards;
  if (!list || list->empty()) {
    engine::Debug::LogError("Unable to find rewards for map " + level);
    return;
  }
  ClaimAll(*list);
  // Only the list for display is filled. _currentLevelRewards stays empty, so leaving grants
  // nothing more and the video button falls back to the plain way home.
  _victoryRewards = *list;
}

void GameManager::PrepareNewRewards(const ProgressionSaveData& progression, bool chestEarned) {
  const GameParameters& parameters = App::Parameters();
  const int world = WorldLookups::GetWorldIndex(parameters.Worlds,
                                                WorldLookups::FindWorld(parameters.Worlds, progression.CurrentWorld).get());
  engine::Debug::Log("Current world: " + progression.CurrentWorld);
  _currentLevelRewards = {ItemQuantity(parameters.CurrencyItemParameters, parameters.CurrencyEarnedByLevel)};
  _chestOffered = false;
  if (!chestEarned) {
    const RewardData* rewardInfos = DataManager::RewardInfos();
    if (!rewardInfos) {
      engine::Debug::LogError("End Game chest refused: the reward tables are not loaded");
    } else if (parameters.NewLootBoxParameters.empty()) {
      engine::Debug::LogError("End Game chest refused: the tuning asset lists no lootbox");
    } else {
      const auto kind = static_cast<std::size_t>(rewardInfos->GetChestType(world));
      // The remainder keeps the index inside the list: kind 4 with 3 lootboxes picks index 1.
      const engine::AssetRef<LootboxParameters>& lootbox = parameters.NewLootBoxParameters[kind % parameters.NewLootBoxParameters.size()];
      engine::Debug::Log("End Game chest request: " + std::to_string(world));
      auto chest = std::make_shared<LootboxItemParameters>();
      chest->World = world;
      chest->Lootbox = lootbox;
      if (lootbox) chest->Icon = lootbox->Icon;
      // With no free slot the chest is left out and the level stays unmarked, so a later victory
      // there can offer it again.
      if (!LootboxItemParameters::SlotFull()) {
        _currentLevelRewards.emplace_back(engine::AssetRef<ItemParameters>("", chest), 1);
        _chestOffered = true;
      }
    }
  }
  _victoryRewards = _currentLevelRewards;
}

void GameManager::GrantLevelRewards(int multiplier) {
  // With a quantity of 10 and a multiplier of 3, OnClaim receives 30; the multiplier also applies
  // to the chest's quantity of 1.
  for (const ItemQuantity& reward : _currentLevelRewards)
    if (reward.Item) reward.Item->OnClaim(reward.Quantity * multiplier);
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!_chestOffered || !hub) return;
  // The chest is the level's one chest once it has really been given.
  hub->ProgressionSaveState.State.GetOrAddLevel(_wonLevel).ChestEarned = true;
  hub->ProgressionSaveState.SetDirty();
}

void GameManager::GoBackHome() {
  if (_isLeaving) return;
  _isLeaving = true;
  LeaveWithRewards();
}

void GameManager::LeaveWithRewards() {
  // Granted before the transition, so the rewards do not depend on the transition or the
  // connection check finishing.
  GrantLevelRewards(1);
  Play(references.transitionOut, [] {
    const std::string home = HomeScene();
    auto load = [home] {
      platform::Ombrixkit::ShowInterstitial();
      engine::SceneManager::LoadScene(home);
    };
    if (NakamaPlayerData* hub = NakamaPlayerData::Instance())
      hub->CheckConnection(load);
    else
      load();
  });
}

void GameManager::ClaimEndGameRV() {
  if (_isLeaving) return;
  // Tested before _isLeaving is set, because GoBackHome returns at once when the flag is already
  // up.
  if (_currentLevelRewards.empty()) {
    GoBackHome();
    return;
  }
  _isLeaving = true;
  // The video may outlast the scene; if the manager has gone, the callback neither grants nor
  // loads anything.
  engine::Ref<GameManager> self = this;
  Play(references.transitionOut, [self] {
    platform::Ombrixkit::ShowRewardedVideo([self](bool complete) {
      if (self) self->EndGameRewardedComplete(complete);
    });
  });
}

void GameManager::EndGameRewardedComplete(bool complete) {
  if (!complete) {
    // GoBackHome would do nothing here, as _isLeaving is already set.
    LeaveWithRewards();
    return;
  }
  engine::Debug::Log("Rewarded complete");
  GrantLevelRewards(_multiply3RV ? 3 : 2);
  engine::SceneManager::LoadScene(HomeScene());
}

// Stored rather than drawn at the claim, so the multiplier the screen was given is the one
// granted.
void GameManager::DrawVictoryOffer() { _multiply3RV = engine::Random::Range(0.0f, 1.0f) <= kTripleOfferChance; }

}  // namespace brelmoss
