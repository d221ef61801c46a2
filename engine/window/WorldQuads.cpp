/*
 * Turns lines, trails, sprites, text and particles into world-space quads for the batch. Lines and
 * trails are first reduced to one list of points, start first, which a shared helper widens into a
 * strip facing the viewer. Sprites and text lie in their transform's local z = 0 plane, while
 * particles are spanned by the viewer's right and up axes. Nothing here flushes, so quads are
 * drawn in the order these functions are called.
 */
#include "engine/window/WorldQuads.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RichText.h"
#include "engine/window/SurfaceLook.h"
#include "engine/window/TextLayout.h"
#include "engine/window/TextQuads.h"

namespace engine {
namespace {

constexpr int kDefaultTextMeshFontSize = 13;
constexpr float kTextMeshUnitsPerPoint = 0.1f;

struct RibbonEnds {
  float startWidth;
  float endWidth;
  Color startColor;
  Color endColor;
};

// A strip through `points` (start first), as wide and coloured as the ends say at each point's
// share of the whole length, its face turned towards the viewer.
void AddRibbon(VertexBatch& batch, GLuint white, const std::vector<Vector3>& points, const RibbonEnds& ends,
               const Color& tint, const Viewer& viewer) {
  // A single point has no direction to widen across.
  if (points.size() < 2) return;
  // Distance travelled up to each point. Points at 0, 1 and 4 along a straight line give shares t
  // of 0, 0.25 and 1, so colour and width follow length, not point count.
  std::vector<float> along(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  float length = along.back();

  std::vector<BatchVertex> left(points.size());
  std::vector<BatchVertex> right(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // An inner point takes its direction from both neighbours, which smooths the bend. The first
    // and last points stand in for their missing neighbour.
    const Vector3& before = points[i == 0 ? 0 : i - 1];
    const Vector3& after = points[i + 1 < points.size() ? i + 1 : i];
    Vector3 tangent = (after - before).normalized();
    // Orthographic view rays are parallel, so one direction serves all points; in perspective it
    // differs from point to point.
    Vector3 toViewer = viewer.orthographic ? -viewer.forward : (viewer.position - points[i]).normalized();
    Vector3 side = Vector3::Cross(tangent, toViewer).normalized();
    // The cross product vanishes where neighbouring points coincide or the strip runs straight at
    // the viewer. The viewer's up then keeps the strip from collapsing to zero width.
    if (side.sqrMagnitude() < 1e-8f) side = viewer.up;
    // Guards the division when all points coincide.
    float t = length > 0.0f ? along[i] / length : 0.0f;
    float halfWidth = Mathf::Lerp(ends.startWidth, ends.endWidth, t) * 0.5f;
    Color color = Color::Lerp(ends.startColor, ends.endColor, t) * tint;
    left[i] = {points[i] - side * halfWidth, {0.0f, t}, color};
    right[i] = {points[i] + side * halfWidth, {1.0f, t}, color};
  }
  // Neighbouring quads share their two edge vertices, so the strip has no gaps at bends.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) batch.AddQuad(white, left[i], left[i + 1], right[i + 1], right[i]);
}

}  // namespace

void AddLine(VertexBatch& batch, GLuint white, const LineRenderer& line, const Viewer& viewer) {
  // A copy, so the conversion to world space below leaves the renderer's own positions alone.
  std::vector<Vector3> points = line.GetPositions();
  if (!line.useWorldSpace()) {
    for (Vector3& point : points) point = line.transform()->TransformPoint(point);
  }
  // Repeating the first point adds the closing segment, which then counts in the length: the end
  // width and colour are reached back at the start. Two points would only retrace their one
  // segment.
  if (line.loop() && points.size() > 2) points.push_back(points.front());
  AddRibbon(batch, white, points, {line.startWidth(), line.endWidth(), line.startColor(), line.endColor()},
            SurfaceColor(line), viewer);
}

void AddTrail(VertexBatch& batch, GLuint white, const TrailRenderer& trail, const Viewer& viewer) {
  // The head (the object now) first: the start values belong there.
  std::vector<Vector3> points{trail.transform()->position()};
  const auto& recorded = trail.points();
  // Read backwards so that the strip runs on from the head through the points last in the list.
  // With none recorded, only the head remains and nothing is drawn.
  for (auto point = recorded.rbegin(); point != recorded.rend(); ++point) points.push_back(point->position);
  AddRibbon(batch, white, points, {trail.startWidth(), trail.endWidth(), trail.startColor(), trail.endColor()},
            SurfaceColor(trail), viewer);
}

void AddSprite(VertexBatch& batch, GpuTextureCache& textures, const SpriteRenderer& renderer) {
  const auto& sprite = renderer.sprite();
  if (!sprite || !sprite->texture()) return;
  const Texture2D& texture = *sprite->texture();
  Bounds bounds = sprite->bounds();
  // A flip mirrors the corners about the pivot; each keeps its part of the picture.
  float mirrorX = renderer.flipX() ? -1.0f : 1.0f;
  float mirrorY = renderer.flipY() ? -1.0f : 1.0f;
  // With flipX, bounds from -0.5 to 1.5 give leftX = 0.5 and rightX = -1.5. The left edge of the
  // picture still goes with leftX, so the image is mirrored about x = 0.
  float leftX = bounds.min().x * mirrorX;
  float rightX = bounds.max().x * mirrorX;
  float bottomY = bounds.min().y * mirrorY;
  float topY = bounds.max().y * mirrorY;

  const Rect& rect = sprite->rect();
  float w = static_cast<float>(texture.width());
  float h = static_cast<float>(texture.height());
  // Texture pixels to 0..1 coordinates: in a texture 256 wide, a rect from x = 64 to 128 covers u
  // from 0.25 to 0.5.
  Rect uv = Rect::MinMaxRect(rect.xMin() / w, rect.yMin() / h, rect.xMax() / w, rect.yMax() / h);

  const Transform& transform = *renderer.transform();
  Color color = renderer.color() * SurfaceColor(renderer);
  GLuint name = textures.Get(&texture);
  batch.AddQuad(name, {transform.TransformPoint({leftX, bottomY, 0.0f}), {uv.x, uv.y}, color},
                {transform.TransformPoint({leftX, topY, 0.0f}), {uv.x, uv.y + uv.height}, color},
                {transform.TransformPoint({rightX, topY, 0.0f}), {uv.x + uv.width, uv.y + uv.height}, color},
                {transform.TransformPoint({rightX, bottomY, 0.0f}), {uv.x + uv.width, uv.y}, color});
}

void AddTextMesh(VertexBatch& batch, GLuint fontTexture, const FontAtlas& font, const TextMesh& text) {
  if (text.text().empty()) return;
  TextStyle base;
  base.color = text.color();
  base.size = text.fontSize() > 0 ? text.fontSize() : kDefaultTextMeshFontSize;
  TextLayoutSettings settings;
  // Alignment values 0, 1 and 2 become 0, 0.5 and 1.
  settings.alignment = static_cast<float>(text.alignment()) * 0.5f;
  TextBlock block = LayOutText(font, ParseRichText(text.text(), base), settings);

  // The anchor counts row by row, three to a row: the remainder is the column, the quotient the
  // row. Anchor 4 gives 1 and 1, moving the block by half its width to the left and half its
  // height up.
  auto anchor = static_cast<int>(text.anchor());
  float offsetX = -block.width * static_cast<float>(anchor % 3) * 0.5f;
  float offsetY = block.height * static_cast<float>(anchor / 3) * 0.5f;
  float scale = text.characterSize() * kTextMeshUnitsPerPoint;
  const Transform& transform = *text.transform();
  AddTextQuads(
      batch, fontTexture, block,
      [&](const Vector2& point) {
        // The anchor offset is in layout units, so it is added before scaling.
        return transform.TransformPoint({(point.x + offsetX) * scale, (point.y + offsetY) * scale, 0.0f});
      },
      Color::white);
}

void AddParticles(VertexBatch& batch, GLuint disc, const ParticleSystem& system, const Viewer& viewer) {
  for (const ParticleSystem::Particle& particle : system.particles()) {
    // Half the size each way from the centre, so a particle of size 2 reaches 1 unit to every
    // side.
    Vector3 right = viewer.right * (particle.startSize * 0.5f);
    Vector3 up = viewer.up * (particle.startSize * 0.5f);
    const Vector3& at = particle.position;
    const Color& color = particle.startColor;
    batch.AddQuad(disc, {at - right - up, {0, 0}, color}, {at - right + up, {0, 1}, color},
                  {at + right + up, {1, 1}, color}, {at + right - up, {1, 0}, color});
  }
}

}  // namespace engine
