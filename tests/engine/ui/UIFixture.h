#pragma once

// A fresh engine with a portrait screen, and small builders for UI trees: canvases, rectangles,
// images and an event system, plus pointer gestures played through Input.

#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine {
class Canvas;
class EventSystem;
class Image;
}  // namespace engine

namespace testing_support {

class UIFixture : public EngineTest {
 protected:
  static constexpr int kScreenWidth = 1080;
  static constexpr int kScreenHeight = 1920;

  UIFixture();
  ~UIFixture() override;

  // An overlay canvas with a graphic raycaster, scale factor 1 unless said.
  static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
  // A rectangle under `parent`, anchored and sized as given (worldPositionStays off).
  static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                         const engine::Vector2& anchoredPosition = {0, 0},
                                         const engine::Vector2& size = {100, 100},
                                         const engine::Vector2& anchorMin = {0.5f, 0.5f},
                                         const engine::Vector2& anchorMax = {0.5f, 0.5f},
                                         const engine::Vector2& pivot = {0.5f, 0.5f});
  // A rectangle with an Image on it.
  static engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                                  const engine::Vector2& anchoredPosition = {0, 0},
                                  const engine::Vector2& size = {100, 100});
  static engine::EventSystem* MakeEventSystem();

  // Mouse gestures, each playing out over frames: press and release in one frame; press, move in
  // steps (one frame each), release.
  static void Click(const engine::Vector2& at);
  static void Drag(const engine::Vector2& from, const engine::Vector2& to, int steps);
};

}  // namespace testing_support
