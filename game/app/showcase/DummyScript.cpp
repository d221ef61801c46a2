#include "game/app/showcase/DummyScript.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"

namespace brelmoss {

void DummyScript::rotateDummy(int direction) {
  if (direction == 1) {
    transform()->Rotate(0.0f, 2.0f, 0.0f);
  } else if (direction == 2) {
    transform()->Rotate(0.0f, -2.0f, 0.0f);
  }
}

void DummyScript::RemapReferences(engine::ReferenceMap& map) {
  engine::MonoBehaviour::RemapReferences(map);
  map.Remap(hat);
}

}  // namespace brelmoss
