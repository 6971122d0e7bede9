#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Compiles and links a GLSL ES program; 0 (and a log line naming it) when it does not build.
// The definitions go in after each source's first line, its version. Needs the GL context current.
unsigned LinkGlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                       std::string_view definitions = {});

// Feeds a vertex shader input from the bound array buffer: count components of the GL type at
// offset bytes into each vertex; bytes arrive as 0 to 1.
void GlVertexInput(unsigned index, int count, unsigned type, int stride, std::size_t offset);

}  // namespace engine
