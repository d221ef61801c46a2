#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/PersistentManager.h"

namespace brelmoss {

// The persistent error popup of the login: a message and an OK button with its action.
class UINetworkError : public PersistentManager<UINetworkError> {
 public:
  struct EditorReferences {
    // Switched on while the popup shows.
    engine::Ref<engine::GameObject> popupObject;
    // The full-screen shade behind the panel.
    engine::Ref<engine::Image> backgroundImage;
    // The panel, which slides up from below.
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Text> messageText;
  };
  EditorReferences references;

  // Shows `msg`; OK will run `OnOk`. A popup already showing or hiding starts again from below,
  // and only the last action given is kept.
  void Show(const std::string& msg, std::function<void()> OnOk);
  // Slides the panel away and then switches the popup off.
  void Hide();
  // The OK button: hides the popup, then runs the action given to Show.
  void CALLBACK_BUTTON_Ok();

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::function<void()> _onOk;
};

}  // namespace brelmoss
