#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace brelmoss {

// The skeleton of a match driver that a new game starts from: its three phase flags.
class GameManagerTemplate : public engine::MonoBehaviour {
 public:
  bool HasGameInit = false;
  bool HasGameStarted = false;
  bool HasGameEnded = false;

  // The copy that woke last, or nullptr once it is gone.
  static GameManagerTemplate* Instance() { return Live().get(); }

  // The first call marks the game initialised and neither started nor ended; later calls do
  // nothing. The object's start makes the first call.
  void GameInit();
  void GameStart() { HasGameStarted = true; }
  void GameEnd() { HasGameEnded = true; }

 protected:
  void Awake() override { Live() = this; }
  void Start() override { GameInit(); }

 private:
  static engine::Ref<GameManagerTemplate>& Live() {
    static engine::Ref<GameManagerTemplate> live;
    return live;
  }
};

}  // namespace brelmoss
