/*
 * Checks what happens to an event's listeners when the object owning the event is cloned, and when
 * listeners are added, removed or lose their target. The handlers append strings to a vector owned
 * by the test, so one comparison at the end proves both which listeners ran and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A template's handler, as a scene builder binds it to the template's own button.
class Entry : public Behaviour {
 public:
  explicit Entry(std::vector<std::string>& calls) : _calls(&calls) {}
  void CALLBACK_BUTTON_OnClick() { _calls->push_back(name()); }
  void OnIndex(int index) { _calls->push_back(name() + " " + std::to_string(index)); }

 private:
  // A pointer, so a cloned entry writes into the same vector as its source; the vector must
  // outlive both.
  std::vector<std::string>* _calls;
};

class UIEventTest : public testing_support::UIFixture {};

TEST_F(UIEventTest, BoundListenersFollowAClonedTemplateAndRuntimeOnesStayBehind) {
  std::vector<std::string> calls;
  RectTransform* root = MakeRect("Template", nullptr);
  Entry* entry = root->gameObject()->AddComponent<Entry>(calls);
  Button* button = MakeRect("Button", root)->gameObject()->AddComponent<Button>();
  button->onClick.AddPersistentListener(entry, &Entry::CALLBACK_BUTTON_OnClick);
  button->onClick.AddListener([&calls] { calls.push_back("runtime"); });

  GameObject* copy = Object::Instantiate(root->gameObject());
  // The handler records name(), so the copy needs its own name before the event is raised.
  copy->SetName("Copy");
  copy->transform()->Find("Button")->GetComponent<Button>()->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_THAT(calls, ElementsAre("Copy", "Template", "runtime"));
}

TEST_F(UIEventTest, ListenersComeAndGoAndSkipDestroyedTargets) {
  std::vector<std::string> calls;
  UIEvent<int> event;
  Entry* entry = MakeRect("Entry", nullptr)->gameObject()->AddComponent<Entry>(calls);
  event.AddPersistentListener(entry, &Entry::OnIndex);
  int first = event.AddListener([&calls](int i) { calls.push_back("first " + std::to_string(i)); });
  // Removes the earlier listener while the event is being raised. In round 1 "first" has already
  // run; from round 2 on it is gone, and the repeated removal has to do nothing.
  event.AddListener([&](int i) {
    calls.push_back("second " + std::to_string(i));
    event.RemoveListener(first);
  });
  event.Invoke(1);
  event.Invoke(2);
  Object::DestroyImmediate(entry->gameObject());
  event.Invoke(3);
  event.RemoveAllListeners();
  event.Invoke(4);
  EXPECT_THAT(calls, ElementsAre("Entry 1", "first 1", "second 1", "Entry 2", "second 2", "second 3"));
  // Only runtime listeners were removed: the persistent one still counts, though its target is
  // destroyed.
  EXPECT_EQ(event.persistentListenerCount(), 1);
}

}  // namespace
}  // namespace engine
