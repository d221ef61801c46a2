#include "game/app/showcase/mover.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Waits.h"

namespace brelmoss {

void mover::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::A)) StartCoroutine(izquierda());
  if (engine::Input::GetKeyDown(engine::KeyCode::D)) StartCoroutine(derecha());
}

engine::Routine mover::izquierda() { return Slide(-1.0f); }

engine::Routine mover::derecha() { return Slide(1.0f); }

engine::Routine mover::Slide(float step) {
  for (int i = 0; i < 20; ++i) {
    transform()->Translate(engine::Vector3(step, 0.0f, 0.0f));
    co_await engine::NextFrame{};
  }
}

}  // namespace brelmoss
