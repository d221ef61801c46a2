/*
 * Builds the match's UI objects in one pass and returns the UIManager that each layout step is
 * given, with the end screens and the refill popup sharing one canvas, numbered between the HUD's
 * and the transitions'.
 */
#include "game/scenes/match/MatchScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/match/ui/UIManager.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss::MatchScreens {

UIManager* Build(bool oldVersion) {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
  Hud(*ui, UIKit::ScreenCanvas("HUD Canvas", 0), oldVersion);
  engine::RectTransform* screens = UIKit::ScreenCanvas("Screens Canvas", 10);
  EndScreens(*ui, screens, oldVersion);
  RefillPopup(*ui, screens, oldVersion);
  Transitions(*ui, UIKit::ScreenCanvas("Transition Canvas", 20));
  return ui;
}

}  // namespace brelmoss::MatchScreens
