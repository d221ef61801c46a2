#pragma once

#include "engine/core/Ref.h"
#include "game/app/SingletonMB.h"
#include "game/app/UITransition.h"
#include "game/match/ui/UIFloatingText.h"
#include "game/match/ui/UIGame.h"
#include "game/match/ui/UIGameOver.h"
#include "game/match/ui/UIGameWin.h"

namespace brelmoss {

class UIPopupQuickRefill;

// The match scene's holder of its screens: the HUD, the floating coins, the end screens, the
// transitions and the quick refill. The match driver and the participants reach the screens
// through it; each accessor gives nullptr outside a match scene, so a match without screens (a
// test, a benchmark) plays the same.
class UIManager : public SingletonMB<UIManager> {
 public:
  engine::Ref<UIGame> GameComponent;
  engine::Ref<UIFloatingText> FloatingTextComponent;
  engine::Ref<UIGameOver> GameOverComponent;
  engine::Ref<UIGameWin> GameWinComponent;
  engine::Ref<UITransition> TransitionIn;
  engine::Ref<UITransition> TransitionOut;
  engine::Ref<UIPopupQuickRefill> QuickRefillPopup;

  // The button of the new variant's HUD.
  void OpenQuickRefill();

  static UIGame* Game();
  static UIFloatingText* FloatingText();
  static UIGameOver* GameOver();
  static UIGameWin* GameWin();

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
