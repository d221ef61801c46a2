#pragma once

#include <deque>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/PersistentManager.h"
#include "game/home/Achievement.h"

namespace brelmoss {

// The achievement banner: it drops in from the top edge when an achievement is validated, shows
// the achievement's description and the icon of the skin it unlocks for 3 s, and rises away.
// Achievements validated while a banner is up wait their turn, first in first out. It lives for
// the whole application, so a banner started in one scene finishes in the next.
class UIAchievementManager : public PersistentManager<UIAchievementManager> {
 public:
  struct EditorReferences {
    // The banner's rectangle, switched off while no banner shows.
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Image> characterSkinIcon;
    engine::Ref<engine::Image> ballSkinIcon;
    engine::Ref<engine::Text> achievementDescriptionText;
  };

  EditorReferences references;
  // Waiting for the banner.
  std::deque<std::shared_ptr<const Achievement>> _queue;

  // Queues `achievement` while a banner is on screen; shows it at once otherwise.
  void Show(std::shared_ptr<const Achievement> achievement);
  // Fills the banner and drops it in (0.3 s); HideBanner follows.
  void ShowBanner(std::shared_ptr<const Achievement> achievement);
  // After 3 s the banner rises away (0.3 s); then the next queued achievement shows, or the banner
  // is switched off.
  void HideBanner();

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
