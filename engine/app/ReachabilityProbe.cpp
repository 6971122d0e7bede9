/*
 * Caches the source's answer for a second; SetSource clears the time of asking, not the answer.
 */
#include "engine/app/ReachabilityProbe.h"

namespace engine {

NetworkReachability ReachabilityProbe::Read(double realTime) {
  // Asked at 10.0, a read at 10.9 gets last_ and one at 11.0 asks again; a time that ran backwards
  // also asks.
  if (!askedAt_ || realTime - *askedAt_ >= 1.0 || realTime < *askedAt_) {
    last_ = source_();
    askedAt_ = realTime;
  }
  return last_;
}

void ReachabilityProbe::SetSource(Source source) {
  source_ = std::move(source);
  askedAt_.reset();
}

}  // namespace engine
