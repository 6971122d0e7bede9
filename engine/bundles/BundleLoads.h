#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class AssetBundleCreateRequest;

// The running engine's bundle loads, completed on the main thread once a frame.
class BundleLoads {
 public:
  BundleLoads();
  ~BundleLoads();
  BundleLoads(const BundleLoads&) = delete;
  BundleLoads& operator=(const BundleLoads&) = delete;

  void Add(std::shared_ptr<AssetBundleCreateRequest> request);
  // Loads a worker is still reading.
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  void Poll();

  int system_;
  std::vector<std::shared_ptr<AssetBundleCreateRequest>> pending_;
};

}  // namespace engine
