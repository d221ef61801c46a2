#pragma once

#include <memory>

#include "game/app/GameParameters.h"
#include "game/app/PersistentManager.h"

namespace brelmoss {

// The persistent application object: it sets the engine's frame rate and gives every subsystem the
// tuning asset. The executable creates it before the first scene is built, since code of every
// scene reads Parameters() from its first frame on.
class App : public PersistentManager<App> {
 public:
  // Without a tuning asset the App loads the packaged one when it wakes.
  App() = default;
  explicit App(std::shared_ptr<GameParameters> parameters) : _gameParameters(std::move(parameters)) {}

  // Frames per second asked of the engine when the object starts.
  int targetFPS = 30;

  // The tuning asset of the registered App. Reading it with no App, or with an App whose asset did
  // not load, is a fatal error: it is logged and the program stops, since no subsystem can run
  // without the asset.
  static const GameParameters& Parameters();

 protected:
  void OnPersistentAwake() override;
  void Start() override;

 private:
  std::shared_ptr<GameParameters> _gameParameters;
};

}  // namespace brelmoss
