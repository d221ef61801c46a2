/*
 * Render limits drawing to the camera's viewport, clears it, and sorts the visible meshes into an
 * opaque and a transparent list. Opaque meshes go first and write depth; the transparent ones and
 * the flat things that follow only test against it, so their drawing order decides what covers
 * what. The flat things collect in the shared vertex batch and must be flushed before Render puts
 * the depth state back. Depth writing is on again when Render returns, which the next clear relies
 * on.
 */
#include "engine/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/window/SurfaceLook.h"
#include "engine/window/WorldQuads.h"

namespace engine {
namespace {

constexpr int kDiscSize = 32;

Texture2D MakeDisc() {
  Texture2D disc(kDiscSize, kDiscSize);
  float radius = kDiscSize * 0.5f;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      // Measured from the pixel's centre to the disc's centre. Pixel (16, 16) is about 0.7 away
      // and solid, (31, 16) is about 15.5 away and gets an alpha near 0.25, and the corner (0, 0)
      // is about 21.9 away and clear.
      float distance = std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
      // Solid inside, a soft rim of about two pixels.
      float alpha = std::clamp((radius - distance) / 2.0f, 0.0f, 1.0f);
      disc.SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
    }
  }
  disc.wrapMode = TextureWrapMode::Clamp;
  disc.Apply();
  return disc;
}

Viewer ViewerOf(const Camera& camera) {
  const Transform& transform = *camera.transform();
  return {transform.position(), transform.forward(), transform.right(), transform.up(), camera.orthographic()};
}

void SetViewport(const Rect& pixels) {
  auto x = static_cast<GLint>(std::lround(pixels.x));
  auto y = static_cast<GLint>(std::lround(pixels.y));
  auto width = static_cast<GLsizei>(std::lround(pixels.width));
  auto height = static_cast<GLsizei>(std::lround(pixels.height));
  glViewport(x, y, width, height);
  // glClear ignores the viewport and obeys only the scissor box, so both are set to the same
  // pixels; otherwise a camera with a small viewport would clear the whole screen.
  glScissor(x, y, width, height);
}

// Squared distances give the same order as true ones without a square root. The sort is stable, so
// items equally far away keep their order and do not flicker from frame to frame.
template <class T>
void SortFarToNear(std::vector<T*>& items, const Vector3& eye) {
  std::stable_sort(items.begin(), items.end(), [&eye](const T* a, const T* b) {
    return Vector3::SqrMagnitude(a->transform()->position() - eye) >
           Vector3::SqrMagnitude(b->transform()->position() - eye);
  });
}

}  // namespace

SceneRenderer::SceneRenderer(GpuMeshCache& meshes, GpuTextureCache& textures, VertexBatch& batch,
                             const FontAtlas& font)
    : _textures(textures), _batch(batch), _font(font), _lit(meshes), _disc(MakeDisc()) {}

void SceneRenderer::ClearScreen() {
  // The clear must reach the whole screen, not the last camera's scissor box.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::Render(const Camera& camera, const SceneContents& contents) {
  CameraProjection projection = camera.projection();
  glEnable(GL_SCISSOR_TEST);
  SetViewport(projection.pixelRect());
  // glClear leaves the depth buffer alone while depth writing is off, so this comes before the
  // clear.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags()) {
    // No sky is drawn: the background colour stands in for it.
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      const Color& background = camera.backgroundColor();
      glClearColor(background.r, background.g, background.b, background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }

  glm::mat4 viewProjection = projection.projectionMatrix().ToGlm() * projection.worldToCameraMatrix().ToGlm();
  GatherMeshes(camera, contents);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: half-transparent paint over
  // alpha 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  _lit.Draw(_opaque, LitMeshBatches::Order::FirstAppearance, viewProjection);
  // Transparent meshes are still hidden by nearer opaque ones, but must not hide each other
  // through the depth buffer. Their far-to-near order is kept by AsGiven.
  glDepthMask(GL_FALSE);
  _lit.Draw(_transparent, LitMeshBatches::Order::AsGiven, viewProjection);
  // Flat shapes can be seen from behind, where culling would remove them.
  glDisable(GL_CULL_FACE);
  DrawFlatThings(camera, contents, viewProjection);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::GatherMeshes(const Camera& camera, const SceneContents& contents) {
  Vector3 eye = camera.transform()->position();
  int mask = camera.cullingMask();
  _opaque.clear();
  _byDistance.clear();
  auto collect = [&](const Renderer& renderer, const Mesh* mesh) {
    if (!mesh || !InCullingMask(mask, renderer)) return;
    Matrix4x4 model = renderer.transform()->localToWorldMatrix();
    LitMeshDraw draw{mesh, _textures.Get(SurfaceTexture(renderer)), model.ToGlm(), SurfaceColor(renderer)};
    // Only the surface colour's alpha chooses the pass; the texture's alpha plays no part in it.
    if (draw.color.a >= 1.0f) {
      _opaque.push_back(draw);
      return;
    }
    // The object's origin in the world stands for the whole mesh when sorting, whatever its size.
    Vector3 position = model.MultiplyPoint3x4(Vector3::zero);
    _byDistance.emplace_back(Vector3::SqrMagnitude(position - eye), draw);
  };
  for (const MeshRenderer* renderer : contents.meshes) {
    const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
    collect(*renderer, filter ? filter->sharedMesh().get() : nullptr);
  }
  for (const SkinnedMeshRenderer* renderer : contents.skinnedMeshes) collect(*renderer, renderer->sharedMesh().get());
  // Far to near.
  std::stable_sort(_byDistance.begin(), _byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  _transparent.clear();
  for (const auto& [distance, draw] : _byDistance) _transparent.push_back(draw);
}

void SceneRenderer::DrawFlatThings(const Camera& camera, const SceneContents& contents,
                                   const glm::mat4& viewProjection) {
  int mask = camera.cullingMask();
  Viewer viewer = ViewerOf(camera);
  GLuint white = _textures.white();
  _batch.SetMatrix(viewProjection);

  // Only sprites are sorted here. The other kinds keep the order of their lists, and each kind is
  // drawn over the kinds added before it.
  std::vector<const SpriteRenderer*> sprites;
  for (const SpriteRenderer* sprite : contents.sprites) {
    if (InCullingMask(mask, *sprite)) sprites.push_back(sprite);
  }
  SortFarToNear(sprites, viewer.position);
  for (const SpriteRenderer* sprite : sprites) AddSprite(_batch, _textures, *sprite);
  for (const LineRenderer* line : contents.lines) {
    if (InCullingMask(mask, *line)) AddLine(_batch, white, *line, viewer);
  }
  for (const TrailRenderer* trail : contents.trails) {
    if (InCullingMask(mask, *trail)) AddTrail(_batch, white, *trail, viewer);
  }
  GLuint disc = _textures.Get(&_disc);
  for (const ParticleSystem* system : contents.particleSystems) {
    if (InCullingMask(mask, *system)) AddParticles(_batch, disc, *system, viewer);
  }
  GLuint font = _textures.Get(_font.texture().get());
  for (const TextMesh* text : contents.texts) {
    if (InCullingMask(mask, *text)) AddTextMesh(_batch, font, _font, *text);
  }
  // The batch draws with the GL state of the moment, so it is emptied here, before Render turns
  // the depth test off.
  _batch.Flush();
}

}  // namespace engine
