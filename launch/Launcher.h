#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/Clock.h"
#include "launch/DataFolder.h"
#include "services/settings/Settings.h"

namespace engine {
class Engine;
}
namespace server {
class PlatformServer;
}

namespace Launch {

struct LaunchOptions {
  services::Settings settings;       // as loaded from the settings file and the environment
  std::string apiHost;               // the platform to use; empty: the settings', else embedded
  std::filesystem::path dataFolder;  // empty: a fresh temporary one, removed afterwards
  engine::Clock::Mode clock = engine::Clock::Mode::Manual;
  // With the manual clock, also the seed each match's follows from; with the wall clock every
  // match gets a fresh one.
  std::uint32_t seed = 0;
  // The app's shipped files (bundles, pages); empty: <data folder>/StreamingAssets.
  std::filesystem::path streamingAssets;
};

// What starting the app takes, the same for the window, the headless road and the tests that
// start the whole app: the settings pointed at a platform (the embedded one, started here with
// its database in the data folder, when none is named), the engine on the data folder's
// layout, and the app's start. A front end swaps its services in between.
class MatchRecorder;

class Launcher {
 public:
  explicit Launcher(LaunchOptions options);
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  engine::Engine& Engine() { return *engine_; }
  const services::Settings& Settings() const { return settings_; }
  const DataFolder& Data() const { return data_; }
  bool UsesEmbeddedPlatform() const { return embedded_; }
  // Every match played writes its run file under <data folder>/runs.
  const MatchRecorder& Recorder() const { return *recorder_; }

  void StartApp() { StartOnCurrentEngine(settings_); }

  // The app's start on the current engine: the development account the settings name answers
  // for the headless sign-in providers, then the app itself.
  static void StartOnCurrentEngine(const services::Settings& settings);
  // The log goes to stderr in the window, and headless only when asked for.
  static void EchoLog(bool verbose, bool window);
  // The newest error line the engine log took since this launch: what made the app give up,
  // when it quit on its own.
  std::optional<std::string> LastError() const;

 private:
  DataFolder data_;
  services::Settings settings_;
  std::unique_ptr<server::PlatformServer> platform_;
  bool embedded_ = false;
  std::size_t logLinesBefore_ = 0;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<MatchRecorder> recorder_;
};

}  // namespace Launch
