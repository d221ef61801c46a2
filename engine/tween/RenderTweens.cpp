/*
 * Builds camera, material and sprite tweens by pairing a getter with a setter and handing both to
 * TweenProperty, or to TweenPropertyPart for fades. Those helpers make the tweener, hold the
 * target by handle and log an error when it is null. No state is kept here: a colour or view step
 * calls the setter alone, while a fade step also calls the getter, because it needs the components
 * it leaves unchanged.
 */
#include "engine/tween/RenderTweens.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"

namespace engine {

namespace {

// Index of alpha among Color's floats, as WithPart counts them; 0 to 2 are written back as read.
constexpr int kAlpha = 3;

auto MaterialColor(std::string property) {
  // Read from the renderer's own material too: the first read makes the copy the tween writes.
  return [property = std::move(property)](Renderer& renderer) { return renderer.material()->GetColor(property); };
}

// The name is captured by value because the tween outlives the call that made it.
auto SetMaterialColor(std::string property) {
  return [property = std::move(property)](Renderer& renderer, const Color& color) {
    renderer.material()->SetColor(property, color);
  };
}

Color SpriteColor(const SpriteRenderer& sprite) { return sprite.color(); }
void SetSpriteColor(SpriteRenderer& sprite, const Color& color) { sprite.SetColor(color); }

}  // namespace

Tween DOFieldOfView(Camera* camera, float end, float duration) {
  return TweenProperty(
      "DOFieldOfView", camera, [](const Camera& c) { return c.fieldOfView(); },
      [](Camera& c, const float& degrees) { c.SetFieldOfView(degrees); }, end, duration);
}

Tween DOColor(Renderer* renderer, const Color& end, float duration, std::string property) {
  return TweenProperty("DOColor", renderer, MaterialColor(property), SetMaterialColor(property), end, duration);
}

Tween DOFade(Renderer* renderer, float endAlpha, float duration, std::string property) {
  return TweenPropertyPart("DOFade", renderer, MaterialColor(property), SetMaterialColor(property), kAlpha, endAlpha,
                           duration);
}

Tween DOColor(SpriteRenderer* sprite, const Color& end, float duration) {
  return TweenProperty("DOColor", sprite, SpriteColor, SetSpriteColor, end, duration);
}

Tween DOFade(SpriteRenderer* sprite, float endAlpha, float duration) {
  return TweenPropertyPart("DOFade", sprite, SpriteColor, SetSpriteColor, kAlpha, endAlpha, duration);
}

}  // namespace engine
