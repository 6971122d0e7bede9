#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The reason of the exception being handled: its message, or "unknown exception".
std::string CurrentFailure();
// Logs the exception being handled as "<where> failed: <reason>".
void ReportFailure(std::string_view where) noexcept;

// The one failure policy for what a frame calls on others' behalf (hooks, routines, delayed
// calls, systems, timers, service and request callbacks): what the call throws is logged with
// where it happened and goes no further, so the frame and the calls after it go on. False when
// the call failed. where is text, or a function that makes it: hooks run every frame, so their
// text is only made on a failure.
template <typename Where, typename Call>
bool Guard(const Where& where, Call&& call) noexcept {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    if constexpr (std::is_invocable_v<const Where&>) {
      ReportFailure(where());
    } else {
      ReportFailure(where);
    }
    return false;
  }
}

}  // namespace engine
