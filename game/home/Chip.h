#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace brelmoss {

// A badge view: shows its marker while the badge `Id` is lit in the ChipManager.
class Chip : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The marker object.
    engine::Ref<engine::GameObject> Container;
  };

  // The dotted id it shows, set in the scene.
  std::string Id;
  EditorReferences references;

  // Shows the marker exactly when the badge is lit; without a ChipManager no badge is lit.
  void ToggleChip();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace brelmoss
