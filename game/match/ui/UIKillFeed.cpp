/*
 * Announces an elimination by sliding one shared line in and out. Show sets the text, then chains
 * two tweens on the container: the slide in starts the delayed slide out, which switches the line
 * off.
 */
#include "game/match/ui/UIKillFeed.h"

#include "engine/core/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RichText.h"
#include "game/app/ColorUtils.h"

namespace brelmoss {
namespace {

constexpr engine::Vector2 kHidden{-270.0f, -60.0f};
constexpr float kShownX = -20.0f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kShowSeconds = 5.0f;

}  // namespace

// The nickname is escaped so that markup typed into a name shows as text and cannot close or
// change the colour tag around it.
std::string UIKillFeed::KillText(const std::string& nickname, const engine::Color& color) {
  return "<color=#" + ColorUtils::ColorToHex(color) + ">" + engine::EscapeRichText(nickname) + "</color> has been eliminated!";
}

void UIKillFeed::Show(const std::string& nickname, const engine::Color& color) {
  if (references.killText) references.killText->SetText(KillText(nickname, color));
  engine::RectTransform* container = references.container.get();
  if (!container) return;
  // Both slides run on this container, so one kill stops the earlier line in either phase; its
  // slide out would otherwise carry the new line away.
  engine::Tweens::Kill(container);
  container->gameObject()->SetActive(true);
  container->SetAnchoredPosition(kHidden);
  engine::Ref<engine::RectTransform> slide = container;
  engine::DOAnchorPosX(container, kShownX, kSlideSeconds).OnComplete([slide] {
    if (!slide) return;
    // Out of sight the line is switched off until the next elimination.
    engine::DOAnchorPosX(slide.get(), kHidden.x, kSlideSeconds).SetDelay(kShowSeconds).OnComplete([slide] {
      if (slide) slide->gameObject()->SetActive(false);
    });
  });
}

void UIKillFeed::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.killText);
}

}  // namespace brelmoss
