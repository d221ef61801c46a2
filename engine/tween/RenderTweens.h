#pragma once

// Tween shortcuts for cameras and renderers (see TargetTweens.h: held by handle, ended quietly
// with their target, found by Tweens::Kill(target)). A renderer's colour tweens work on its own
// material (Renderer::material(), copied from the shared one on first use), so other renderers
// sharing the material keep their colour; fades change only the alpha, leaving the colour free
// for other tweens.

#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Renderer;
class SpriteRenderer;

// Vertical field of view, in degrees.
Tween DOFieldOfView(Camera* camera, float end, float duration);

// The material colour named `property`.
Tween DOColor(Renderer* renderer, const Color& end, float duration, std::string property = "_Color");
Tween DOFade(Renderer* renderer, float endAlpha, float duration, std::string property = "_Color");

// The sprite's own colour.
Tween DOColor(SpriteRenderer* sprite, const Color& end, float duration);
Tween DOFade(SpriteRenderer* sprite, float endAlpha, float duration);

}  // namespace engine
