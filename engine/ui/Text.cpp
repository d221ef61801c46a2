/*
 * Holds a text's settings and turns them into styled runs, which are both what is drawn and what
 * the preferred sizes are measured from. The setters here mark the layout dirty only when the
 * value really changes, so assigning the same text every frame causes no rebuild.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

// The engine's default text colour: a dark grey.
Text::Text() { SetColor({50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f}); }

void Text::SetText(std::string text) {
  if (_text == text) return;
  _text = std::move(text);
  SetLayoutDirty();
}

void Text::SetFontSize(int size) {
  if (_fontSize == size) return;
  _fontSize = size;
  SetLayoutDirty();
}

void Text::SetFontStyle(FontStyle style) {
  if (_fontStyle == style) return;
  _fontStyle = style;
  SetLayoutDirty();
}

void Text::SetSupportRichText(bool support) {
  if (_supportRichText == support) return;
  _supportRichText = support;
  SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
  if (_lineSpacing == spacing) return;
  _lineSpacing = spacing;
  SetLayoutDirty();
}

std::vector<TextRun> Text::GetRuns() const {
  TextStyle base{color(), _fontSize, _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic,
                 _fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldAndItalic};
  if (_supportRichText) return ParseRichText(_text, base);
  // Keeps the promise that runs are never empty, as the parser does for rich text.
  if (_text.empty()) return {};
  return {TextRun{_text, base}};
}

float Text::preferredWidth() const { return TextMetrics::Measure(GetRuns(), 0.0f, _lineSpacing).x; }

float Text::preferredHeight() const {
  RectTransform* rect = rectTransform();
  // The height depends on the rectangle's current width, so the width has to be settled before
  // this is asked. A width of 0 means no wrapping.
  float wrap = rect && _horizontalOverflow == HorizontalWrapMode::Wrap ? rect->rect().width : 0.0f;
  return TextMetrics::Measure(GetRuns(), wrap, _lineSpacing).y;
}

}  // namespace engine
