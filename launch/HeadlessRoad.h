#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace Launch {

struct HeadlessRoadOptions {
  std::string apiHost;               // empty: the embedded platform on a loopback port
  std::filesystem::path dataFolder;  // empty: a fresh one, removed afterwards
  std::filesystem::path settings;    // the settings file, if any
  std::filesystem::path streamingAssets;  // empty: <data folder>/StreamingAssets
  std::filesystem::path screenshots;
  std::string game;  // empty: the first match the portal offers
  int matches = 1;
  std::uint32_t seed = 1;
  double playSeconds = 60;
  double platformSeconds = 60;  // wall-clock seconds a stage of the road waits on the platform
};

// The app headless from start to the last hand-back: sign-in, then `matches` times the portal,
// a match played by its autoplay driver and the hand-back. Prints one summary line a match to
// out, and a last line saying what failed when something did; returns the process exit code: 0
// when every match ended on the portal showing it (and, with the embedded platform, the
// platform recorded every score).
int RunHeadlessRoad(const HeadlessRoadOptions& options, std::ostream& out);

}  // namespace Launch
