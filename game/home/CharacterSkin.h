#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace brelmoss {

// The component at the root of every character template: the figure that stands on a player's
// main tower, walks across the home map and arrives in the waiting room. It places, turns, jumps
// and walks the figure's container, plays the "Idle" and "Walk" states, and tints the figure in the
// new variant. A place, jump or walk stops the one running before it; when the figure goes during
// a jump or walk, the end of the move does nothing.
class CharacterSkin : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Moved and turned; the figure's model hangs below it.
    engine::Ref<engine::Transform> container;
    // Optional.
    engine::Ref<engine::Animator> animator;
    // Tinted by SetColor.
    std::vector<engine::Ref<engine::Renderer>> renderers;
  };

  EditorReferences references;
  // Euler angles in degrees of the figure at rest.
  engine::Vector3 CharacterRotation{-20.0f, 180.0f, 0.0f};

  // At once, at rest, playing "Idle".
  void SetPosition(const engine::Vector3& position);
  // Faces the target and jumps there in 1 s (one hop 3 high, linear), then rests.
  void JumpTo(const engine::Vector3& position);
  // Faces the target and walks there in 1 s (the tween library's default ease), then rests.
  void MoveTo(const engine::Vector3& position);
  // The container's world position.
  engine::Vector3 GetPosition() const;
  // New variant: every renderer takes the colour as "_Color" in its property block. The old
  // variant keeps the authored colours.
  void SetColor(const engine::Color& color);

 private:
  void FaceTowards(const engine::Vector3& target);
  void Rest();
  void Play(const char* state);
};

}  // namespace brelmoss
