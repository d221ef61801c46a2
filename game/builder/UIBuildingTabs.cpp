/*
 * Draws the selected look of the category tabs and passes taps on. A tapped tab asks the builder
 * screen to change category; the strip's ChangeTab then restyles its tabs when called, using the
 * strip's shared colours and sprites.
 */
#include "game/builder/UIBuildingTabs.h"

#include "engine/core/ReferenceMap.h"
#include "game/builder/BuilderUIManager.h"

namespace brelmoss {

void UIBuildingTab::ToggleSelected(bool selected, const UIBuildingTabs& buildingTabs) {
  const UIBuildingTabs::EditorReferences& strip = buildingTabs.references;
  if (engine::Image* icon = references.Icon.get()) icon->SetColor(selected ? strip.UnselectedColor : strip.SelectedColor);
  if (engine::Image* tab = references.Tab.get()) tab->SetSprite(selected ? strip.SelectedSprite : strip.UnSelectedSprite);
  // Anchored positions exist only on a RectTransform, so another transform is not moved; x is
  // kept.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x, selected ? 1.2f : 0.0f});
  }
}

void UIBuildingTab::ON_CLICK() {
  if (BuilderUIManager* screen = BuilderUIManager::Instance()) screen->ChangeTab(Type);
}

void UIBuildingTab::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Icon);
  map.Remap(references.Tab);
}

// A category that matches no tab leaves them all unselected.
void UIBuildingTabs::ChangeTab(const std::string& category) {
  for (const engine::Ref<UIBuildingTab>& tab : references.Tabs)
    if (UIBuildingTab* shown = tab.get()) shown->ToggleSelected(shown->Type == category, *this);
}

void UIBuildingTabs::RemapReferences(engine::ReferenceMap& map) {
  for (auto& tab : references.Tabs) map.Remap(tab);
}

}  // namespace brelmoss
