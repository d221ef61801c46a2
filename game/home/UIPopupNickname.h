#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/InputField.h"

namespace brelmoss {

// The new variant's first-run nickname popup: it opens at every home start until the player has
// closed it once.
class UIPopupNickname : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::InputField> Nickname;
    engine::Ref<engine::GameObject> Background;
  };

  EditorReferences references;

  void Show();
  void Hide();
  // The nickname is chosen for good (PlayerSaveData.NicknameChoosen), then the popup closes.
  void CALLBACK_BUTTON_Close();
  // End of the field's edit: an empty text keeps the current nickname; any other is stored.
  void ON_CHANGE_NICKNAME(std::string text);
  // The rule of every nickname field: an empty `text` puts the current nickname back in `field`,
  // any other is stored.
  static void ApplyNickname(engine::InputField* field, const std::string& text);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
