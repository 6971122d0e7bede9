/*
 * Runs queued jobs on threads that are started on demand and kept for reuse; one mutex guards all
 * the shared state and is released while a job runs.
 */
#include "server/ConnectionPool.h"

namespace server {

ConnectionPool::ConnectionPool(std::size_t maximumThreads) : maximumThreads_(maximumThreads) {}

ConnectionPool::~ConnectionPool() {
  shutdown();
}

void ConnectionPool::enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // The idle count is compared with the queue length, not with zero, because a notified thread
    // counts as idle until it wakes: with one idle thread, a second quick job makes 2 > 1 and
    // starts another.
    if (jobs_.size() > idle_ && threads_.size() < maximumThreads_)
      threads_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
}

void ConnectionPool::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // The threads are taken out under the lock but joined without it, since workers need the mutex
    // to finish. A second call, such as the destructor's, then finds none to join.
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (auto& thread : threads) thread.join();
}

void ConnectionPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    --idle_;
    if (jobs_.empty()) return;  // stopping, and nothing left to serve
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace server
