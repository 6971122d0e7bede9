/*
 * Turns the active objects of the world into a flat list of items, then draws that list on a
 * canvas. The Add methods work out each shape's world points, and AddProjected turns them into
 * screen points that an item refers to by index, so sorting the items leaves the points in place.
 * When the canvas draws meshes itself, AddMesh collects them in gpuMeshes_ and AddMeshLayer adds a
 * single item for them all. Items hold plain pointers to sprites and meshes, so the lists are
 * rebuilt on every Draw.
 */
#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameCanvas.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A transform's world pose taken once, for many points.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;

  explicit Pose(const Transform& transform)
      : position(transform.Position()),
        rotation(transform.Rotation()),
        scale(transform.LossyScale()) {}
  Vector3 Apply(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
  // The same map as Apply in the layout MeshProjection::For takes: the three scaled and rotated
  // axes, then the position.
  std::array<float, 12> Columns() const {
    const Vector3 x = rotation * Vector3{scale.x, 0, 0}, y = rotation * Vector3{0, scale.y, 0},
                  z = rotation * Vector3{0, 0, scale.z};
    return {x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, position.x, position.y, position.z};
  }
};

constexpr int kParticleSides = 12;

// A face turned straight to the light keeps its full colour, and one turned away falls to kAmbient
// of it. Alpha is left alone.
Color Shade(Color base, Vector3 normal) {
  const float lit = std::max(0.0f, Vector3::Dot(normal.Normalized(), kTowardLight));
  const float intensity = kAmbient + (1 - kAmbient) * lit;
  return {base.r * intensity, base.g * intensity, base.b * intensity, base.a};
}

}  // namespace

SceneDrawer::SceneDrawer() = default;
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::Draw(const CameraView& view, FrameCanvas& canvas) {
  view_ = view;
  meshesOnCanvas_ = canvas.DrawsMeshes();
  items_.clear();
  points_.clear();
  depths_.clear();
  gpuMeshes_.clear();
  World::Current().ForEachObject([&](GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
      if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()))
        AddSprite(*sprite);
      else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get()))
        AddMesh(*mesh);
      else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get()))
        AddParticles(*particles);
    }
  });
  // Added only after the walk, when the key and depth cover every mesh. Being last in the list, it
  // also comes after items that tie with it in the stable sort.
  AddMeshLayer();
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  for (const Item& item : items_) {
    // Offsets rather than pointers are stored in the items because points_ may reallocate while it
    // grows.
    const std::span<const Vector2> points(points_.data() + item.firstPoint, item.pointCount);
    const std::span<const float> depths(depths_.data() + item.firstPoint, item.pointCount);
    if (item.meshLayer) {
      canvas.DrawMeshes(gpuMeshes_);
    } else if (item.sprite) {
      canvas.DrawSprite({points[0], points[1], points[2], points[3]}, *item.sprite, item.color,
                        {0, 0}, {1, 1}, depths);
    } else {
      canvas.FillPolygon(points, item.color, item.coverSeams, depths);
    }
  }
}

void SceneDrawer::AddMeshLayer() {
  if (gpuMeshes_.empty()) return;
  // The item has no points of its own; points_.size() with a count of 0 gives Draw empty spans.
  // Meshes at layer 0, order 0, depth 5 and at layer 0, order 1, depth 20 yield one item at (0, 0,
  // 20), so a sprite at (0, 0) with depth 12 is drawn after them.
  items_.push_back({meshLayerKey_.first, meshLayerKey_.second, meshLayerDepth_, points_.size(), 0,
                    Color::White(), nullptr, false, true});
}

void SceneDrawer::AddProjected(std::span<const Vector3> world, Item item) {
  const std::size_t first = points_.size();
  Vector2 low{view_.pixelWidth, view_.pixelHeight}, high{0, 0};
  for (const Vector3& point : world) {
    const Vector3 screen = view_.WorldToScreen(point);
    // Shapes are not cut at the clip planes: one point out of range drops the whole shape. With a
    // near clip of 1, a triangle with depths 3, 3 and 0.5 is not drawn. Both lists are cut back
    // together, since one index serves both.
    if (screen.z < view_.nearClip || screen.z > view_.farClip) {
      points_.resize(first);
      depths_.resize(first);
      return;
    }
    low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
    high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    points_.push_back({screen.x, screen.y});
    depths_.push_back(screen.z);
  }
  if (high.x < 0 || high.y < 0 || low.x > view_.pixelWidth || low.y > view_.pixelHeight) {
    points_.resize(first);
    depths_.resize(first);
    return;
  }
  // Overwrites the zeros that callers pass for these two fields.
  item.firstPoint = first;
  item.pointCount = world.size();
  items_.push_back(item);
}

