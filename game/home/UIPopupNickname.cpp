/*
 * Bounces the nickname popup in, fills its field with the stored nickname and shrinks it away
 * again. Edits go from ON_CHANGE_NICKNAME through the static ApplyNickname to NakamaPlayerData, so
 * a name is stored when the field reports it, not when the popup closes. Closing records that the
 * choice was made.
 */
#include "game/home/UIPopupNickname.h"

#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/PopIn.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {

void UIPopupNickname::Show() {
  if (engine::GameObject* background = references.Background.get()) background->SetActive(true);
  gameObject()->SetActive(true);
  if (engine::Transform* body = references.container.get()) {
    PopIn(*body, 0.5f).SetEase(engine::Ease::OutBounce);
  }
  const ABTestManager* ab = ABTestManager::Instance();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  // With OldVersion the popup still opens, but its field keeps the text it had. Without an
  // ABTestManager the field is filled.
  if (ab && ab->OldVersion()) return;
  if (engine::InputField* field = references.Nickname.get(); field && hub) field->SetTextWithoutNotify(hub->Nickname);
}

void UIPopupNickname::Hide() {
  engine::Transform* body = references.container.get();
  if (!body) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Tweens::Kill(body);
  // The object stays active until the shrink ends, or nothing of it would be seen. The popup may
  // be destroyed within those 0.15 s, so the callback checks a Ref instead of using `this`.
  engine::DOScale(body, 0.0f, 0.15f).OnComplete([self = engine::Ref<UIPopupNickname>(this)] {
    if (UIPopupNickname* popup = self.get()) popup->gameObject()->SetActive(false);
  });
}

void UIPopupNickname::CALLBACK_BUTTON_Close() {
  if (NakamaPlayerData* hub = NakamaPlayerData::Instance()) {
    hub->PlayerSaveData.State.NicknameChoosen = true;
    hub->PlayerSaveData.SetDirty();
  }
  Hide();
}

void UIPopupNickname::ON_CHANGE_NICKNAME(std::string text) { ApplyNickname(references.Nickname.get(), text); }

void UIPopupNickname::ApplyNickname(engine::InputField* field, const std::string& text) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  // A player who clears the field keeps a name: opponents and the backend need one.
  if (text.empty()) {
    // Set without notifying, so that putting the name back is not taken for another edit.
    if (field) field->SetTextWithoutNotify(hub->Nickname);
    return;
  }
  hub->SetNickname(text);
}

void UIPopupNickname::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.Nickname);
  map.Remap(references.Background);
}

}  // namespace brelmoss
