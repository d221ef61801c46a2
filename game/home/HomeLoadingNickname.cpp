/*
 * Paints the marker and the nickname in one colour and sets the text; a part that is not wired is
 * skipped, so the other still updates.
 */
#include "game/home/HomeLoadingNickname.h"

#include "engine/core/ReferenceMap.h"

namespace brelmoss {

void HomeLoadingNickname::Populate(const engine::Color& color, const std::string& text) {
  if (engine::SpriteRenderer* triangle = references.Triangle.get()) triangle->SetColor(color);
  if (engine::TextMesh* nickname = references.Nickname.get()) {
    nickname->SetColor(color);
    nickname->SetText(text);
  }
}

void HomeLoadingNickname::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Triangle);
  map.Remap(references.Nickname);
}

}  // namespace brelmoss
