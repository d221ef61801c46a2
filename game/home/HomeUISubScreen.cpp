/*
 * Opens and closes a home screen by tweening its panel's y scale, and moves a carousel by setting
 * or tweening its content's anchored position. The functions keep no state of their own: the
 * screen passes in its objects on each call. Each new movement first kills the tweens on its
 * target, so calls may interrupt each other.
 */
#include "game/home/HomeUISubScreen.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace brelmoss {
namespace {

constexpr float OpenDelay = 0.2f;
constexpr float FoldDuration = 0.3f;
constexpr float GlideDuration = 0.5f;

}  // namespace

void HomeUISubScreen::Open(engine::GameObject& screen, engine::Transform* container) {
  screen.SetActive(true);
  // Without a container the screen simply appears, with no unfolding.
  if (!container) return;
  engine::Tweens::Kill(container);
  // Flattened before the tween starts, so the panel stays invisible through the 0.2 s delay
  // instead of showing at its old scale.
  container->SetLocalScale({1.0f, 0.0f, 1.0f});
  engine::DOScaleY(container, 1.0f, FoldDuration).SetEase(engine::Ease::OutBack).SetDelay(OpenDelay);
}

void HomeUISubScreen::Close(engine::GameObject& screen, engine::Transform* container) {
  if (!container) {
    screen.SetActive(false);
    return;
  }
  engine::Tweens::Kill(container);
  // The fold starts from full height even when it interrupts an unfolding panel.
  container->SetLocalScale({1.0f, 1.0f, 1.0f});
  engine::DOScaleY(container, 0.0f, FoldDuration)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([object = engine::Ref<engine::GameObject>(&screen)] {
        // Switching off waits for the end of the fold, or the panel would vanish at once. The Ref
        // is resolved again here because the tween outlives this call.
        if (engine::GameObject* shown = object.get()) shown->SetActive(false);
      });
}

engine::RectTransform* HomeUISubScreen::Content(const SnapScrollView* scrollView, const char* screen) {
  const engine::ScrollRect* scroll = scrollView ? scrollView->GetComponent<engine::ScrollRect>() : nullptr;
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) engine::Debug::LogError(std::string(screen) + ": no carousel content to scroll");
  return content;
}

void HomeUISubScreen::JumpTo(const SnapScrollView* scrollView, const SnapScrollViewElement& item, const char* screen) {
  if (engine::RectTransform* content = Content(scrollView, screen)) {
    engine::Tweens::Kill(content);
    // The content moves opposite to the item: an XPosition of 600 puts the content at x = -600.
    content->SetAnchoredPosition({static_cast<float>(-item.XPosition()), 0.0f});
  }
}

void HomeUISubScreen::GlideTo(const SnapScrollView* scrollView, const SnapScrollViewElement& item, const char* screen) {
  if (engine::RectTransform* content = Content(scrollView, screen)) {
    engine::Tweens::Kill(content);
    engine::DOAnchorPos(content, {static_cast<float>(-item.XPosition()), 0.0f}, GlideDuration);
  }
}

void HomeUISubScreen::RebuildLayout(const SnapScrollView* scrollView, const char* screen) {
  engine::RectTransform* content = Content(scrollView, screen);
  if (!content) return;
  for (int pass = 0; pass < 3; ++pass) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void HomeUISubScreen::SetIcon(engine::Image* image, const engine::TextureRef& icon) {
  if (!image || !icon) return;
  const engine::Texture2D& texture = *icon;
  image->SetSprite(engine::Sprite::Create(icon.shared(), engine::Rect(0.0f, 0.0f, static_cast<float>(texture.width()),
                                                                      static_cast<float>(texture.height()))));
  image->SetPreserveAspect(true);
}

}  // namespace brelmoss
