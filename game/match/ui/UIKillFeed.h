#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// The line that slides in from the side when a participant is eliminated and slides back out 5 s
// later, to be switched off; a new elimination replaces the line and restarts the slide.
class UIKillFeed : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Text> killText;
  };

  EditorReferences references;

  // "<nickname> has been eliminated!" with the nickname in `color`, shown as typed.
  void Show(const std::string& nickname, const engine::Color& color);
  // The feed's text for that nickname and colour.
  static std::string KillText(const std::string& nickname, const engine::Color& color);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
