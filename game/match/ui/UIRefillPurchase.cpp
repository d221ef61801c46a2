#include "game/match/ui/UIRefillPurchase.h"

#include "engine/core/Debug.h"
#include "game/app/GameReferences.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss::UIRefillPurchase {

int Gems() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub ? hub->CurrencySaveState.State.HardCurrency : 0;
}

bool MatchRunning(const std::string& what) {
  GameManager* game = GameManager::Instance();
  if (game && !game->HasGameEnded && GameReferences::LocalPlayer) return true;
  engine::Debug::LogWarning(what + " ignored: the match is over");
  return false;
}

bool Pay(int gems) {
  if (gems < 0) {
    engine::Debug::LogError("Pay: refused a negative cost of " + std::to_string(gems) + " gems");
    return false;
  }
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub || hub->CurrencySaveState.State.HardCurrency < gems) return false;
  int& saved = hub->CurrencySaveState.State.HardCurrency;
  saved -= gems;
  hub->CurrencySaveState.SetDirty();
  platform::Ombrixkit::TrackCustomEvent("Spend", {{"quantity", gems}, {"remaining", saved}});
  return true;
}

}  // namespace brelmoss::UIRefillPurchase
