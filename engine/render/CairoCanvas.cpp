#include "engine/render/CairoCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/render/CairoPixels.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr std::size_t kMaxGrownPoints = 8;
constexpr float kSeamPixels = 0.75f;
constexpr float kLongestMiter = 2.0f;  // in seam widths: sharp corners are cut off there

// The polygon with every edge moved out by kSeamPixels, so that neighbouring faces overlap instead
// of letting the background show through their antialiased seams. A fill of the grown outline
// costs less than half of a fill and a stroke of the seams.
std::span<const Vector2> Grown(std::span<const Vector2> points, std::span<Vector2> out) {
  const std::size_t count = points.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2 a = points[i], b = points[(i + 1) % count];
    area += a.x * b.y - b.x * a.y;
  }
  const float outward = area > 0 ? 1.0f : -1.0f;
  const auto normal = [&](Vector2 from, Vector2 to) {
    const Vector2 edge = to - from;
    const float length = edge.Magnitude();
    return length > 0 ? Vector2{edge.y, -edge.x} * (outward / length) : Vector2{};
  };
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2 before = normal(points[(i + count - 1) % count], points[i]);
    const Vector2 after = normal(points[i], points[(i + 1) % count]);
    const float join = 1 + before.x * after.x + before.y * after.y;
    Vector2 shift = (before + after) * (kSeamPixels / std::max(join, 1e-3f));
    const float longest = kSeamPixels * kLongestMiter;
    if (shift.Magnitude() > longest) shift = shift * (longest / shift.Magnitude());
    out[i] = points[i] + shift;
  }
  return out.first(count);
}

