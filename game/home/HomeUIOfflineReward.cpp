/*
 * Runs a popup that shows a number of stars: SetReward writes the number, Show plays the entry,
 * and the OK button refreshes the home UI before Hide plays the exit and deactivates the object.
 */
#include "game/home/HomeUIOfflineReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/home/HomeManager.h"

namespace brelmoss {
namespace {

// The panel's y at the start of Show and at the end of Hide.
constexpr float ParkedY = -600.0f;

}  // namespace

void HomeUIOfflineReward::SetReward(int stars) {
  if (engine::Text* text = references.offlineRewardText.get()) text->SetText(std::to_string(stars));
}

void HomeUIOfflineReward::Show() {
  gameObject()->SetActive(true);
  if (engine::Image* background = references.backgroundImage.get()) {
    engine::Tweens::Kill(background);
    // The shade restarts fully transparent and the panel at ParkedY, so the entry plays whole even
    // when it interrupts an exit.
    background->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    engine::DOFade(background, 0.8f, 0.2f);
  }
  if (engine::RectTransform* container = references.popupContainer.get()) {
    engine::Tweens::Kill(container);
    container->SetAnchoredPosition({0.0f, ParkedY});
    engine::DOAnchorPosY(container, 0.0f, 0.3f).SetEase(engine::Ease::OutBack);
  }
}

void HomeUIOfflineReward::Hide() {
  if (engine::Image* background = references.backgroundImage.get()) {
    engine::Tweens::Kill(background);
    engine::DOFade(background, 0.0f, 0.3f);
  }
  engine::RectTransform* container = references.popupContainer.get();
  // Deactivation hangs on the end of the panel's slide; without a panel it has to happen here, or
  // the object would stay active.
  if (!container) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Tweens::Kill(container);
  engine::DOAnchorPosY(container, ParkedY, 0.3f)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self = engine::Ref<HomeUIOfflineReward>(this)] {
        // The popup may be gone when the slide ends, hence the check through a Ref.
        if (HomeUIOfflineReward* popup = self.get()) popup->gameObject()->SetActive(false);
      });
}

void HomeUIOfflineReward::CALLBACK_BUTTON_OK() {
  if (HomeManager* home = HomeManager::Instance()) home->RefreshUI();
  Hide();
}

void HomeUIOfflineReward::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.backgroundImage);
  map.Remap(references.popupContainer);
  map.Remap(references.offlineRewardText);
}

}  // namespace brelmoss
