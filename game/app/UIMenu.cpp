/*
 * Shows which scene is active by switching marks, and loads other scenes on request. Home and
 * builder loads pass through an advert check; the shop loads directly.
 */
#include "game/app/UIMenu.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "game/config/ABTestManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

void LoadAfterAdvert(const char* scene) {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  // With no manager, or with the flag off, the scene loads at once.
  if (abTests && abTests->FullFS()) {
    // The callback captures only the pointer, so the name must outlive the advert; the callers
    // pass string literals.
    platform::Ombrixkit::ShowInterstitial([scene] { engine::SceneManager::LoadScene(scene); });
  } else {
    engine::SceneManager::LoadScene(scene);
  }
}

void Mark(const engine::Ref<engine::GameObject>& mark, bool on) {
  if (mark) mark->SetActive(on);
}

}  // namespace

void UIMenu::Start() { SelectMenuToDisplay(); }

void UIMenu::SelectMenuToDisplay() {
  // At most one mark is on; any other scene name turns all three off.
  const std::string scene = engine::SceneManager::GetActiveScene().name();
  Mark(references.SHOP, scene == "Shop");
  Mark(references.BUILDER, scene == "Builder");
  Mark(references.HOME, scene == "HomeNew");
}

void UIMenu::LoadHome() { LoadAfterAdvert("HomeNew"); }

void UIMenu::LoadBuilder() { LoadAfterAdvert("Builder"); }

void UIMenu::LoadShop() { engine::SceneManager::LoadScene("Shop"); }

void UIMenu::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.SHOP);
  map.Remap(references.BUILDER);
  map.Remap(references.HOME);
}

}  // namespace brelmoss
