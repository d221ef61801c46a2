/*
 * Keeps one manager across scenes, runs the sheet load from it and builds the reward tables when
 * the load reports back. Awake settles which copy stays, Start begins the load, and OnLoaded is
 * its completion.
 */
#include "game/config/DataManager.h"

#include "game/app/App.h"
#include "game/rewards/RewardData.h"

namespace brelmoss {

engine::Ref<DataManager>& DataManager::Registered() {
  static engine::Ref<DataManager> instance;
  return instance;
}

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

const RewardData* DataManager::RewardInfos() {
  DataManager* manager = Registered().get();
  return manager ? manager->_rewardInfos.get() : nullptr;
}

void DataManager::Awake() {
  if (Registered()) {
    Destroy(gameObject());
    return;
  }
  Registered() = this;
  DontDestroyOnLoad(gameObject());
}

void DataManager::Start() {
  _cfg = std::make_unique<RemoteConfigModel>();
  // The completion may come frames later, so it goes through a Ref and does nothing once that
  // tests false.
  engine::Ref<DataManager> self = this;
  _cfg->Init([self] {
    if (self) self->OnLoaded();
  });
}

void DataManager::OnLoaded() {
  if (_rewardInfos) return;
  // The tables name the tuning asset's powers and land pieces.
  if (!App::Instance()) {
    engine::Debug::LogError("DataManager: no App with the tuning asset, so the reward tables are not built");
    return;
  }
  _rewardInfos = std::make_unique<RewardData>(GetAll<RCM_Rewards>(), GetAll<RCM_BuildingsData>(), GetAll<RCM_Chests>());
}

}  // namespace brelmoss
