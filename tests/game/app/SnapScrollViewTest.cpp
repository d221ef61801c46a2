/*
 * Drives a carousel that settles on one item after a drag. A test builds the items, moves the
 * content by hand between the begin and end calls, then steps frames so that the snap can finish.
 * The outcome is read in two places: the indices reported by the highlight event and the final
 * position of the content.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/app/SnapScrollView.h"
#include "game/app/SnapScrollViewElement.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::SnapScrollView;
using brelmoss::SnapScrollViewElement;
using engine::GameObject;
using engine::RectTransform;

class SnapScrollViewTest : public testing_support::EngineTest {
 protected:
  // A carousel whose items stand 200 units apart; item k is centred when the content is at -200 k.
  void MakeCarousel(int items) {
    GameObject* view = GameObject::Create<RectTransform>("Carousel");
    GameObject* contentObject = GameObject::Create<RectTransform>("Content");
    contentObject->transform()->SetParent(view->transform(), false);
    content = static_cast<RectTransform*>(contentObject->transform());
    for (int i = 0; i < items; ++i) {
      GameObject* item = GameObject::Create<RectTransform>("Item");
      item->transform()->SetParent(content, false);
      item->transform()->SetLocalPosition({200.0f * i, 0, 0});
      item->AddComponent<SnapScrollViewElement>()->SetIndex(i);
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetVertical(false);
    // With inertia off and movement unrestricted, the scroll rect neither drifts on nor pulls the
    // content back, so what moves it after a drag is the snap.
    scroll->SetInertia(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    snap = view->AddComponent<SnapScrollView>();
    snap->OnElementHighlighted.AddListener([this](int index) { highlighted.push_back(index); });
  }

  // A drag that moves the content from `from` to `to` along x.
  void Drag(float from, float to) {
    engine::PointerEventData data;
    content->SetAnchoredPosition({from, 0});
    // The event data stay at their defaults, so the length of the drag can only come from where
    // the content stands at the two calls. That is why the content is placed before each of them.
    snap->OnBeginDrag(data);
    content->SetAnchoredPosition({to, 0});
    snap->OnEndDrag(data);
  }

  // Both pointers refer to engine objects and are set anew by MakeCarousel; after an engine reset
  // the old ones must not be used.
  RectTransform* content = nullptr;
  SnapScrollView* snap = nullptr;
  std::vector<int> highlighted;
};

TEST_F(SnapScrollViewTest, ADragSnapsToTheChosenItem) {
  struct Case {
    const char* name;
    float from, to, sensitivity;
    int chosen;
  };
  // Moving from -200 to -240 is 40 to the left, over the sensitivity of 30, so item 1 gives way to
  // item 2; 15 would not do. At -320, item 2 (at -400) is 80 away and item 1 is 120 away, so the
  // nearest wins even under a sensitivity of 1000. At either end there is no further item to go
  // to.
  for (const Case& c :
       {Case{"a short drag snaps back", -200, -215, 30, 1},
        Case{"left past the sensitivity goes on", -200, -240, 30, 2},
        Case{"right past the sensitivity goes back", -200, -160, 30, 0},
        Case{"past half an item the nearest wins", -200, -320, 1000, 2},
        Case{"the first item stays first", 0, 50, 30, 0}, Case{"the last item stays last", -600, -650, 30, 3},
        Case{"a long drag lands on the nearest", 0, -590, 30, 3}}) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    // The list belongs to the fixture, so the engine reset does not empty it.
    highlighted.clear();
    MakeCarousel(4);
    snap->sensitivity = c.sensitivity;

    Drag(c.from, c.to);
    Step(3);

    // Comparing with a list of one entry also proves that the event fires exactly once per drag.
    EXPECT_EQ(highlighted, std::vector<int>{c.chosen});
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200.0f * c.chosen);
  }
}

TEST_F(SnapScrollViewTest, TheClosestItemIsFoundInHierarchyOrderWithTheFirstWinningATie) {
  MakeCarousel(3);
  EXPECT_EQ(snap->GetClosestElement(0), 0);
  // Items 0 and 1 are both 100 away, and the earlier one is kept; one unit further, item 1 is
  // nearer by 2.
  EXPECT_EQ(snap->GetClosestElement(-100), 0) << "halfway between items 0 and 1";
  EXPECT_EQ(snap->GetClosestElement(-101), 1);
  EXPECT_EQ(snap->GetClosestElement(-5000), 2);
  EXPECT_EQ(snap->GetClosestElement(5000), 0);
}

// With no items the search answers -1, and the end of a drag must cope with that: the content
// stays where it was dropped and no index is reported.
TEST_F(SnapScrollViewTest, AnEmptyCarouselDoesNothing) {
  MakeCarousel(0);
  EXPECT_EQ(snap->GetClosestElement(0), -1);
  Drag(0, -300);
  Step(3);
  EXPECT_TRUE(highlighted.empty());
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300);
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

}  // namespace
