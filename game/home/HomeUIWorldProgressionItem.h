#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace brelmoss {

// One level's dot on the world progression bar.
class HomeUIWorldProgressionItem : public engine::MonoBehaviour {
 public:
  enum class DOT_STATE { COMPLETED = 0, CURRENT = 1, NEXT = 2 };

  struct EditorReferences {
    engine::Ref<engine::GameObject> clearedObject;
    engine::Ref<engine::Image> shadowImage;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::GameObject> Completed;
    engine::Ref<engine::GameObject> Current;
    engine::Ref<engine::GameObject> Next;
  };

  EditorReferences references;
  std::string MapId;

  // Shows or hides the cleared mark, when there is one.
  void SetCleared(bool cleared);
  // Shows the image of the state and hides the two others (when Completed is set).
  void SetDotState(DOT_STATE state);
  // Colours the main and shadow images (when mainImage is set).
  void SetColor(const engine::Color& mainColor, const engine::Color& shadowColor);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
