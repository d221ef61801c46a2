#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/SingletonMB.h"

namespace brelmoss {

// The new variant's scene bar under the home, builder and shop scenes. Its buttons load their
// scenes directly, without the transition panel.
class UIMenu : public SingletonMB<UIMenu> {
 public:
  struct EditorReferences {
    // Marks of the current tab.
    engine::Ref<engine::GameObject> SHOP;
    engine::Ref<engine::GameObject> BUILDER;
    engine::Ref<engine::GameObject> HOME;
  };
  EditorReferences references;

  // Shows the mark of the active scene's tab and hides the others.
  void SelectMenuToDisplay();

  // Home and builder show an interstitial advert first when the A/B value fullFS is set.
  void LoadHome();
  void LoadBuilder();
  void LoadShop();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;
};

}  // namespace brelmoss
