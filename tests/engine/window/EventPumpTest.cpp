/*
 * Hand-made SDL events go straight into EventPump::Handle, and the tests then read what reached
 * Input, Application or the overlay. Input::EndFrame stands between steps that belong to different
 * frames, because pressed and released flags last for one frame. Expected positions follow from
 * the 540 by 960 screen and from y being counted up from the bottom, while SDL counts it down from
 * the top. The last test checks the mapping functions alone, without a window.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/window/EventPump.h"
#include "engine/window/SdlInputMapping.h"
#include "tests/engine/window/FixedOverlay.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Keeps the notices in the order they arrive, so a repeated one shows up as an extra entry.
class PauseWatcher : public MonoBehaviour {
 public:
  std::vector<bool> pauses;

 protected:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class EventPumpTest : public testing_support::EngineTest {
 protected:
  EventPumpTest() {
    WindowSettings settings;
    settings.headless = true;
    window = Window::Open(settings);
  }
  // Input is shared by all tests, and some end with a button still held, such as the right one in
  // the first test. Resetting it keeps that out of the next test.
  ~EventPumpTest() override {
    Input::Reset();
    window.reset();
  }

  // The check is here and not in the constructor because ASSERT macros return from the function,
  // which a constructor does not allow. When it fails, the test body, which dereferences the
  // window, is not run.
  void SetUp() override { ASSERT_TRUE(window) << "the offscreen video driver opens a window"; }

  // Takes the position in window units with y counted down from the top, as SDL reports it.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    return event;
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1, and its ids may be any
  // large number.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  // Focus changes share one SDL event type; the kind of change is in the inner event field.
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
  }
  // Fills in only the keycode, not the scancode, so the pump has to work from the keycode.
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
  }

  // Owns the window that the pumps refer to. Each pump is a local of its test and so is gone
  // before the window is.
  std::unique_ptr<Window> window;
};

TEST_F(EventPumpTest, TheMouseReachesInputInScreenPixelsFromTheBottom) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EventPump pump(*window, nullptr);
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The height turns y around: 960 - 60 = 900.
  EXPECT_EQ(Input::mousePosition(), Vector3(100.0f, 900.0f, 0.0f));
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(Input::GetMouseButton(1));
  // Ends the frame of the press, so the release below is seen as a frame of its own.
  Input::EndFrame();
  pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 70));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The release carries a position too, and the mouse moves there: 960 - 70 = 890.
  EXPECT_EQ(Input::mousePosition(), Vector3(110.0f, 890.0f, 0.0f));
}

TEST_F(EventPumpTest, FingersBecomeTouchesWithSmallIdsReusedOnceLifted) {
  EventPump pump(*window, nullptr);
  pump.Handle(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f));
  pump.Handle(Finger(SDL_FINGERDOWN, 7002, 0.1f, 0.9f));
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // The fractions are scaled to the screen and y is turned around: 0.5 * 540 = 270 and (1 - 0.25)
  // * 960 = 720.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(270.0f, 720.0f));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger drives the mouse";
  Input::EndFrame();
  pump.Handle(Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
  // The lifted touch is still listed in the frame in which it ends; after this it is dropped and
  // its id 0 can be given out again.
  Input::EndFrame();
  pump.Handle(Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.5f));
  ASSERT_EQ(Input::touchCount(), 2);
  // Index and id part ways here: the finger still down has moved to index 0 but keeps id 1, while
  // the new finger is at index 1 with id 0.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the lifted finger's id is free again";
}

TEST_F(EventPumpTest, TheOverlayTakesThePressesItWantsButNoReleases) {
  auto overlay = std::make_shared<testing_support::FixedOverlay>();
  EventPump pump(*window, overlay);
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  ASSERT_TRUE(Input::GetMouseButton(0)) << "nothing shows: the press is the game's";
  // An empty panel is enough, since the test overlay takes a press whenever it has a panel at all.
  overlay->view.panel = OverlayView::Panel{};
  Input::EndFrame();

  pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
  EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "a press from before the panel still ends";
  Input::EndFrame();
  pump.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
  // The very first press is missing because no panel was showing then, and the release is missing
  // because releases are not offered to the overlay.
  EXPECT_EQ(overlay->presses, (std::vector<Vector2>{{270.0f, 720.0f}, {100.0f, 900.0f}})) << "in screen pixels";
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EventPumpTest, FocusPausesTheGameAndClosingAsksItToQuit) {
  auto* watcher = GameObject::Create("Watcher")->AddComponent<PauseWatcher>();
  EventPump pump(*window, nullptr);
  pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  // The second loss of focus changes nothing, so it must not cause a second notice.
  pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(Application::isPaused());
  pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false})) << "one notice per change";
  EXPECT_FALSE(Application::quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  pump.Handle(quit);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(EventPumpTest, KeysAndTypedTextReachInput) {
  EventPump pump(*window, nullptr);
  pump.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  pump.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL delivers typed text as UTF-8 in a fixed array; the copy is cut to its size and always ends
  // with a zero.
  SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
  pump.Handle(text);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // Backspace is added as a character of its own, in the order of the events, while Escape adds
  // nothing.
  EXPECT_EQ(Input::inputString(), "\bé");
  pump.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

// Keys without a counterpart map to None and buttons without one to -1. SDL numbers the middle
// button before the right one and the engine the other way round, so subtracting one would not do.
// In the scaling check at the end, (10,20) becomes 10 * 2 = 20 and (480 - 20) * 2 = 920.
TEST(SdlInputMappingTest, SdlKeysAndButtonsHaveTheEnginesNames) {
  const std::pair<SDL_Keycode, KeyCode> keys[] = {
      {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},      {SDLK_F1, KeyCode::F1},       {SDLK_F12, KeyCode::F12},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RALT, KeyCode::RightAlt},
      {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (const auto& [sdl, engine] : keys) EXPECT_EQ(KeyCodeFromSdl(sdl), engine) << SDL_GetKeyName(sdl);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_X1), -1);
  // A desktop that scales by two: window units are two pixels each.
  EXPECT_EQ(WindowToScreenPoint({10.0f, 20.0f}, {270.0f, 480.0f}, {540.0f, 960.0f}), Vector2(20.0f, 920.0f));
}

}  // namespace
}  // namespace engine
