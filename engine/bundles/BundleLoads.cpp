#include "engine/bundles/BundleLoads.h"

#include "engine/app/Engine.h"
#include "engine/bundles/AssetBundleCreateRequest.h"

namespace engine {

BundleLoads::BundleLoads()
    : system_(Engine::Current().AddSystem(FramePhase::AfterInput, [this] { Poll(); })) {}

BundleLoads::~BundleLoads() {
  Engine::Current().RemoveSystem(system_);
}

void BundleLoads::Add(std::shared_ptr<AssetBundleCreateRequest> request) {
  pending_.push_back(std::move(request));
}

void BundleLoads::Poll() {
  // A completion may start further loads: they wait for the next frame.
  auto polled = std::move(pending_);
  pending_.clear();
  for (auto& request : polled) {
    if (!request->Poll()) pending_.push_back(std::move(request));
  }
}

}  // namespace engine
