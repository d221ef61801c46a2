/*
 * Asks for a layout rebuild from the element's rectangle, or does nothing without a RectTransform.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine
