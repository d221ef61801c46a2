/*
 * Turns a list of mesh draws into instanced calls. Group sorts the draws into batches and writes
 * their matrices and colours into one array, which Draw uploads whole; then each batch points the
 * mesh's vertex array at its own stretch of that buffer and is drawn. The shaders, the attribute
 * constants and the Instance layout describe the same data and must change together.
 */
#include "engine/window/LitMeshBatches.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

// The share of a surface's colour it keeps facing away from the sun.
constexpr float kAmbient = 0.5f;

// Per-instance attributes follow the mesh's own (see GpuMeshCache): a matrix takes one location
// per column.
constexpr GLuint kModelViewProjectionAttribute = 4;
// The mat4 takes locations 4 to 7, so the mat3 starts at 8 and ends at 10.
constexpr GLuint kNormalMatrixAttribute = 8;
constexpr GLuint kInstanceColorAttribute = 11;

// The locations are written out here and must match the constants above and those in GpuMeshCache.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModelViewProjection;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aInstanceColor;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor * aInstanceColor;
  gl_Position = aModelViewProjection * vec4(aPosition, 1.0);
}
)";

// A zero normal marks a mesh without normals: the length test leaves it unshaded and keeps
// normalize from dividing by zero. With an ambient of 0.5, a surface facing the sun gets light 1,
// one turned 60 degrees away 0.75, and one at 90 degrees or more 0.5.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform float uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * vColor;
  float light = 1.0;
  if (dot(vNormal, vNormal) > 1e-8) {
    light = uAmbient + (1.0 - uAmbient) * max(dot(normalize(vNormal), uToLight), 0.0);
  }
  fragColor = vec4(base.rgb * light, base.a);
}
)";

// The direction towards the sun, which shines along the forward of a light turned (50, -30, 0).
Vector3 ToSun() { return -(Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::forward); }

void InstanceAttribute(GLuint location, GLint size, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  // Divisor 1 moves the attribute on once per instance instead of once per vertex.
  glVertexAttribDivisor(location, 1);
}

}  // namespace

// Compiles the shaders and makes a buffer, so a GL context must be current; the mesh cache is held
// by reference and must outlive this object.
LitMeshBatches::LitMeshBatches(GpuMeshCache& meshes)
    : _meshes(meshes), _program("lit", kVertexShader, kFragmentShader) {
  glGenBuffers(1, &_instanceBuffer);
}

LitMeshBatches::~LitMeshBatches() { glDeleteBuffers(1, &_instanceBuffer); }

void LitMeshBatches::Draw(const std::vector<LitMeshDraw>& draws, Order order, const glm::mat4& viewProjection) {
  if (draws.empty() || !_program.valid()) return;
  Group(draws, order, viewProjection);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)), _instances.data(),
               GL_STREAM_DRAW);

  Vector3 toSun = ToSun();
  _program.Use();
  glUniform3f(_program.Uniform("uToLight"), toSun.x, toSun.y, toSun.z);
  glUniform1f(_program.Uniform("uAmbient"), kAmbient);
  glUniform1i(_program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : _batches) {
    // Get comes before the vertex array is bound because a refill inside it leaves vertex array 0
    // and another array buffer bound.
    const GpuMeshCache::Upload& upload = _meshes.Get(*batch.mesh);
    if (upload.indexCount == 0) continue;
    glBindVertexArray(upload.vertexArray);
    // Batches of the same mesh share one vertex array, so the instance pointers are set anew for
    // each batch.
    BindInstances(batch.first);
    // Front faces run clockwise in the engine; a mirroring transform turns them the other way.
    glFrontFace(std::get<2>(batch.key) ? GL_CCW : GL_CW);
    glBindTexture(GL_TEXTURE_2D, std::get<1>(batch.key));
    glDrawElementsInstanced(GL_TRIANGLES, upload.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
  }
  glBindVertexArray(0);
}

void LitMeshBatches::Group(const std::vector<LitMeshDraw>& draws, Order order, const glm::mat4& viewProjection) {
  // Which batch each draw joins, and how many each holds.
  _batches.clear();
  _batchOfDraw.clear();
  std::map<Key, std::size_t> batchOfKey;
  for (const LitMeshDraw& draw : draws) {
    // A scale of (-1, 1, 1) has determinant -1 and counts as mirrored. Winding is set per draw
    // call, so mirrored and plain draws cannot share a batch.
    Key key{draw.mesh->GetInstanceID(), draw.texture, glm::determinant(glm::mat3(draw.model)) < 0.0f};
    // An index equal to the size means a new batch. For keys A, B, A, FirstAppearance gives
    // batches A and B with draws in 0, 1, 0, while AsGiven gives three batches, 0, 1, 2, and so
    // keeps the drawing order.
    std::size_t batch = _batches.size();
    if (order == Order::FirstAppearance) {
      batch = batchOfKey.try_emplace(key, batch).first->second;
    } else if (!_batches.empty() && _batches.back().key == key) {
      --batch;
    }
    if (batch == _batches.size()) _batches.push_back({key, draw.mesh, 0, 0});
    ++_batches[batch].count;
    _batchOfDraw.push_back(batch);
  }

  // Each batch's instances lie together, in the order of its draws.
  std::size_t first = 0;
  for (Batch& batch : _batches) {
    batch.first = first;
    first += batch.count;
    // The count restarts as a write position and is back at its full value after the next loop.
    // Counts 2 and 1 give firsts 0 and 2, so draws in batches 0, 1, 0 land in slots 0, 2, 1.
    batch.count = 0;
  }
  _instances.resize(draws.size());
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const LitMeshDraw& draw = draws[i];
    Batch& batch = _batches[_batchOfDraw[i]];
    Instance& instance = _instances[batch.first + batch.count++];
    glm::mat4 modelViewProjection = viewProjection * draw.model;
    // The inverse transpose keeps normals at right angles to a surface under uneven scale: (2, 1,
    // 1) becomes (0.5, 1, 1). The lengths it changes are evened out in the fragment shader.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
    const float* mvp = glm::value_ptr(modelViewProjection);
    std::copy(mvp, mvp + 16, instance.modelViewProjection);
    const float* normal = glm::value_ptr(normalMatrix);
    std::copy(normal, normal + 9, instance.normalMatrix);
    instance.color[0] = draw.color.r;
    instance.color[1] = draw.color.g;
    instance.color[2] = draw.color.b;
    instance.color[3] = draw.color.a;
  }
}

// The draw call takes no first instance, so the batch's start goes into the attribute offsets. An
// Instance is 29 floats, 116 bytes, so a batch starting at instance 2 begins at byte 232. The
// mesh's vertex array must already be bound.
void LitMeshBatches::BindInstances(std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  constexpr std::size_t stride = sizeof(Instance);
  std::size_t base = first * stride;
  for (GLuint column = 0; column < 4; ++column) {
    InstanceAttribute(kModelViewProjectionAttribute + column, 4, stride,
                      base + offsetof(Instance, modelViewProjection) + column * 4 * sizeof(float));
  }
  for (GLuint column = 0; column < 3; ++column) {
    InstanceAttribute(kNormalMatrixAttribute + column, 3, stride,
                      base + offsetof(Instance, normalMatrix) + column * 3 * sizeof(float));
  }
  InstanceAttribute(kInstanceColorAttribute, 4, stride, base + offsetof(Instance, color));
}

}  // namespace engine
