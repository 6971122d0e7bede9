/*
 * Keeps log lines in one process-wide list behind a mutex. Every public call below locks it on its
 * own, so lines may be written and read from different threads.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Tests and long autoplay runs read or clear the log; the cap keeps a week-long run bounded.
constexpr std::size_t kMaxLines = 100'000;

struct LogState {
  std::mutex mutex;
  std::vector<LogLine> lines;
  bool echo = false;
};

// A function-local static is built on first use, thread-safely, so code running during static
// initialisation can already log.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Dropping the older half at once keeps the cost of shifting rare: at 100,000 lines, 50,000 go,
  // and the next 50,000 writes erase nothing.
  if (state.lines.size() == kMaxLines)
    state.lines.erase(state.lines.begin(), state.lines.begin() + kMaxLines / 2);
  state.lines.push_back({level, std::string(text)});
  // The length is passed along because a string_view need not end in a null character.
  if (state.echo)
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

std::vector<LogLine> Log::Lines() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.lines;
}

bool Log::Contains(std::string_view fragment) {
  // Takes no lock itself: Count does, and the mutex is not recursive.
  return Count(fragment) > 0;
}

int Log::Count(std::string_view fragment) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  int count = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds 1.
  for (const auto& line : state.lines) count += line.text.find(fragment) != std::string::npos;
  return count;
}

void Log::Clear() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.lines.clear();
}

void Log::SetEcho(bool echo) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

}  // namespace engine
