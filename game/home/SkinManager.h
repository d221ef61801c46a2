#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/app/SingletonMB.h"
#include "game/home/SkinParameters.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

class Achievement;

// The skin catalogue of the running scene, read from the tuning asset's skin and tower lists:
// default and unlockable skins, the local player's current skins in both variants, the skins of
// the towers, and unlocking by achievements.
//
// The lookups by id that serve a saved id never give null: an id without a catalogue entry gives
// the default skin, with an error line (an empty id, a player who has chosen none yet, gives it
// quietly). Reading the player's skins needs the player-data hub; without it they are the default
// skins, with an error line.
class SkinManager : public SingletonMB<SkinManager> {
 public:
  // Ball skins without an unlock achievement, and those with one, in catalogue order.
  std::vector<std::shared_ptr<BallSkinParameters>> GetDefaultBallsSkins() const;
  std::vector<std::shared_ptr<BallSkinParameters>> GetUnlockableBallSkins() const;

  // The first catalogue ball skin with that id, else the default ball skin.
  std::shared_ptr<BallSkinParameters> GetBallSkinWithId(const std::string& id) const;
  // The first tower power with that id, or nullptr.
  std::shared_ptr<TowerParameters> GetTowerWithId(const std::string& id) const;

  // The local player's ball skin. Old variant, or the default tower equipped (or a tower id that no
  // power has): the catalogue skin of PlayerSaveData.GetCurrentBallSkin() (a trial skin when one is
  // set). Otherwise a skin in the equipped tower's colour (GetBallSkinParamByTower).
  std::shared_ptr<BallSkinParameters> GetLocalPlayerBallSkin() const;
  // A fresh skin at each call: the tower's colour, with the default ball skin's id and model.
  std::shared_ptr<BallSkinParameters> GetBallSkinParamByTower(const TowerParameters& tower) const;

  // Old variant: the first catalogue character skin with that id, else the default character.
  // New variant: the character of the first tower power with that id (TowerParameters::
  // CharacterParams), else the default tower's character.
  std::shared_ptr<CharacterSkinParameters> GetCharacterSkinWithId(const std::string& id) const;

  // The first ball skin unlocked by that achievement, else the first such character skin, else
  // nullptr.
  std::shared_ptr<SkinParameters> GetSkinWithAchievement(const std::string& achievementId) const;

  // The achievement was validated: every skin it unlocks that the inventory record does not hold
  // yet is added, marked new (Usage -1), and the record is marked dirty; the achievement banner
  // shows it, and the home screen, when one is open, refreshes.
  void OnCompleteAchievement(const Achievement& achievement);

 protected:
  // Registers the unlock achievement of every skin with the scene's AchievementManager (which
  // listens in the old variant only), and builds the colour materials of every ball skin and
  // tower power through the scene's ColorManager.
  void Start() override;
};

}  // namespace brelmoss
