/*
 * Resizes a rectangle to its own minimum or preferred layout size, one axis per call, when a
 * layout rebuild runs the fitter as a self-controller. The setters and the enable and disable
 * hooks change no size themselves; they ask LayoutRebuilder for a rebuild, which later reaches
 * FitAlongAxis.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

RectTransform* ContentSizeFitter::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
  if (_horizontalFit == fit) return;
  _horizontalFit = fit;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
  if (_verticalFit == fit) return;
  _verticalFit = fit;
  SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
  FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
  RectTransform* rect = rectTransform();
  // An unconstrained axis keeps whatever size it already has.
  if (fit == FitMode::Unconstrained || !rect) return;
  float size =
      fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine
