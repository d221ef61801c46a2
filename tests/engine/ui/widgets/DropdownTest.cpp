/*
 * Checks a dropdown both through its setters and through clicks on its open list. The fixture
 * links a caption to it and records each raised value, so the tests can compare the stored value,
 * the shown text and the events separately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Dropdown.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr Vector2 kCentre{540, 960};

class DropdownTest : public testing_support::UIFixture {
 protected:
  DropdownTest() {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* background = MakeImage("ABTestSelector", canvas->transform(), {0, 0}, {300, 60});
    dropdown = background->gameObject()->AddComponent<Dropdown>();
    caption = MakeRect("Label", background->transform())->gameObject()->AddComponent<Text>();
    // The caption lies over the background; leaving it out of raycasts lets a click reach the
    // dropdown.
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->onValueChanged.AddListener([this](int value) { values.push_back(value); });
  }

  Dropdown* dropdown;
  Text* caption;
  std::vector<int> values;
};

TEST_F(DropdownTest, ValuesClampAndOnlyNotifyingSetsRaiseTheEvent) {
  // Without options the value stays 0, and as nothing changed no event is raised.
  dropdown->SetValue(2);
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "");

  dropdown->AddOptions(std::vector<std::string>{"A", "B", "C"});
  EXPECT_EQ(caption->text(), "A");
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "C");
  // 7 is clamped to 2, which is already the value, so it raises nothing. The first 0 is a change
  // and raises the event; the second is not.
  dropdown->SetValue(7);
  dropdown->SetValue(0);
  dropdown->SetValue(0);
  EXPECT_THAT(values, ElementsAre(0));

  // RefreshShownValue catches up with options changed behind the caption's back.
  caption->SetText("stale");
  dropdown->RefreshShownValue();
  EXPECT_EQ(caption->text(), "A");
  dropdown->ClearOptions();
  EXPECT_EQ(caption->text(), "");
}

TEST_F(DropdownTest, AClickOpensTheListAndAnOptionChoosesAndCloses) {
  dropdown->AddOptions(std::vector<std::string>{"Off", "Test 1", "Test 2"});
  Click(kCentre);
  ASSERT_TRUE(dropdown->IsExpanded());
  // The options hang below the dropdown, one row of its height each.
  Click(kCentre - Vector2{0, 30 + 60 * 2 + 30});
  // The click went 30 down to the lower edge, past two rows of 60, and 30 into the third row,
  // which is option 2.
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Test 2");

  // Pressing beside the open list closes it without a choice.
  Click(kCentre);
  ASSERT_TRUE(dropdown->IsExpanded());
  Click({10, 10});
  EXPECT_FALSE(dropdown->IsExpanded());
  // Opening the list and closing it without a choice raise nothing.
  EXPECT_THAT(values, ElementsAre(2));
}

}  // namespace
}  // namespace engine
