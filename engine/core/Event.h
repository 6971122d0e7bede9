#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Identifies one subscription, so a listener removes exactly itself.
struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EventToken&) const = default;
};

// Multicast list of callbacks. Raising with no listeners does nothing; listeners added while
// raising are called from the next raise on; listeners removed while raising are not called.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Add(Handler handler) {
    const EventToken token{++lastId_};
    listeners_.push_back({token, std::move(handler)});
    return token;
  }

  // Removes the subscription and clears the token; false when it was not subscribed.
  bool Remove(EventToken& token) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [&](const Listener& l) { return l.token == token; });
    token = {};
    if (it == listeners_.end()) return false;
    it->handler = nullptr;
    if (raising_ == 0) listeners_.erase(it);
    return true;
  }

  void Invoke(Args... args) {
    ++raising_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].handler) {
        auto handler = listeners_[i].handler;  // the listener may remove itself while running
        handler(args...);
      }
    }
    if (--raising_ == 0) Compact();
  }

  void Clear() {
    for (auto& listener : listeners_) listener.handler = nullptr;
    if (raising_ == 0) listeners_.clear();
  }

  std::size_t Count() const {
    return std::count_if(listeners_.begin(), listeners_.end(),
                         [](const Listener& l) { return l.handler != nullptr; });
  }
  bool IsEmpty() const { return Count() == 0; }

 private:
  struct Listener {
    EventToken token;
    Handler handler;
  };

  void Compact() {
    std::erase_if(listeners_, [](const Listener& l) { return l.handler == nullptr; });
  }

  std::vector<Listener> listeners_;
  std::uint64_t lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
