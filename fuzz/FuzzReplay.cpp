#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

// Runs one fuzz target over every file of a corpus folder, without libFuzzer: the test form of
// the targets, in every build. A broken property or a fault ends the run as it would the fuzzer.

#define TOLVANE_FUZZ_TARGET(name) \
  extern "C" int TolvaneFuzz_##name(const std::uint8_t* data, std::size_t size);
#include "FuzzTargets.inc"
#undef TOLVANE_FUZZ_TARGET

namespace {

struct Target {
  std::string_view name;
  int (*run)(const std::uint8_t* data, std::size_t size);
};

#define TOLVANE_FUZZ_TARGET(name) {#name, &TolvaneFuzz_##name},
constexpr Target kTargets[] = {
#include "FuzzTargets.inc"
};
#undef TOLVANE_FUZZ_TARGET

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET CORPUS_FOLDER\n");
    return 2;
  }
  const std::string_view name = argv[1];
  for (const Target& target : kTargets) {
    if (target.name != name) continue;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
      if (!entry.is_regular_file()) continue;
      const auto bytes = ReadAll(entry.path());
      target.run(bytes.data(), bytes.size());
      ++inputs;
    }
    // The empty input, which every target must take too.
    static constexpr std::uint8_t kNothing = 0;
    target.run(&kNothing, 0);
    std::printf("%s: %d inputs of %s replayed\n", argv[1], inputs, argv[2]);
    return inputs > 0 ? 0 : 1;
  }
  std::fprintf(stderr, "fuzz_replay: no target %s\n", argv[1]);
  return 2;
}
