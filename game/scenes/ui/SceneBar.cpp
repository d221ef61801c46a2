/*
 * Builds the bar from UIKit elements and puts one UIMenu on it, which serves all the tabs. A table
 * gives each tab its caption, place, load method and mark field, so one loop wires them alike.
 */
#include "game/scenes/ui/SceneBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/UIMenu.h"
#include "game/scenes/ui/UIKit.h"

namespace brelmoss {

engine::GameObject* SceneBar(engine::RectTransform* canvas) {
  engine::RectTransform* bar =
      UIKit::Element("Menu", canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 110.0f}, {-2.0f * UIKit::SafeMargin, 180.0f});
  UIKit::Panel(bar, UIKit::PanelCream);
  auto* menu = bar->gameObject()->AddComponent<UIMenu>();
  struct Tab {
    const char* name;
    float x;
    void (UIMenu::*load)();
    engine::Ref<engine::GameObject> UIMenu::EditorReferences::*mark;
  };
  // The x values are the centres of three equal parts: 1/6, 1/2 and 5/6.
  const Tab tabs[] = {{"BUILDER", 0.1667f, &UIMenu::LoadBuilder, &UIMenu::EditorReferences::BUILDER},
                      {"HOME", 0.5f, &UIMenu::LoadHome, &UIMenu::EditorReferences::HOME},
                      {"SHOP", 0.8333f, &UIMenu::LoadShop, &UIMenu::EditorReferences::SHOP}};
  for (const Tab& tab : tabs) {
    engine::RectTransform* button =
        UIKit::Element(tab.name, bar, {tab.x, 0.5f}, {tab.x, 0.5f}, {0.0f, 0.0f}, {300.0f, 140.0f});
    UIKit::RoleButton(button, UIKit::Role::Neutral, tab.name)->onClick.AddPersistentListener(menu, tab.load);
    engine::RectTransform* mark =
        UIKit::Element("Selected", button, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {120.0f, 12.0f});
    UIKit::Panel(mark, UIKit::RoleColor(UIKit::Role::Go));
    // Member access binds tighter than .*, so this sets the field of menu->references that
    // tab.mark points to.
    menu->references.*tab.mark = mark->gameObject();
  }
  return bar->gameObject();
}

}  // namespace brelmoss
