/*
 * Resolves skin, tower and achievement ids by scanning the lists in the application's game
 * parameters, and holds no state of its own. Start prepares those shared assets: it has the unlock
 * achievements listened to and gives the ball and tower colours their materials. When an
 * achievement completes, the skins it unlocks go into the player's inventory first, and the banner
 * and home screen are told afterwards. The running variant decides whether a character comes from
 * the skin catalogue or from a tower power.
 */
#include "game/home/SkinManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/app/App.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/Achievement.h"
#include "game/home/AchievementManager.h"
#include "game/home/ColorManager.h"
#include "game/home/HomeManager.h"
#include "game/home/UIAchievementManager.h"

namespace brelmoss {
namespace {

// A scene without an ABTestManager counts as the new variant.
bool OldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

template <class Skin>
std::shared_ptr<Skin> FindSkin(const std::vector<engine::AssetRef<Skin>>& catalogue, const std::string& id) {
  // Empty catalogue slots are skipped, and when two skins share an id the earlier one wins.
  for (const engine::AssetRef<Skin>& skin : catalogue) {
    if (skin && skin->Id == id) return skin.shared();
  }
  return nullptr;
}

// A skin without an unlock achievement matches no id, so default skins are never added to the
// inventory or announced through this test.
bool UnlockedBy(const SkinParameters& skin, const std::string& achievementId) {
  return skin.unlockAchievement && skin.unlockAchievement->Id == achievementId;
}

// A saved id that names no skin (a skin taken out of the catalogue) must not leave the player
// without one.
template <class Skin>
std::shared_ptr<Skin> OrDefault(std::shared_ptr<Skin> found, const std::string& id, const std::shared_ptr<Skin>& fallback,
                                const char* kind) {
  // The result is null only when the fallback is null as well; the error line then names "none".
  if (found) return found;
  if (!id.empty())
    engine::Debug::LogError(std::string("Unknown ") + kind + " skin " + id + ": " + (fallback ? fallback->Id : "none") +
                            " used");
  return fallback;
}

template <class Skin>
void AddUnlocked(std::vector<InventorySaveData::SkinData>& owned, const std::vector<engine::AssetRef<Skin>>& catalogue,
                 const std::string& achievementId) {
  for (const engine::AssetRef<Skin>& skin : catalogue) {
    if (!skin || !UnlockedBy(*skin, achievementId)) continue;
    // Checked for each skin, so validating the same achievement again adds no second entry and
    // leaves the Usage of a skin already held untouched.
    const bool held = std::any_of(owned.begin(), owned.end(),
                                  [&skin](const InventorySaveData::SkinData& entry) { return entry.Id == skin->Id; });
    if (!held) owned.push_back({skin->Id, -1});
  }
}

}  // namespace

void SkinManager::Start() {
  // A content scene started cold, before the application object exists, goes to its login at
  // once; nothing here must stop it.
  if (!App::Instance()) {
    engine::Debug::LogError("SkinManager: no App, skins not prepared");
    return;
  }
  const GameParameters& parameters = App::Parameters();
  AchievementManager* achievements = AchievementManager::Instance();
  ColorManager* colors = SingletonMB<ColorManager>::Instance();
  if (!colors) engine::Debug::LogWarning("SkinManager: no ColorManager in the scene, colours on a plain material");
  const engine::Material plain;
  // Default skins have nothing to wait for and are passed over. A missing AchievementManager costs
  // one error line per unlockable skin, but the loops go on, so the colours still get their
  // materials.
  auto listen = [achievements](const SkinParameters& skin) {
    if (!skin.unlockAchievement) return;
    if (!achievements) {
      engine::Debug::LogError("No AchievementManager in the scene: " + skin.unlockAchievement->Id + " not listened to");
      return;
    }
    achievements->StartListening(skin.unlockAchievement->Key, skin.unlockAchievement.shared());
  };
  // Takes the colour by reference, so the materials are built in the asset's own record and not in
  // a copy.
  auto build = [colors, &plain](ColorData& color) {
    if (colors) {
      colors->InitializeColor(color);
    } else {
      color.InitializeMaterials(plain);
    }
  };
  for (const engine::AssetRef<BallSkinParameters>& skin : parameters.BallSkinParameters) {
    if (!skin) continue;
    listen(*skin);
    build(skin->Color);
  }
  // Character skins carry no colour record, so there is only the achievement to register.
  for (const engine::AssetRef<CharacterSkinParameters>& skin : parameters.CharacterSkinParameters) {
    if (skin) listen(*skin);
  }
  // Tower-coloured ball skins share their tower's colour record, so it needs materials too.
  for (const engine::AssetRef<TowerParameters>& tower : parameters.TowerParameters) {
    if (tower) build(tower->TowerColor);
  }
}

// Together with GetUnlockableBallSkins this splits the catalogue: every filled slot lands in
// exactly one of the two lists, and empty slots in neither.
std::vector<std::shared_ptr<BallSkinParameters>> SkinManager::GetDefaultBallsSkins() const {
  std::vector<std::shared_ptr<BallSkinParameters>> skins;
  for (const auto& skin : App::Parameters().BallSkinParameters) {
    if (skin && !skin->unlockAchievement) skins.push_back(skin.shared());
  }
  return skins;
}

std::vector<std::shared_ptr<BallSkinParameters>> SkinManager::GetUnlockableBallSkins() const {
  std::vector<std::shared_ptr<BallSkinParameters>> skins;
  for (const auto& skin : App::Parameters().BallSkinParameters) {
    if (skin && skin->unlockAchievement) skins.push_back(skin.shared());
  }
  return skins;
}

std::shared_ptr<BallSkinParameters> SkinManager::GetBallSkinWithId(const std::string& id) const {
  const GameParameters& parameters = App::Parameters();
  return OrDefault(FindSkin(parameters.BallSkinParameters, id), id, parameters.DefaultBallSkinParameters.shared(),
                   "ball");
}

// Puts in no default, unlike the skin lookups: GetLocalPlayerBallSkin relies on the null to fall
// back to the chosen colour.
std::shared_ptr<TowerParameters> SkinManager::GetTowerWithId(const std::string& id) const {
  return App::Parameters().GetTowerParameters(id);
}

std::shared_ptr<BallSkinParameters> SkinManager::GetLocalPlayerBallSkin() const {
  const GameParameters& parameters = App::Parameters();
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("SkinManager.GetLocalPlayerBallSkin: no NakamaPlayerData, default skin used");
    return parameters.DefaultBallSkinParameters.shared();
  }
  const std::string& towerId = hub->AbilitySaveState.State.TowerAbility;
  const std::shared_ptr<TowerParameters> tower = GetTowerWithId(towerId);
  // An empty id means no tower was chosen and passes quietly; only an id that names no tower is
  // reported.
  if (!tower && !towerId.empty()) engine::Debug::LogError("Unknown tower " + towerId + ": chosen colour used");
  // The default tower is recognised by being the same asset, not by comparing ids. The null test
  // also protects the dereference of the tower below.
  if (OldVersion() || !tower || tower == parameters.DefaultTowerParameters.shared())
    return GetBallSkinWithId(hub->PlayerSaveData.State.GetCurrentBallSkin());
  return GetBallSkinParamByTower(*tower);
}

