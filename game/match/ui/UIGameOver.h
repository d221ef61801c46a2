#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brelmoss {

class Player;

// The defeat screen: who put the local player out, or that the local player ran out of balls,
// and the way home.
class UIGameOver : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Text> killedText;
  };

  EditorReferences references;

  // "Killed by " and the killer's nickname, as typed, in its ball colour.
  void SetKiller(const Player& killer);
  void SetNoMoreBalls();
  void Show();
  void CALLBACK_BUTTON_RestartGame();

  static std::string KilledText(const std::string& nickname, const engine::Color& color);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
