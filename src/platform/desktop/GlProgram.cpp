/*
 * Compiles two shaders, links them and keeps the program's GL name, with zero standing for no
 * program. build() drops the old program before it starts, so after a failure the object is empty
 * rather than holding the earlier one. Once release() has run, the destructor makes no GL call, so
 * the object may then outlive the context.
 */
#include "platform/desktop/GlProgram.h"

#include <vector>

#include "platform/core/Log.h"

namespace rw {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing zero, so 1 or less means no message; a single zeroed char then
  // gives an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint compile(std::string_view label, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::error("GL shader " + std::string(label) + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() { release(); }

void GlProgram::release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
}

bool GlProgram::build(std::string_view label, const char* vertexSource, const char* fragmentSource) {
  release();
  GLuint vs = compile(label, GL_VERTEX_SHADER, vertexSource);
  // Compiled even when the vertex shader failed, so one run logs the errors of both.
  GLuint fs = compile(label, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::error("GL program " + std::string(label) + " does not link: " + infoLog(program, true));
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  return true;
}

}  // namespace rw
