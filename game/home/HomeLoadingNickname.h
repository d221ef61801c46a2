#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace brelmoss {

// The label over an opponent arriving in the waiting room: a marker and the nickname, in the
// opponent's colour.
class HomeLoadingNickname : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::SpriteRenderer> Triangle;
    engine::Ref<engine::TextMesh> Nickname;
  };

  EditorReferences references;

  void Populate(const engine::Color& color, const std::string& text);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
