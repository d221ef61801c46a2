/*
 * Switches the banner on, unfolds it with a vertical scale tween and writes the timer as a plain
 * number.
 */
#include "game/match/ui/UISuddenDeath.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"

namespace brelmoss {

void UISuddenDeath::Show() {
  gameObject()->SetActive(true);
  engine::RectTransform* container = references.container.get();
  if (!container) return;
  // The height is zeroed before the tween starts, so a repeated Show unfolds from nothing even if
  // the banner already stood at full height.
  container->SetLocalScale({1.0f, 0.0f, 1.0f});
  engine::DOScaleY(container, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
}

void UISuddenDeath::SetTimer(std::int64_t seconds) {
  if (references.timerText) references.timerText->SetText(std::to_string(seconds));
}

void UISuddenDeath::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.timerText);
}

}  // namespace brelmoss
