#pragma once

// A sprite drawn in a rectangle, tinted by the colour. A filled image shows only part of itself
// (a gauge, a cooldown ring): see ImageFill. A sliced image keeps its sprite's border at the
// border's size and stretches the rest, so a rounded panel stays round at any size; a tiled one
// repeats the middle instead (see ImageSlices). Without a sprite it draws a plain rectangle of its
// colour.

#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/ImageSlices.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
 public:
  // A Sliced image whose sprite has no border draws like Simple.
  enum class Type { Simple, Sliced, Tiled, Filled };
  using FillMethod = engine::FillMethod;
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return _type; }
  void SetType(Type type) { _type = type; }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  // One of the origin enums above for the fill method, as an int.
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  // Clamped to [0, 1].
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  // Keeps the sprite's proportions inside the rectangle (Simple and Filled images).
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

  // The rectangle drawn, in the RectTransform's local space: its rect, narrowed to the sprite's
  // proportions when preserveAspect is on, the slack shared out by the pivot.
  Rect GetDrawingRect() const;
  // The part of the drawing rectangle shown, in its unit square: the whole square unless Filled.
  std::vector<FillTriangle> GetFillTriangles() const;
  // Whether the sprite has a border.
  bool hasBorder() const;
  // The pieces a Sliced or Tiled image with a sprite is drawn as, in the RectTransform's local
  // space. Empty for the other types and for a Sliced sprite without border: those draw the
  // drawing rectangle through GetFillTriangles.
  std::vector<ImageQuad> GetQuads() const;
  // Gives the rectangle the sprite's size in canvas units.
  void SetNativeSize();

  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }

 private:
  // The sprite's size in canvas units: its pixels scaled by the canvas's reference pixels per
  // unit over the sprite's own.
  Vector2 SpriteSize() const;
  // Sprite pixels to canvas units, by the same scale.
  float SpriteScale() const;

  std::shared_ptr<Sprite> _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  float _fillAmount = 1.0f;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

}  // namespace engine
