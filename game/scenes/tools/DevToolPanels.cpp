/*
 * Builds two developer panels, one on a given home canvas and one in a canvas of its own for the
 * match. Both make their elements through UIKit and put DevelopmentModeOnly on the outermost
 * object they create. Home wires its buttons straight to DebugManager methods, while Match only
 * prepares a layout, a button template and a list of powers and leaves them with DebugSpawnBall.
 */
#include "game/scenes/tools/DevToolPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/App.h"
#include "game/scenes/ui/UIKit.h"
#include "game/tools/DebugManager.h"
#include "game/tools/DebugSpawnBall.h"
#include "game/tools/DevelopmentModeOnly.h"

namespace brelmoss {
namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kButtonSize{260.0f, 120.0f};
constexpr float kSpacing = 14.0f;
// The home row's centre above the screen's bottom edge: under the old play button, and between
// the new play button and the scene bar.
constexpr float kOldHomeRowY = 110.0f;
// The row is 90 high, so here it covers 212 to 302; the scene bar, centred at 110 and 180 high,
// ends at 200.
constexpr float kNewHomeRowY = 257.0f;
constexpr float kHomeRowHeight = 90.0f;
constexpr int kMatchRows = 8;

// RoleButton creates the caption as a child Text at its own standard size, so the smaller size has
// to be set after that call.
engine::Button* SmallButton(RectTransform* rect, const std::string& caption) {
  engine::Button* button = UIKit::RoleButton(rect, UIKit::Role::Neutral, caption);
  rect->GetComponentInChildren<engine::Text>(true)->SetFontSize(UIKit::SmallSize);
  return button;
}

}  // namespace

void DevToolPanels::Home(RectTransform* mainCanvas, bool oldVersion) {
  struct Cheat {
    const char* caption;
    void (DebugManager::*action)();
  };
  const Cheat cheats[] = {{"Unlock world", &DebugManager::UnlockAllWorldLevel},
                          {"Lock level", &DebugManager::LockCurrentLevel},
                          {"Unlock level", &DebugManager::UnlockCurrentLevel},
                          {"Builder", &DebugManager::LoadBuilder}};
  constexpr int count = sizeof(cheats) / sizeof(cheats[0]);
  // A row along the bottom, clear of the play button, the lootbox slots and the scene bar.
  const float width = 1080.0f - 2.0f * UIKit::SafeMargin;
  // The buttons share what the gaps leave: 4 * button.x + 3 * 14 equals width, so another cheat
  // narrows them all and the row still fits.
  const Vector2 button{(width - (count - 1) * kSpacing) / count, kHomeRowHeight};
  RectTransform* panel = UIKit::Element("DebugManager", mainCanvas, {0.5f, 0.0f}, {0.5f, 0.0f},
                                        {0.0f, oldVersion ? kOldHomeRowY : kNewHomeRowY}, {width, kHomeRowHeight});
  panel->gameObject()->AddComponent<DevelopmentModeOnly>();
  auto* debug = panel->gameObject()->AddComponent<DebugManager>();
  for (int i = 0; i < count; ++i) {
    RectTransform* rect = UIKit::Element(cheats[i].caption, panel, {0.0f, 0.5f}, {0.0f, 0.5f},
                                         {button.x / 2.0f + i * (button.x + kSpacing), 0.0f}, button);
    SmallButton(rect, cheats[i].caption)->onClick.AddPersistentListener(debug, cheats[i].action);
  }
}

void DevToolPanels::Match() {
  // Above the HUD, below the end screens and transitions, so it never hides their buttons.
  RectTransform* canvas = UIKit::ScreenCanvas("DebugCanvas", 5);
  canvas->gameObject()->AddComponent<DevelopmentModeOnly>();
  engine::GameObject* events = engine::GameObject::Create("EventSystem");
  // Under the canvas, the event system is switched off together with the buttons it serves.
  events->transform()->SetParent(canvas, false);
  events->AddComponent<engine::EventSystem>();

  // Two columns of 260 and one gap make 534; eight rows of 120 and seven gaps make 1058.
  const Vector2 size{2.0f * kButtonSize.x + kSpacing, kMatchRows * kButtonSize.y + (kMatchRows - 1) * kSpacing};
  RectTransform* grid = UIKit::Element("DebugSpawnBall", canvas, {0.0f, 0.5f}, {0.0f, 0.5f},
                                       {UIKit::SafeMargin + size.x / 2.0f, 0.0f}, size);
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(kButtonSize);
  layout->SetSpacing({kSpacing, kSpacing});
  // Columns fill first: entries 1 to 8 take the first column and 9 to 16 the second.
  layout->SetStartAxis(engine::GridAxis::Vertical);
  layout->SetConstraint(engine::GridConstraint::FixedRowCount);
  layout->SetConstraintCount(kMatchRows);

  // The template waits, switched off, outside the grid.
  RectTransform* templateRect = UIKit::Element("Power Button", canvas, {0.0f, 0.5f}, {0.0f, 0.5f}, {}, kButtonSize);
  engine::Button* buttonTemplate = SmallButton(templateRect, "");
  templateRect->gameObject()->SetActive(false);

  auto* spawner = grid->gameObject()->AddComponent<DebugSpawnBall>();
  spawner->ButtonPrefab = buttonTemplate;
  // The main ball first, then every ball power.
  const GameParameters& parameters = App::Parameters();
  if (parameters.MainBallParameters) spawner->Powers.push_back(parameters.MainBallParameters);
  for (const auto& power : parameters.BallParameters) {
    // Empty entries are dropped, and the main ball is not listed twice: with main ball A, the list
    // {A, null, B} gives A, B.
    if (power && !(power == parameters.MainBallParameters)) spawner->Powers.push_back(power);
  }
}

}  // namespace brelmoss
