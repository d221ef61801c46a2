#pragma once

// Draws the SDK's screens over everything else: the banner advert while the SDK shows one, and
// the current overlay panel with the game dimmed behind it.

#include "engine/window/OverlayPanels.h"
#include "engine/window/ScreenPainter.h"

namespace engine {

void PaintOverlays(ScreenPainter& painter, const OverlayPanels& panels, bool bannerVisible, int width, int height);

}  // namespace engine
