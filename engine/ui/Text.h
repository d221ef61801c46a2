#pragma once

// A text drawn in a rectangle. The string is kept exactly as set; with supportRichText its tags
// are parsed into styled runs for drawing and measuring (see RichText). Its layout sizes are the
// measured text: the width on one line, the height wrapped to the rectangle's width.

#include <string>
#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
 public:
  Text();

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style);
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  bool supportRichText() const { return _supportRichText; }
  void SetSupportRichText(bool support);
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
  VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }

  // The styled runs to draw: the text parsed with this component's colour, size and style as the
  // base (tags off: one run holding the whole text).
  std::vector<TextRun> GetRuns() const;

  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }

 private:
  std::string _text;
  int _fontSize = 14;
  FontStyle _fontStyle = FontStyle::Normal;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _supportRichText = true;
  float _lineSpacing = 1.0f;
  HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
};

}  // namespace engine