void SetColor(cairo_t* context, Color color) {
  cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

// The part of a sprite that uvMin..uvMax selects, in texture pixels (rows from the top).
struct SourceRect {
  double left, top, right, bottom;

  // The whole pixels it touches, so that filtering never reaches past them.
  PixelRegion Covering() const {
    const auto x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
  }
  SourceRect Within(const PixelRegion& region) const {
    return {left - region.x, top - region.y, right - region.x, bottom - region.y};
  }
};

SourceRect ShownPart(const Sprite& sprite, Vector2 uvMin, Vector2 uvMax) {
  const Rect& r = sprite.rect;
  return {r.x + uvMin.x * r.width, r.y + (1 - uvMax.y) * r.height, r.x + uvMax.x * r.width,
          r.y + (1 - uvMin.y) * r.height};
}

// cairo stops drawing for good after a non-finite coordinate or a singular matrix.
bool AllFinite(std::span<const Vector2> points) {
  return std::all_of(points.begin(), points.end(),
                     [](Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// The affine map taking the source's corners to the quad's (device pixels); none when the quad
// is squashed to a line, which cairo could not invert.
std::optional<cairo_matrix_t> QuadMapping(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft,
                                          const SourceRect& source) {
  const double width = source.right - source.left, height = source.bottom - source.top;
  cairo_matrix_t m;
  cairo_matrix_init(&m, (topRight.x - topLeft.x) / width, (topRight.y - topLeft.y) / width,
                    (bottomLeft.x - topLeft.x) / height, (bottomLeft.y - topLeft.y) / height, 0, 0);
  m.x0 = topLeft.x - m.xx * source.left - m.xy * source.top;
  m.y0 = topLeft.y - m.yx * source.left - m.yy * source.top;
  const double determinant = m.xx * m.yy - m.xy * m.yx;
  if (!(std::abs(determinant) >= 1e-9)) return std::nullopt;
  return m;
}

bool IsAxisAligned(const cairo_matrix_t& m) {
  return (m.xy == 0 && m.yx == 0) || (m.xx == 0 && m.yy == 0);
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      context_(cairo_create(surface_)),
      text_(std::make_unique<TextPainter>(context_)) {}

CairoCanvas::~CairoCanvas() {
  text_.reset();
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

void CairoCanvas::BeginFrame(Color background, const CameraView&) {
  sprites_.Clear();
  cairo_reset_clip(context_);
  cairo_identity_matrix(context_);
  cairo_set_operator(context_, CAIRO_OPERATOR_SOURCE);
  SetColor(context_, background);
  cairo_paint(context_);
  cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
}

bool CairoCanvas::EndFrame() {
  while (clipDepth_ > 0) PopClip();
  cairo_surface_flush(surface_);
  return cairo_status(context_) == CAIRO_STATUS_SUCCESS;
}

void CairoCanvas::TracePolygon(std::span<const Vector2> points) {
  cairo_new_path(context_);
  for (const Vector2& point : points) {
    const Vector2 device = ToDevice(point);
    cairo_line_to(context_, device.x, device.y);
  }
  cairo_close_path(context_);
}

void CairoCanvas::FillPolygon(std::span<const Vector2> points, Color color, bool coverSeams,
                              std::span<const float>) {
  if (points.size() < 3 || color.a <= 0 || !AllFinite(points)) return;
  std::array<Vector2, kMaxGrownPoints> grown;
  if (coverSeams && color.a >= 1 && points.size() <= grown.size()) {
    TracePolygon(Grown(points, grown));
  } else {
    TracePolygon(points);
  }
  SetColor(context_, color);
  cairo_fill(context_);
}

void CairoCanvas::DrawSprite(const ScreenQuad& quad, const Sprite& sprite, Color tint,
                             Vector2 uvMin, Vector2 uvMax, std::span<const float>) {
  if (!sprite.texture || tint.a <= 0 || !AllFinite(quad)) return;
  const SourceRect shown = ShownPart(sprite, uvMin, uvMax);
  if (shown.right - shown.left < 1e-6 || shown.bottom - shown.top < 1e-6) return;
  const PixelRegion region = shown.Covering();
  cairo_surface_t* image = sprites_.Get(*sprite.texture, region, tint);
  if (!image) return;
  const auto imageToDevice =
      QuadMapping(ToDevice(quad[1]), ToDevice(quad[2]), ToDevice(quad[0]), shown.Within(region));
  if (!imageToDevice) return;
  cairo_matrix_t deviceToImage = *imageToDevice;
  cairo_matrix_invert(&deviceToImage);

  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  cairo_pattern_set_matrix(pattern, &deviceToImage);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
  if (IsAxisAligned(*imageToDevice)) {
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    TracePolygon(quad);
  } else {
    // cairo composites a turned image through a turned path span by span, some fifty times
    // slower; the image's own edges cut it instead (to whole pixels of its region).
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    TraceBoundingBox(quad);
  }
  cairo_set_source(context_, pattern);
  cairo_fill(context_);
  cairo_pattern_destroy(pattern);
}

void CairoCanvas::DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) {
  if (!AllFinite(quad)) return;
  text_->Draw(ToDevice(quad[1]), ToDevice(quad[2]), ToDevice(quad[0]), text, style);
}

void CairoCanvas::TraceBoundingBox(std::span<const Vector2> points) {
  Vector2 low = points[0], high = points[0];
  for (const Vector2& point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  cairo_new_path(context_);
  cairo_rectangle(context_, low.x, height_ - high.y, high.x - low.x, high.y - low.y);
}

void CairoCanvas::PushClip(const ScreenQuad& quad) {
  cairo_save(context_);
  ++clipDepth_;
  if (!AllFinite(quad)) return;  // still balanced with its PopClip
  TraceBoundingBox(quad);
  cairo_clip(context_);
}

void CairoCanvas::PopClip() {
  if (clipDepth_ == 0) return;
  cairo_restore(context_);
  --clipDepth_;
}

std::shared_ptr<Texture2D> CairoCanvas::ToTexture() {
  return TextureFromSurface(surface_);
}

bool CairoCanvas::WritePng(const std::filesystem::path& path, std::string& whyNot) {
  return WriteSurfacePng(surface_, path, whyNot);
}

}  // namespace engine
