/*
 * Each test builds a small scene, draws it through the window fixture and reads single pixels
 * back, so what is checked is the finished picture and not the draw calls. A world point goes
 * through the camera's WorldToScreenPoint to find the pixel to look at, and HueOf or Near then
 * judges its colour loosely enough to allow for lighting. Scene changes come before the Frame call
 * that should show them. The tests cover meshes, flat shapes, several cameras, re-uploaded
 * resources, memory use and the overlay.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/window/WindowFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {
namespace {

using testing_support::Hue;
using testing_support::HueOf;
using testing_support::kBackground;
using testing_support::Near;

using DrawingTest = testing_support::WindowFixture;

TEST_F(DrawingTest, ACubeShowsItsColourWhereTheCameraSeesIt) {
  Camera* camera = MakeCamera();
  MakeCube({2.0f, 3.0f, 0.0f}, Color::red);
  Texture2D picture = Frame();
  ASSERT_EQ(picture.width(), Screen::width());
  ASSERT_EQ(picture.height(), Screen::height());

  // The cube is centred on z 0, so z -0.5 is the middle of the face turned to the camera.
  Color face = At(picture, camera->WorldToScreenPoint({2.0f, 3.0f, -0.5f}));
  EXPECT_EQ(HueOf(face), Hue::Red) << face;
  EXPECT_GT(face.r, 0.45f) << "lit, at least by the ambient share";
  // The cube's top edge is at y 3.5, so y 4 is half a unit clear of it.
  EXPECT_TRUE(Near(At(picture, camera->WorldToScreenPoint({2.0f, 4.0f, -0.5f})), kBackground)) << "just above it";
  EXPECT_TRUE(Near(At(picture, camera->WorldToScreenPoint({-2.0f, -3.0f, 0.0f})), kBackground));
  EXPECT_TRUE(Near(At(picture, {1.0f, 1.0f, 0.0f}), kBackground));
}

TEST_F(DrawingTest, ASurfaceShowsThePropertyBlockOverTheMaterial) {
  // The paint step is applied to a cube that starts out red, and the hue is what must be seen
  // afterwards.
  struct Case {
    const char* name;
    std::function<void(MeshRenderer&)> paint;
    Hue shown;
  };
  // In the textured case the material stays red while the texture is blue. Multiplied channel by
  // channel, (1,0,0) and (0,0,1) leave nothing, so the face has no hue and counts as Grey.
  const Case cases[] = {
      {"material colour", [](MeshRenderer&) {}, Hue::Red},
      {"material base colour", [](MeshRenderer& r) { r.material()->SetColor("_BaseColor", Color::blue); }, Hue::Blue},
      {"block colour",
       [](MeshRenderer& r) {
         MaterialPropertyBlock block;
         block.SetColor("_Color", Color::green);
         r.SetPropertyBlock(block);
       },
       Hue::Green},
      {"block base colour over material base colour",
       [](MeshRenderer& r) {
         // Both the material and the block set the same property to different colours, so the
         // pixel tells which of the two wins.
         r.material()->SetColor("_BaseColor", Color::blue);
         MaterialPropertyBlock block;
         block.SetColor("_BaseColor", Color::green);
         r.SetPropertyBlock(block);
       },
       Hue::Green},
      {"textured", [](MeshRenderer& r) { r.material()->mainTexture = SolidTexture(Color::blue); }, Hue::Grey},
  };
  Camera* camera = MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer* cube = MakeCube(Vector3::zero, Color::red);
    c.paint(*cube);
    Color shown = At(Frame(), camera->WorldToScreenPoint({0.0f, 0.0f, -0.5f}));
    EXPECT_EQ(HueOf(shown), c.shown) << shown;
    // The next case puts its cube at the same spot, so this one has to be gone before that case is
    // drawn.
    Object::Destroy(cube->gameObject());
    Step();
  }
}

TEST_F(DrawingTest, RenderersSharingAMeshAndMaterialEachShowTheirOwnColourAndPlace) {
  Camera* camera = MakeCamera();
  // One material serves all fifteen objects, so any difference in colour has to come from the
  // property blocks.
  auto shared = std::make_shared<Material>();
  shared->SetColor(Color::red);
  const Color colours[] = {Color::red, Color::green, Color::blue};
  struct Placed {
    Vector3 position;
    Hue hue;
  };
  std::vector<Placed> placed;
  // Cubes and spheres in turn, so the two meshes' draws interleave; the middle row is mirrored.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      // The index picks the mesh by i % 2 and the colour by i % 3, so mesh and colour combine in
      // different ways: 0 is a red cube, 1 a green sphere, 2 a blue cube, 3 a red sphere.
      int i = row * 5 + column;
      GameObject* object = CreatePrimitive(i % 2 == 0 ? PrimitiveType::Cube : PrimitiveType::Sphere);
      // The columns run from x -3 to 3 and the rows from y -1.5 to 1.5, leaving gaps between the
      // unit-sized shapes.
      Vector3 position(static_cast<float>(column) * 1.5f - 3.0f, static_cast<float>(row) * 1.5f - 1.5f, 0.0f);
      object->transform()->SetPosition(position);
      // A negative scale on one axis turns the triangles' winding around, so front and back faces
      // swap unless the drawing accounts for it.
      if (row == 1) object->transform()->SetLocalScale({-0.8f, 0.8f, 0.8f});
      auto* renderer = object->GetComponent<MeshRenderer>();
      renderer->SetSharedMaterial(shared);
      Hue hue = Hue::Red;
      // Every third object gets no block and must show the material's red. Object 3 follows the
      // blue object 2, so a block colour carried over from the previous draw would be seen here.
      if (i % 3 != 0) {
        MaterialPropertyBlock block;
        block.SetColor("_Color", colours[i % 3]);
        renderer->SetPropertyBlock(block);
        hue = i % 3 == 1 ? Hue::Green : Hue::Blue;
      }
      placed.push_back({position, hue});
    }
  }
  Texture2D picture = Frame();
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.position.ToString());
    // An offset of 0.4 is the front of the mirrored row, 0.5 times 0.8. In the full-sized rows the
    // point is just inside the shape, which still projects onto its front.
    Color shown = At(picture, camera->WorldToScreenPoint(p.position - Vector3(0.0f, 0.0f, 0.4f)));
    EXPECT_EQ(HueOf(shown), p.hue) << shown;
    // Culling the wrong side would show the inside of the far faces, which the sun does not reach.
    EXPECT_GT(std::max({shown.r, shown.g, shown.b}), 0.65f) << "the sunlit front face" << shown;
  }
  // At y 0.75 the point is above the middle row, which ends at 0.4, and below the top row, which
  // starts at 1.0.
  EXPECT_TRUE(Near(At(picture, camera->WorldToScreenPoint({-3.75f, 0.75f, 0.0f})), kBackground)) << "between them";
}

// Blending depends on order. Leaving lighting aside, blue (0,0,1) under half green gives
// (0,0.5,0.5), and half red over that gives (0.5,0.25,0.25). With the two see-through cubes drawn
// the other way round, green would come out stronger than red.
TEST_F(DrawingTest, SeeThroughMeshesBlendFarToNearOverWhatIsBehind) {
  Camera* camera = MakeCamera();
  MeshRenderer* back = MakeCube({0.0f, 0.0f, 2.0f}, Color::blue);
  MeshRenderer* far = MakeCube({0.0f, 0.0f, 0.0f}, Color(0.0f, 1.0f, 0.0f, 0.5f));
  MakeCube({0.0f, 0.0f, -1.5f}, Color(1.0f, 0.0f, 0.0f, 0.5f));
  Color shown = At(Frame(), camera->WorldToScreenPoint({0.0f, 0.0f, -2.0f}));
  EXPECT_GT(shown.r, shown.g) << "the near red goes on last" << shown;
  EXPECT_GT(shown.g, 0.05f) << "the green shows through it" << shown;
  EXPECT_GT(shown.b, 0.02f) << "and the blue through both" << shown;
  // The cubes were created from far to near, so the first picture would also come out right in
  // creation order. Moving the green one in front of the red, from z 0 to -3, makes the two orders
  // differ.
  far->transform()->SetPosition({0.0f, 0.0f, -3.0f});
  back->SetEnabled(false);
  // The green cube's front face is now at z -3.5, half a unit before its centre.
  Color swapped = At(Frame(), camera->WorldToScreenPoint({0.0f, 0.0f, -3.5f}));
  EXPECT_GT(swapped.g, swapped.r) << "the green, now nearer, goes on last" << swapped;
}

TEST_F(DrawingTest, FlatThingsAreDrawnWhereTheyStand) {
  // Each build step places one thing so that it covers the world origin, which is where the loop
  // below looks for its hue.
  struct Case {
    const char* name;
    std::function<void()> build;
    Hue shown;
  };
  const Case cases[] = {
      {"sprite",
       [] {
         auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
         // Four texture pixels at four pixels per unit make a sprite one unit wide, and the middle
         // pivot centres it on the origin.
         sprite->SetSprite(Sprite::Create(SolidTexture(Color::white), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f));
         sprite->SetColor(Color::green);
       },
       Hue::Green},
      {"line",
       [] {
         auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
         line->SetPositions({{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
         line->SetWidth(0.5f);
         line->SetStartColor(Color::blue);
         line->SetEndColor(Color::blue);
       },
       Hue::Blue},
      {"line in its object's space",
       [] {
         GameObject* object = GameObject::Create("Line");
         object->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
         auto* line = object->AddComponent<LineRenderer>();
         line->SetUseWorldSpace(false);
         // With the object at x -3 these points land at (-1,-1) and (1,1), so the line crosses the
         // origin. Read as world positions they would cross y 0 at x 3 and miss it.
         line->SetPositions({{2.0f, -1.0f, 0.0f}, {4.0f, 1.0f, 0.0f}});
         line->SetWidth(0.5f);
         line->SetStartColor(Color::red);
         line->SetEndColor(Color::red);
       },
       Hue::Red},
      {"particles",
       [] {
         auto* system = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
         system->main().startSpeed = 0.0f;
         system->main().startSize = 1.0f;
         system->main().startColor = Color::red;
         // No particles come from the rate, so the single one from Emit is all there is, and with
         // zero speed it stays at the origin.
         system->emission().rateOverTime = 0.0f;
         system->Emit(1);
       },
       Hue::Red},
      {"text mesh",
       [] {
         auto* text = GameObject::Create("Text")->AddComponent<TextMesh>();
         // A long row of upright strokes makes it likely that one passes close to the centre,
         // whatever the font's exact widths.
         text->SetText("|||||||||||||||||||||");
         text->SetColor(Color::green);
         text->SetFontSize(40);
         text->SetCharacterSize(0.1f);
         text->SetAnchor(TextAnchor::MiddleCenter);
       },
       Hue::Green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the scene of the case before. The camera goes with it, which is why each case makes
    // its own afterwards.
    Engine::Reset();
    Camera* camera = MakeCamera();
    c.build();
    Texture2D picture = Frame();
    Vector3 centre = camera->WorldToScreenPoint(Vector3::zero);
    // Thin shapes (text strokes) may miss the centre pixel: one of its neighbours shows them.
    bool shown = false;
    // Looks at up to 13 pixels in a row, from 6 left of the centre to 6 right of it, and stops at
    // the first with the right hue.
    for (int dx = -6; dx <= 6 && !shown; ++dx) {
      shown = HueOf(At(picture, centre + Vector3(static_cast<float>(dx), 0.0f, 0.0f))) == c.shown;
    }
    EXPECT_TRUE(shown) << At(picture, centre);
    EXPECT_TRUE(Near(At(picture, {5.0f, 5.0f, 0.0f}), kBackground)) << "and nowhere near the corner";
  }
}

TEST_F(DrawingTest, ATrailFollowsItsObject) {
  Camera* camera = MakeCamera();
  GameObject* mover = GameObject::Create("Mover");
  auto* trail = mover->AddComponent<TrailRenderer>();
  trail->SetStartColor(Color::blue);
  trail->SetEndColor(Color::blue);
  trail->SetStartWidth(0.5f);
  trail->SetEndWidth(0.5f);
  mover->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
  // The trail needs to see the object at x -3 before it moves on to 3. The stretch between the two
  // crosses the origin, and as the object has no other renderer, blue there can only be the trail.
  Step();
  mover->transform()->SetPosition({3.0f, 0.0f, 0.0f});
  Texture2D picture = Frame();
  EXPECT_EQ(HueOf(At(picture, camera->WorldToScreenPoint(Vector3::zero))), Hue::Blue);
  trail->Clear();
  EXPECT_TRUE(Near(At(Frame(), camera->WorldToScreenPoint(Vector3::zero)), kBackground)) << "cleared";
}

TEST_F(DrawingTest, ViewportsDepthsAndCullingMasksChooseWhatEachCameraDraws) {
  MakeCamera(Color::blue);
  Camera* inset = MakeCamera(Color::red);
  inset->gameObject()->SetTag("Untagged");
  // The rect is in fractions of the screen: half the width and half the height, starting at the
  // bottom left.
  inset->SetRect(Rect(0.0f, 0.0f, 0.5f, 0.5f));
  // The higher depth makes the inset draw after the full-screen camera, which would otherwise
  // paint over it.
  inset->SetDepth(1.0f);
  MeshRenderer* cube = MakeCube(Vector3::zero, Color::green);
  cube->gameObject()->SetLayer(3);
  // The mask has one bit per layer. Clearing bit 3 hides the cube from this camera and leaves the
  // other layers visible.
  inset->SetCullingMask(~(1 << 3));

  Texture2D picture = Frame();
  EXPECT_EQ(HueOf(picture.GetPixel(50, 50)), Hue::Red) << "the inset covers the bottom-left quarter";
  EXPECT_EQ(HueOf(picture.GetPixel(500, 900)), Hue::Blue);
  // The inset ends at column 269 and row 479, so the middle of the screen is the first pixel
  // beyond its corner and belongs to the main camera.
  EXPECT_EQ(HueOf(picture.GetPixel(270, 480)), Hue::Green) << "the main camera sees the cube";
  // The inset's own projection gives a point inside its quarter of the full picture, where the
  // cube would stand if the mask let it through.
  Vector3 inInset = inset->WorldToScreenPoint(Vector3(0.0f, 0.0f, -0.5f));
  EXPECT_EQ(HueOf(At(picture, inInset)), Hue::Red) << "the inset's mask leaves layer 3 out";
}

TEST_F(DrawingTest, WithoutACameraTheScreenIsBlack) {
  MakeCube(Vector3::zero, Color::red);
  Texture2D picture = Frame();
  // The expected colour is plain black and not the fixture's background, since that comes from a
  // camera.
  EXPECT_TRUE(Near(picture.GetPixel(270, 480), Color::black));
}

TEST_F(DrawingTest, CameraRenderGivesItsViewAsATextureWithItsAlpha) {
  Camera* camera = MakeCamera(Color(0.0f, 0.0f, 1.0f, 0.5f));
  MakeCube(Vector3::zero, Color::red);
  Texture2D view = camera->Render();
  ASSERT_EQ(view.width(), Screen::width());
  ASSERT_EQ(view.height(), Screen::height());
  // The corner shows only the clear colour, so its alpha of 0.5 must come through Render
  // unchanged.
  EXPECT_TRUE(Near(view.GetPixel(5, 5), Color(0.0f, 0.0f, 1.0f, 0.5f)));
  EXPECT_EQ(HueOf(At(view, camera->WorldToScreenPoint({0.0f, 0.0f, -0.5f}))), Hue::Red);
  EXPECT_EQ(window->Screenshot().GetPixel(5, 5).a, 1.0f) << "a screenshot is opaque";
}

TEST_F(DrawingTest, ChangedMeshesAndTexturesAreUploadedAgain) {
  Camera* camera = MakeCamera();
  GameObject* quad = GameObject::Create("Runtime quad");
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  // The first triangle is the upper left half of the quad and the second, 0 2 3, the lower right
  // half.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->SetColors(std::vector<Color>(4, Color::red));
  quad->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = quad->AddComponent<MeshRenderer>();
  auto texture = SolidTexture(Color::white);
  renderer->material()->mainTexture = texture;
  Vector3 centre = camera->WorldToScreenPoint(Vector3::zero);
  EXPECT_EQ(HueOf(At(Frame(), centre)), Hue::Red) << "without normals a mesh is drawn unlit";

  // Vertex colour and texture are both changed, and green needs both new values: old red vertices
  // would turn the green texture black, and an old white texture would leave the quad white.
  mesh->SetColors(std::vector<Color>(4, Color::white));
  texture->SetPixels(std::vector<Color>(16, Color::green));
  texture->Apply();
  EXPECT_EQ(HueOf(At(Frame(), centre)), Hue::Green);

  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetTriangles({0, 1, 2});
  // The point (0.5,-0.5) lies in the lower right half, which only the dropped triangle covered.
  Color cutAway = At(Frame(), camera->WorldToScreenPoint({0.5f, -0.5f, 0.0f}));
  EXPECT_TRUE(Near(cutAway, kBackground)) << "the second triangle is gone";
}

// The heap memory in use now, in kilobytes. Under the address sanitizer, freed memory waits in its
// quarantine for a while; its own count leaves that out.
long HeapInUseKb() {
#if defined(__SANITIZE_ADDRESS__)
  // The division comes before the cast, so the byte count is already small when it becomes a long.
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

TEST_F(DrawingTest, ShownFramesDoNotPileUpInMemory) {
  MakeCamera();
  // Twenty cubes, five across and four high, give every frame a fair number of draws.
  for (int i = 0; i < 20; ++i) {
    MakeCube({static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 2.0f, 0.0f}, Color::red);
  }
  auto show = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      window->Present();
    }
  };
  // The first frames fill caches and grow buffers to their working size. Measuring after them
  // keeps that one-time cost out of the result.
  show(30);
  long before = HeapInUseKb();
  show(300);
  // The limit of 4096 KB over 300 frames allows under 14 KB a frame, so even a small buffer kept
  // from every frame would go over it.
  EXPECT_LT(HeapInUseKb() - before, 4096) << "each frame is done before the next";
}

TEST_F(DrawingTest, TheOverlayDrawsOverTheGame) {
  MakeCamera(Color::red);
  overlay->view.banner = OverlayView::Banner{Rect(0.0f, 0.0f, 540.0f, 80.0f), "Advert"};
  // The pixel lies inside the banner's 540 by 80 area. The game behind is red, so a strong green
  // share can only come from the banner.
  Color banner = Frame().GetPixel(10, 10);
  EXPECT_GT(banner.r, 0.9f);
  EXPECT_GT(banner.g, 0.7f) << "the banner's yellow";
  overlay->view.banner.reset();
  EXPECT_EQ(HueOf(Frame().GetPixel(10, 10)), Hue::Red);

  OverlayView::Panel panel;
  // The panel covers x 40 to 500 and y 300 to 600, and the pixels read below are chosen from these
  // edges.
  panel.rect = Rect(40.0f, 300.0f, 460.0f, 300.0f);
  panel.labels.push_back({Rect(40.0f, 540.0f, 460.0f, 50.0f), "Gems", 34.0f});
  panel.controls.push_back({Rect(64.0f, 324.0f, 200.0f, 60.0f), "Buy $1", OverlayView::ControlLook::Button});
  overlay->view.panel = panel;
  Texture2D picture = Frame();
  // At x 10 the pixel is left of the panel, so it shows the game, still red but darker.
  Color dimmed = picture.GetPixel(10, 900);
  EXPECT_EQ(HueOf(dimmed), Hue::Red);
  EXPECT_LT(dimmed.r, 0.5f) << "the game is dimmed behind the panel";
  // Four pixels in from the panel's corner, clear of the label and the button, only the panel's
  // own fill shows.
  EXPECT_EQ(HueOf(picture.GetPixel(44, 304)), Hue::Grey);
  // The button starts at (64,324), so this is four pixels inside its corner and away from the
  // middle of the caption.
  EXPECT_GT(picture.GetPixel(68, 328).b, 0.8f) << "the button's blue";
}

}  // namespace
}  // namespace engine
