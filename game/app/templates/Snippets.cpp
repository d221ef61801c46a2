#include "game/app/templates/Snippets.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"

namespace brelmoss {

void Snippets::CALLBACK_BUTTON_RestartGame() {
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void Snippets::RemapReferences(engine::ReferenceMap& map) {
  engine::MonoBehaviour::RemapReferences(map);
  map.Remap(references.example);
}

}  // namespace brelmoss
