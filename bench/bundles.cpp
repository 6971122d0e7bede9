// Loading a bundle of 100 resources (JSON texts and PNG-sized blobs), synchronously and
// asynchronously with its completion on the main thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleCreateRequest.h"
#include "engine/bundles/BundlePacker.h"

namespace {

namespace fs = std::filesystem;

// 50 JSON files of about 2 KB and 50 incompressible blobs of 8 KB, with a manifest.
fs::path MakeBundle(const fs::path& folder) {
  const fs::path source = folder / "hundred";
  fs::create_directories(source / "data");
  fs::create_directories(source / "images");
  std::ofstream(source / "manifest.json") << R"({"scenes": [{"path": "Scenes/A", "scene": "A"}]})";
  std::uint32_t seed = 7;
  for (int i = 0; i < 50; ++i) {
    std::ofstream json(source / "data" / ("level" + std::to_string(i) + ".json"));
    json << "{\"cells\": [";
    for (int c = 0; c < 300; ++c) json << (c ? "," : "") << (c * 7 + i) % 10;
    json << "]}";
    std::ofstream blob(source / "images" / ("tile" + std::to_string(i) + ".png"), std::ios::binary);
    for (int b = 0; b < 8192; ++b) {
      seed = seed * 1664525u + 1013904223u;
      blob.put(static_cast<char>(seed >> 24));
    }
  }
  const fs::path bundle = folder / "hundred.bundle";
  engine::BundlePacker::Pack(source, bundle);
  fs::remove_all(source);
  return bundle;
}

void BundleLoad100(benchmark::State& state) {
  engine::Engine engine;
  const fs::path bundle = MakeBundle(fs::temp_directory_path() / "tolvane-bench-bundle");
  for (auto _ : state) benchmark::DoNotOptimize(engine::AssetBundle::LoadFromFile(bundle));
  state.counters["bytes"] = static_cast<double>(fs::file_size(bundle));
  fs::remove_all(bundle.parent_path());
}
BENCHMARK(BundleLoad100)->Unit(benchmark::kMillisecond);

// From the start of the load to the completion notice in a frame, frames stepped back to back.
void BundleLoad100Async(benchmark::State& state) {
  engine::Engine engine;
  const fs::path bundle = MakeBundle(fs::temp_directory_path() / "tolvane-bench-bundle-async");
  for (auto _ : state) {
    auto request = engine::AssetBundle::LoadFromFileAsync(bundle);
    while (!request->IsDone()) engine.Step();
    benchmark::DoNotOptimize(request->Bundle());
  }
  fs::remove_all(bundle.parent_path());
}
BENCHMARK(BundleLoad100Async)->Unit(benchmark::kMillisecond);

}  // namespace
