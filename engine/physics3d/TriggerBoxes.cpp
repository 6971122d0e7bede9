/*
 * Detects overlap between two boxes when at least one is a trigger, and leaves pairs of solid
 * boxes to Bullet's own algorithm. A trigger needs only the fact of touching, so a separating-axis
 * test reports a single contact instead of a full set. The contact goes through the pair's
 * manifold, where the physics world finds it.
 */
#include "engine/physics3d/TriggerBoxes.h"

#include <cmath>

namespace engine {
namespace {

bool IsTrigger(const btCollisionObjectWrapper* object) {
  return object->getCollisionObject()->getCollisionFlags() &
         btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

// The cast is unchecked, so this algorithm may be used only for pairs of btBoxShape.
btVector3 HalfExtents(const btCollisionObjectWrapper* object) {
  return static_cast<const btBoxShape*>(object->getCollisionShape())->getHalfExtentsWithMargin();
}

// Whether two oriented boxes come within slack of each other: no axis among their faces' normals
// and the cross products of their edges separates them.
bool BoxesMeet(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB,
               const btTransform& poseB, btScalar slack) {
  // The transpose of a rotation is its inverse, so this turns world directions into A's frame.
  const btMatrix3x3 toA = poseA.getBasis().transpose();
  const btMatrix3x3 r = toA * poseB.getBasis();  // B's axes in A's frame, as columns
  const btVector3 t = toA * (poseB.getOrigin() - poseA.getOrigin());
  // The small term keeps parallel edges, whose cross product is nearly zero, from separating.
  btMatrix3x3 abs = r.absolute();
  for (int i = 0; i < 3; ++i) abs[i] += btVector3(1e-6f, 1e-6f, 1e-6f);
  // A's face normals: with half extents of 0.5, aligned boxes 1.2 apart on x are separated when
  // slack is 0.01, as 1.2 > 1.01.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(t[i]) > halfA[i] + halfB.dot(abs[i]) + slack) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar along = t.dot(r.getColumn(j));
    if (std::abs(along) > halfA.dot(abs.getColumn(j)) + halfB[j] + slack) return false;
  }
  // Cross products of A's edge i and B's edge j. In A's frame such an axis has no component along
  // i, so two terms suffice for each projection.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      const btScalar reachA = halfA[i1] * abs[i2][j] + halfA[i2] * abs[i1][j];
      const btScalar reachB = halfB[j1] * abs[i][j2] + halfB[j2] * abs[i][j1];
      if (std::abs(along) > reachA + reachB + slack) return false;
    }
  }
  return true;
}

}  // namespace

TriggerBoxes::TriggerBoxes(const btCollisionAlgorithmConstructionInfo& info,
                           const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b) {
  // Without a manifold, processCollision does nothing for this pair.
  if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject()))
    manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
}

TriggerBoxes::~TriggerBoxes() {
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerBoxes::processCollision(const btCollisionObjectWrapper* a,
                                    const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                    btManifoldResult* result) {
  if (!manifold_) return;
  // Drops the last step's contact, so boxes that have moved apart leave an empty manifold and no
  // touch.
  manifold_->clearManifold();
  result->setPersistentManifold(manifold_);
  const btTransform& poseA = a->getWorldTransform();
  const btTransform& poseB = b->getWorldTransform();
  if (!BoxesMeet(HalfExtents(a), poseA, HalfExtents(b), poseB, kTouchDistance)) return;
  const btVector3 between = poseA.getOrigin() - poseB.getOrigin();
  // The normal points from B to A, as Bullet expects. Centres that coincide give no direction, so
  // up is used.
  const btVector3 normal = between.fuzzyZero() ? btVector3(0, 1, 0) : between.normalized();
  result->addContactPoint(normal, poseB.getOrigin(), 0);
}

btCollisionAlgorithm* TriggerBoxes::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
  // Bullet keeps the algorithm with the pair, so the trigger flags are read when it is made, not
  // in each step.
  if (!IsTrigger(a) && !IsTrigger(b)) return solid.CreateCollisionAlgorithm(info, a, b);
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxes));
  return new (memory) TriggerBoxes(info, a, b);
}

}  // namespace engine
