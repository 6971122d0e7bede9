#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlMeshPass.h"

namespace engine {

class CairoCanvas;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;

// Draws every shown sprite, shape, mesh and particle of the loaded scenes through one camera, in
// painter's order: sorting layer, then sorting order, then far to near. Meshes go to the GPU with
// a depth buffer, as one layer at the place of the first of them; without a GPU context, as
// triangles in painter's order.
class SceneDrawer {
 public:
  SceneDrawer();
  ~SceneDrawer();
  void Draw(const CameraView& view, CairoCanvas& canvas);

  // On by default; the GL context is made when the first mesh is drawn.
  void SetGpuMeshes(bool on) { gpuWanted_ = on; }
  // Whether the last frame's meshes were drawn on the GPU.
  bool DrewMeshesOnGpu() const { return drewOnGpu_; }

 private:
  struct Item {
    int layer;
    int order;
    float depth;
    std::size_t firstPoint;
    std::size_t pointCount;
    Color color;
    const Sprite* sprite;  // the quad's art; none for a plain fill
    bool coverSeams;
    bool meshLayer;  // where the GPU's image of every mesh goes
  };

  GlMeshPass* MeshPass();
  void AddMeshLayer();

  void AddSprite(const SpriteRenderer& renderer);
  void AddMesh(const MeshRenderer& renderer);
  // Particles sort in layer 0 at order 0.
  void AddParticles(const ParticleSystem& system);
  // Adds the item over the projected points, unless a point lies outside the clip range or the
  // whole shape lies off screen.
  void AddProjected(std::span<const Vector3> world, Item item);

  CameraView view_;
  std::vector<Item> items_;
  std::vector<Vector2> points_;  // screen points of every item, in item order
  std::vector<GlMeshDraw> gpuMeshes_;
  std::pair<int, int> meshLayerKey_;  // the lowest sorting layer and order of the meshes
  float meshLayerDepth_ = 0;          // the farthest mesh's
  std::unique_ptr<GlMeshPass> meshPass_;
  bool gpuWanted_ = true;
  bool gpuTried_ = false;
  bool drewOnGpu_ = false;
};

}  // namespace engine
