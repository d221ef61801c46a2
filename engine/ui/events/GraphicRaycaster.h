#pragma once

// Finds the graphics of the canvas on its object under a pointer: enabled graphics that are
// raycast targets, hit inside their rectangle and their masks, not under a canvas group that
// blocks no raycasts, and facing the viewer. Graphics of nested canvases with their own sorting
// need a raycaster of their own.

#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  // Skip graphics turned to face away from the viewer.
  bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
  void SetIgnoreReversedGraphics(bool ignore) { _ignoreReversedGraphics = ignore; }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  // Overlay canvases: their sorting order; others leave the order to their camera.
  int sortOrderPriority() const override;
  // Overlay canvases: their place in the drawing order, so what is drawn on top is hit first.
  int renderOrderPriority() const override;

 private:
  Canvas* canvas() const;
  bool isOverlay() const;

  bool _ignoreReversedGraphics = true;
};

}  // namespace engine
