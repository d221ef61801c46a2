/*
 * Drives one dot of the progression bar by switching its objects on and off and colouring its
 * images, with an unset clearedObject or shadowImage simply passed over.
 */
#include "game/home/HomeUIWorldProgressionItem.h"

#include "engine/core/ReferenceMap.h"

namespace brelmoss {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

void HomeUIWorldProgressionItem::SetCleared(bool cleared) { Show(references.clearedObject, cleared); }

void HomeUIWorldProgressionItem::SetDotState(DOT_STATE state) {
  // Completed stands for the whole set: without it Current and Next are left as they are, even if
  // they are assigned.
  if (!references.Completed) return;
  Show(references.Completed, state == DOT_STATE::COMPLETED);
  Show(references.Current, state == DOT_STATE::CURRENT);
  Show(references.Next, state == DOT_STATE::NEXT);
}

void HomeUIWorldProgressionItem::SetColor(const engine::Color& mainColor, const engine::Color& shadowColor) {
  engine::Image* main = references.mainImage.get();
  // The shadow is coloured only along with a main image, never alone.
  if (!main) return;
  main->SetColor(mainColor);
  if (engine::Image* shadow = references.shadowImage.get()) shadow->SetColor(shadowColor);
}

// MapId is plain text and needs no remapping.
void HomeUIWorldProgressionItem::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.clearedObject);
  map.Remap(references.shadowImage);
  map.Remap(references.mainImage);
  map.Remap(references.Completed);
  map.Remap(references.Current);
  map.Remap(references.Next);
}

}  // namespace brelmoss
