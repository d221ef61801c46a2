#pragma once

// A linked GL shader program made from GLSL 3.30 sources.

#include <epoxy/gl.h>

#include <map>
#include <string>

namespace engine {

class GlProgram {
 public:
  // Compiles and links. A program that fails logs the compiler's message and draws nothing.
  GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return _program != 0; }
  void Use() const { glUseProgram(_program); }
  // The location of a uniform, -1 when the program has none by that name (GL ignores -1).
  GLint Uniform(const char* name);

 private:
  GLuint Compile(GLenum stage, const char* source);

  std::string _name;
  GLuint _program = 0;
  std::map<std::string, GLint, std::less<>> _uniforms;
};

}  // namespace engine
