/*
 * Builds a GL program from two shader sources and remembers its uniform locations. A failed
 * compile or link is logged and leaves the program at 0; Uniform then answers -1, a location
 * glUniform calls ignore.
 */
#include "engine/window/GlProgram.h"

#include <vector>

#include "engine/core/Debug.h"

namespace engine {

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : _name(std::move(name)) {
  // Both stages compile before either result is tested, so one run logs the errors of both.
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex != 0 && fragment != 0) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
      _program = program;
    } else {
      GLint length = 0;
      glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
      // The extra byte keeps the message a terminated string even when GL reports a log length of
      // 0.
      std::vector<char> message(static_cast<std::size_t>(length) + 1, '\0');
      glGetProgramInfoLog(program, length, nullptr, message.data());
      Debug::LogError("Shader program " + _name + " does not link: " + message.data());
      glDeleteProgram(program);
    }
  }
  // A shader attached to a living program is only marked here; GL frees it along with the program.
  if (vertex != 0) glDeleteShader(vertex);
  if (fragment != 0) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (_program != 0) glDeleteProgram(_program);
}

GLint GlProgram::Uniform(const char* name) {
  if (_program == 0) return -1;
  auto found = _uniforms.find(std::string_view(name));
  if (found != _uniforms.end()) return found->second;
  GLint location = glGetUniformLocation(_program, name);
  // A name GL does not know is stored as -1 too, so it is looked up only once.
  _uniforms.emplace(name, location);
  return location;
}

GLuint GlProgram::Compile(GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  // Without a length array GL reads up to the terminating zero, so the source must have one.
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> message(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, message.data());
  Debug::LogError("Shader " + _name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                  " does not compile: " + message.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace engine
