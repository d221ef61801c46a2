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
// Below the home screen's round buttons on the right, whose column ends 900 pixels from the top.
constexpr float kHomeColumnTop = 930.0f;
constexpr int kMatchRows = 8;

engine::Button* SmallButton(RectTransform* rect, const std::string& caption) {
  engine::Button* button = UIKit::RoleButton(rect, UIKit::Role::Neutral, caption);
  rect->GetComponentInChildren<engine::Text>(true)->SetFontSize(UIKit::SmallSize);
  return button;
}

}  // namespace

void DevToolPanels::Home(RectTransform* mainCanvas) {
  struct Cheat {
    const char* caption;
    void (DebugManager::*action)();
  };
  const Cheat cheats[] = {{"Unlock world", &DebugManager::UnlockAllWorldLevel},
                          {"Lock level", &DebugManager::LockCurrentLevel},
                          {"Unlock level", &DebugManager::UnlockCurrentLevel},
                          {"Builder", &DebugManager::LoadBuilder}};
  constexpr int count = sizeof(cheats) / sizeof(cheats[0]);
  const float height = count * kButtonSize.y + (count - 1) * kSpacing;
  RectTransform* panel = UIKit::Element("DebugManager", mainCanvas, {1.0f, 1.0f}, {1.0f, 1.0f},
                                        {-UIKit::SafeMargin - kButtonSize.x / 2.0f, -kHomeColumnTop - height / 2.0f},
                                        {kButtonSize.x, height});
  panel->gameObject()->AddComponent<DevelopmentModeOnly>();
  auto* debug = panel->gameObject()->AddComponent<DebugManager>();
  for (int i = 0; i < count; ++i) {
    RectTransform* rect = UIKit::Element(cheats[i].caption, panel, {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -kButtonSize.y / 2.0f - i * (kButtonSize.y + kSpacing)}, kButtonSize);
    SmallButton(rect, cheats[i].caption)->onClick.AddPersistentListener(debug, cheats[i].action);
  }
}

void DevToolPanels::Match() {
  // Above the HUD, below the end screens and transitions, so it never hides their buttons.
  RectTransform* canvas = UIKit::ScreenCanvas("DebugCanvas", 5);
  canvas->gameObject()->AddComponent<DevelopmentModeOnly>();
  engine::GameObject* events = engine::GameObject::Create("EventSystem");
  events->transform()->SetParent(canvas, false);
  events->AddComponent<engine::EventSystem>();

  const Vector2 size{2.0f * kButtonSize.x + kSpacing, kMatchRows * kButtonSize.y + (kMatchRows - 1) * kSpacing};
  RectTransform* grid = UIKit::Element("DebugSpawnBall", canvas, {0.0f, 0.5f}, {0.0f, 0.5f},
                                       {UIKit::SafeMargin + size.x / 2.0f, 0.0f}, size);
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(kButtonSize);
  layout->SetSpacing({kSpacing, kSpacing});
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
    if (power && !(power == parameters.MainBallParameters)) spawner->Powers.push_back(power);
  }
}

}  // namespace brelmoss
