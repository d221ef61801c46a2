/*
 * Collects triangles in memory and sends them to the GPU in one draw call for as long as the
 * texture and matrix stay the same. Changing either flushes what is waiting, so shapes appear in
 * the order they were added. The caller sets blending, depth and culling, and must call Flush
 * before changing them or ending its drawing.
 */
#include "engine/window/VertexBatch.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// BatchVertex is uploaded as it is: three, two and four floats.
static_assert(sizeof(BatchVertex) == 9 * sizeof(float));

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

VertexBatch::VertexBatch() : _program("unlit", kVertexShader, kFragmentShader) {
  // The vertex array remembers the buffer and the attribute layout, so Flush only has to bind it.
  // A GL context must be current here and in the destructor.
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
  glBindVertexArray(0);
}

VertexBatch::~VertexBatch() {
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void VertexBatch::SetMatrix(const glm::mat4& toClip) {
  // Waiting vertices were added for the old matrix and must be drawn with it.
  Flush();
  _toClip = toClip;
}

void VertexBatch::AddTriangle(GLuint texture, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
  Switch(texture);
  _vertices.push_back(a);
  _vertices.push_back(b);
  _vertices.push_back(c);
}

void VertexBatch::AddQuad(GLuint texture, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                          const BatchVertex& d) {
  // Corners go round the edge in order; the two triangles share the diagonal from a to c and wind
  // the same way.
  AddTriangle(texture, a, b, c);
  AddTriangle(texture, a, c, d);
}

void VertexBatch::Switch(GLuint texture) {
  // All waiting vertices share one texture, so a different one forces a draw first.
  if (texture != _texture) {
    Flush();
    _texture = texture;
  }
}

void VertexBatch::Flush() {
  if (_vertices.empty() || !_program.valid()) {
    // Without a working program the vertices are thrown away, so they do not pile up.
    _vertices.clear();
    return;
  }
  _program.Use();
  glUniformMatrix4fv(_program.Uniform("uToClip"), 1, GL_FALSE, glm::value_ptr(_toClip));
  glUniform1i(_program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // Replaces the whole buffer's contents on each flush, so its size follows the number of
  // vertices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(BatchVertex)), _vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  glBindVertexArray(0);
  _vertices.clear();
}

}  // namespace engine
