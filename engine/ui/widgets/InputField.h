#pragma once

// A one-line text field. While it is focused it takes the text typed each frame (Input's
// inputString): characters are added up to characterLimit, Backspace removes the last one,
// Return ends the edit and Escape ends it with the text put back as it was when the edit began.
// Selecting the field (a press on it, Select with ActivateInputField) focuses it; losing the
// selection ends the edit. onValueChanged follows every change of the text except the
// WithoutNotify ones; onEndEdit tells the text when an edit ends.
//
// textComponent shows the text; placeholder is shown while the text is empty.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;

  InputField() = default;
  // A copy is not being edited.
  InputField(const InputField& other);

  const std::string& text() const { return _text; }
  // Cut to characterLimit; notifies when the text changes.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  // Characters (not bytes); 0 for no limit. Lowering it cuts the current text.
  int characterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  Text* textComponent() const { return _textComponent.get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return _placeholder.get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return _focused; }
  // Focuses the field for typing and makes it the selection; nothing while it is inactive or
  // not interactable.
  void ActivateInputField();
  // Ends the edit (onEndEdit) if the field is focused.
  void DeactivateInputField();

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;

  void RemapReferences(ReferenceMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void Type(std::string_view typed);
  void UpdateLabel();

  std::string _text;
  int _characterLimit = 0;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
  bool _focused = false;
  // The text when the edit began, for Escape.
  std::string _originalText;
};

}  // namespace engine
