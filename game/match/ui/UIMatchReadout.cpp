/*
 * Polls the local player's coins and the match clock each frame and rewrites a text only when its
 * value differs from the one last shown. Both remembered values start at -1, so a first value of 0
 * is written too.
 */
#include "game/match/ui/UIMatchReadout.h"

#include <cstdio>

#include "engine/core/ReferenceMap.h"
#include "game/app/GameReferences.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"

namespace brelmoss {

void UIMatchReadout::Update() {
  GameManager* game = GameManager::Instance();
  const Player* local = GameReferences::LocalPlayer.get();
  if (local && local->Coins != _shownCoins && references.coinsText) {
    _shownCoins = local->Coins;
    references.coinsText->SetText(std::to_string(_shownCoins));
  }
  // The coins come before this return, so they update even without a game manager or timer text.
  if (!game || !references.timerText) return;
  const std::int64_t seconds = game->HasGameStarted ? GameManager::Now() - game->StartTime() : 0;
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  char text[48];
  // 125 seconds give 2:05.
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
  references.timerText->SetText(text);
}

void UIMatchReadout::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.coinsText);
  map.Remap(references.timerText);
}

}  // namespace brelmoss
