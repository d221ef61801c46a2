/*
 * Tests the tab bar that marks the active scene's tab and loads another scene from its buttons.
 * Each registered scene builds its own bar, so loading a scene also replaces the bar under test.
 * With the fullFS setting on, two of the buttons show an advert before the scene changes, which
 * the test sees as a delay.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/UIMenu.h"
#include "game/config/ABTestManager.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::UIMenu;
using engine::GameObject;
using engine::SceneManager;

// Every scene of the bar holds a bar with its three tab marks.
void BuildBar() {
  auto* menu = GameObject::Create("UIMenu")->AddComponent<UIMenu>();
  menu->references.SHOP = GameObject::Create("SHOP");
  menu->references.BUILDER = GameObject::Create("BUILDER");
  menu->references.HOME = GameObject::Create("HOME");
}

class UIMenuTest : public testing_support::EngineTest {
 protected:
  // The advert kit keeps its state outside the engine, so it is reset both before and after each
  // test.
  UIMenuTest() {
    platform::Ombrixkit::Reset();
    int index = 1;
    for (const char* scene : {"Home", "HomeNew", "Builder", "Shop"})
      SceneManager::RegisterScene(scene, index++, BuildBar);
  }
  ~UIMenuTest() override { platform::Ombrixkit::Reset(); }

  // Looked up on each call, because a bar kept from before a scene load would belong to the scene
  // that has gone.
  static UIMenu* Bar() { return brelmoss::SingletonMB<UIMenu>::Instance(); }
  static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
};

TEST_F(UIMenuTest, TheMarkOfTheActiveScenesTabIsTheOnlyOneShown) {
  struct Case {
    const char* scene;
    bool shop, builder, home;
  };
  // Home has a bar but is not the scene of a tab, so no mark is shown there, not even the HOME
  // one.
  for (const Case& c : {Case{"Shop", true, false, false}, Case{"Builder", false, true, false},
                        Case{"HomeNew", false, false, true}, Case{"Home", false, false, false}}) {
    SCOPED_TRACE(c.scene);
    SceneManager::LoadScene(c.scene);
    Step();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->references.SHOP->activeSelf(), c.shop);
    EXPECT_EQ(Bar()->references.BUILDER->activeSelf(), c.builder);
    EXPECT_EQ(Bar()->references.HOME->activeSelf(), c.home);
  }
}

TEST_F(UIMenuTest, HomeAndBuilderWaitForAnInterstitialOnlyWhenFullFSIsSet) {
  auto* abTests = GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>();
  struct Case {
    bool fullFS;
    void (UIMenu::*button)();
    const char* scene;
    bool advert;
  };
  for (const Case& c :
       {Case{false, &UIMenu::LoadHome, "HomeNew", false}, Case{false, &UIMenu::LoadBuilder, "Builder", false},
        Case{true, &UIMenu::LoadHome, "HomeNew", true}, Case{true, &UIMenu::LoadBuilder, "Builder", true},
        Case{true, &UIMenu::LoadShop, "Shop", false}}) {
    SCOPED_TRACE(testing::Message() << c.scene << " fullFS " << c.fullFS);
    // Home is the target of none of the buttons, so reaching the expected scene always means that
    // the button did it. The settings manager is made once and used after each of these loads, so
    // it has to outlive them.
    SceneManager::LoadScene("Home");
    Step();
    abTests->SetFullFS(c.fullFS);

    (Bar()->*c.button)();
    Step(2);
    // Two frames are enough for a direct load but not for one held up by an advert; the 40 frames
    // after it let the advert end.
    EXPECT_EQ(ActiveScene() == c.scene, !c.advert);
    Step(40);
    EXPECT_EQ(ActiveScene(), c.scene);
  }
}

}  // namespace
