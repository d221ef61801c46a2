#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/EntryScene.h"

namespace brelmoss {

void RegisterScenes(platform::Backend& /*backend*/) {
  engine::SceneManager::RegisterScene(EntryScene::Name, 0, EntryScene::Build);
}

}  // namespace brelmoss
