#pragma once

#include <span>

#include "engine/resources/EmbeddedFile.h"

// The files of server/www, compiled in: pages, page templates and images.
std::span<const engine::EmbeddedFile> ServerFiles();
