/*
 * Turns the object by speed times frame time, so frame rate doesn't matter.
 */
#include "game/app/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace brelmoss {

void Rotate::Update() { transform()->Rotate(eulerAngles, speed * engine::Time::deltaTime(), engine::Space::Self); }

}  // namespace brelmoss
