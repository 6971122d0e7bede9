#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"

namespace engine {

// One asynchronous bundle load. It completes on the main thread, in the frame after the worker
// has read the file, with a bundle or, for a missing or bad file, none and an error text.
class AssetBundleCreateRequest {
 public:
  explicit AssetBundleCreateRequest(std::future<AssetBundle::Contents> reading);

  bool IsDone() const { return done_; }
  const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
  const std::string& Error() const { return error_; }
  // Runs on the main thread at completion, or at once when already done.
  void OnCompleted(std::function<void(AssetBundleCreateRequest&)> callback);

  // Main thread: completes the request once the worker is done. True when it has completed.
  bool Poll();

 private:
  void Complete();

  std::future<AssetBundle::Contents> reading_;
  bool done_ = false;
  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
  std::function<void(AssetBundleCreateRequest&)> completed_;
};

}  // namespace engine
