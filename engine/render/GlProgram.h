#pragma once

namespace engine {

// Compiles and links a GLSL ES program; 0 (and a log line naming it) when it does not build.
// Needs the GL context current.
unsigned LinkGlProgram(const char* name, const char* vertexSource, const char* fragmentSource);

}  // namespace engine
