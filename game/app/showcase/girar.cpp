#include "game/app/showcase/girar.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routines/Waits.h"

namespace brelmoss {

void girar::Update() {
  if (engine::Input::GetKey(engine::KeyCode::Q)) transform()->Rotate(0.0f, 0.0f, velocidad);
  if (engine::Input::GetKey(engine::KeyCode::E)) transform()->Rotate(0.0f, 0.0f, -velocidad);
  if (engine::Input::GetKeyDown(engine::KeyCode::Z)) StartCoroutine(vuelta());
}

engine::Routine girar::vuelta() {
  for (int i = 0; i < 361; ++i) {
    transform()->Rotate(0.0f, 1.0f, 0.0f);
    co_await engine::NextFrame{};
  }
}

}  // namespace brelmoss
