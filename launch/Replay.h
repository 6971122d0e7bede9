#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "launch/RunFile.h"

namespace Launch {

struct ReplayOutcome {
  int score = 0;
  bool handedBack = false;  // the game reached the hand-back within the recorded frames
};

// Re-simulates a recorded match on a fresh headless engine, as fast as it goes: no network,
// no sign-in, no portal; the game's scene alone, started from the recorded time, seeds and
// stored values and fed the recorded frames. Throws RunFileError for a game this app does not
// carry or a run of another app version.
// With screenshots, a PNG a second of the match there, named shotPrefix and its number.
ReplayOutcome Replay(const RunFile& run, const std::filesystem::path& screenshots = {},
                     const std::string& shotPrefix = "replay-");

// `tolvane replay FILE...`: a line per file; 0 when every file verified, 1 when one did not,
// 2 when one could not be replayed.
int RunReplays(const std::vector<std::filesystem::path>& files,
               const std::filesystem::path& screenshots, std::ostream& out, std::ostream& err);

}  // namespace Launch
