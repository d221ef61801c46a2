/*
 * Scales the panel's container in and out and writes the name, description and progress into its
 * widgets. Show and Hide touch only the object and its scale, so the texts and the bar can be set
 * before or after the panel appears. A widget whose reference is unset is skipped.
 */
#include "game/app/PopIn.h"
#include "game/home/HomeUIAchievementInformations.h"

#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace brelmoss {
namespace {

constexpr float ScaleDuration = 0.2f;
// The description's place with the bar under it, and without.
constexpr engine::Vector2 DescriptionOverBar{0.0f, 12.4f};
constexpr engine::Vector2 DescriptionAlone{0.0f, 5.0f};

}  // namespace

void HomeUIAchievementInformations::Show() {
  // The object is switched on before the container is looked up, so a panel without a container
  // still appears, just without the animation.
  gameObject()->SetActive(true);
  engine::Transform* container = references.informationContainer.get();
  if (!container) return;
  PopIn(*container, ScaleDuration).SetEase(engine::Ease::OutBack);
}

void HomeUIAchievementInformations::Hide() {
  engine::Transform* container = references.informationContainer.get();
  // With no container there is no tween whose end could switch the panel off, so it happens at
  // once.
  if (!container) {
    gameObject()->SetActive(false);
    return;
  }
  // Stops a scale-in that is still running, which would otherwise pull against the scale-out.
  engine::Tweens::Kill(container);
  engine::DOScale(container, 0.0f, ScaleDuration)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([panel = engine::Ref<engine::GameObject>(gameObject())] {
        // The panel can be destroyed while the tween runs, so the captured Ref is resolved again
        // here.
        if (engine::GameObject* object = panel.get()) object->SetActive(false);
      });
}

void HomeUIAchievementInformations::SetName(const std::string& name) {
  if (engine::Text* text = references.nameText.get()) text->SetText(name);
}

void HomeUIAchievementInformations::SetDescription(const std::string& description) {
  if (engine::Text* text = references.descriptionText.get()) text->SetText(description);
}

void HomeUIAchievementInformations::ShowProgression(bool state) {
  if (engine::GameObject* bar = references.progressBarObject.get()) bar->SetActive(state);
  engine::Text* description = references.descriptionText.get();
  if (auto* rect = description ? description->GetComponent<engine::RectTransform>() : nullptr)
    rect->SetAnchoredPosition(state ? DescriptionOverBar : DescriptionAlone);
}

// The values are divided as floats: 3 of 10 fills 0.3, where whole numbers would give 0. The text
// shows both numbers as passed in, even when the maximum is 0.
void HomeUIAchievementInformations::SetProgress(int progress, int max) {
  // An objective of 0 has nothing to measure against.
  const float fill = max > 0 ? static_cast<float>(progress) / static_cast<float>(max) : 0.0f;
  for (const engine::Ref<engine::Image>& image : references.progressBarImage) {
    if (engine::Image* bar = image.get()) bar->SetFillAmount(fill);
  }
  if (engine::Text* text = references.progressBarText.get())
    text->SetText(std::to_string(progress) + " / " + std::to_string(max));
}

// A reference added to EditorReferences needs its line here too.
void HomeUIAchievementInformations::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.informationContainer);
  map.Remap(references.nameText);
  map.Remap(references.descriptionText);
  for (auto& image : references.progressBarImage) map.Remap(image);
  map.Remap(references.progressBarText);
  map.Remap(references.progressBarObject);
}

}  // namespace brelmoss
