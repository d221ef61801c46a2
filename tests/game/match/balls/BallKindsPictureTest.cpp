/*
 * Draws every ball kind offscreen in one scene and fails if two of them look the same from above.
 * The fixture opens a headless window and registers the ball templates; the test lays them out in
 * a grid, renders one frame and compares a small patch of pixels around each ball. The layout and
 * the sampling compute positions with the same formula and have to change together. The picture is
 * also saved when the build folder is known, for people to look at.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/PrefabRef.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/GameWindow.h"
#include "game/match/balls/Ball.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::BallPrefabs;
using engine::Vector3;

// Every kind's template laid out on the ground as the match camera sees it from above, drawn
// offscreen. The picture goes to pictures/ball_kinds.png under the build folder.
class BallKindsPictureTest : public testing_support::EngineTest {
 protected:
  BallKindsPictureTest() {
    engine::WindowSettings settings;
    settings.headless = true;
    settings.width = 540;
    settings.height = 960;
    window = engine::GameWindow::Open(settings, nullptr);
    // Needed before the test creates balls, which it does by template name.
    BallPrefabs::Register();
  }
  ~BallKindsPictureTest() override {
    // The engine is reset while the window still exists, and the window is closed after that, so
    // the scene does not outlive what it was drawn in.
    engine::Engine::Reset();
    window.reset();
  }

  std::unique_ptr<engine::GameWindow> window;
};

TEST_F(BallKindsPictureTest, EveryKindLooksDifferentFromTheMatchCamera) {
  // Stops here if no window could be opened, since the drawing below goes through this pointer.
  ASSERT_TRUE(window);
  const std::vector<const char*> kinds = {
      BallPrefabs::ClassicBall,    BallPrefabs::SpeedBall,     BallPrefabs::GoldBall,      BallPrefabs::HealBall,
      BallPrefabs::ArmoredBall,    BallPrefabs::SizeBall,      BallPrefabs::FireBall,      BallPrefabs::ProtectionBall,
      BallPrefabs::PoisonBall,     BallPrefabs::InvaderBall,   BallPrefabs::StormBall,     BallPrefabs::BombBall,
      BallPrefabs::FragmentBomb,   BallPrefabs::BounceBall,    BallPrefabs::ConvertBall,   BallPrefabs::BowlingBall,
      BallPrefabs::BlackHoleBall,  BallPrefabs::IceBall,       BallPrefabs::TerraformingBall};
  // 19 kinds in 4 columns make 5 rows, the last one with 3 balls. Columns lie at x -3, -1, 1 and
  // 3, rows at z 4 down to -4.
  constexpr int kColumns = 4;
  constexpr float kSpacing = 2.0f;
  engine::GameObject* ground = engine::CreatePrimitive(engine::PrimitiveType::Plane);
  // Slightly below zero, so that flat parts of a template at ground height do not lie in the same
  // plane.
  ground->transform()->SetPosition(Vector3(0, -0.01f, 0));
  ground->transform()->SetLocalScale(Vector3(4, 1, 4));
  ground->GetComponent<engine::MeshRenderer>()->material()->SetColor(engine::Color(0.45f, 0.6f, 0.4f, 1));
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    engine::GameObject* ball = engine::PrefabRef(kinds[i]).Instantiate();
    const float x = (static_cast<float>(i % kColumns) - 1.5f) * kSpacing;
    // The division is done on whole numbers before the cast, so the four balls of a row get the
    // same z: indexes 4 to 7 give row 1 and z 2.
    const float z = (2.0f - static_cast<float>(i / kColumns)) * kSpacing;
    ball->transform()->SetPosition(Vector3(x, 0, z));
  }
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(Vector3(0, 15, -7.5f));
  eye->transform()->SetRotation(engine::Quaternion::Euler(60, 0, 0));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(45);
  camera->SetBackgroundColor(engine::Color(0.2f, 0.3f, 0.45f, 1));
  // Gives the new objects a frame to start and update before they are drawn.
  Step();
  window->DrawFrame();
  const engine::Texture2D picture = window->Screenshot();
  // Without this variable no file is written, but the comparison below still runs.
  if (const char* folder = std::getenv("BRELMOSS_BINARY_DIR")) {
    engine::Files::CreateFolders(std::string(folder) + "/pictures");
    EXPECT_TRUE(engine::Files::WriteBytes(std::string(folder) + "/pictures/ball_kinds.png", picture.EncodeToPNG()));
  }
  // Each kind's patch of the picture, as its pixels, differs from every other kind's.
  std::set<std::vector<int>> patches;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Aims 0.4 above the ground, at the body of the ball and not at the spot it stands on.
    const Vector3 centre((static_cast<float>(i % kColumns) - 1.5f) * kSpacing, 0.4f,
                         (2.0f - static_cast<float>(i / kColumns)) * kSpacing);
    const Vector3 screen = camera->WorldToScreenPoint(centre);
    std::vector<int> patch;
    // Every second pixel of a 41-pixel square, which gives 21 × 21 = 441 samples.
    for (int dy = -20; dy <= 20; dy += 2)
      for (int dx = -20; dx <= 20; dx += 2) {
        const engine::Color c = picture.GetPixel(static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy);
        // A channel is cut to 16 steps and the three are packed into one number: (0.5, 1, 0.25)
        // becomes 7, 15 and 3, so 7 × 256 + 15 × 16 + 3 = 2035. The coarse steps ignore most tiny
        // differences in shading.
        patch.push_back(static_cast<int>(c.r * 15) * 256 + static_cast<int>(c.g * 15) * 16 + static_cast<int>(c.b * 15));
      }
    // The set refuses a patch it already holds, so the second of two equal kinds is the one
    // reported. A single differing sample is enough to pass.
    EXPECT_TRUE(patches.insert(patch).second) << kinds[i] << " looks like another kind";
  }
}

}  // namespace
