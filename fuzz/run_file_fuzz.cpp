#include "fuzz/FuzzInput.h"
#include "launch/RunFile.h"

// A run file from anywhere (a disputed match) is read to what writes back and reads again the
// same, or refused as not a run file; nothing else escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const Launch::RunFile run = Launch::RunFile::FromJson(std::string(fuzz::Text(data, size)));
    const std::string written = run.ToJson();
    fuzz::Require(Launch::RunFile::FromJson(written).ToJson() == written, "run files round-trip");
  } catch (const Launch::RunFileError&) {
  }
  return 0;
}
