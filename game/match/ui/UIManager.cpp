/*
 * Gives match code static access to the scene's screens through the singleton, looked up anew on
 * each call.
 */
#include "game/match/ui/UIManager.h"

#include "engine/core/ReferenceMap.h"
#include "game/match/ui/UIPopupQuickRefill.h"

namespace brelmoss {

void UIManager::OpenQuickRefill() {
  if (QuickRefillPopup) QuickRefillPopup->Show();
}

// Null has two causes here and in the accessors below, no instance or an unset component
// reference, so callers test the result before use.
UIGame* UIManager::Game() {
  UIManager* ui = Instance();
  return ui ? ui->GameComponent.get() : nullptr;
}

UIFloatingText* UIManager::FloatingText() {
  UIManager* ui = Instance();
  return ui ? ui->FloatingTextComponent.get() : nullptr;
}

UIGameOver* UIManager::GameOver() {
  UIManager* ui = Instance();
  return ui ? ui->GameOverComponent.get() : nullptr;
}

UIGameWin* UIManager::GameWin() {
  UIManager* ui = Instance();
  return ui ? ui->GameWinComponent.get() : nullptr;
}

// A reference member added to this class needs its own line here to be remapped.
void UIManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(GameComponent);
  map.Remap(FloatingTextComponent);
  map.Remap(GameOverComponent);
  map.Remap(GameWinComponent);
  map.Remap(TransitionIn);
  map.Remap(TransitionOut);
  map.Remap(QuickRefillPopup);
}

}  // namespace brelmoss
