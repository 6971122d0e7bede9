#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

// Textures on the GPU, premultiplied, uploaded once and again only when their pixels change; one
// not drawn for a while gives its GPU copy back. Needs the GL context current.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  struct Uploaded {
    unsigned name = 0;  // the GL texture holding the texture's current pixels
    bool opaque = false;  // every pixel, so that drawing it needs no blending
  };
  Uploaded Get(const Texture2D& texture);
  void EndFrame();
  // Uploads since the cache was made, for tests.
  int Uploads() const { return uploads_; }

 private:
  struct Entry {
    std::uint64_t revision = 0;
    Uploaded uploaded;
    int idleFrames = 0;
  };

  void Upload(const Texture2D& texture, Entry& entry);

  std::unordered_map<const Texture2D*, Entry> entries_;
  std::vector<std::uint8_t> premultiplied_;
  int uploads_ = 0;
};

}  // namespace engine
