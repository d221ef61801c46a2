/*
 * Checks captures that recover colour and opacity from two draws of the same view, one over black
 * and one over white, and the pass that writes such a picture for each model. A render hook
 * replaces real drawing: it blends a fixed 4 x 2 scene over whatever background the camera has at
 * that moment and records that background. The model tests reuse this fixture, move the process
 * into the temporary data folder and drive the pass with key presses and single steps. Screen
 * size, render hook and working folder are process-wide, so the fixtures' destructors set them
 * again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/tools/ScreenShot.h"
#include "game/tools/zzTransparencyCapture.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::zzTransparencyCapture;
using engine::Color;
using engine::Texture2D;

// One 8-bit step, and a little more for the division that follows it.
constexpr float kTolerance = 2.5f / 255.0f;

// Compares each channel on its own; the label names the pixel or file, since the failing line is
// the same for all callers.
void ExpectColor(const Color& actual, const Color& expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
  EXPECT_NEAR(actual.a, expected.a, kTolerance) << where;
}

// A 4 × 2 screen whose main camera "draws" a known picture over its background colour, as the
// window blends it, opaque. Pixel (0, 1) stands for a pixel no draw touched: transparent black
// over black, and a colour of its own over white.
class TransparencyCaptureTest : public testing_support::EngineTest {
 protected:
  TransparencyCaptureTest() {
    engine::Screen::SetWidth(4);
    engine::Screen::SetHeight(2);
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    camera = object->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(kSky);
    // The hook keeps a pointer to this fixture, so it must be cleared before the fixture is gone.
    engine::Camera::SetRenderHook([this](engine::Camera& drawn) { return Draw(drawn); });
  }
  ~TransparencyCaptureTest() override {
    engine::Camera::SetRenderHook(nullptr);
    // The size is static and outlives the fixture, so later tests get 540 x 960 rather than 4 x 2.
    engine::Screen::SetWidth(540);
    engine::Screen::SetHeight(960);
  }

  // Stands in for the renderer and logs the camera's state at each draw. Half-opaque green comes
  // out as (0, 0.5, 0) over black and (0.5, 1, 0.5) over white: the red channels differ by 0.5,
  // which is 1 - alpha, and dividing the black view's green 0.5 by alpha 0.5 gives back 1.
  Texture2D Draw(engine::Camera& drawn) {
    backgrounds.push_back(drawn.backgroundColor());
    clearFlags.push_back(drawn.clearFlags());
    const Color background = drawn.backgroundColor();
    Texture2D view(4, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) {
        // The scene is stored row by row, so pixel (2, 1) is entry 1 * 4 + 2 = 6.
        const Color& c = scene[y * 4 + x];
        view.SetPixel(x, y, Color(c.r * c.a + background.r * (1 - c.a), c.g * c.a + background.g * (1 - c.a),
                                  c.b * c.a + background.b * (1 - c.a), 1.0f));
      }
    }
    // Written after the loop so that it replaces the blended value. Only an exactly black
    // background gives transparent black here; any other gives the second colour.
    view.SetPixel(0, 1, background == Color::black ? Color::clear : kUntouchedOverWhite);
    return view;
  }

  static constexpr Color kSky{0.3f, 0.5f, 0.9f, 1.0f};
  static constexpr Color kUntouchedOverWhite{0.2f, 0.4f, 0.6f, 0.8f};
  // Row 0, then row 1; (0, 1) is replaced as said above.
  std::vector<Color> scene{{1, 0, 0, 1},       {0, 1, 0, 0.5f}, {1, 1, 1, 0.25f}, {0, 0, 0, 0},
                           {0, 0, 0, 0},       {0.2f, 0.4f, 0.6f, 1}, {0, 0, 1, 0.75f}, {0.5f, 0.5f, 0.5f, 0.5f}};
  engine::Camera* camera = nullptr;
  // One entry per draw, in order, here and in the clear flags. Neither list is emptied between
  // captures, so an empty list means that nothing was drawn since the fixture was built.
  std::vector<Color> backgrounds;
  std::vector<engine::CameraClearFlags> clearFlags;
};

TEST_F(TransparencyCaptureTest, TheViewOverBlackAndOverWhiteGivesBackColourAndOpacity) {
  const Texture2D picture = zzTransparencyCapture::captureScreenshot();
  ASSERT_EQ(picture.width(), 4);
  ASSERT_EQ(picture.height(), 2);
  // Same order as the scene, row 0 first, so both use the index y * 4 + x.
  const std::vector<Color> expected{{1, 0, 0, 1},
                                    {0, 1, 0, 0.5f},
                                    {1, 1, 1, 0.25f},
                                    // Nothing drawn: alpha 0, written transparent rather than 0 / 0.
                                    Color::clear,
                                    // Untouched over black: the over-white pixel stays.
                                    kUntouchedOverWhite,
                                    {0.2f, 0.4f, 0.6f, 1},
                                    {0, 0, 1, 0.75f},
                                    {0.5f, 0.5f, 0.5f, 0.5f}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      ExpectColor(picture.GetPixel(x, y), expected[y * 4 + x], "(" + std::to_string(x) + ", " + std::to_string(y) + ")");

  // Exactly two draws, black first and then white.
  EXPECT_EQ(backgrounds, (std::vector<Color>{Color::black, Color::white}));
  // Both draws need a solid clear, or the background colour would not lie behind the picture.
  EXPECT_EQ(clearFlags, std::vector<engine::CameraClearFlags>(2, engine::CameraClearFlags::SolidColor));
  // The capture changes the camera only for its two draws; afterwards colour and clear flags are
  // as before.
  EXPECT_EQ(camera->backgroundColor(), kSky);
  EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::Skybox);
}

TEST_F(TransparencyCaptureTest, ARectangleIsCutFromTheViewAndOneOutsideGivesNothing) {
  // Starts at x = 1 and is 2 wide and 1 high, so it holds pixels (1, 0) and (2, 0) of the scene.
  const Texture2D part = zzTransparencyCapture::capture(engine::Rect(1, 0, 2, 1));
  ASSERT_EQ(part.width(), 2);
  ASSERT_EQ(part.height(), 1);
  ExpectColor(part.GetPixel(0, 0), {0, 1, 0, 0.5f}, "left");
  ExpectColor(part.GetPixel(1, 0), {1, 1, 1, 0.25f}, "right");

  // From x = 2 a width of 3 reaches 5, past the view's 4 columns. The rectangle is refused as a
  // whole, not clipped to the two columns that fit.
  EXPECT_TRUE(zzTransparencyCapture::capture(engine::Rect(2, 0, 3, 1)).isEmpty());
  EXPECT_TRUE(logs.ContainsError("Capture: the rectangle does not lie inside the 4 x 2 view, the picture is empty"));
  EXPECT_EQ(camera->backgroundColor(), kSky) << "restored after a failed capture too";

  // A deactivated camera no longer counts as the main one, even though the object and its tag
  // still exist.
  camera->gameObject()->SetActive(false);
  EXPECT_TRUE(zzTransparencyCapture::captureScreenshot().isEmpty());
  EXPECT_TRUE(logs.ContainsError("Capture: there is no main camera, the picture is empty"));
}

TEST_F(TransparencyCaptureTest, ACaptureIsWrittenAsPngOnlyIntoAFolderThatExists) {
  const std::string folder = (dataDir.Path() / "Screenshots").string();
  const std::string file = engine::Files::Join(folder, "Scene.png");
  // The folder is not created on demand: the call returns false and logs the path. The check comes
  // before the draws, as the empty background list below shows.
  EXPECT_FALSE(zzTransparencyCapture::captureScreenshot(file));
  EXPECT_FALSE(engine::Files::Exists(file));
  EXPECT_TRUE(logs.ContainsError("Capture: there is no folder \"" + folder + "\", " + file + " is not written"));
  EXPECT_TRUE(backgrounds.empty()) << "nothing is drawn for a file that cannot be written";

  ASSERT_TRUE(engine::Files::CreateFolders(folder));
  ASSERT_TRUE(zzTransparencyCapture::captureScreenshot(file));
  const auto written = Texture2D::LoadFromFile(file);
  ASSERT_NE(written, nullptr);
  // The file holds 8 bits per channel, so alpha 0.5 returns as 127/255 or 128/255, about 0.002
  // away and well within the tolerance.
  ExpectColor(written->GetPixel(1, 0), {0, 1, 0, 0.5f}, "half green");
  ExpectColor(written->GetPixel(3, 0), Color::clear, "nothing drawn");
}

// Slashes, backslashes and the tab become underscores, while spaces, parentheses and inner dots
// stay. A dot at the end is replaced too, and of each pair of dots the first is, so "../" turns
// into "_._" and no step to a parent folder is left.
TEST(ScreenShotFileName, NamesStayInsideTheScreenshotsFolder) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"Classic Ball", "Screenshots/Classic Ball.png"},
               {"Tower(Clone)", "Screenshots/Tower(Clone).png"},
               {"Ball.v2", "Screenshots/Ball.v2.png"},
               {"Ball.", "Screenshots/Ball_.png"},
               {"a/b\\c", "Screenshots/a_b_c.png"},
               {"../../etc/passwd", "Screenshots/_.__._etc_passwd.png"},
               {"tab\there", "Screenshots/tab_here.png"}};
  for (const auto& c : cases) EXPECT_EQ(brelmoss::ScreenShot::FileName(c.name), c.file) << c.name;
}

// The capture pass over three models, hidden until shown, in the working folder, with a particle
// system in the scene.
class ScreenShotTest : public TransparencyCaptureTest {
 protected:
  // The pass writes to the relative path Screenshots/, so the process has to work inside the data
  // folder. The old path is saved in the initializer, before the body changes it.
  ScreenShotTest() : workingFolder(std::filesystem::current_path()) {
    std::filesystem::current_path(dataDir.Path());
    engine::GameObject* container = engine::GameObject::Create("Models");
    // The slash in the second name makes a whole pass depend on the file name clean-up: its
    // picture is Blue_Sky.png, not a file in a folder Blue.
    for (const char* name : {"Red", "Blue/Sky", "Green"}) {
      engine::GameObject* model = engine::GameObject::Create(name);
      model->transform()->SetParent(container->transform(), false);
      model->SetActive(false);
      models.push_back(model);
    }
    engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    shooter = engine::GameObject::Create("ScreenShot")->AddComponent<brelmoss::ScreenShot>();
    shooter->ObjectContainer = container;
  }
  // Runs before the base destructors, so the process has left the data folder by the time the base
  // fixture is torn down.
  ~ScreenShotTest() override { std::filesystem::current_path(workingFolder); }

  // The picture tells which model was shown: its first pixel is opaque, red for the first model,
  // blue for the second, green for the third.
  void ColourByShownModel() {
    // Takes the place of the base hook but still ends in Draw, so the draws go on being recorded.
    // If several models are active the last one sets the pixel: red with green still shown would
    // come out green.
    engine::Camera::SetRenderHook([this](engine::Camera& drawn) {
      const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
      for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i]->activeSelf()) scene[0] = colours[i];
      return Draw(drawn);
    });
  }

  // Holds the key down for exactly one frame. That frame already starts the pass and captures the
  // first model, so on return the second one is shown.
  static void PressSpace() {
    engine::InputFeed::PressKey(engine::KeyCode::Space);
    Step();
    engine::InputFeed::ReleaseKey(engine::KeyCode::Space);
  }

  std::filesystem::path workingFolder;
  std::vector<engine::GameObject*> models;
  brelmoss::ScreenShot* shooter = nullptr;
};

TEST_F(ScreenShotTest, SpaceCapturesEachModelAloneAndLeavesTheLastShown) {
  ASSERT_TRUE(engine::Files::CreateFolders("Screenshots"));
  ColourByShownModel();
  PressSpace();
  // The pass has removed the scene's particle system within its first frame.
  EXPECT_TRUE(engine::Object::FindObjectsOfType<engine::ParticleSystem>().empty());
  // One model is captured per frame: red went with the key press, blue and green take two of these
  // steps, and the third shows that nothing more happens.
  Step(3);

  // The names are listed alphabetically, not in the order of capture.
  EXPECT_EQ(engine::Files::List("Screenshots"), (std::vector<std::string>{"Blue_Sky.png", "Green.png", "Red.png"}));
  const struct {
    const char* file;
    Color first;
  } expected[] = {{"Screenshots/Red.png", {1, 0, 0, 1}}, {"Screenshots/Blue_Sky.png", {0, 0, 1, 1}},
                  {"Screenshots/Green.png", {0, 1, 0, 1}}};
  for (const auto& e : expected) {
    const auto picture = Texture2D::LoadFromFile(e.file);
    ASSERT_NE(picture, nullptr) << e.file;
    ExpectColor(picture->GetPixel(0, 0), e.first, e.file);
  }
  EXPECT_FALSE(models[0]->activeSelf());
  EXPECT_FALSE(models[1]->activeSelf());
  EXPECT_TRUE(models[2]->activeSelf());
}

TEST_F(ScreenShotTest, ANewPressStartsAgainFromTheFirstModelWithTheOthersHidden) {
  ASSERT_TRUE(engine::Files::CreateFolders("Screenshots"));
  ColourByShownModel();
  PressSpace();
  EXPECT_TRUE(models[1]->activeSelf()) << "red is captured, blue comes next";
  Step();
  ASSERT_TRUE(models[2]->activeSelf()) << "blue is captured, green comes next";
  // With the first pass's file deleted, the red picture read below can only come from the second
  // pass.
  ASSERT_TRUE(engine::Files::Remove("Screenshots/Red.png"));

  // Pressed while green is shown but not yet captured, so the restart has to hide it before red is
  // drawn.
  PressSpace();
  const auto red = Texture2D::LoadFromFile("Screenshots/Red.png");
  ASSERT_NE(red, nullptr);
  ExpectColor(red->GetPixel(0, 0), {1, 0, 0, 1}, "red alone, green hidden again");
  EXPECT_FALSE(models[2]->activeSelf());
  Step(3);
  EXPECT_FALSE(models[0]->activeSelf());
  EXPECT_FALSE(models[1]->activeSelf());
  EXPECT_TRUE(models[2]->activeSelf());
}

// A failed write does not end the pass: the message for the third model shows that it went on past
// the first.
TEST_F(ScreenShotTest, WithoutTheScreenshotsFolderNothingIsWrittenAndEachMissIsLogged) {
  PressSpace();
  Step(3);
  EXPECT_FALSE(engine::Files::Exists("Screenshots"));
  EXPECT_TRUE(logs.ContainsError("Capture: there is no folder \"Screenshots\", Screenshots/Red.png is not written"));
  EXPECT_TRUE(logs.ContainsError("Capture: there is no folder \"Screenshots\", Screenshots/Green.png is not written"));
}

}  // namespace
