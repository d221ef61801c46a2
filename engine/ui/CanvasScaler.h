#pragma once

// Sets the scale factor of the canvas on its object, so UI made for one screen size looks right on
// another. Runs when enabled and every frame; disabling it puts the canvas back to 1. Subclasses
// may replace a rule (override Handle...) and push their result with ApplyScaleFactor.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaling.h"

namespace engine {

class Canvas;

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode {
    // The canvas keeps `scaleFactor` whatever the screen.
    ConstantPixelSize,
    // The canvas scales with the screen against `referenceResolution` (see ScreenMatchMode).
    ScaleWithScreenSize,
  };

  ScaleMode uiScaleMode() const { return _uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor) { _scaleFactor = factor; }
  const Vector2& referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
  ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float pixels) { _referencePixelsPerUnit = pixels; }

  // The canvas taken when the scaler was enabled.
  Canvas* canvas() const { return _canvas.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Handle(); }

  // Runs the rule of the current mode.
  virtual void Handle();
  virtual void HandleConstantPixelSize();
  virtual void HandleScaleWithScreenSize();
  void ApplyScaleFactor(float factor);
  void ApplyReferencePixelsPerUnit(float pixels);

 private:
  ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1.0f;
  Vector2 _referenceResolution{800.0f, 600.0f};
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0.0f;
  float _referencePixelsPerUnit = 100.0f;
  Ref<Canvas> _canvas;
};

}  // namespace engine
