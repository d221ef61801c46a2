#include "game/app/UITextThickness.h"

#include "engine/core/ReferenceMap.h"

namespace brelmoss {

void UITextThickness::Awake() { src = GetComponent<engine::Text>(); }

void UITextThickness::Update() {
  if (target && src) src->SetText(target->text());
}

void UITextThickness::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(src);
  map.Remap(target);
}

}  // namespace brelmoss
