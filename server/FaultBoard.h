#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/Fault.h"

namespace server {

// The fault switched on for each path. Shared by the request threads.
class FaultBoard {
 public:
  void Set(const std::string& path, Fault fault);
  void Clear(const std::string& path);
  void ClearAll();
  std::optional<Fault> Find(std::string_view path) const;
  std::map<std::string, Fault> All() const;

  // Waits out a delay fault, returning early once the server is closing.
  void Sleep(std::chrono::milliseconds delay);
  void Close();

 private:
  mutable std::mutex mutex_;
  std::condition_variable closing_;
  std::map<std::string, Fault, std::less<>> faults_;
  bool closed_ = false;
};

}  // namespace server
