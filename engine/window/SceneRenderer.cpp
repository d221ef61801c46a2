#include "engine/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/window/SurfaceLook.h"
#include "engine/window/WorldQuads.h"

namespace engine {
namespace {

// The share of a surface's colour it keeps facing away from the sun.
constexpr float kAmbient = 0.5f;
constexpr int kDiscSize = 32;

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// A mesh without normals is drawn at full colour.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform float uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * vColor * uColor;
  float light = 1.0;
  if (dot(vNormal, vNormal) > 1e-8) {
    light = uAmbient + (1.0 - uAmbient) * max(dot(normalize(vNormal), uToLight), 0.0);
  }
  fragColor = vec4(base.rgb * light, base.a);
}
)";

// The direction towards the sun, which shines along the forward of a light turned (50, -30, 0).
Vector3 ToSun() { return -(Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::forward); }

Texture2D MakeDisc() {
  Texture2D disc(kDiscSize, kDiscSize);
  float radius = kDiscSize * 0.5f;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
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
  glScissor(x, y, width, height);
}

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
    : _meshes(meshes), _textures(textures), _batch(batch), _font(font), _lit("lit", kVertexShader, kFragmentShader),
      _disc(MakeDisc()) {}

void SceneRenderer::ClearScreen() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::Render(const Camera& camera, const SceneContents& contents) {
  CameraProjection projection = camera.projection();
  glEnable(GL_SCISSOR_TEST);
  SetViewport(projection.pixelRect());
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
  Vector3 eye = camera.transform()->position();
  int mask = camera.cullingMask();

  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;
  auto collect = [&](const Renderer& renderer, const Mesh* mesh) {
    if (!mesh || !InCullingMask(mask, renderer)) return;
    MeshDraw draw{&renderer, mesh, SurfaceColor(renderer),
                  Vector3::SqrMagnitude(renderer.transform()->position() - eye)};
    (draw.color.a < 1.0f ? transparent : opaque).push_back(draw);
  };
  for (const MeshRenderer* renderer : contents.meshes) {
    const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
    collect(*renderer, filter ? filter->sharedMesh().get() : nullptr);
  }
  for (const SkinnedMeshRenderer* renderer : contents.skinnedMeshes) collect(*renderer, renderer->sharedMesh().get());
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  for (const MeshDraw& draw : opaque) DrawMesh(draw, viewProjection);
  glDepthMask(GL_FALSE);
  for (const MeshDraw& draw : transparent) DrawMesh(draw, viewProjection);
  glDisable(GL_CULL_FACE);
  DrawFlatThings(camera, contents, viewProjection);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawMesh(const MeshDraw& draw, const glm::mat4& viewProjection) {
  const GpuMeshCache::Upload& upload = _meshes.Get(*draw.mesh);
  if (upload.indexCount == 0 || !_lit.valid()) return;
  glm::mat4 model = draw.renderer->transform()->localToWorldMatrix().ToGlm();
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  // Front faces run clockwise in the engine; a mirroring transform turns them the other way.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);

  Vector3 toSun = ToSun();
  _lit.Use();
  glUniformMatrix4fv(_lit.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix4fv(_lit.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix3fv(_lit.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(_lit.Uniform("uColor"), draw.color.r, draw.color.g, draw.color.b, draw.color.a);
  glUniform3f(_lit.Uniform("uToLight"), toSun.x, toSun.y, toSun.z);
  glUniform1f(_lit.Uniform("uAmbient"), kAmbient);
  glUniform1i(_lit.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _textures.Get(SurfaceTexture(*draw.renderer)));
  glBindVertexArray(upload.vertexArray);
  glDrawElements(GL_TRIANGLES, upload.indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void SceneRenderer::DrawFlatThings(const Camera& camera, const SceneContents& contents,
                                   const glm::mat4& viewProjection) {
  int mask = camera.cullingMask();
  Viewer viewer = ViewerOf(camera);
  GLuint white = _textures.white();
  _batch.SetMatrix(viewProjection);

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
  _batch.Flush();
}

}  // namespace engine
