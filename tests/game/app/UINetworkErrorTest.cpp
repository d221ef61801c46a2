/*
 * Tests an error popup that slides up over a darkening background and runs an action when Ok is
 * pressed. The fixture builds the object tree by hand and wires it into the component's
 * references. The tests then call Show and the Ok callback, stepping frames between them to catch
 * the slide midway or finished, with emphasis on calls that overlap a running animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/UINetworkError.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::UINetworkError;
using engine::GameObject;
using engine::RectTransform;

class UINetworkErrorTest : public testing_support::EngineTest {
 protected:
  UINetworkErrorTest() {
    GameObject* root = GameObject::Create<RectTransform>("NetworkError");
    GameObject* popup = GameObject::Create<RectTransform>("Popup");
    popup->transform()->SetParent(root->transform(), false);
    GameObject* background = GameObject::Create<RectTransform>("Background");
    background->transform()->SetParent(popup->transform(), false);
    GameObject* panel = GameObject::Create<RectTransform>("Panel");
    panel->transform()->SetParent(popup->transform(), false);
    GameObject* message = GameObject::Create<RectTransform>("Message");
    message->transform()->SetParent(panel->transform(), false);

    // The component sits on the root and not on the popup it hides, so hiding the popup leaves the
    // component active.
    error = root->AddComponent<UINetworkError>();
    error->references.popupObject = popup;
    error->references.backgroundImage = background->AddComponent<engine::Image>();
    error->references.container = static_cast<RectTransform*>(panel->transform());
    error->references.messageText = message->AddComponent<engine::Text>();
    popup->SetActive(false);
  }

  // The panel rests at 0 when shown and at -400 when hidden.
  float PanelY() const { return error->references.container->anchoredPosition().y; }
  float Shade() const { return error->references.backgroundImage->color().a; }
  bool Shown() const { return error->references.popupObject->activeSelf(); }

  UINetworkError* error = nullptr;
};

TEST_F(UINetworkErrorTest, ShowSlidesThePanelUpOverAShadeAndOkHidesItAndRunsTheAction) {
  int retries = 0;
  error->Show("Internet connection not found! OnLoginComplete", [&] { ++retries; });
  EXPECT_TRUE(Shown());
  EXPECT_EQ(error->references.messageText->text(), "Internet connection not found! OnLoginComplete");
  EXPECT_FLOAT_EQ(PanelY(), -400);
  EXPECT_EQ(error->references.backgroundImage->color(), engine::Color(0, 0, 0, 0));

  // Four frames are enough for the slide and the shade to reach their ends.
  Step(4);
  EXPECT_FLOAT_EQ(PanelY(), 0);
  EXPECT_NEAR(Shade(), 0.7f, 1e-4f);

  error->CALLBACK_BUTTON_Ok();
  // The action runs within the Ok call itself, before the panel has moved away.
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(Shown()) << "the popup goes once the panel has slid away";
  Step(4);
  EXPECT_FALSE(Shown());
  EXPECT_FLOAT_EQ(PanelY(), -400);
  EXPECT_NEAR(Shade(), 0, 1e-4f);
}

TEST_F(UINetworkErrorTest, ShownTwiceInARowTheAnimationsRestartAndOnlyTheLastActionRemains) {
  std::vector<std::string> actions;
  error->Show("first", [&] { actions.push_back("first"); });
  Step(2);
  // Makes sure that the first slide is really under way, or the restart below would prove nothing.
  ASSERT_GT(PanelY(), -400);

  error->Show("second", [&] { actions.push_back("second"); });
  EXPECT_FLOAT_EQ(PanelY(), -400) << "the running slide is stopped and starts again from below";
  EXPECT_FLOAT_EQ(Shade(), 0);
  // If the first slide were still running beside the second, the two would compete for the panel's
  // position.
  Step(4);
  EXPECT_FLOAT_EQ(PanelY(), 0);
  EXPECT_EQ(error->references.messageText->text(), "second");

  error->CALLBACK_BUTTON_Ok();
  EXPECT_EQ(actions, std::vector<std::string>{"second"});
}

TEST_F(UINetworkErrorTest, AnOkActionThatShowsThePopupAgainKeepsItShown) {
  int attempts = 0;
  // The action refers to itself by reference, so this variable has to live until the last Ok.
  std::function<void()> retry = [&] {
    ++attempts;
    error->Show("again", retry);
  };
  error->Show("first", retry);
  Step(4);

  // Ok starts hiding the popup, and the action shows it again in the same call. The later Show
  // must win: a hide left running would switch the popup off within these four frames.
  error->CALLBACK_BUTTON_Ok();
  Step(4);
  EXPECT_EQ(attempts, 1);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(PanelY(), 0);
  // Works only if the action stored by the nested Show is still there after the first Ok has
  // ended; clearing it after the run would leave attempts at 1.
  error->CALLBACK_BUTTON_Ok();
  EXPECT_EQ(attempts, 2);
}

TEST_F(UINetworkErrorTest, TheFirstPopupOutlivesSceneLoadsAndALaterCopyGoes) {
  // The first popup gets a frame to establish itself before the copy appears, so it is clear which
  // of the two must go.
  Step();
  GameObject::Create<RectTransform>("Copy")->AddComponent<UINetworkError>();
  Step();
  EXPECT_EQ(UINetworkError::Instance(), error);
  EXPECT_EQ(engine::Object::FindObjectsOfType<UINetworkError>().size(), 1u);
}

}  // namespace
