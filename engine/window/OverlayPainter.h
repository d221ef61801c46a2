#pragma once

// Draws the overlay over everything else: the banner, then the panel with the game dimmed behind
// it.

#include "engine/window/Overlay.h"
#include "engine/window/ScreenPainter.h"

namespace engine {

void PaintOverlay(ScreenPainter& painter, const OverlayView& view, int width, int height);

}  // namespace engine
