/*
 * Serves the tuning asset through the registered App, stopping the program when either is absent,
 * and sets the frame rate at start.
 */
#include "game/app/App.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace brelmoss {

const GameParameters& App::Parameters() {
  App* app = Instance();
  if (!app) {
    engine::Debug::LogError("App.Parameters read before the App object woke: create the App object before any scene");
    std::abort();
  }
  if (!app->_gameParameters) {
    engine::Debug::LogError(
        "App.Parameters read but the App object has no tuning asset: check GameParameters in the content");
    std::abort();
  }
  return *app->_gameParameters;
}

void App::OnPersistentAwake() {
  // An asset given to the constructor wins. If loading yields null, the failure surfaces at the
  // first Parameters() call.
  if (!_gameParameters) _gameParameters = GameParameters::LoadPackaged();
}

void App::Start() { engine::Application::SetTargetFrameRate(targetFPS); }

}  // namespace brelmoss
