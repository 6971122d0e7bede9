#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The first free "<file>.<reason>-<n>" (n from 1): where a damaged file is moved so that nothing
// saved is ever deleted.
std::filesystem::path AsidePath(const std::filesystem::path& file, std::string_view reason);

}  // namespace engine
