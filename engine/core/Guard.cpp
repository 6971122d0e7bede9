#include "engine/core/Guard.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

std::string CurrentFailure() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

void ReportFailure(std::string_view where) noexcept {
  try {
    Log::Error("{} failed: {}", where, CurrentFailure());
  } catch (...) {
    // A log that cannot write has nowhere left to report to.
  }
}

}  // namespace engine
