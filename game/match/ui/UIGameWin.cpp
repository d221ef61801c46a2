/*
 * Reward tiles are copied from a prefab and the claim button is fitted to the offer, while both
 * buttons hand their action to the GameManager.
 */
#include "game/match/ui/UIGameWin.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/match/ui/UIVariant.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void UIGameWin::SetReward(const std::vector<ItemQuantity>& rewards) {
  UIGameWinRewardItem* prefab = references.rewardItemPrefab.get();
  if (!prefab) return;
  for (const ItemQuantity& reward : rewards) {
    UIGameWinRewardItem* tile = engine::Object::Instantiate(prefab, prefab->transform()->parent());
    // Copies start inactive like their prefab, so each has to be switched on.
    tile->gameObject()->SetActive(true);
    tile->SetReward(reward);
    // Tiles are appended, so a second call adds to those already shown.
    _tiles.emplace_back(tile);
  }
}

void UIGameWin::Show(bool multiply3) {
  gameObject()->SetActive(true);
  // The old variant leaves the claim's label and button as they were designed.
  if (UIOldVersion()) return;
  if (multiply3 && references.CollectRvText) references.CollectRvText->SetText("Collect x3");
  // Tested apart from the label, so the button goes even when the triple offer is on.
  if (!platform::Ombrixkit::IsRewardedVideoAvailable() && references.RVCollectButton) references.RVCollectButton->SetActive(false);
}

void UIGameWin::CALLBACK_BUTTON_RestartGame() {
  if (GameManager* game = GameManager::Instance()) game->GoBackHome();
}

void UIGameWin::CALLBACK_BUTTON_RestartWithRV() {
  if (GameManager* game = GameManager::Instance()) game->ClaimEndGameRV();
}

void UIGameWin::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.rewardItemPrefab);
  map.Remap(references.RVCollectButton);
  map.Remap(references.CollectRvText);
  map.Remap(_tiles);
}

}  // namespace brelmoss
