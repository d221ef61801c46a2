/*
 * Deactivates its own object in Awake unless the build is a debug build.
 */
#include "game/tools/DevelopmentModeOnly.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace brelmoss {

void DevelopmentModeOnly::Awake() {
  if (!engine::Application::isDebugBuild()) gameObject()->SetActive(false);
}

}  // namespace brelmoss
