/*
 * Keeps delayed and repeating calls in one list and runs those that have come due. Add stamps each
 * call with a due time, the current frame and a running number, and RunDue selects, sorts and runs
 * them. Cancel only flags entries; RunDue erases the flagged ones at its end, so a running call
 * may add or cancel others.
 */
#include "engine/routines/InvokeScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

namespace engine {

void InvokeScheduler::Add(Behaviour& host, MethodId method, std::function<void()> call, float delay,
                          float repeatRate) {
  calls_.push_back({&host, &host, method, std::move(call), time_.time + std::max(0.0f, delay),
                    repeatRate, time_.frameCount, nextOrder_++});
}

bool InvokeScheduler::Matches(const Call& call, const Behaviour& host,
                              const MethodId* method) const {
  // Cancelled entries stay in the list until RunDue sweeps them, so they must not count as
  // pending.
  return !call.cancelled && call.hostAddress == &host && (!method || call.method == *method);
}

void InvokeScheduler::Cancel(const Behaviour& host, const MethodId* method) {
  for (auto& call : calls_) {
    if (Matches(call, host, method)) call.cancelled = true;
  }
}

bool InvokeScheduler::IsInvoking(const Behaviour& host, const MethodId* method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return Matches(call, host, method); });
}

void InvokeScheduler::RunDue() {
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    if (!call.cancelled && call.scheduledFrame < time_.frameCount && call.due <= time_.time)
      due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    // Calls due at the same time run in the order they were scheduled.
    return std::tie(calls_[a].due, calls_[a].order) < std::tie(calls_[b].due, calls_[b].order);
  });
  // Calls may schedule or cancel others: work on copies and look entries up by order.
  std::vector<std::uint64_t> orders;
  for (std::size_t index : due) orders.push_back(calls_[index].order);
  for (const std::uint64_t order : orders) {
    // A call may grow the list, which can move its storage, or clear it, so each entry is looked
    // up afresh.
    auto it =
        std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
    if (it == calls_.end() || it->cancelled) continue;
    if (!it->host) {
      it->cancelled = true;
      continue;
    }
    const auto call = it->call;
    const Ref<Behaviour> host = it->host;
    if (it->repeatRate > 0) {
      // The next time counts from the due time, not from now, so the rhythm does not drift. Due at
      // 1.0 with a rate of 0.5 and run at 2.2, a call runs once and is next due at 1.5, catching
      // up by one call per RunDue. Updating before the call lets a Cancel made inside it stick.
      it->due += it->repeatRate;
    } else {
      it->cancelled = true;
    }
    Guard([&] { return (host ? host->GetName() : std::string("A destroyed object")) + ".Invoke"; },
          call);
  }
  std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

}  // namespace engine
