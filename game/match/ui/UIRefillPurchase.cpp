/*
 * Reads the shared player data and match state afresh on each call, so the popups can check again
 * at the moment of a tap or a completed purchase.
 */
#include "game/match/ui/UIRefillPurchase.h"

#include "engine/core/Debug.h"
#include "game/app/GameReferences.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"

namespace brelmoss::UIRefillPurchase {

int Gems() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub ? hub->CurrencySaveState.State.HardCurrency : 0;
}

bool MatchRunning(const std::string& what) {
  GameManager* game = GameManager::Instance();
  // Callers use LocalPlayer without a test after a true result.
  if (game && !game->HasGameEnded && GameReferences::LocalPlayer) return true;
  engine::Debug::LogWarning(what + " ignored: the match is over");
  return false;
}

}  // namespace brelmoss::UIRefillPurchase
