#pragma once

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace engine {

// Points closer than this count as touching, like a contact offset.
inline constexpr float kTouchDistance = 0.01f;

// Box against box when either is a trigger. A trigger only asks whether the two meet, so a
// separating-axis test stands in for Bullet's contact clipping, which costs several times more;
// a meeting leaves one point in the pair's manifold. Pairs of solid boxes keep Bullet's own.
class TriggerBoxes : public btActivatingCollisionAlgorithm {
 public:
  TriggerBoxes(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
               const btCollisionObjectWrapper* b);
  ~TriggerBoxes() override;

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
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
    btBoxBoxCollisionAlgorithm::CreateFunc solid;
  };

 private:
  btPersistentManifold* manifold_ = nullptr;
};

}  // namespace engine
