#pragma once

#include <limits>

namespace Shell {

// How long the portal waits before it reloads after a load error: at once for a lone error,
// then doubling up to a ceiling while errors keep coming, so a page or host that always fails
// cannot drive reloads at load speed. A quiet spell starts over.
class ReloadBackOff {
 public:
  static constexpr double kSecondDelay = 1;  // seconds, before the reload of the second error
  static constexpr double kCeiling = 30;
  static constexpr double kQuietSpell = 60;

  // The wait before the reload that an error at real time now asks for.
  double NextDelay(double now);

 private:
  int streak_ = 0;
  double lastError_ = -std::numeric_limits<double>::infinity();
};

}  // namespace Shell
