/*
 * Builds GL programs and describes vertex inputs to GL. LinkGlProgram sends both sources through
 * Compile, which splices in the caller's definitions, and then links the two shaders. A failure at
 * either step is logged and comes back as 0, after the shaders and program made on the way are
 * deleted.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

unsigned Compile(const char* name, GLenum kind, std::string_view source,
                 std::string_view definitions) {
  // For a source starting "#version 300 es\n" this is 16, just past the newline, since GLSL ES
  // wants the version first. With no newline, npos + 1 wraps to 0 and the definitions go in front.
  const std::size_t versionEnd = std::min(source.find('\n') + 1, source.size());
  const std::string text = std::string(source.substr(0, versionEnd)) + std::string(definitions) +
                           "\n" + std::string(source.substr(versionEnd));
  const char* texts[] = {text.c_str()};
  const unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, texts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[512] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("A {} shader does not compile: {}", name, message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

unsigned LinkGlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                       std::string_view definitions) {
  const unsigned vertex = Compile(name, GL_VERTEX_SHADER, vertexSource, definitions);
  const unsigned fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, definitions);
  // Checked after both compiles, so that errors in both shaders reach the log. GL ignores deleting
  // shader 0.
  if (!vertex || !fragment) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return 0;
  }
  const unsigned program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked here; GL frees it along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("The {} shaders do not link", name);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

void GlVertexInput(unsigned index, int count, unsigned type, int stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT: GL's offset
}

}  // namespace engine
