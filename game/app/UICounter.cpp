/*
 * Remembers the last number so that unchanged values cost no text write.
 */
#include "game/app/UICounter.h"

#include "engine/core/ReferenceMap.h"
#include "game/app/TweenUtils.h"

namespace brelmoss {

void UICounter::Awake() { _text = GetComponent<engine::Text>(); }

void UICounter::SetCounter(int nb, bool withAnim) {
  if (nb == _counter) return;
  // Stored even without a text, so repeating that number later writes nothing.
  _counter = nb;
  if (_text) _text->SetText(Prefix + std::to_string(nb));
  if (withAnim) TweenUtils::Bump(transform());
}

void UICounter::RemapReferences(engine::ReferenceMap& map) { map.Remap(_text); }

}  // namespace brelmoss
