/*
 * Installs a global text measurer that lays the runs out and returns the block's size; it holds
 * the font by reference until the destructor removes it.
 */
#include "engine/window/FontMeasurer.h"

#include "engine/ui/TextMetrics.h"
#include "engine/window/TextLayout.h"

namespace engine {

FontMeasurer::FontMeasurer(const FontAtlas& font) {
  TextMetrics::SetMeasurer([&font](const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
    TextBlock block = LayOutText(font, runs, {wrapWidth, 0.0f, lineSpacing});
    return Vector2(block.width, block.height);
  });
}

FontMeasurer::~FontMeasurer() { TextMetrics::SetMeasurer(nullptr); }

}  // namespace engine
