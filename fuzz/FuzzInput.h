#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/app/Engine.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A property that does not hold is a finding: the fuzzer keeps the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

// One headless engine for the whole run, for the parsers that read the store or the data folder.
inline engine::Engine& SharedEngine() {
  static auto engine = std::make_unique<engine::Engine>();
  return *engine;
}

}  // namespace fuzz
