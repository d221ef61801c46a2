#include "game/config/DataManager.h"

namespace brelmoss {

engine::Ref<DataManager>& DataManager::Registered() {
  static engine::Ref<DataManager> instance;
  return instance;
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
  _cfg->Init(nullptr);
}

}  // namespace brelmoss
