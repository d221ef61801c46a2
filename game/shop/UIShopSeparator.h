#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// A category header of the new shop's list.
class UIShopSeparator : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Text> Categorie;
  };

  EditorReferences references;

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
