/*
 * The HUD passes calls on to its widgets and skips those that are not assigned. SetAbilities hands
 * each card its player and power, after which LateUpdate keeps the cards' states current. The list
 * of tower overlays is the one state kept here: AddTower fills it and RemoveTower empties it.
 */
#include "game/match/ui/UIGame.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "game/app/GameReferences.h"
#include "game/match/Player.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"
#include "game/match/ui/UIIAPPopup.h"

namespace brelmoss {
namespace {

// A template so that it takes both the main card's type and the plain card type of the bonus
// balls.
template <class Card>
void Sell(Card* card, Player* p, const std::shared_ptr<BallParameters>& parameters) {
  if (!card) return;
  card->SetPlayer(p);
  card->SetParameters(parameters);
  // Set both ways, so a card hidden for lack of a power comes back once it gets one.
  card->gameObject()->SetActive(parameters != nullptr);
}

}  // namespace

void UIGame::Show() { gameObject()->SetActive(true); }

void UIGame::Hide() { gameObject()->SetActive(false); }

void UIGame::InitializeRanking(const std::vector<engine::Ref<Player>>& players) {
  if (references.ranking) references.ranking->InitializeRanks(players);
}

void UIGame::SetCoins(int coins) {
  if (references.coinsText) references.coinsText->SetText(std::to_string(coins));
}

void UIGame::SetAbilities(Player* p, const std::shared_ptr<BallParameters>& main, const std::shared_ptr<TowerParameters>& tower,
                          const std::shared_ptr<BallParameters>& first, const std::shared_ptr<BallParameters>& second) {
  Sell(references.mainAbility.get(), p, main);
  Sell(references.firstAbility.get(), p, first);
  Sell(references.secondAbility.get(), p, second);
  // The tower card is not shown or hidden here, unlike the ball cards.
  if (UITimedAbility* timed = references.timedAbility.get()) {
    timed->SetPlayer(p);
    timed->SetParameters(tower);
  }
}

void UIGame::AddTower(Tower* tower) {
  UITowerSettings* prefab = references.towerSettingsPrefab.get();
  if (!prefab || !tower) return;
  // The copy goes under the prefab's own parent, next to the prefab. It gets its target while
  // still inactive, so it is never active without one.
  UITowerSettings* overlay = engine::Object::Instantiate(prefab, prefab->transform()->parent());
  overlay->SetTarget(tower);
  overlay->gameObject()->SetActive(true);
  _towerSettings.emplace_back(overlay);
}

void UIGame::RemoveTower(Tower* tower) {
  std::erase_if(_towerSettings, [tower](const engine::Ref<UITowerSettings>& overlay) {
    // Overlays that are already gone are dropped from the list on the way, whichever tower was
    // asked for.
    if (!overlay) return true;
    if (overlay->Target() != tower) return false;
    // The object is destroyed before its entry is erased, because the entry is what leads to it.
    Destroy(overlay->gameObject());
    return true;
  });
}

void UIGame::ShowDeath(int playerId) {
  Player* player = GameReferences::FindPlayer(playerId);
  if (!player) {
    engine::Debug::LogError("Kill feed: no participant has the id " + std::to_string(playerId));
    return;
  }
  if (references.killFeed) references.killFeed->Show(player->Nickname, player->MainColor());
}

void UIGame::StartSuddenDeath() {
  if (references.suddenDeath) references.suddenDeath->Show();
}

void UIGame::SetSuddenDeathTimer(std::int64_t seconds) {
  if (references.suddenDeath) references.suddenDeath->SetTimer(seconds);
}

void UIGame::CALLBACK_BUTTON_OnRefillCoinsForGems() {
  if (references.iapPopup) references.iapPopup->Show();
}

void UIGame::LateUpdate() {
  // Until there is a local player the cards keep their last state.
  if (!GameReferences::LocalPlayer) return;
  // The cast gives the list a single element type; without it the main card's derived pointer type
  // would keep the braces from compiling.
  for (UIAbility* card : {static_cast<UIAbility*>(references.mainAbility.get()), references.firstAbility.get(),
                          references.secondAbility.get()})
    if (card) card->RefreshState();
  if (references.timedAbility) references.timedAbility->RefreshState();
}

void UIGame::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.coinsText);
  map.Remap(references.ranking);
  map.Remap(references.mainAbility);
  map.Remap(references.timedAbility);
  map.Remap(references.firstAbility);
  map.Remap(references.secondAbility);
  map.Remap(references.towerSettingsPrefab);
  map.Remap(references.killFeed);
  map.Remap(references.suddenDeath);
  map.Remap(references.iapPopup);
  // The overlays made at run time are remapped along with the assigned references.
  map.Remap(_towerSettings);
}

}  // namespace brelmoss
