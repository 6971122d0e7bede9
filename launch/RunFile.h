#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/prefs/PreferenceValue.h"

namespace Launch {

// A run file that cannot be replayed: missing, unreadable, not JSON, of another app version.
class RunFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The engine's time when a match's scene was built: a replay starts from exactly this.
struct RunStart {
  long long clockNanos = 0;
  double time = 0;
  double fixedTime = 0;
  int frameCount = 0;
  int fixedStepCount = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int targetFrameRate = -1;
  bool paused = false;
  bool focused = true;
  std::vector<engine::InputState::Event> held;  // input held down as the match began
};

// An outside event the game saw before the frame's input: "pause" or "focus" with its new
// state, or a background timer's tick ("tick", its source's name in what).
struct OutsideEvent {
  std::string kind;
  std::string what;
  int value = 0;
  bool operator==(const OutsideEvent&) const = default;
};

struct RunFrame {
  long long nanos = 0;  // the frame's length on the engine's clock
  std::vector<OutsideEvent> outside;
  std::vector<engine::InputState::Event> input;
};

// What re-simulating one match needs, and the score it handed back. The JSON form keeps every
// number exactly: lengths in whole nanoseconds, floating values in their shortest exact form.
struct RunFile {
  std::string version;
  std::string game;
  std::string matchId;
  std::string tourId;
  int score = 0;
  std::map<std::string, std::uint32_t> seeds;  // by random source
  RunStart start;
  std::map<std::string, engine::PreferenceValue> prefs;
  std::vector<RunFrame> frames;

  std::string ToJson() const;
  // Throws RunFileError for text that is not a run file.
  static RunFile FromJson(const std::string& text);
  // Throws RunFileError for a file that is missing or not a run file.
  static RunFile Read(const std::filesystem::path& path);
};

}  // namespace Launch
