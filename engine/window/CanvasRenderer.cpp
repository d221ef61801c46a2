/*
 * Draws the canvases with OpenGL, feeding their graphics into a shared vertex batch. Render picks
 * and orders the canvases and sets the blend state; DrawCanvas then sets the viewport and matrix
 * and sends each visible graphic to the method for its type. Images and texts are added once per
 * shadow offset before the graphic itself. Vertices are computed in local units and moved to world
 * space here, so the batch matrix only maps world to screen. The batch must be flushed before the
 * scissor, viewport or matrix changes, since queued vertices are drawn with whatever state is set
 * at the flush.
 */
#include "engine/window/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/window/TextLayout.h"
#include "engine/window/TextQuads.h"

namespace engine {
namespace {

// Overlay elements may stand a little in front of or behind the canvas plane.
constexpr float kOverlayDepth = 10000.0f;

Vector3 ToWorld(const Matrix4x4& localToWorld, const Vector2& local) {
  return localToWorld.MultiplyPoint3x4(Vector3(local.x, local.y, 0.0f));
}

// The point of the unit square `p` in `rect`.
Vector2 InRect(const Rect& rect, const Vector2& p) { return {rect.x + p.x * rect.width, rect.y + p.y * rect.height}; }

// What maps a canvas's world space to the screen: its camera, or none for an overlay.
const Camera* CameraOf(const Canvas& canvas) { return canvas.eventCamera(); }

bool DrawsThroughACamera(const Canvas& canvas) { return CameraOf(canvas) != nullptr; }

void SetViewport(const Rect& pixels) {
  glViewport(static_cast<GLint>(std::lround(pixels.x)), static_cast<GLint>(std::lround(pixels.y)),
             static_cast<GLsizei>(std::lround(pixels.width)), static_cast<GLsizei>(std::lround(pixels.height)));
}

// Calls draw(offset, colour) for every enabled shadow copy of `graphic`, then draw({}, nullptr).
template <class Draw>
void WithShadows(const Graphic& graphic, const Draw& draw) {
  // Most graphics have none: skip gathering the list for them.
  if (!graphic.gameObject()->GetComponent<Shadow>()) return draw(Vector2::zero, nullptr);
  // Shadow colours derive from the colour the graphic is drawn with, so it is read once for all
  // copies.
  const Color own = graphic.colorForDrawing();
  for (const Shadow* shadow : graphic.gameObject()->GetComponents<Shadow>()) {
    if (!shadow->enabled()) continue;
    const Color copy = shadow->CopyColor(own);
    for (const Vector2& offset : shadow->Offsets()) draw(offset, &copy);
  }
  // Last, so the graphic covers its own shadows. The null colour tells the callback to use the
  // graphic's own.
  draw(Vector2::zero, nullptr);
}

}  // namespace

CanvasRenderer::CanvasRenderer(VertexBatch& batch, GpuTextureCache& textures, const FontAtlas& font)
    : _batch(batch), _textures(textures), _font(font) {}

void CanvasRenderer::Render() {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : Canvas::allCanvases()) {
    if (!canvas->sortsOnItsOwn()) continue;
    // A world-space canvas with no camera to see it is not on screen.
    if (canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace && !CameraOf(*canvas)) continue;
    canvases.push_back(canvas);
  }
  // Canvases seen by a camera come first, so overlays end up on top whatever their sortingOrder.
  // Stability keeps canvases of equal order in the sequence allCanvases gave.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    bool aCamera = DrawsThroughACamera(*a);
    bool bCamera = DrawsThroughACamera(*b);
    if (aCamera != bCamera) return aCamera;
    return a->sortingOrder() < b->sortingOrder();
  });

  // Without a depth test, drawing order alone decides what covers what. Without culling, elements
  // mirrored by a negative scale or seen from behind still appear.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives 0.5 +
  // 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Canvas* canvas : canvases) DrawCanvas(*canvas);
  // Leaves the scissor test off, so later drawing is not cut to the last graphic's clip.
  ClipTo(nullptr);
}

