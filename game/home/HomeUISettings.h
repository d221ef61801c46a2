#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"

namespace brelmoss {

// The settings popup: vibration, the user id, the nickname (new variant), the privacy-consent
// screen, and in a build of version "0.1" the forced A/B test.
class HomeUISettings : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Text> vibrationText;
    engine::Ref<engine::Text> userIdText;
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::Transform> VibrationButton;
    engine::Ref<engine::InputField> Nickname;
    engine::Ref<engine::Dropdown> ABTestSelector;
  };
  // The version of the builds that may force an A/B test.
  static constexpr const char* DeveloperVersion = "0.1";

  EditorReferences references;

  void Show();
  // Closes; on the home scene the old variant's menu comes back.
  void Hide();
  void CALLBACK_BUTTON_Close() { Hide(); }
  // "Vibration ON" or "Vibration OFF".
  void UpdateVibrationText();
  void CALLBACK_BUTTON_OnToggleVibrations();
  void CALLBACK_BUTTON_OnOpenGDPR();
  // End of the nickname field's edit: stored as typed; an empty text keeps the current nickname.
  void ON_CHANGE_NICKNAME(std::string text);
  // The drop-down's choice: that A/B test is forced and the game starts again.
  void ABTestChange(int index);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
