#include "game/app/UINetworkError.h"

#include "engine/core/ReferenceMap.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace brelmoss {
namespace {

constexpr float kSlide = 0.3f;
constexpr float kHiddenY = -400.0f;
constexpr float kShade = 0.7f;

}  // namespace

void UINetworkError::Show(const std::string& msg, std::function<void()> OnOk) {
  if (references.messageText) references.messageText->SetText(msg);
  _onOk = std::move(OnOk);
  if (references.popupObject) references.popupObject->SetActive(true);
  if (engine::Image* background = references.backgroundImage.get()) {
    engine::Tweens::Kill(background);
    background->SetColor(engine::Color(0, 0, 0, 0));
    engine::DOFade(background, kShade, kSlide);
  }
  if (engine::RectTransform* container = references.container.get()) {
    engine::Tweens::Kill(container);
    container->SetAnchoredPosition({0, kHiddenY});
    engine::DOAnchorPosY(container, 0, kSlide).SetEase(engine::Ease::OutBack);
  }
}

void UINetworkError::Hide() {
  if (references.backgroundImage) engine::DOFade(references.backgroundImage.get(), 0, kSlide);
  engine::Ref<engine::GameObject> popup = references.popupObject;
  auto switchOff = [popup] {
    if (popup) popup->SetActive(false);
  };
  if (!references.container) return switchOff();
  engine::DOAnchorPosY(references.container.get(), kHiddenY, kSlide)
      .SetEase(engine::Ease::OutBack)
      .OnComplete(switchOff);
}

void UINetworkError::CALLBACK_BUTTON_Ok() {
  Hide();
  // The action may show the popup again with a new action.
  std::function<void()> onOk = _onOk;
  if (onOk) onOk();
}

void UINetworkError::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.popupObject);
  map.Remap(references.backgroundImage);
  map.Remap(references.container);
  map.Remap(references.messageText);
}

}  // namespace brelmoss
