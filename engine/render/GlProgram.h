#pragma once

#include <string_view>

namespace engine {

// Compiles and links a GLSL ES program; 0 (and a log line naming it) when it does not build.
// The definitions go in after each source's first line, its version. Needs the GL context current.
unsigned LinkGlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                       std::string_view definitions = {});

}  // namespace engine
