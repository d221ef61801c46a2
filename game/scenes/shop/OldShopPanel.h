#pragma once

namespace engine {
class RectTransform;
}

namespace brelmoss {

class HomeManager;

// The old variant's shop panel on the home scene's `canvas`, switched off until the menu opens it:
// the product page with its row template, and the drop-rates page.
struct OldShopPanel {
  static void Build(HomeManager& home, engine::RectTransform* canvas);
};

}  // namespace brelmoss
