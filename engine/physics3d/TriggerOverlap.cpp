/*
 * Answers whether a trigger touches a box or sphere with plain geometry tests and reports a hit to
 * Bullet as one contact point. Register puts a CreateFunc in the dispatcher for each shape
 * pairing. When Bullet asks for a pair's algorithm, that CreateFunc builds a TriggerOverlap, or
 * passes the request on to the configuration's algorithm if neither object is a trigger. Each
 * processCollision call then empties the manifold held since construction, runs Meet and adds a
 * point on a hit.
 */
#include "engine/physics3d/TriggerOverlap.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

bool IsTrigger(const btCollisionObjectWrapper* object) {
  return object->getCollisionObject()->getCollisionFlags() &
         btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

// The cast is unchecked, so the caller must know the shape is a box. The margin is included
// because Bullet stores a box's dimensions with the margin taken off.
btVector3 HalfExtents(const btCollisionObjectWrapper* object) {
  return static_cast<const btBoxShape*>(object->getCollisionShape())->getHalfExtentsWithMargin();
}

bool IsSphere(const btCollisionObjectWrapper* object) {
  return object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

// Whether two oriented boxes come within slack of each other: no axis among their faces' normals
// and the cross products of their edges separates them.
bool Inside(const btVector3& point, const btVector3& half) {
  return std::abs(point.x()) <= half.x() && std::abs(point.y()) <= half.y() &&
         std::abs(point.z()) <= half.z();
}

// Tries the two cheap centre checks first, then up to 15 axes, and stops at the first one that
// separates the boxes. For aligned cubes of half extent 1 and a slack of 0.01, centres 2.005 apart
// on x meet, while 2.02 apart exceeds 1 + 1 + 0.01 and they do not.
bool BoxesMeet(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB,
               const btTransform& poseB, btScalar slack) {
  const btMatrix3x3 toA = poseA.getBasis().transpose();
  const btMatrix3x3 r = toA * poseB.getBasis();  // B's axes in A's frame, as columns
  const btVector3 t = toA * (poseB.getOrigin() - poseA.getOrigin());
  // A box's centre inside the other: the usual case while a trigger stays.
  if (Inside(t, halfA)) return true;
  // The dot products give A's centre offset along B's axes with its sign reversed, which does not
  // matter because Inside compares absolute values.
  if (Inside(btVector3(t.dot(r.getColumn(0)), t.dot(r.getColumn(1)), t.dot(r.getColumn(2))), halfB))
    return true;
  // The small term keeps parallel edges, whose cross product is nearly zero, from separating.
  btMatrix3x3 abs = r.absolute();
  for (int i = 0; i < 3; ++i) abs[i] += btVector3(1e-6f, 1e-6f, 1e-6f);
  // A's face normals: t[i] is the distance between the centres along the axis, and
  // halfB.dot(abs[i]) is how far B reaches along it.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(t[i]) > halfA[i] + halfB.dot(abs[i]) + slack) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar along = t.dot(r.getColumn(j));
    if (std::abs(along) > halfA.dot(abs.getColumn(j)) + halfB[j] + slack) return false;
  }
  // The axis is the cross product of A's edge i and B's edge j. It is perpendicular to both edges,
  // so the extents along i and j add nothing and only the other two of each box appear in the
  // reaches.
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

// Whether a sphere comes within slack of an oriented box: its centre's distance to the box's
// nearest point.
bool SphereMeetsBox(const btVector3& centre, btScalar radius, const btVector3& half,
                    const btTransform& box, btScalar slack) {
  // Clamping the centre to the box in its own frame gives the nearest point; a centre inside stays
  // as it is, at distance 0. With half extents of 1, a centre at (3, 0, 0) and radius 2, the
  // nearest point is (1, 0, 0) and 4 <= 2.01 squared, so they meet.
  const btVector3 local = box.invXform(centre);
  btVector3 nearest = local;
  nearest.setMax(-half);
  nearest.setMin(half);
  const btScalar reach = radius + slack;
  return (local - nearest).length2() <= reach * reach;
}

// Bullet may pass the sphere on either side, so it is sorted out here. At most one side may be a
// sphere, since the other is cast to a box; the pairs listed in Register keep to that.
bool Meet(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  if (IsSphere(a) || IsSphere(b)) {
    const btCollisionObjectWrapper* sphere = IsSphere(a) ? a : b;
    const btCollisionObjectWrapper* box = IsSphere(a) ? b : a;
    const btScalar radius =
        static_cast<const btSphereShape*>(sphere->getCollisionShape())->getRadius();
    return SphereMeetsBox(sphere->getWorldTransform().getOrigin(), radius, HalfExtents(box),
                          box->getWorldTransform(), kTouchDistance);
  }
  return BoxesMeet(HalfExtents(a), a->getWorldTransform(), HalfExtents(b), b->getWorldTransform(),
                   kTouchDistance);
}

}  // namespace

TriggerOverlap::TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                               const btCollisionObjectWrapper* a,
                               const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b) {
  // If the dispatcher rejects the pair, manifold_ stays null, and processCollision and
  // getAllContactManifolds then do nothing.
  if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject()))
    manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
}

TriggerOverlap::~TriggerOverlap() {
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerOverlap::processCollision(const btCollisionObjectWrapper* a,
                                      const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                      btManifoldResult* result) {
  if (!manifold_) return;
  // Clearing first means a pair that has parted reports no contact. The manifold must be set on
  // the result before addContactPoint, which writes into it.
  manifold_->clearManifold();
  result->setPersistentManifold(manifold_);
  if (!Meet(a, b)) return;
  // The normal points from b towards a, as Bullet expects. Coincident centres have no direction to
  // normalise, so up is used. The point is b's centre at depth 0: it marks the meeting, not where
  // the surfaces touch.
  const btVector3 between = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
  const btVector3 normal = between.fuzzyZero() ? btVector3(0, 1, 0) : between.normalized();
  result->addContactPoint(normal, b->getWorldTransform().getOrigin(), 0);
}

btCollisionAlgorithm* TriggerOverlap::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
  // The choice is made once, at creation; a trigger flag changed later counts only when Bullet
  // creates a new algorithm for the pair.
  if (!IsTrigger(a) && !IsTrigger(b)) return solid->CreateCollisionAlgorithm(info, a, b);
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlap));
  return new (memory) TriggerOverlap(info, a, b);
}

// The dispatcher keeps raw pointers, so funcs must outlive its use of them, and so must the
// configuration that owns the solid algorithms. Growing the vector moves only the unique_ptrs, not
// the registered objects.
void TriggerOverlap::Register(btCollisionDispatcher& dispatcher,
                              btCollisionConfiguration& configuration,
                              std::vector<std::unique_ptr<CreateFunc>>& funcs) {
  const int box = BOX_SHAPE_PROXYTYPE, sphere = SPHERE_SHAPE_PROXYTYPE;
  // Bullet looks up algorithms by ordered shape types, so sphere-box needs both orders.
  for (const auto& [first, second] : {std::pair{box, box}, {sphere, box}, {box, sphere}}) {
    funcs.push_back(std::make_unique<CreateFunc>(
        configuration.getCollisionAlgorithmCreateFunc(first, second)));
    dispatcher.registerCollisionCreateFunc(first, second, funcs.back().get());
  }
}

}  // namespace engine