void SceneDrawer::AddSprite(const SpriteRenderer& renderer) {
  if (!renderer.IsEnabled()) return;
  const Pose pose(renderer.GetTransform());
  std::vector<Vector3> corners;
  for (const Vector2& local : renderer.LocalOutline()) corners.push_back(pose.Apply(local));
  // A sprite without a texture counts as no art and is filled as a plain polygon. With art, Draw
  // reads points 0 to 3, so the outline must have four corners.
  const Sprite* art =
      renderer.GetSprite() && renderer.GetSprite()->texture ? renderer.GetSprite().get() : nullptr;
  AddProjected(corners, {renderer.SortingLayer(), renderer.SortingOrder(),
                         view_.Depth(pose.position), 0, 0, renderer.TintedColor(), art, false,
                         false});
}

void SceneDrawer::AddMesh(const MeshRenderer& renderer) {
  const Mesh* mesh = renderer.DrawnMesh();
  if (!renderer.IsEnabled() || !mesh) return;
  const Pose pose(renderer.GetTransform());
  const auto& material = renderer.SharedMaterial();
  const Color base = material ? material->ShadingColor() : Color::White();
  if (mesh->Triangles().empty()) return;
  if (meshesOnCanvas_) {
    const float depth = view_.Depth(pose.position);
    const std::pair key{renderer.SortingLayer(), renderer.SortingOrder()};
    // An empty gpuMeshes_ marks the first mesh of this frame, whose key and depth replace those
    // left from the last one. That is why the push comes after both tests. Pairs compare by layer
    // first, then by order.
    if (gpuMeshes_.empty() || key < meshLayerKey_) meshLayerKey_ = key;
    meshLayerDepth_ = gpuMeshes_.empty() ? depth : std::max(meshLayerDepth_, depth);
    gpuMeshes_.push_back({mesh, pose.Columns(), base, depth});
    return;
  }
  const auto& vertices = mesh->Vertices();
  const auto& triangles = mesh->Triangles();
  // One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::array<Vector3, 3> corners{pose.Apply(vertices[triangles[i]]),
                                         pose.Apply(vertices[triangles[i + 1]]),
                                         pose.Apply(vertices[triangles[i + 2]])};
    const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Runs from the camera to the face. In perspective it differs from face to face, and any
    // corner would give the same sign, as all three lie in the face's plane.
    const Vector3 toward = view_.orthographic ? view_.forward : corners[0] - view_.position;
    // With an orthographic view along (0, 0, 1), corners (0, 0, 5), (0, 1, 5), (1, 0, 5) give the
    // normal (0, 0, -1) and a dot product of -1, so the face is drawn; the opposite winding gives
    // 1 and is skipped. Triangles without area give 0 and are skipped too, before Shade normalizes
    // their normal.
    if (Vector3::Dot(normal, toward) >= 0) continue;  // its back faces the camera
    // Each face sorts by its own centre, so the faces of different meshes can interleave within
    // one layer and order.
    const Vector3 centre = (corners[0] + corners[1] + corners[2]) / 3.0f;
    AddProjected(corners, {renderer.SortingLayer(), renderer.SortingOrder(), view_.Depth(centre), 0,
                           0, Shade(base, normal), nullptr, true, false});
  }
}

void SceneDrawer::AddParticles(const ParticleSystem& system) {
  std::array<Vector3, kParticleSides> outline;
  for (const Particle& particle : system.Particles()) {
    // A disc facing the camera, the particle's size across.
    const float radius = particle.size * 0.5f;
    for (int i = 0; i < kParticleSides; ++i) {
      const float angle = 2 * Mathf::PI * static_cast<float>(i) / kParticleSides;
      // Built from the camera's right and up axes, so the disc needs no rotation of its own.
      // Corners are 30 degrees apart: a particle of size 2 has its first one unit to the right and
      // its fourth one unit up.
      outline[static_cast<std::size_t>(i)] = particle.position +
                                             view_.right * (std::cos(angle) * radius) +
                                             view_.up * (std::sin(angle) * radius);
    }
    AddProjected(outline,
                 {0, 0, view_.Depth(particle.position), 0, 0, particle.color, nullptr, false,
                  false});
  }
}

}  // namespace engine
