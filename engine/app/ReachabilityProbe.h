#pragma once

#include <functional>
#include <optional>

#include "engine/app/Application.h"

namespace engine {

// The device's network reachability, asked of the device at most once a second of real time:
// screens read it every frame, and asking costs a walk over the OS's interfaces.
class ReachabilityProbe {
 public:
  using Source = std::function<NetworkReachability()>;

  explicit ReachabilityProbe(Source source = DeviceReachability) : source_(std::move(source)) {}

  NetworkReachability Read(double realTime);
  // Where the answer comes from; the next read asks it.
  void SetSource(Source source);

 private:
  Source source_;
  std::optional<double> askedAt_;
  NetworkReachability last_ = NetworkReachability::NotReachable;
};

}  // namespace engine
