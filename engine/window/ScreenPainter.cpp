/*
 * Painting runs from Begin, which sets the GL state and a pixel matrix, through Fill and Text,
 * which only add quads to the shared batch, to End, which draws what is left. Later shapes cover
 * earlier ones, as there is no depth test.
 */
#include "engine/window/ScreenPainter.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/RichText.h"
#include "engine/window/TextLayout.h"
#include "engine/window/TextQuads.h"

namespace engine {

ScreenPainter::ScreenPainter(VertexBatch& batch, GpuTextureCache& textures, const FontAtlas& font)
    : _batch(batch), _textures(textures), _font(font) {}

void ScreenPainter::Begin(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // One unit is one pixel, y up: on a 1920 by 1080 screen (960, 540) is the centre.
  _batch.SetMatrix(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
}

void ScreenPainter::Fill(const Rect& rect, const Color& color) {
  GLuint white = _textures.white();
  _batch.AddQuad(white, {{rect.xMin(), rect.yMin(), 0}, {0, 0}, color}, {{rect.xMin(), rect.yMax(), 0}, {0, 1}, color},
                 {{rect.xMax(), rect.yMax(), 0}, {1, 1}, color}, {{rect.xMax(), rect.yMin(), 0}, {1, 0}, color});
}

void ScreenPainter::Text(std::string_view text, const Rect& rect, float size, const Color& color, float alignment) {
  TextStyle style;
  style.color = color;
  style.size = static_cast<int>(std::lround(size));
  TextLayoutSettings settings;
  settings.wrapWidth = rect.width;
  settings.alignment = alignment;
  TextBlock block = LayOutText(_font, ParseRichText(text, style), settings);
  // The block hangs down from its top: 20 pixels of text in a rectangle from y 100 to 140 start at
  // 130 and end at 110.
  float top = rect.center().y + block.height * 0.5f;
  float left = rect.xMin();
  // The tint is white because the style already carries the colour.
  AddTextQuads(
      _batch, _textures.Get(_font.texture().get()), block,
      [&](const Vector2& point) { return Vector3(left + point.x, top + point.y, 0.0f); }, Color::white);
}

void ScreenPainter::End() { _batch.Flush(); }

}  // namespace engine
