#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Kivora {

// Paints the game's sprites from shading functions of a point in world units around the pivot,
// with four samples a pixel wherever an edge or fine detail lies, so that edges come out smooth.
class KnifePainter {
 public:
  static constexpr float kPixelsPerUnit = 100;
  using Shader = std::function<engine::Color(engine::Vector2)>;

  // size in world units; pivot in 0..1 from the bottom-left.
  static std::shared_ptr<engine::Sprite> Paint(const std::string& name, engine::Vector2 size,
                                               engine::Vector2 pivot, const Shader& shade,
                                               float pixelsPerUnit = kPixelsPerUnit);
  using Job = std::function<std::shared_ptr<engine::Sprite>()>;
  // Runs the jobs at once, one a thread, and returns their sprites in the jobs' order.
  static std::vector<std::shared_ptr<engine::Sprite>> PaintAll(const std::vector<Job>& jobs);

  // A picture painted the first time it is asked for, by whichever thread asks first.
  class Once {
   public:
    const std::shared_ptr<engine::Sprite>& Get(const Job& paint) {
      std::call_once(once_, [&] { sprite_ = paint(); });
      return sprite_;
    }

   private:
    std::once_flag once_;
    std::shared_ptr<engine::Sprite> sprite_;
  };

  // Colour b laid over a by b's alpha.
  static engine::Color Over(engine::Color a, engine::Color b);
  static engine::Color Shade(engine::Color color, float light);
  static engine::Color Mix(engine::Color a, engine::Color b, float t);
  static bool InEllipse(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 radii);
  static bool InPolygon(engine::Vector2 p, const std::vector<engine::Vector2>& polygon);
  static float DistanceToOutline(engine::Vector2 p, const std::vector<engine::Vector2>& polygon);
  static bool InBox(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 half);
};

}  // namespace Kivora
