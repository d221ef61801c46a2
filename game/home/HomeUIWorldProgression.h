#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/home/HomeUIWorldProgressionItem.h"
#include "game/home/World.h"

namespace brelmoss {

// The home screen's world bar: "WORLD n", a dot per level of the world shown in the state of the
// player's progress, and buttons to the previous and next unlocked world.
class HomeUIWorldProgression : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    std::vector<engine::Ref<engine::Text>> worldText;
    // An inactive dot laid out in the scene; copies of it make the dots.
    engine::Ref<HomeUIWorldProgressionItem> progressionItemPrefab;
    // Optional parent of the dots; without it they go beside the template.
    engine::Ref<engine::Transform> ProgressionContainer;
    engine::Ref<engine::CanvasGroup> previousWorldButton;
    engine::Ref<engine::CanvasGroup> nextWorldButton;
  };

  EditorReferences references;

  // Home scene start: no dots yet.
  void Initialize();
  // Shows `world`: name, buttons, one dot per map in order, coloured. A world without maps is
  // logged and gets no dots.
  void SetWorld(const std::shared_ptr<World>& world);
  // Recolours the dots by the progression.
  void UpdateState();
  void CALLBACK_BUTTON_OnPreviousWorld();
  void CALLBACK_BUTTON_OnNextWorld();

  const std::shared_ptr<World>& ShownWorld() const { return _currentWorld; }
  const std::vector<engine::Ref<HomeUIWorldProgressionItem>>& Items() const { return _progressionItems; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  void Step(int direction);

  std::vector<engine::Ref<HomeUIWorldProgressionItem>> _progressionItems;
  std::shared_ptr<World> _currentWorld;
};

}  // namespace brelmoss