std::shared_ptr<BallSkinParameters> SkinManager::GetBallSkinParamByTower(const TowerParameters& tower) const {
  // A new object is filled so that the tower's colour does not overwrite the default skin asset.
  // It borrows that skin's id, so the ids of two tower skins are equal and cannot tell the towers
  // apart. Icon and unlock achievement stay unset, and without a default skin the id and model do
  // too.
  auto skin = std::make_shared<BallSkinParameters>();
  skin->Color = tower.TowerColor;
  if (const auto& fallback = App::Parameters().DefaultBallSkinParameters) {
    skin->Id = fallback->Id;
    skin->Prefab = fallback->Prefab;
  }
  return skin;
}

std::shared_ptr<CharacterSkinParameters> SkinManager::GetCharacterSkinWithId(const std::string& id) const {
  const GameParameters& parameters = App::Parameters();
  if (OldVersion()) {
    return OrDefault(FindSkin(parameters.CharacterSkinParameters, id), id,
                     parameters.DefaultCharacterSkinParameters.shared(), "character");
  }
  std::shared_ptr<CharacterSkinParameters> found;
  for (const engine::AssetRef<TowerParameters>& tower : parameters.TowerParameters) {
    // The id compared is that of the tower's character, not the id of the tower itself.
    if (tower && tower->CharacterParams()->Id == id) {
      found = tower->CharacterParams();
      break;
    }
  }
  const auto& defaultTower = parameters.DefaultTowerParameters;
  // With no default tower configured there is no fallback either, and an unknown id then gives
  // null.
  return OrDefault(std::move(found), id, defaultTower ? defaultTower->CharacterParams() : nullptr, "character");
}

// Ball skins are searched first, so an achievement that unlocks both a ball and a character skin
// yields the ball skin here, although OnCompleteAchievement adds both to the inventory.
std::shared_ptr<SkinParameters> SkinManager::GetSkinWithAchievement(const std::string& achievementId) const {
  const GameParameters& parameters = App::Parameters();
  for (const auto& skin : parameters.BallSkinParameters) {
    if (skin && UnlockedBy(*skin, achievementId)) return skin.shared();
  }
  for (const auto& skin : parameters.CharacterSkinParameters) {
    if (skin && UnlockedBy(*skin, achievementId)) return skin.shared();
  }
  return nullptr;
}

void SkinManager::OnCompleteAchievement(const Achievement& achievement) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("SkinManager.OnCompleteAchievement: no NakamaPlayerData, skins of " + achievement.Id +
                            " not added");
    return;
  }
  const GameParameters& parameters = App::Parameters();
  InventorySaveData& inventory = hub->InventorySaveState.State;
  AddUnlocked(inventory.BallSkins, parameters.BallSkinParameters, achievement.Id);
  AddUnlocked(inventory.CharacterSkins, parameters.CharacterSkinParameters, achievement.Id);
  // Set whether or not a skin was added, so a repeated validation marks the record too.
  hub->InventorySaveState.SetDirty();

  if (UIAchievementManager* banner = UIAchievementManager::Instance()) {
    // The banner may outlive this scene; it keeps the catalogue's own copy of the asset.
    const std::shared_ptr<SkinParameters> skin = GetSkinWithAchievement(achievement.Id);
    // An achievement that unlocks no skin has no catalogue copy to hand over and gets no banner.
    if (skin && skin->unlockAchievement) banner->Show(skin->unlockAchievement.shared());
  } else {
    engine::Debug::LogWarning("No achievement banner: " + achievement.Id + " validated without one");
  }
  // Comes last so that the refreshed home screen can already read the skins added above.
  if (HomeManager* home = HomeManager::Instance()) home->RefreshUI();
}

}  // namespace brelmoss
