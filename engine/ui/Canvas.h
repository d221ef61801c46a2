#pragma once

// The root of a piece of UI: the rectangle its elements are laid out in, how that rectangle maps
// onto the screen, and where it sorts among other canvases.
//
// A root canvas sizes and places its own RectTransform every frame (before layout and drawing):
// - screen-space overlay: the whole screen, one canvas unit = scaleFactor pixels, world space equal
//   to screen pixels (z 0), drawn over every camera;
// - screen-space camera: the camera's viewport, placed planeDistance in front of `worldCamera`
//   facing it, scaled to fill its view; without a camera it acts as an overlay;
// - world space: left where it is; its rectangle is whatever its RectTransform says.
// A canvas nested under another draws with it, in hierarchy order, unless overrideSorting gives it
// its own sorting order.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  Camera* worldCamera() const { return _worldCamera.get(); }
  void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
  // World units in front of the camera, in screen-space camera mode.
  float planeDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance) { _planeDistance = distance; }
  // Higher draws on top and gets pointer events first.
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool override) { _overrideSorting = override; }
  // Pixels per canvas unit, for screen-space canvases. Must be positive: anything else is refused
  // with a warning.
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float pixels) { _referencePixelsPerUnit = pixels; }

  bool isRootCanvas() const;
  // The outermost enabled canvas above (or this one).
  Canvas* rootCanvas() const;
  RectTransform* rectTransform() const;
  // The screen pixels the root canvas covers: the screen, or its camera's viewport.
  Rect pixelRect() const;
  // The camera that maps this canvas to the screen: none for an overlay (or camera mode without a
  // camera); for world space its camera, else the main camera.
  Camera* eventCamera() const;
  // Whether the canvas draws and sorts on its own: a root canvas, or a nested one with
  // overrideSorting.
  bool sortsOnItsOwn() const { return isRootCanvas() || _overrideSorting; }

  // Sizes and places a root canvas's rectangle for the screen as it is now (see above).
  void UpdateRect();
  // The enabled graphics this canvas draws, in drawing order (later ones on top): depth first
  // through active objects, skipping canvases that sort on their own.
  std::vector<Graphic*> CollectGraphics() const;

  // Enabled canvases on active objects, in the order they were enabled.
  static std::vector<Canvas*> allCanvases();
  // The canvases that sort on their own, back to front as the window draws them (and the reverse
  // of the order pointer events try them): canvases seen through a camera first, by the camera's
  // depth and then sorting order; then overlays, by sorting order and then the order their root
  // canvases were enabled.
  static std::vector<Canvas*> DrawingOrder();
  // Engine only: UpdateRect on every root canvas.
  static void UpdateAllRects();

  void RemapReferences(ReferenceMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  float _planeDistance = 100.0f;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1.0f;
  float _referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
