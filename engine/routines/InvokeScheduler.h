#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
struct TimeState;

// Names a method by its member-function pointer, so delayed calls can be cancelled or
// queried by the method itself rather than by a string.
struct MethodId {
  std::type_index type = typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> bytes{};

  template <typename T>
  static MethodId Of(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(bytes));
    MethodId id{typeid(T)};
    std::memcpy(id.bytes.data(), &method, sizeof(method));
    return id;
  }
  bool operator==(const MethodId&) const = default;
};

// Delayed and repeating method calls in game time. A call is never due in the frame it was
// scheduled in; it keeps running while its host is inactive and ends with its host.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(const TimeState& time) : time_(time) {}

  void Add(Behaviour& host, MethodId method, std::function<void()> call, float delay,
           float repeatRate);
  // Without a method: every call of the host.
  void Cancel(const Behaviour& host, const MethodId* method = nullptr);
  bool IsInvoking(const Behaviour& host, const MethodId* method = nullptr) const;
  void RunDue();
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    Ref<Behaviour> host;
    const Behaviour* hostAddress;
    MethodId method;
    std::function<void()> call;
    double due;
    float repeatRate;  // 0 or less: once
    int scheduledFrame;
    std::uint64_t order;
    bool cancelled = false;
  };
  bool Matches(const Call& call, const Behaviour& host, const MethodId* method) const;

  const TimeState& time_;
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
