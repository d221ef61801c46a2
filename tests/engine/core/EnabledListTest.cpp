#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::EnabledList;
using engine::EnabledOrder;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Joins both lists while enabled, as an engine kind joins its own.
class Member : public engine::Behaviour {
 public:
  static EnabledList<Member>& ByEnabling() {
    static auto& list = EnabledList<Member>::Make();
    return list;
  }
  static EnabledList<Member, EnabledOrder::Creation>& ByCreation() {
    static auto& list = EnabledList<Member, EnabledOrder::Creation>::Make();
    return list;
  }

 protected:
  void OnEnable() override {
    ByEnabling().Add(*this);
    ByCreation().Add(*this);
  }
  void OnDisable() override {
    ByEnabling().Remove(*this);
    ByCreation().Remove(*this);
  }
};

template <class List>
std::vector<std::string> Names(List& list) {
  std::vector<std::string> names;
  for (Member* member : list.items()) names.push_back(member->name());
  return names;
}

class EnabledListTest : public testing_support::EngineTest {
 protected:
  Member* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Member>(); }
};

TEST_F(EnabledListTest, MembersComeBackInEnablingOrCreationOrderWhileTheyComeAndGo) {
  Member* a = Make("A");
  Member* b = Make("B");
  Member* c = Make("C");
  Member* d = Make("D");
  // Off and on again, one by its switch and one by its object, in the other order.
  b->gameObject()->SetActive(false);
  a->SetEnabled(false);
  b->gameObject()->SetActive(true);
  a->SetEnabled(true);
  EXPECT_THAT(Names(Member::ByEnabling()), ElementsAre("C", "D", "B", "A"));
  EXPECT_THAT(Names(Member::ByCreation()), ElementsAre("A", "B", "C", "D"));
  EXPECT_EQ(Member::ByEnabling().first(), c);

  // Read between changes too: a member off twice, or on twice, is listed once.
  c->SetEnabled(false);
  c->SetEnabled(false);
  EXPECT_THAT(Names(Member::ByCreation()), ElementsAre("A", "B", "D"));
  c->SetEnabled(true);
  d->SetEnabled(false);
  d->SetEnabled(true);
  EXPECT_THAT(Names(Member::ByCreation()), ElementsAre("A", "B", "C", "D"));

  GameObject::Destroy(b->gameObject());
  Step();
  EXPECT_THAT(Names(Member::ByCreation()), ElementsAre("A", "C", "D"));
  EXPECT_THAT(Names(Member::ByEnabling()), ElementsAre("A", "C", "D"));

  // A newcomer may take the destroyed member's place in the engine's registry: it is listed as
  // itself, last, and going and coming back moves no one else.
  Member* e = Make("E");
  e->SetEnabled(false);
  EXPECT_THAT(Names(Member::ByCreation()), ElementsAre("A", "C", "D"));
  e->SetEnabled(true);
  EXPECT_THAT(Names(Member::ByCreation()), ElementsAre("A", "C", "D", "E"));
}

TEST_F(EnabledListTest, ManyMembersTurningOverKeepTheirOrderAndAFreshEngineEmptiesTheList) {
  std::vector<Member*> members;
  for (int i = 0; i < 200; ++i) members.push_back(Make(std::to_string(i)));
  // Most go off and every other one comes back, unread meanwhile.
  for (int i = 0; i < 150; ++i) members[static_cast<std::size_t>(i)]->SetEnabled(false);
  for (int i = 0; i < 150; i += 2) members[static_cast<std::size_t>(i)]->SetEnabled(true);
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    if (i >= 150 || i % 2 == 0) expected.push_back(std::to_string(i));
  }
  EXPECT_EQ(Names(Member::ByCreation()), expected);

  // Off, read, then on and off twice over: each switch finds the one live entry.
  Member* back = members[150];
  back->SetEnabled(false);
  Names(Member::ByCreation());
  for (int i = 0; i < 2; ++i) {
    back->SetEnabled(true);
    back->SetEnabled(false);
  }
  std::erase(expected, "150");
  EXPECT_EQ(Names(Member::ByCreation()), expected);
  back->SetEnabled(true);
  EXPECT_EQ(Names(Member::ByCreation())[75], "150");

  engine::Engine::Reset();
  EXPECT_THAT(Member::ByCreation().items(), IsEmpty());
  EXPECT_EQ(Member::ByEnabling().first(), nullptr);
}

}  // namespace
