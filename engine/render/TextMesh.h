#pragma once

// Text drawn in the world (a name over a tower, a nickname over a figure) on its object's xy
// plane, readable by a viewer looking along the object's forward, placed by `anchor` and its lines
// lined up by `alignment`. characterSize scales the glyphs; a fontSize of 0 takes the font's
// default size.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/TextAnchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  const Color& color() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size; }
  float characterSize() const { return _characterSize; }
  void SetCharacterSize(float size) { _characterSize = size; }
  TextAnchor anchor() const { return _anchor; }
  void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
  TextAlignment alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

  // The text meshes of active objects, in creation order.
  static std::vector<TextMesh*> allEnabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _text;
  Color _color = Color::white;
  int _fontSize = 0;
  float _characterSize = 1.0f;
  TextAnchor _anchor = TextAnchor::UpperLeft;
  TextAlignment _alignment = TextAlignment::Left;
};

}  // namespace engine
