#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "tests/engine/math/Near.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/engine/ui/events/PointerJournal.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Near;
using testing_support::EventJournal;

constexpr Vector2 kCentre{540, 960};

// A list entry that takes drags itself and hands them to the scroll view above it by name, as a
// draggable shop entry does while the finger stays over the list.
class ForwardingEntry : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit ForwardingEntry(EventJournal& journal) : _journal(&journal) {}
  void Awake() override { _scroll = GetComponentInParent<ScrollRect>(); }
  void OnBeginDrag(PointerEventData& eventData) override { Forward("OnBeginDrag", eventData); }
  void OnDrag(PointerEventData& eventData) override { Forward("OnDrag", eventData); }
  void OnEndDrag(PointerEventData& eventData) override { Forward("OnEndDrag", eventData); }

 private:
  void Forward(const char* handler, PointerEventData& eventData) {
    _journal->push_back(std::string("entry.") + handler);
    if (_scroll) _scroll->SendMessage(handler, eventData);
  }

  EventJournal* _journal;
  Ref<ScrollRect> _scroll;
};

class ScrollRectTest : public testing_support::UIFixture {
 protected:
  // A 400 x 400 view, centred on the screen, over a content strip 1200 wide anchored at its left.
  ScrollRectTest() {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeImage("Scroll View", canvas->transform(), {0, 0}, {400, 400})->rectTransform();
    viewport->gameObject()->AddComponent<RectMask2D>();
    content = MakeRect("Content", viewport, {0, 0}, {1200, 400}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetVertical(false);
    MakeEventSystem();
  }

  RectTransform* content;
  ScrollRect* scroll;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndCancelsTheClickBeneath) {
  std::vector<std::string> clicks;
  // At the content's centre less 400: under the middle of the view.
  Button* card = MakeImage("Card", content, {-400, 0}, {300, 300})->gameObject()->AddComponent<Button>();
  card->onClick.AddListener([&clicks] { clicks.push_back("card"); });

  // The drag starts once the pointer is past the threshold, 10 pixels in, and the content follows
  // from there.
  scroll->SetInertia(false);
  Drag(kCentre, kCentre - Vector2{150, 0}, 15);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(Near(content->anchoredPosition(), {-140, 0}));
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 140.0f / 800.0f, 1e-4f);

  // A press without a drag is still a click.
  Click(kCentre);
  EXPECT_THAT(clicks, ElementsAre("card"));
}

TEST_F(ScrollRectTest, ADragStartedOnAnEntryCanBeHandedToTheScrollView) {
  EventJournal journal;
  MakeImage("Entry", content, {-400, 0}, {300, 300})->gameObject()->AddComponent<ForwardingEntry>(journal);
  scroll->SetInertia(false);
  Drag(kCentre, kCentre - Vector2{100, 0}, 2);
  EXPECT_THAT(journal, ElementsAre("entry.OnBeginDrag", "entry.OnDrag", "entry.OnDrag", "entry.OnEndDrag"));
  EXPECT_TRUE(Near(content->anchoredPosition(), {-50, 0}));
}

TEST_F(ScrollRectTest, ReleasedContentGlidesThenStops) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  InputFeed::MoveMouse(kCentre);
  InputFeed::PressMouseButton(0);
  Step();
  for (int i = 1; i <= 4; ++i) {
    InputFeed::MoveMouse(kCentre - Vector2{30.0f * i, 0});
    Step();
  }
  InputFeed::ReleaseMouseButton(0);
  Step();
  float released = content->anchoredPosition().x;
  EXPECT_LT(scroll->velocity().x, 0.0f);
  Step(5);
  float gliding = content->anchoredPosition().x;
  EXPECT_LT(gliding, released);
  EXPECT_GT(scroll->velocity().x, -300.0f);
  Step(100);
  EXPECT_FLOAT_EQ(scroll->velocity().x, 0.0f);
  // Clamped: never past the far end.
  EXPECT_GE(content->anchoredPosition().x, -800.0f);

  scroll->SetVelocity({-500, 0});
  scroll->StopMovement();
  float stopped = content->anchoredPosition().x;
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, stopped);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackInsideItsEdges) {
  // Pulled 300 to the right of its start: elastic drags give ground, then spring back.
  Drag(kCentre, kCentre + Vector2{300, 0}, 3);
  float pulled = content->anchoredPosition().x;
  EXPECT_GT(pulled, 0.0f);
  EXPECT_LT(pulled, 300.0f);
  Step(30);
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionsAndTheWheel) {
  scroll->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_TRUE(Near(content->anchoredPosition(), {-800, 0}));
  scroll->SetNormalizedPosition({0.25f, 0.0f});
  EXPECT_TRUE(Near(content->anchoredPosition(), {-200, 0}));
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.25f, 1e-4f);

  // A horizontal view turns the wheel's vertical turn into a horizontal scroll.
  scroll->SetScrollSensitivity(20);
  InputFeed::MoveMouse(kCentre);
  InputFeed::ScrollMouse({0, 2});
  Step();
  EXPECT_TRUE(Near(content->anchoredPosition(), {-240, 0}));
}

}  // namespace
}  // namespace engine
