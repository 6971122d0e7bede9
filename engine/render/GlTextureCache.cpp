/*
 * Copies textures to GL with their colours multiplied by alpha, and hands out the GL name with a
 * flag for full opacity. Get uploads when the stored revision differs from the texture's and
 * resets the idle count; EndFrame, meant to run once a frame, raises that count and deletes copies
 * left idle too long.
 */
#include "engine/render/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Long enough that a picture shown every other frame, or behind a short transition, stays.
constexpr int kKeptIdleFrames = 120;

}  // namespace

GlTextureCache::~GlTextureCache() {
  for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.uploaded.name);
}

GlTextureCache::Uploaded GlTextureCache::Get(const Texture2D& texture) {
  Entry& entry = entries_[&texture];
  // A revision is never reused, so a new texture at a freed one's address is uploaded too.
  if (entry.revision != texture.Revision()) Upload(texture, entry);
  entry.idleFrames = 0;
  return entry.uploaded;
}

void GlTextureCache::Upload(const Texture2D& texture, Entry& entry) {
  Uploaded& uploaded = entry.uploaded;
  // A changed texture keeps its GL name; glTexImage2D below replaces the storage, so its size may
  // change too.
  if (!uploaded.name) glGenTextures(1, &uploaded.name);
  const auto pixels = texture.Pixels();
  premultiplied_.resize(pixels.size());
  unsigned leastAlpha = 255;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    leastAlpha = std::min(leastAlpha, alpha);
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
    // division would give 100.
    for (std::size_t c = 0; c < 3; ++c)
      premultiplied_[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
    premultiplied_[i + 3] = static_cast<std::uint8_t>(alpha);
  }
  uploaded.opaque = leastAlpha == 255;
  glBindTexture(GL_TEXTURE_2D, uploaded.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, premultiplied_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entry.revision = texture.Revision();
  ++uploads_;
}

void GlTextureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The frame of the last Get already counts as 1, so the copy goes at the end of the 120th
    // frame in a row without one.
    if (++it->second.idleFrames > kKeptIdleFrames) {
      glDeleteTextures(1, &it->second.uploaded.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
