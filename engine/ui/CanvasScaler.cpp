/*
 * Works out a scale factor by the chosen mode and pushes it into the canvas found on enabling.
 * Handle picks the rule, and the Apply methods are the way results reach the canvas; they do
 * nothing without one.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::OnEnable() {
  _canvas = GetComponent<Canvas>();
  if (!_canvas) Debug::LogWarning("CanvasScaler on '" + name() + "' has no canvas on its object to scale");
  Handle();
}

void CanvasScaler::OnDisable() {
  // Puts back the values a new Canvas starts with; the scaler's own settings are kept, so enabling
  // it again restores the scaling.
  ApplyScaleFactor(1.0f);
  ApplyReferencePixelsPerUnit(100.0f);
}

void CanvasScaler::Handle() {
  if (!_canvas || !_canvas->isRootCanvas() || _canvas->renderMode() == RenderMode::WorldSpace) return;
  switch (_uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      HandleConstantPixelSize();
      break;
    case ScaleMode::ScaleWithScreenSize:
      HandleScaleWithScreenSize();
      break;
  }
}

void CanvasScaler::HandleConstantPixelSize() {
  ApplyScaleFactor(_scaleFactor);
  ApplyReferencePixelsPerUnit(_referencePixelsPerUnit);
}

void CanvasScaler::HandleScaleWithScreenSize() {
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  ApplyScaleFactor(ScaleFactorForScreenSize(screen, _referenceResolution, _screenMatchMode, _matchWidthOrHeight));
  ApplyReferencePixelsPerUnit(_referencePixelsPerUnit);
}

void CanvasScaler::ApplyScaleFactor(float factor) {
  if (!_canvas) return;
  _canvas->SetScaleFactor(factor);
  // The canvas size depends on the factor, so the rectangle is recomputed now. A factor the canvas
  // refuses leaves its previous one in force.
  _canvas->UpdateRect();
}

void CanvasScaler::ApplyReferencePixelsPerUnit(float pixels) {
  if (_canvas) _canvas->SetReferencePixelsPerUnit(pixels);
}

}  // namespace engine
