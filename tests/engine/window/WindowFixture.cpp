/*
 * Opens a headless game window around a fresh engine and gives window tests the parts to draw with
 * and pixel checks to judge the result. A test places a camera and cubes, calls Frame to step the
 * engine and copy the picture out, then picks pixels with At and classifies them with HueOf or
 * Near. The window lives from constructor to destructor, so its objects are torn down before it.
 */
#include "tests/engine/window/WindowFixture.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CreatePrimitive.h"
#include "platform/sdk/Ombrixkit.h"

namespace testing_support {

using namespace engine;

// The limits are strict and leave a gap: a channel must exceed 0.3 while both others stay below
// 0.1. The default background of 0.2 on each channel therefore reads as Grey, and so does a mixed
// colour such as yellow.
Hue HueOf(const Color& c) {
  if (c.r > 0.3f && c.g < 0.1f && c.b < 0.1f) return Hue::Red;
  if (c.g > 0.3f && c.r < 0.1f && c.b < 0.1f) return Hue::Green;
  if (c.b > 0.3f && c.r < 0.1f && c.g < 0.1f) return Hue::Blue;
  return Hue::Grey;
}

// With 8-bit channels a difference of two steps (2/255, about 0.0078) passes and three steps
// (about 0.0118) fail. Alpha counts too.
bool Near(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
         std::abs(a.a - b.a) < 0.01f;
}

WindowFixture::WindowFixture() {
  WindowSettings settings;
  settings.headless = true;
  window = GameWindow::Open(settings, overlay);
}

WindowFixture::~WindowFixture() {
  platform::Ombrixkit::Reset();
  // The objects go before the window that draws them.
  Engine::Reset();
  window.reset();
}

// The check sits here because ASSERT macros return from the function and cannot be used in a
// constructor. A failure here keeps the test body from running with a null window.
void WindowFixture::SetUp() { ASSERT_TRUE(window) << "the offscreen video driver gives a GL 3.3 context"; }

Camera* WindowFixture::MakeCamera(const Color& background) {
  GameObject* object = GameObject::Create("Camera");
  object->SetTag("MainCamera");
  object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = object->AddComponent<Camera>();
  // Pixels that no mesh covers then hold exactly the background colour, which tests can compare
  // against.
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(background);
  return camera;
}

MeshRenderer* WindowFixture::MakeCube(const Vector3& position, const Color& color) {
  GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
  cube->transform()->SetPosition(position);
  auto* renderer = cube->GetComponent<MeshRenderer>();
  renderer->material()->SetColor(color);
  return renderer;
}

std::shared_ptr<Texture2D> WindowFixture::SolidTexture(const Color& color) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  // One entry per pixel: 4 × 4 = 16. The two numbers must change together.
  texture->SetPixels(std::vector<Color>(16, color));
  texture->Apply();
  return texture;
}

Texture2D WindowFixture::Frame() {
  Step();
  return window->Screenshot();
}

// Fractions are cut off, so (12.9, 7.2) reads pixel (12, 7). The point's z is ignored.
Color WindowFixture::At(const Texture2D& picture, const Vector3& screenPoint) {
  return picture.GetPixel(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
}

}  // namespace testing_support
