/*
 * Edits a UTF-8 string from the characters typed each frame. Selecting or clicking the field
 * starts an edit and remembers the text; OnUpdateSelected then passes the frame's input to Type.
 * Text changes funnel through Set, which cuts to the limit, updates the label and placeholder, and
 * notifies last. Return, Escape, deselection and disabling all end the edit through
 * DeactivateInputField.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/core/ReferenceMap.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the other bytes
// counts characters.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (char byte : text) count += IsContinuation(byte) ? 0 : 1;
  return count;
}

// The first `limit` characters of `text`, never splitting one.
std::string Truncated(std::string text, int limit) {
  if (limit <= 0) return text;
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    // Cuts at the start of the first character over the limit: "aéb" with limit 2 is cut at byte
    // 3, which keeps both bytes of the é.
    if (seen == static_cast<std::size_t>(limit)) {
      text.resize(i);
      break;
    }
    ++seen;
  }
  return text;
}

// Pops continuation bytes until the leading byte has gone too, so one Backspace removes a whole
// character. Empty text stays empty.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty()) {
    bool start = !IsContinuation(text.back());
    text.pop_back();
    if (start) return;
  }
}

}  // namespace

// _focused and _originalText keep their defaults.
InputField::InputField(const InputField& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      _text(other._text),
      _characterLimit(other._characterLimit),
      _textComponent(other._textComponent),
      _placeholder(other._placeholder) {}

void InputField::Set(std::string text, bool notify) {
  text = Truncated(std::move(text), _characterLimit);
  // Compared after the cut, so typing past the limit counts as no change and raises no event.
  if (text == _text) return;
  _text = std::move(text);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit < 0 ? 0 : limit;
  Set(_text, true);
}

void InputField::SetTextComponent(Text* text) {
  _textComponent = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = placeholder;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* label = _textComponent.get()) label->SetText(_text);
  if (Graphic* placeholder = _placeholder.get()) placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable()) return;
  // Set before the selection request below, whose OnSelect may lead back here; the text to restore
  // is then not taken a second time.
  if (!_focused) {
    _focused = true;
    _originalText = _text;
  }
  EventSystem* system = EventSystem::current();
  // Asks for no selection while the event system is already changing it, as it may be when
  // OnSelect calls this.
  if (system && !system->alreadySelecting() && system->currentSelectedGameObject() != gameObject()) {
    system->SetSelectedGameObject(gameObject());
  }
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the event, so a listener that deselects or deactivates the field does not end
  // the edit twice.
  _focused = false;
  onEndEdit.Invoke(_text);
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
  if (!_focused) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Restored before the edit ends, so onEndEdit receives the original text. The rest of this
    // frame's input is dropped.
    SetText(_originalText);
    DeactivateInputField();
    return;
  }
  Type(Input::inputString());
}

void InputField::Type(std::string_view typed) {
  // Testing _focused on every step drops whatever follows a Return in the same input.
  for (std::size_t i = 0; i < typed.size() && _focused; ++i) {
    char byte = typed[i];
    if (byte == '\b') {
      std::string shorter = _text;
      RemoveLastCharacter(shorter);
      SetText(std::move(shorter));
    } else if (byte == '\n' || byte == '\r') {
      DeactivateInputField();
    } else if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) {
      // Take the whole character, continuation bytes and all.
      std::size_t end = i + 1;
      while (end < typed.size() && IsContinuation(typed[end])) ++end;
      // At the limit the character is skipped whole, since Set would only cut it off again.
      if (_characterLimit == 0 || CharacterCount(_text) < static_cast<std::size_t>(_characterLimit)) {
        SetText(_text + std::string(typed.substr(i, end - i)));
      }
      // The loop's own increment then lands on the next character.
      i = end - 1;
    }
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Disabling during an edit keeps the typed text and still raises onEndEdit.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::RemapReferences(ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_textComponent);
  map.Remap(_placeholder);
  onValueChanged.RemapReferences(map);
  onEndEdit.RemapReferences(map);
}

}  // namespace engine
