#include "game/app/showcase/hatNameScript.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Utf8.h"
#include "engine/render/TextMesh.h"

namespace brelmoss {
namespace {

constexpr std::size_t kCutCharacters = 9;

}  // namespace

void hatNameScript::Update() {
  if (!dummy || !dummy->hat) return;
  auto* label = GetComponent<engine::TextMesh>();
  if (!label) return;
  const std::u32string characters = engine::Utf8::Decode(dummy->hat->name());
  std::string shown;
  for (std::size_t i = 0; i + kCutCharacters < characters.size(); ++i) shown += engine::Utf8::Encode(characters[i]);
  label->SetText(std::move(shown));
}

void hatNameScript::RemapReferences(engine::ReferenceMap& map) {
  engine::MonoBehaviour::RemapReferences(map);
  map.Remap(dummy);
}

}  // namespace brelmoss
