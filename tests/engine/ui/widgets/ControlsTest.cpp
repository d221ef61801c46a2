/*
 * Drives toggles, a slider and a button through simulated pointer input and checks their values,
 * events and tints. Input is fed first and takes effect when a frame is stepped. The listeners
 * record into local vectors, so each test can also tell that a silent change raised nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The screen point over the canvas's centre; adding an object's offset gives the point to click.
constexpr Vector2 kCentre{540, 960};

class ControlsTest : public testing_support::UIFixture {
 protected:
  ControlsTest() : canvas(MakeCanvas("Canvas")) { MakeEventSystem(); }
  Canvas* canvas;
};

TEST_F(ControlsTest, ToggleGroupsKeepOneOn) {
  ToggleGroup* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
  std::vector<std::string> events;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Image* box = MakeImage("Toggle " + std::to_string(i), canvas->transform(), {-300.0f + 300.0f * i, 0});
    Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(MakeImage("Check", box->transform(), {0, 0}, {40, 40}));
    toggle->SetGroup(group);
    // Attached after the group and graphic are set, so nothing raised during the setup is
    // recorded.
    toggle->onValueChanged.AddListener(
        [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(toggle);
  }
  Click(kCentre - Vector2{300, 0});
  // The group switches the old toggle off before the new one reports that it is on, which gives "0
  // off", "1 on".
  Click(kCentre);
  // The toggle that is on stays on: the group does not allow switching off.
  Click(kCentre);
  EXPECT_THAT(events, ElementsAre("0 on", "0 off", "1 on"));
  EXPECT_FLOAT_EQ(toggles[1]->graphic()->tintColor().a, 1.0f);
  EXPECT_FLOAT_EQ(toggles[0]->graphic()->tintColor().a, 0.0f);

  // Setting without notifying still makes the group switch toggle 1 off, and that change is silent
  // too: no "1 off" shows up in the final list.
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(toggles[1]->isOn());
  group->SetAllowSwitchOff(true);
  // Toggle 2 is on, so now that switching off is allowed, this click leaves the group with none
  // on.
  Click(kCentre + Vector2{300, 0});
  EXPECT_THAT(group->ActiveToggles(), ElementsAre());
  EXPECT_THAT(events, ElementsAre("0 on", "0 off", "1 on", "2 off"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  Image* track = MakeImage("Slider", canvas->transform(), {0, 0}, {400, 40});
  // Stretched over the whole track by its anchors. The slider then moves the fill's right anchor,
  // which holds the value as a fraction of the range.
  RectTransform* fillArea = MakeRect("Fill Area", track->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
  RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0}, {0, 0}, {0, 1});
  Slider* slider = track->gameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetMinValue(10);
  slider->SetMaxValue(20);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&values](float value) { values.push_back(value); });

  // A quarter of the way along the track.
  Click(kCentre - Vector2{100, 0});
  // The track reaches 200 to each side of the centre, so 100 to the left is a quarter: 10 + 0.25 *
  // 10 = 12.5.
  EXPECT_FLOAT_EQ(slider->value(), 12.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  // Rounds the current value at once, 12.5 to 12, and raises the event for it.
  slider->SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(slider->value(), 12.0f);
  // Clamped to the maximum, so the fill covers all 400 of the track.
  slider->SetValue(99);
  EXPECT_FLOAT_EQ(slider->value(), 20.0f);
  EXPECT_FLOAT_EQ(fill->rect().width, 400.0f);
  slider->SetValueWithoutNotify(15);
  EXPECT_THAT(values, ElementsAre(12.5f, 12.0f, 20.0f));
}

TEST_F(ControlsTest, ButtonsTintTheirGraphicByState) {
  Button* button = MakeImage("Button", canvas->transform())->gameObject()->AddComponent<Button>();
  ColorBlock colors;
  colors.pressedColor = Color::red;
  colors.disabledColor = Color::gray;
  colors.fadeDuration = 0.2f;
  button->SetColors(colors);
  Image* image = button->GetComponent<Image>();
  // The button finds the image on its own object without being told.
  ASSERT_EQ(button->targetGraphic(), image);

  InputFeed::MoveMouse(kCentre);
  InputFeed::PressMouseButton(0);
  Step();
  // Halfway through the fade after one 0.1 s frame, all the way after two.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  // The first frame only enters the pressed state; the fade advances from the second frame on.
  Step();
  EXPECT_EQ(image->tintColor(), Color::Lerp(colors.normalColor, Color::red, 0.5f));
  Step();
  EXPECT_EQ(image->tintColor(), Color::red);
  EXPECT_EQ(image->colorForDrawing(), Color::red);
  InputFeed::ReleaseMouseButton(0);
  Step();

  // A canvas group above switches every control under it to the disabled tint.
  CanvasGroup* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  group->SetInteractable(false);
  // One frame to notice the group and two to finish the fade of 0.2 s.
  Step(3);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_EQ(image->tintColor(), Color::gray);
  // The group's alpha goes into the drawing colour only; the tint itself stays plain gray.
  EXPECT_FLOAT_EQ(image->colorForDrawing().a, 0.5f);
}

}  // namespace
}  // namespace engine
