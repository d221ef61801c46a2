#pragma once

// Sizes its own rectangle to the layout sizes of its object (a text's, a layout group's), along
// each axis it is told to fit. The anchors stay; sizeDelta changes.

#include "engine/core/Behaviour.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return _horizontalFit; }
  void SetHorizontalFit(FitMode fit);
  FitMode verticalFit() const { return _verticalFit; }
  void SetVerticalFit(FitMode fit);

  void SetLayoutHorizontal() override { FitAlongAxis(0); }
  void SetLayoutVertical() override { FitAlongAxis(1); }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  RectTransform* rectTransform() const;
  void FitAlongAxis(int axis);
  void SetDirty();

  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
