/*
 * Draws texts with pango and cairo and keeps the pixels in GL textures. Get looks a text up by its
 * key; on a miss Rasterise paints it and Store uploads it to the atlas or to a texture of its own.
 * Get then places a copy of the cached image for the height of the box. EndFrame belongs after the
 * frame's draws: it drops entries not asked for, and after a full atlas it frees every place
 * there, so images from Get should not be kept across it.
 */
#include "engine/render/GlTextCache.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Larger than any screen; a longer text is not drawn rather than allocating without bound.
constexpr int kLargestSide = 8192;

unsigned NewTexture(int width, int height, const unsigned char* pixels) {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

// The 1 by 1 surface holds no text; it gives the painter a cairo context to lay out with. The
// members are built in the order of their declaration, so scratch_ must stay ahead of context_,
// and context_ ahead of painter_.
GlTextCache::GlTextCache(int atlasSide)
    : atlasSide_(atlasSide),
      packer_(atlasSide, atlasSide),
      scratch_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
      context_(cairo_create(scratch_)),
      painter_(context_) {}

GlTextCache::~GlTextCache() {
  for (auto& [key, entry] : entries_) Free(entry);
  glDeleteTextures(1, &atlas_);
  cairo_destroy(context_);
  cairo_surface_destroy(scratch_);
}

GlTextCache::Image GlTextCache::Get(std::string_view text, const TextStyle& style, float boxWidth,
                                    float boxHeight) {
  if (text.empty() || boxWidth < 1 || style.fontSize <= 0) return {};
  // Font sizes count in quarters, so 12.1 gives 48 and shares the entry of 12. The box height is
  // left out because it moves the image without changing its pixels.
  Key key{std::string(text), static_cast<int>(std::lround(style.fontSize * 4)), style.fontStyle,
          style.alignment, static_cast<int>(boxWidth * PANGO_SCALE)};
  auto found = entries_.find(key);
  if (found == entries_.end())
    found = entries_.emplace(std::move(key), Rasterise(text, style, boxWidth)).first;
  Entry& entry = found->second;
  entry.used = true;
  Image image = entry.image;
  // Applied to the copy, so one entry serves boxes of different heights. A text 20 high in a box
  // of 40 moves down 10 at a placement of 0.5; a text taller than its box moves up instead.
  image.top += static_cast<float>((boxHeight - static_cast<float>(entry.textHeight)) *
                                  TextPainter::VerticalPlacement(style.alignment));
  return image;
}

GlTextCache::Entry GlTextCache::Rasterise(std::string_view text, const TextStyle& style,
                                          float boxWidth) {
  ++rasterised_;
  PangoLayout* layout = painter_.Layout(text, style, boxWidth);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  Entry entry;
  entry.textHeight = logical.height;
  // A text without ink, such as spaces, is cached too, with texture 0, so it is not laid out again
  // each frame.
  if (ink.width <= 0 || ink.height <= 0 || ink.width > kLargestSide || ink.height > kLargestSide)
    return entry;
  // A pixel more each side, so that filtering at the edges reads transparent ones.
  const int left = ink.x - 1, top = ink.y - 1, width = ink.width + 2, height = ink.height + 2;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(surface);
  // Moves the ink's first column and row to pixel 1, inside the transparent border.
  cairo_translate(context, -left, -top);
  cairo_set_source_rgb(context, 1, 1, 1);
  pango_cairo_show_layout(context, layout);
  cairo_destroy(context);
  // cairo must finish its pending drawing before the pixels are touched directly.
  cairo_surface_flush(surface);

  // cairo keeps BGRA: turned to RGBA, so that coloured glyphs keep their colours.
  auto* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < height; ++row) {
    unsigned char* pixel = data + row * stride;
    for (int column = 0; column < width; ++column, pixel += 4) std::swap(pixel[0], pixel[2]);
  }
  entry.image.left = static_cast<float>(left);
  entry.image.top = static_cast<float>(top);
  entry.image.width = static_cast<float>(width);
  entry.image.height = static_cast<float>(height);
  // The pixels belong to the surface, so they are uploaded before it is destroyed.
  Store(data, stride, width, height, entry);
  cairo_surface_destroy(surface);
  return entry;
}

void GlTextCache::Store(const unsigned char* pixels, int stride, int width, int height,
                        Entry& entry) {
  // Once a text finds no room, the packer is not asked again until EndFrame, even for a text small
  // enough to fit.
  const auto spot = atlasFull_ ? std::nullopt : packer_.Place(width, height);
  // Too large for the atlas, or no room left in it this frame.
  if (!spot && width <= atlasSide_ && height <= atlasSide_) atlasFull_ = true;
  if (spot && !atlas_) atlas_ = NewTexture(atlasSide_, atlasSide_, nullptr);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL counts the row length in pixels and cairo's stride is in bytes, at four bytes a pixel.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, stride / 4);
  if (spot) {
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
    const float side = static_cast<float>(atlasSide_);
    const float x0 = static_cast<float>(spot->x), y0 = static_cast<float>(spot->y);
    const float x1 = x0 + static_cast<float>(width), y1 = y0 + static_cast<float>(height);
    entry.image.texture = atlas_;
    // In an atlas of 1024, an image 128 wide placed at x 256 spans 0.25 to 0.375.
    entry.image.uv = {x0 / side, y0 / side, x1 / side, y1 / side};
    // Filtering never reads a neighbour's pixels.
    entry.image.within = {(x0 + 0.5f) / side, (y0 + 0.5f) / side, (x1 - 0.5f) / side,
                          (y1 - 0.5f) / side};
  } else {
    entry.image.texture = NewTexture(width, height, pixels);
    entry.ownTexture = true;
  }
  // This is state of the whole context: left set, it would skew later uploads such as those of
  // GlTextureCache, which does not set it.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlTextCache::Free(Entry& entry) {
  if (entry.ownTexture) glDeleteTextures(1, &entry.image.texture);
}

void GlTextCache::EndFrame() {
  // A full atlas starts afresh: the texts of the next frame fill it again.
  const bool restart = atlasFull_;
  if (restart) packer_.Clear();
  atlasFull_ = false;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    // On a restart even used atlas entries go, since new texts will overwrite their places.
    // Otherwise, dropping an atlas entry gives no room back, as Free deletes only textures of
    // their own.
    if (!entry.used || (restart && !entry.ownTexture)) {
      Free(entry);
      it = entries_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine
