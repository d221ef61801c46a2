/*
 * Two setters write the same text, so the last one called decides the reason shown; Show only
 * makes the screen visible.
 */
#include "game/match/ui/UIGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/RichText.h"
#include "game/app/ColorUtils.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"

namespace brelmoss {

std::string UIGameOver::KilledText(const std::string& nickname, const engine::Color& color) {
  // The nickname is escaped so that markup typed into it shows as plain characters and cannot end
  // or change the colour span around it.
  return "Killed by <color=#" + ColorUtils::ColorToHex(color) + ">" + engine::EscapeRichText(nickname) + "</color>";
}

void UIGameOver::SetKiller(const Player& killer) {
  if (references.killedText) references.killedText->SetText(KilledText(killer.Nickname, killer.MainColor()));
}

void UIGameOver::SetNoMoreBalls() {
  if (references.killedText) references.killedText->SetText("Out of balls...");
}

void UIGameOver::Show() { gameObject()->SetActive(true); }

void UIGameOver::CALLBACK_BUTTON_RestartGame() {
  // Leads home through the GameManager rather than starting a new match; without a manager the tap
  // does nothing.
  if (GameManager* game = GameManager::Instance()) game->GoBackHome();
}

void UIGameOver::RemapReferences(engine::ReferenceMap& map) { map.Remap(references.killedText); }

}  // namespace brelmoss