void CanvasRenderer::DrawCanvas(const Canvas& canvas) {
  if (const Camera* camera = CameraOf(canvas)) {
    CameraProjection projection = camera->projection();
    SetViewport(projection.pixelRect());
    // The view matrix is applied to a point first, then the projection, hence this order.
    _batch.SetMatrix(projection.projectionMatrix().ToGlm() * projection.worldToCameraMatrix().ToGlm());
  } else {
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    glViewport(0, 0, Screen::width(), Screen::height());
    // One world unit is one pixel, with the origin at the bottom left.
    _batch.SetMatrix(glm::ortho(0.0f, width, 0.0f, height, -kOverlayDepth, kOverlayDepth));
  }

  for (const Graphic* graphic : canvas.CollectGraphics()) {
    if (!Clipping::IsDrawn(*graphic)) continue;
    Rect clip;
    bool clipped = Clipping::ScreenClipRect(*graphic, clip);
    // An empty clip hides the graphic completely, so its vertices are never built.
    if (clipped && (clip.width <= 0.0f || clip.height <= 0.0f)) continue;
    ClipTo(clipped ? &clip : nullptr);
    if (const auto* image = dynamic_cast<const Image*>(graphic)) {
      AddImage(*image);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
      AddRawImage(*raw);
    } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      AddText(*text);
    }
  }
  // The last graphic's vertices are still queued and need this canvas's matrix and viewport.
  _batch.Flush();
}

void CanvasRenderer::ClipTo(const Rect* clip) {
  // What is queued belongs to the previous clip and must be drawn before the scissor changes.
  _batch.Flush();
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  auto x = static_cast<GLint>(std::floor(clip->xMin()));
  auto y = static_cast<GLint>(std::floor(clip->yMin()));
  // Rounds outward so that partly covered edge pixels stay: 10.4 to 20.2 becomes x 10 and width 21
  // - 10 = 11.
  glScissor(x, y, static_cast<GLsizei>(std::ceil(clip->xMax())) - x, static_cast<GLsizei>(std::ceil(clip->yMax())) - y);
}

void CanvasRenderer::AddImage(const Image& image) {
  WithShadows(image, [&](const Vector2& offset, const Color* color) { AddImageAt(image, offset, color); });
}

void CanvasRenderer::AddText(const Text& text) {
  // Skips the layout work, shadows included, when there is nothing to draw.
  if (text.text().empty()) return;
  WithShadows(text, [&](const Vector2& offset, const Color* color) { AddTextAt(text, offset, color); });
}

