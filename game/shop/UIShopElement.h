#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/RCM_Shop.h"
#include "game/home/Chip.h"

namespace brelmoss {

// One product of the new shop's list, in one of the three looks of the shop sheet ("line", "box",
// "square"). The free chest's view swaps its buy button for an open button or a countdown; the
// welcome bundle's view shows when its offer runs out and hides once it has or once it is bought.
class UIShopElement : public engine::MonoBehaviour {
 public:
  // The free chest comes back this long after it was opened.
  static constexpr std::int64_t FreeChestDelaySeconds = 4 * 3600;
  // The welcome bundle is offered this long from its first display.
  static constexpr std::int64_t WelcomeBundleDurationSeconds = 10 * 24 * 3600;

  struct EditorReferences {
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Qty;
    engine::Ref<engine::Text> Name;
    // The gem mark beside a gem price.
    engine::Ref<engine::GameObject> Diamond;
    engine::Ref<engine::GameObject> BuyButton;
    // Views without these leave them empty.
    engine::Ref<engine::GameObject> OpenButton;
    engine::Ref<engine::GameObject> TimerButton;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<brelmoss::Chip> Chip;
  };

  EditorReferences references;

  // Shows `datas` (the name of the system's own method, typo included). Needs the scene's
  // ShopManager for prices and icons.
  void Popuplate(const RCM_Shop& datas);
  // The countdown's text; once it has run out the view is shown again from its row.
  void UpdateTimer();
  void ON_CLICK_PURCHASE();
  // The free chest's open button: a wood chest, opened at once over the shop, and the countdown
  // to the next one.
  void ON_CLICK_OPEN();

  const std::string& BundleId() const { return _bundleId; }
  bool RunningTimer() const { return _runningTimer; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  bool IsWelcomeBundle() const;

  std::string _bundleId;
  RCM_Shop _datas;
  // The countdown is refreshed every frame.
  bool _runningTimer = false;
  // The free chest's last opening or the welcome bundle's first display, as stored.
  std::string _lastOpening = "0";
};

}  // namespace brelmoss
