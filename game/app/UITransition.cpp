#include "game/app/UITransition.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/UiTweens.h"

namespace brelmoss {

void UITransition::Show(std::function<void()> callback) {
  gameObject()->SetActive(true);
  engine::RectTransform* container = references.container.get();
  if (!container) {
    engine::Debug::LogError("UITransition: '" + name() + "' has no container to slide");
    if (callback) callback();
    return;
  }
  container->SetAnchoredPosition({startPosition.x, startPosition.y});
  engine::DOAnchorPos(container, {endPosition.x, endPosition.y}, duration).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void UITransition::RemapReferences(engine::ReferenceMap& map) { map.Remap(references.container); }

}  // namespace brelmoss
