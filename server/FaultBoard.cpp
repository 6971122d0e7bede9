/*
 * Keeps the faults in a map behind one mutex and hands out copies, so callers read them without
 * the lock. Sleep and Close share that mutex and the closed flag.
 */
#include "server/FaultBoard.h"

namespace server {

void FaultBoard::Set(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[path] = fault;
}

void FaultBoard::Clear(const std::string& path) {
  std::lock_guard lock(mutex_);
  faults_.erase(path);
}

void FaultBoard::ClearAll() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<Fault> FaultBoard::Find(std::string_view path) const {
  std::lock_guard lock(mutex_);
  const auto found = faults_.find(path);
  if (found == faults_.end()) return std::nullopt;
  return found->second;
}

std::map<std::string, Fault> FaultBoard::All() const {
  std::lock_guard lock(mutex_);
  return {faults_.begin(), faults_.end()};
}

void FaultBoard::Sleep(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  // The mutex is released while waiting, so other threads can still use the board. The flag is
  // tested first, so a Sleep that starts after Close returns at once.
  closing_.wait_for(lock, delay, [this] { return closed_; });
}

void FaultBoard::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  closing_.notify_all();
}

}  // namespace server
