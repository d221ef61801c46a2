/*
 * Scales the canvas from the size of its camera's viewport, or from the whole screen when it is
 * not in camera mode or has no camera.
 */
#include "game/app/CameraCanvasScaler.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace brelmoss {

void CameraCanvasScaler::HandleScaleWithScreenSize() {
  engine::Vector2 size(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  engine::Canvas *target = canvas();
  if (target && target->renderMode() == engine::RenderMode::ScreenSpaceCamera && target->worldCamera()) {
    const engine::Rect &viewport = target->worldCamera()->rect();
    // On a 1080 x 1920 screen, a viewport of width 1 and height 0.5 measures 1080 x 960.
    size.x *= viewport.width;
    size.y *= viewport.height;
  }
  ApplyScaleFactor(
      engine::ScaleFactorForScreenSize(size, referenceResolution(), screenMatchMode(), matchWidthOrHeight()));
  ApplyReferencePixelsPerUnit(referencePixelsPerUnit());
}

}  // namespace brelmoss
