/*
 * Coins come from a pool and may be reused, so ShowCoin clears what an earlier showing left
 * behind, then runs a rise on the transform beside a fade on the renderer.
 */
#include "game/match/ui/UIFloatingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ColorUtils.h"
#include "game/match/Coin.h"

namespace brelmoss {
namespace {

constexpr float kRise = 3.0f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UIFloatingText::ShowCoin(const engine::Vector3& position) {
  Coin* coin = coinPool ? coinPool->GetNext<Coin>() : nullptr;
  if (!coin) return;
  engine::Transform* transform = coin->transform();
  // A leftover rise would fight the new one over the height. The renderer's tweens are killed
  // separately below, else an old fade could hide the reused coin early.
  engine::Tweens::Kill(transform);
  transform->SetPosition(position);
  engine::DOMoveY(transform, position.y + kRise, kRiseSeconds).SetEase(engine::Ease::OutBack);
  engine::SpriteRenderer* renderer = coin->CoinRenderer.get();
  if (!renderer) return;
  engine::Tweens::Kill(renderer);
  // The coin's picture is tinted gold, so its own colour at full opacity is the plain coin.
  renderer->SetColor(ColorUtils::SetAlpha(renderer->color(), 1.0f));
  engine::Ref<engine::GameObject> object = coin->gameObject();
  // Delay and fade add up to 0.5 + 0.5 = 1 s, the length of the rise, so the coin is switched off
  // just as it stops.
  engine::DOFade(renderer, 0.0f, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

void UIFloatingText::RemapReferences(engine::ReferenceMap& map) { map.Remap(coinPool); }

}  // namespace brelmoss
