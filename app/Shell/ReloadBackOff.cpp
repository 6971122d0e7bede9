#include "app/Shell/ReloadBackOff.h"

#include <algorithm>
#include <cmath>

namespace Shell {

double ReloadBackOff::NextDelay(double now) {
  if (now - lastError_ > kQuietSpell) streak_ = 0;
  lastError_ = now;
  const int earlier = streak_;
  streak_ = std::min(streak_ + 1, 32);  // the ceiling is reached long before
  if (earlier == 0) return 0;
  return std::min(kCeiling, kSecondDelay * std::exp2(earlier - 1));
}

}  // namespace Shell