void CanvasRenderer::AddImageAt(const Image& image, const Vector2& offset, const Color* shadowColor) {
  Rect drawn = image.GetDrawingRect();
  // The offset is in local units, before the world transform, so a shadow turns and scales with
  // its graphic.
  drawn.x += offset.x;
  drawn.y += offset.y;
  Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
  const Texture2D* texture = nullptr;
  if (const auto& sprite = image.sprite(); sprite && sprite->texture() && !sprite->texture()->isEmpty()) {
    texture = sprite->texture().get();
    auto w = static_cast<float>(texture->width());
    auto h = static_cast<float>(texture->height());
    const Rect& area = sprite->rect();
    // Turns the sprite's pixel area into shares of the texture: x 64 and width 32 in a 256 wide
    // texture become 0.25 and 0.125.
    uv = Rect(area.x / w, area.y / h, area.width / w, area.height / h);
  }
  GLuint name = _textures.Get(texture);
  Color color = shadowColor ? *shadowColor : image.colorForDrawing();
  Matrix4x4 toWorld = image.rectTransform()->localToWorldMatrix();
  // Quads take precedence; fill triangles are used only when there are none.
  if (std::vector<ImageQuad> quads = image.GetQuads(); !quads.empty()) {
    for (const ImageQuad& quad : quads) {
      auto corner = [&](const Vector2& p) {
        // Quad positions do not come from `drawn`, so the offset has to be added again here.
        Vector2 at = InRect(quad.position, p) + offset;
        // A quad's uv is a share of the sprite's area, so it is mapped twice: 1.0 across a sprite
        // area starting at 0.25 and 0.125 wide lands on 0.375.
        return BatchVertex{ToWorld(toWorld, at), InRect(uv, InRect(quad.uv, p)), color};
      };
      _batch.AddQuad(name, corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
    return;
  }
  // Triangle points lie in the unit square, and the same point gives both the position in `drawn`
  // and the place in the sprite.
  auto corner = [&](const Vector2& p) { return BatchVertex{ToWorld(toWorld, InRect(drawn, p)), InRect(uv, p), color}; };
  for (const FillTriangle& triangle : image.GetFillTriangles()) {
    _batch.AddTriangle(name, corner(triangle.a), corner(triangle.b), corner(triangle.c));
  }
}

void CanvasRenderer::AddRawImage(const RawImage& image) {
  Rect drawn = image.rectTransform()->rect();
  const Rect& uv = image.uvRect();
  GLuint name = _textures.Get(image.texture().get());
  Color color = image.colorForDrawing();
  Matrix4x4 toWorld = image.rectTransform()->localToWorldMatrix();
  auto corner = [&](const Vector2& p) { return BatchVertex{ToWorld(toWorld, InRect(drawn, p)), InRect(uv, p), color}; };
  _batch.AddQuad(name, corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void CanvasRenderer::AddTextAt(const Text& text, const Vector2& offset, const Color* shadowColor) {
  Rect box = text.rectTransform()->rect();
  box.x += offset.x;
  box.y += offset.y;
  auto anchor = static_cast<int>(text.alignment());
  // The alignment counts row by row in threes, from the top left. Value 5 gives column 2 and row
  // 1: alongX 1.0 (right) and alongY 0.5 (middle).
  float alongX = static_cast<float>(anchor % 3) * 0.5f;
  float alongY = static_cast<float>(anchor / 3) * 0.5f;
  bool wraps = text.horizontalOverflow() == HorizontalWrapMode::Wrap;

  TextLayoutSettings settings;
  settings.wrapWidth = wraps ? box.width : 0.0f;
  settings.alignment = alongX;
  settings.lineSpacing = text.lineSpacing();
  TextBlock block = LayOutText(_font, text.GetRuns(), settings);
  // Comes before the placement below, which reads the block's size.
  if (text.verticalOverflow() == VerticalWrapMode::Truncate) TruncateLines(block, box.height);
  // A shadow copy is one flat colour, whatever the runs' colours.
  if (shadowColor) {
    // White glyphs leave the colour to the tint alone.
    for (PlacedGlyph& glyph : block.glyphs) glyph.color = Color::white;
  }

  // Unwrapped, the block itself is placed across the box; wrapped, its lines already are.
  float left = wraps ? box.xMin() : box.xMin() + (box.width - block.width) * alongX;
  // Local y grows upward, so the spare height is taken off the top edge: a block 40 high centred
  // in a box of 100 starts 30 below it.
  float top = box.yMax() - (box.height - block.height) * alongY;
  // The runs carry the text's own colour; the transition tint and the groups' alpha go on top.
  Color tint = shadowColor ? *shadowColor : text.tintColor();
  if (!shadowColor) tint.a *= CanvasGroup::GroupAlpha(*text.gameObject());
  Matrix4x4 toWorld = text.rectTransform()->localToWorldMatrix();
  AddTextQuads(
      _batch, _textures.Get(_font.texture().get()), block,
      [&](const Vector2& point) { return ToWorld(toWorld, {left + point.x, top + point.y}); }, tint);
}

}  // namespace engine
