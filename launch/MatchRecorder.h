#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "launch/RunFile.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Launch {

// Records every match the app plays at the engine's boundary: when a game's scene is built it
// seeds the match's random source and notes the engine's time and the stored values; then each
// frame's length and input; when the score is handed back it writes the run file into the runs
// folder, which keeps the newest kKeptRuns. Every game of the catalogue is covered, with
// nothing of it in the games.
class MatchRecorder {
 public:
  static constexpr std::size_t kKeptRuns = 100;

  // seed: the run's, from which each match's follows; none: a fresh one per match.
  MatchRecorder(engine::Engine& engine, std::filesystem::path runsFolder,
                std::optional<std::uint32_t> seed);
  ~MatchRecorder();
  MatchRecorder(const MatchRecorder&) = delete;
  MatchRecorder& operator=(const MatchRecorder&) = delete;

  const std::filesystem::path& RunsFolder() const { return runsFolder_; }
  // The run files written so far, oldest first.
  const std::vector<std::filesystem::path>& Written() const { return written_; }

 private:
  void Begin(const std::string& game);
  void RecordFrame();
  void OnSceneLoaded(engine::Scene& scene);
  void Finish();
  void Stop();
  std::uint32_t NextSeed();
  void Prune() const;

  engine::Engine& engine_;
  std::filesystem::path runsFolder_;
  std::optional<std::uint32_t> seed_;
  int matches_ = 0;
  std::optional<RunFile> run_;
  long long lastNanos_ = 0;
  std::vector<OutsideEvent> changes_;  // pause and focus changes since the last frame
  int frameSystem_ = 0;
  engine::EventToken sceneLoaded_, pauseChanged_, focusChanged_;
  std::vector<std::string> keys_;
  // The engine keeps the scene builders; they reach this recorder only while it lives.
  std::shared_ptr<MatchRecorder*> self_ = std::make_shared<MatchRecorder*>(this);
  std::vector<std::filesystem::path> written_;
};

}  // namespace Launch
