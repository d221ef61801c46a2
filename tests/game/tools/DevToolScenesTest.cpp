/*
 * Loads the developer scenes and checks what they leave behind: picture files from the studio, a
 * board from the board test. The constructor moves the process into a temporary folder, so the
 * relative path "Screenshots" ends up there, and registers the prefabs and both scenes before a
 * test loads one. The screen shooter has to be ready before a scene is loaded and drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputFeed.h"
#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "game/match/BoardManager.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "game/scenes/tools/DevToolScenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenShooter.h"

namespace {

using brelmoss::DevToolScenes;

// The developer scenes drawn by the real window, headless, in a temporary working folder.
class DevToolScenesTest : public testing_support::EngineTest {
 protected:
  // The old folder is stored in the initialiser list, before the body changes it.
  DevToolScenesTest() : workingFolder(std::filesystem::current_path()) {
    std::filesystem::current_path(dataDir.Path());
    brelmoss::RegisterPrefabs();
    engine::SceneManager::RegisterScene(DevToolScenes::Studio, 0, DevToolScenes::BuildStudio);
    engine::SceneManager::RegisterScene(DevToolScenes::BoardTest, 1, DevToolScenes::BuildBoardTest);
  }
  // The working folder belongs to the whole process, so later tests would keep running in the
  // temporary one without this.
  ~DevToolScenesTest() override { std::filesystem::current_path(workingFolder); }

  std::filesystem::path workingFolder;
  testing_support::ScreenShooter shooter;
};

TEST_F(DevToolScenesTest, TheStudioWritesEachFigureOnATransparentBackground) {
  ASSERT_TRUE(shooter.ready());
  ASSERT_TRUE(engine::Files::CreateFolders("Screenshots"));
  engine::SceneManager::LoadScene(DevToolScenes::Studio);
  Step(2);
  // The key is held for one step and then released, so the studio sees a single press; the further
  // steps give it frames in which to write its four pictures.
  engine::InputFeed::PressKey(engine::KeyCode::Space);
  Step();
  engine::InputFeed::ReleaseKey(engine::KeyCode::Space);
  Step(4);
  shooter.Shoot("Studio");

  const std::vector<std::string> files = engine::Files::List("Screenshots");
  ASSERT_EQ(files.size(), 4u);
  for (const std::string& file : files) {
    const auto picture = engine::Texture2D::LoadFromFile("Screenshots/" + file);
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->GetPixel(5, 5).a, 0.0f) << file << ": the background is transparent";
    int opaque = 0;
    // Counts the pixels that are almost fully opaque. More than 1000 are needed, so an empty or
    // faint picture fails even though its background is transparent as required.
    for (const engine::Color& pixel : picture->GetPixels()) opaque += pixel.a > 0.99f;
    EXPECT_GT(opaque, 1000) << file << ": the figure is opaque";
  }
}

TEST_F(DevToolScenesTest, TheBoardTestGrowsABoardOnlyInADebugBuild) {
  ASSERT_TRUE(shooter.ready());
  engine::SceneManager::LoadScene(DevToolScenes::BoardTest);
  Step(3);
  shooter.Shoot("BoardTest");
  ASSERT_NE(brelmoss::BoardManager::Instance(), nullptr);
  EXPECT_GT(brelmoss::BoardManager::Instance()->Width(), 0);

  const bool wasDebugBuild = engine::Application::isDebugBuild();
  engine::Application::SetIsDebugBuild(false);
  engine::SceneManager::LoadScene(DevToolScenes::BoardTest);
  Step(3);
  // Restored before the check, since the flag is global to the process. The null instance also
  // shows that the first scene's board did not survive the second load.
  engine::Application::SetIsDebugBuild(wasDebugBuild);
  EXPECT_EQ(brelmoss::BoardManager::Instance(), nullptr);
}

}  // namespace
