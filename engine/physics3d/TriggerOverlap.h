#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine {

// Points closer than this count as touching, like a contact offset.
inline constexpr float kTouchDistance = 0.01f;

// Box against box, or sphere against box, when either is a trigger. A trigger only asks whether
// the two meet, so a direct test stands in for Bullet's contact clipping or GJK, which cost
// several times more; a meeting leaves one point in the pair's manifold. Solid pairs keep the
// algorithm Bullet would have chosen.
class TriggerOverlap : public btActivatingCollisionAlgorithm {
 public:
  TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                 const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
  ~TriggerOverlap() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(btCollisionAlgorithmCreateFunc* solidPairs) : solid(solidPairs) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
    btCollisionAlgorithmCreateFunc* solid;
  };

  // Takes over box-box and sphere-box pairs from the configuration's algorithms.
  static void Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration,
                       std::vector<std::unique_ptr<CreateFunc>>& funcs);

 private:
  btPersistentManifold* manifold_ = nullptr;
};

}  // namespace engine
