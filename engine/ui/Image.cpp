/*
 * Works out what an image shows: the rectangle its sprite covers, the fill triangles or border
 * pieces within it, and the size it prefers in a layout. Sprite sizes and borders go through
 * SpriteScale, so drawing, layout and SetNativeSize agree on canvas units. Changing the sprite
 * marks the layout dirty because the preferred size follows from it.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (_sprite == sprite) return;
  _sprite = std::move(sprite);
  SetLayoutDirty();
}

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

// With a reference of 100, a 200-pixel sprite at 50 pixels per unit scales by 2, to 400 canvas
// units. The 0 returned without a usable sprite makes SpriteSize zero, which GetDrawingRect takes
// as no proportions to keep.
float Image::SpriteScale() const {
  if (!_sprite || _sprite->pixelsPerUnit() <= 0.0f) return 0.0f;
  const Canvas* drawnBy = canvas();
  float reference = drawnBy ? drawnBy->referencePixelsPerUnit() : 100.0f;
  return reference / _sprite->pixelsPerUnit();
}

Vector2 Image::SpriteSize() const { return _sprite ? _sprite->rect().size() * SpriteScale() : Vector2::zero; }

float Image::preferredWidth() const { return SpriteSize().x; }
float Image::preferredHeight() const { return SpriteSize().y; }

Rect Image::GetDrawingRect() const {
  RectTransform* rect = rectTransform();
  if (!rect) return {};
  Rect drawn = rect->rect();
  bool keepsAspect = _preserveAspect && (_type == Type::Simple || _type == Type::Filled);
  Vector2 spriteSize = SpriteSize();
  if (!keepsAspect || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || drawn.height <= 0.0f) return drawn;
  float spriteRatio = spriteSize.x / spriteSize.y;
  float rectRatio = drawn.width / drawn.height;
  const Vector2& pivot = rect->pivot();
  // A square sprite in a 200 by 100 rectangle takes the else branch: width becomes 100, and x
  // moves by 50 for a pivot of 0.5.
  if (spriteRatio > rectRatio) {
    float height = drawn.width / spriteRatio;
    drawn.y += (drawn.height - height) * pivot.y;
    drawn.height = height;
  } else {
    float width = drawn.height * spriteRatio;
    drawn.x += (drawn.width - width) * pivot.x;
    drawn.width = width;
  }
  return drawn;
}

std::vector<FillTriangle> Image::GetFillTriangles() const {
  if (_type != Type::Filled) return FillTriangles(FillMethod::Horizontal, 0, 1.0f, true);
  return FillTriangles(_fillMethod, _fillOrigin, _fillAmount, _fillClockwise);
}

bool Image::hasBorder() const { return _sprite && _sprite->border().sqrMagnitude() > 0.0f; }

std::vector<ImageQuad> Image::GetQuads() const {
  const bool sliced = _type == Type::Sliced && hasBorder();
  if (!_sprite || !(sliced || _type == Type::Tiled)) return {};
  const float scale = SpriteScale();
  const Vector4& pixels = _sprite->border();
  const Vector4 border(pixels.x * scale, pixels.y * scale, pixels.z * scale, pixels.w * scale);
  const Rect drawn = GetDrawingRect();
  return sliced ? SlicedQuads(drawn, border, SpriteSize()) : TiledQuads(drawn, border, SpriteSize());
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect || !_sprite) return;
  // The anchors come together first: sizeDelta is added to any stretch between them, so it would
  // not be the final size otherwise.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(SpriteSize());
}

}  // namespace engine
