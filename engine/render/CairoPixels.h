#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

// An image surface's premultiplied BGRA rows as a texture's straight RGBA.
std::shared_ptr<Texture2D> TextureFromSurface(cairo_surface_t* surface);
bool WriteSurfacePng(cairo_surface_t* surface, const std::filesystem::path& path,
                     std::string& whyNot);

}  // namespace engine
