/*
 * Turns a received A/B record into the flags of the running variant, then starts the two shops.
 * InitABTests applies the record first, lets a test id kept in the preferences overwrite it, and
 * only then initialises the shops, so they start with the variant settled. ForceAbTest sets no
 * flag itself: it writes the preference and loads scene 0, and the id is read when InitABTests
 * next runs.
 */
#include "game/config/ABTestManager.h"

#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchaseManager.h"

namespace brelmoss {
namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void ABTestManager::Awake() { DontDestroyOnLoad(gameObject()); }

void ABTestManager::InitABTests(const platform::ABTestRemoteConfigs& configs) {
  engine::Debug::Log(std::string("RS CONFIG RECEIVED ABTEST : oldversion ") + BoolText(configs.OldVersion) +
                     " / type " + std::to_string(configs.ProgressionType) + " / new loading" +
                     BoolText(configs.NewLoading));
  // The record's progression type is only logged: the level progression always holds once it comes.
  _progressionType = PROGRESSION_TYPE::LEVEL;
  _oldVersion = configs.OldVersion;
  // In the old variant new loading is off whatever the record says, and _speedAsFirstTower and
  // _fullFS keep the values they had before the call.
  if (configs.OldVersion) {
    _newLoading = false;
  } else {
    _newLoading = configs.NewLoading;
    _speedAsFirstTower = configs.SpeedAsFirstTower;
    _fullFS = configs.FullFS;
  }
  if (engine::PlayerPrefs::HasKey(ForceAbTestKey)) SetForcedABTestValues(engine::PlayerPrefs::GetInt(ForceAbTestKey));

  if (IAPManager* oldShop = IAPManager::Instance()) oldShop->Initialize();
  if (PurchaseManager* newShop = SingletonMB<PurchaseManager>::Instance()) {
    newShop->Initialize();
  } else {
    engine::Debug::LogError("ABTestManager: no PurchaseManager loaded, the new shop's purchases are not registered");
  }
}

void ABTestManager::SetForcedABTestValues(int id) {
  struct Forced {
    bool oldVersion;
    bool newLoading;
    bool speedAsFirstTower;
  };
  // Indexed by test id: 1 gives the old variant with both options off, 3 the new variant with both
  // on.
  static constexpr Forced kForced[] = {
      {false, true, false},
      {true, false, false},
      {false, false, false},
      {false, true, true},
  };
  if (id < 0 || id >= static_cast<int>(std::size(kForced))) return;
  _progressionType = PROGRESSION_TYPE::LEVEL;
  _oldVersion = kForced[id].oldVersion;
  _newLoading = kForced[id].newLoading;
  _speedAsFirstTower = kForced[id].speedAsFirstTower;
}

void ABTestManager::ForceAbTest(int id) {
  engine::PlayerPrefs::SetInt(ForceAbTestKey, id);
  engine::SceneManager::LoadScene(0);
}

}  // namespace brelmoss
