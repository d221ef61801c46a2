/*
 * Checks focus, typing, limits and the end of an edit in a text field. Text and keys are fed as
 * input and take effect when a frame is stepped, and only a focused field receives them. The
 * fixture records the change and end events in separate lists, because silent setters, cancelling
 * and confirming differ in which of them they raise.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr Vector2 kCentre{540, 960};

class InputFieldTest : public testing_support::UIFixture {
 protected:
  InputFieldTest() {
    system = MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* background = MakeImage("Nickname", canvas->transform(), {0, 0}, {400, 80});
    field = background->gameObject()->AddComponent<InputField>();
    label = MakeRect("Text", background->transform())->gameObject()->AddComponent<Text>();
    label->SetRaycastTarget(false);
    placeholder = MakeRect("Placeholder", background->transform())->gameObject()->AddComponent<Text>();
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    // Another object to press, 500 above the field, for taking the focus away.
    MakeImage("Elsewhere", canvas->transform(), {0, 500}, {400, 80});
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
  }

  static void Type(const std::string& text) {
    InputFeed::TypeText(text);
    Step();
  }
  // The key is released only after the step, so that frame sees it held down.
  static void Press(KeyCode key) {
    InputFeed::PressKey(key);
    Step();
    InputFeed::ReleaseKey(key);
  }

  EventSystem* system;
  InputField* field;
  Text* label;
  Text* placeholder;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingIntoTheFocusedFieldThenReturnEndsTheEdit) {
  // The field has no focus yet, so this text is dropped and the placeholder stays.
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->enabled());

  Click(kCentre);
  EXPECT_TRUE(field->isFocused());
  Type("Zoé");
  Type("!");
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Zoé");
  EXPECT_EQ(label->text(), "Zoé");
  EXPECT_FALSE(placeholder->enabled());
  Press(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  Type("late");
  // Each character raises its own change, even when several are typed in one frame. "é" arrives
  // whole, although it takes two bytes in UTF-8, and "late" is missing because Return ended the
  // focus.
  EXPECT_THAT(changes, ElementsAre("Z", "Zo", "Zoé", "Zoé!", "Zoé"));
  EXPECT_THAT(ends, ElementsAre("Zoé"));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
  field->SetCharacterLimit(4);
  // Each "É" is two bytes in UTF-8, so a limit counted in bytes would keep only two of them.
  field->SetText("ÉÉÉÉÉÉ");
  EXPECT_EQ(field->text(), "ÉÉÉÉ");
  field->SetText("ab");
  field->Select();
  field->ActivateInputField();
  // Two characters are already there, so typing has room for "c" and "d" and the rest is dropped.
  Type("cdef");
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, SettingWithoutNotifyRaisesNoChange) {
  field->SetTextWithoutNotify("Quiet");
  EXPECT_EQ(field->text(), "Quiet");
  EXPECT_EQ(label->text(), "Quiet");
  field->SetText("Loud");
  // Setting the text it already has raises no second change.
  field->SetText("Loud");
  EXPECT_THAT(changes, ElementsAre("Loud"));
  EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, EscapePutsTheTextBackAndPressingElsewhereEndsTheEdit) {
  field->SetTextWithoutNotify("Kept");
  field->ActivateInputField();
  EXPECT_EQ(system->currentSelectedGameObject(), field->gameObject());
  Type("XYZ");
  Press(KeyCode::Escape);
  // Escape restores the text the field had when it was activated, and still raises the end event
  // with that text.
  EXPECT_EQ(field->text(), "Kept");
  EXPECT_FALSE(field->isFocused());

  field->ActivateInputField();
  Type("!");
  Click(kCentre + Vector2{0, 500});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
  // One entry for each edit: the cancelled one with the old text, the one ended by the outside
  // press with the typed text.
  EXPECT_THAT(ends, ElementsAre("Kept", "Kept!"));

  // A field that is not interactable cannot be focused.
  field->SetInteractable(false);
  field->ActivateInputField();
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace engine
