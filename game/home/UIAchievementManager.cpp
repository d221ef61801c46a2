/*
 * Slides a banner in, holds it and slides it out, one achievement at a time. The container's
 * active flag is the busy sign: while it is set, Show only queues. ShowBanner and HideBanner hand
 * over to each other through tween callbacks, and the end of each slide out either starts the next
 * queued achievement or switches the container off. The container must therefore start inactive,
 * or the first achievement would be queued with no tween running to fetch it.
 */
#include "game/home/UIAchievementManager.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/home/HomeUISubScreen.h"
#include "game/home/SkinManager.h"

namespace brelmoss {
namespace {

constexpr float HiddenY = 70.0f;
constexpr float ShownY = -35.0f;
constexpr float MoveDuration = 0.3f;
// Counted from the end of the slide in, so one banner takes 0.3 + 3 + 0.3 = 3.6 s before a queued
// one can start.
constexpr float ShowSeconds = 3.0f;

// A null skin hides the icon, which is how ShowBanner keeps one of its two icons off.
void ShowIcon(engine::Image* icon, const SkinParameters* skin) {
  if (!icon) return;
  icon->gameObject()->SetActive(skin != nullptr);
  if (skin) HomeUISubScreen::SetIcon(icon, skin->Icon);
}

}  // namespace

void UIAchievementManager::Show(std::shared_ptr<const Achievement> achievement) {
  if (!achievement) return;
  const engine::RectTransform* container = references.container.get();
  if (container && container->gameObject()->activeSelf()) {
    _queue.push_back(std::move(achievement));
    return;
  }
  ShowBanner(std::move(achievement));
}

void UIAchievementManager::ShowBanner(std::shared_ptr<const Achievement> achievement) {
  if (!achievement) return;
  if (engine::Text* text = references.achievementDescriptionText.get()) text->SetText(achievement->GetDescription());
  // The banner outlives scenes; the skin catalogue is the running scene's.
  if (const SkinManager* skins = SkinManager::Instance()) {
    if (const std::shared_ptr<SkinParameters> skin = skins->GetSkinWithAchievement(achievement->Id)) {
      // Only the type tells the two kinds apart. One icon gets the skin and the other gets null,
      // which clears what an earlier banner left there.
      const bool character = dynamic_cast<const CharacterSkinParameters*>(skin.get()) != nullptr;
      ShowIcon(references.characterSkinIcon.get(), character ? skin.get() : nullptr);
      ShowIcon(references.ballSkinIcon.get(), character ? nullptr : skin.get());
    }
  } else {
    engine::Debug::LogWarning("UIAchievementManager: no SkinManager in the scene, the banner of " + achievement->Id +
                              " shows no skin");
  }
  engine::RectTransform* container = references.container.get();
  if (!container) {
    engine::Debug::LogError("UIAchievementManager: no banner container; " + achievement->Id + " not shown");
    return;
  }
  container->gameObject()->SetActive(true);
  // Any tween still moving the container is dropped first, since it would pull the banner away
  // from the start position set next.
  engine::Tweens::Kill(container);
  container->SetAnchoredPosition({0.0f, HiddenY});
  // The callback holds a Ref instead of a bare pointer, so it can find out that the manager has
  // gone before the slide ended.
  engine::DOAnchorPosY(container, ShownY, MoveDuration)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self = engine::Ref<UIAchievementManager>(this)] {
        if (UIAchievementManager* banner = self.get()) banner->HideBanner();
      });
}

void UIAchievementManager::HideBanner() {
  engine::RectTransform* container = references.container.get();
  if (!container) return;
  engine::DOAnchorPosY(container, HiddenY, MoveDuration)
      .SetEase(engine::Ease::InBack)
      .SetDelay(ShowSeconds)
      .OnComplete([self = engine::Ref<UIAchievementManager>(this)] {
        UIAchievementManager* banner = self.get();
        if (!banner) return;
        if (banner->_queue.empty()) {
          if (engine::RectTransform* shown = banner->references.container.get()) shown->gameObject()->SetActive(false);
          return;
        }
        // Taken out before the pop destroys the queue's element. The container stays active
        // between two queued banners, so a Show arriving now still joins the queue.
        std::shared_ptr<const Achievement> next = std::move(banner->_queue.front());
        banner->_queue.pop_front();
        banner->ShowBanner(std::move(next));
      });
}

void UIAchievementManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.characterSkinIcon);
  map.Remap(references.ballSkinIcon);
  map.Remap(references.achievementDescriptionText);
}

}  // namespace brelmoss
