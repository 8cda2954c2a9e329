#pragma once
// A linked GLSL program made from a vertex and a fragment shader. Compile
// errors are logged with the shader's own message; a failed program is 0 and
// drawing with it is skipped by its owner.
#include <string>
#include <string_view>

#include "platform/desktop/GlApi.h"

namespace rw {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Replaces any earlier program; false (and logged) when it does not build.
  bool build(std::string_view label, const char* vertexSource, const char* fragmentSource);
  void release();

  GLuint id() const { return program_; }
  bool valid() const { return program_ != 0; }
  GLint uniform(const char* name) const { return program_ ? glGetUniformLocation(program_, name) : -1; }

 private:
  GLuint program_ = 0;
};

}  // namespace rw
