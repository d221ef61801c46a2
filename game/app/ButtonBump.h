#pragma once

namespace engine {
class Transform;
}

namespace brelmoss {

// The button feedback of the builder, the shop, the push buttons and the
// settings popup: the transform grows to 1.1 in 0.1 s, then goes back to 1 in
// 0.1 s.
void ButtonBump(engine::Transform *transform);

}  // namespace brelmoss
