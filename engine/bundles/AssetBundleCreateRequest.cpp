/*
 * Turns the future of a worker's file read into a mounted bundle or an error text. Poll checks
 * without blocking and hands over to Complete, which runs once.
 */
#include "engine/bundles/AssetBundleCreateRequest.h"

#include <chrono>

#include "engine/core/Log.h"

namespace engine {

AssetBundleCreateRequest::AssetBundleCreateRequest(std::future<AssetBundle::Contents> reading)
    : reading_(std::move(reading)) {}

void AssetBundleCreateRequest::OnCompleted(std::function<void(AssetBundleCreateRequest&)> callback) {
  if (done_) {
    if (callback) callback(*this);
    return;
  }
  completed_ = std::move(callback);
}

bool AssetBundleCreateRequest::Poll() {
  if (done_) return true;
  if (reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Complete();
  return true;
}

void AssetBundleCreateRequest::Complete() {
  try {
    // get() rethrows what the worker threw, so a failed read and a failed mount end in the same
    // handler.
    bundle_ = std::make_shared<AssetBundle>(reading_.get());
  } catch (const std::exception& error) {
    error_ = error.what();
    Log::Warning("Asset bundle not loaded: {}", error_);
  }
  // Set before the callback runs, so a callback that calls Poll or OnCompleted meets a finished
  // request.
  done_ = true;
  if (auto callback = std::move(completed_)) callback(*this);
}

}  // namespace engine
