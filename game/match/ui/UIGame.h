#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/match/ui/UIAbility.h"
#include "game/match/ui/UIKillFeed.h"
#include "game/match/ui/UIRuntimeRanking.h"
#include "game/match/ui/UISuddenDeath.h"
#include "game/match/ui/UITimedAbility.h"
#include "game/match/ui/UITowerSettings.h"

namespace brelmoss {

class BallParameters;
class Player;
class Tower;
class TowerParameters;
class UIIAPPopup;

// The match's HUD: the coin counter, the four power cards, the overlays over the local player's
// towers, the live ranking, the kill feed, the sudden-death banner and the refill button. The
// match driver and the local player call it directly; the cards' states follow the local
// player's coins once a frame.
class UIGame : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Text> coinsText;
    engine::Ref<UIRuntimeRanking> ranking;
    engine::Ref<UIMainAbility> mainAbility;
    engine::Ref<UITimedAbility> timedAbility;
    engine::Ref<UIAbility> firstAbility;
    engine::Ref<UIAbility> secondAbility;
    // An inactive overlay, copied once per tower.
    engine::Ref<UITowerSettings> towerSettingsPrefab;
    engine::Ref<UIKillFeed> killFeed;
    engine::Ref<UISuddenDeath> suddenDeath;
    engine::Ref<UIIAPPopup> iapPopup;
  };

  EditorReferences references;

  void Show();
  void Hide();
  void InitializeRanking(const std::vector<engine::Ref<Player>>& players);
  void SetCoins(int coins);
  // Every card sells for `p`: the main ball, the tower power and the two bonus balls. A card
  // without a power is hidden.
  void SetAbilities(Player* p, const std::shared_ptr<BallParameters>& main, const std::shared_ptr<TowerParameters>& tower,
                    const std::shared_ptr<BallParameters>& first, const std::shared_ptr<BallParameters>& second);
  void AddTower(Tower* tower);
  // The overlays of that tower go.
  void RemoveTower(Tower* tower);
  // The kill feed names participant `playerId`; an id no participant has is logged and skipped.
  void ShowDeath(int playerId);
  void StartSuddenDeath();
  // Seconds left.
  void SetSuddenDeathTimer(std::int64_t seconds);
  void CALLBACK_BUTTON_OnRefillCoinsForGems();

  const std::vector<engine::Ref<UITowerSettings>>& TowerSettings() const { return _towerSettings; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void LateUpdate() override;

 private:
  std::vector<engine::Ref<UITowerSettings>> _towerSettings;
};

}  // namespace brelmoss
