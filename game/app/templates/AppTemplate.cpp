#include "game/app/templates/AppTemplate.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace brelmoss {

void AppTemplate::Start() {
  engine::Input::SetMultiTouchEnabled(false);
  engine::Application::SetTargetFrameRate(targetFPS);
}

}  // namespace brelmoss
