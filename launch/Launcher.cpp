/*
 * Builds the running app in a fixed order: data folder, settings pointed at a platform, platform
 * server, engine, then the match recorder on that engine. StartApp afterwards scripts the sign-in
 * providers and starts the app. Teardown goes the other way, as the later parts use the earlier
 * ones.
 */
#include "launch/Launcher.h"

#include "app/App.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "launch/DevelopmentAccount.h"
#include "launch/EmbeddedPlatform.h"
#include "launch/MatchRecorder.h"
#include "server/PlatformServer.h"
#include "services/Services.h"

namespace Launch {

namespace {

DataFolder FolderOf(const std::filesystem::path& given) {
  if (given.empty()) return DataFolder::Temporary();
  DataFolder folder(given);
  folder.AdoptEarlierWindowLayout();
  return folder;
}

}  // namespace

// The log lines are counted before the platform and engine are created, so LastError also covers
// errors from their start.
Launcher::Launcher(LaunchOptions options)
    : data_(FolderOf(options.dataFolder)),
      settings_(std::move(options.settings)),
      logLinesBefore_(engine::Log::Lines().size()) {
  // A host given here wins over the settings' own. UseIfNone then finds a host and leaves the
  // embedded server unstarted.
  if (!options.apiHost.empty()) EmbeddedPlatform::PointAt(settings_, options.apiHost);
  std::filesystem::create_directories(data_.Data());
  platform_ =
      std::make_unique<server::PlatformServer>(server::ServerOptions{data_.PlatformDatabase()});
  embedded_ = EmbeddedPlatform::UseIfNone(settings_, *platform_);

  engine::EngineOptions engineOptions;
  engineOptions.dataFolder = data_.Data();
  engineOptions.keyFolder = data_.Keys();
  engineOptions.clock = options.clock;
  engineOptions.seed = options.seed;
  engineOptions.application.streamingAssetsPath = options.streamingAssets;
  engine_ = std::make_unique<engine::Engine>(engineOptions);
  recorder_ = std::make_unique<MatchRecorder>(
      *engine_, data_.Data() / "runs",
      options.clock == engine::Clock::Mode::Manual ? std::optional(options.seed) : std::nullopt);
}

// The engine goes first: it closes its connections to the platform, which can then stop at once.
Launcher::~Launcher() {
  // The recorder's destructor unsubscribes from the engine, so it has to run while the engine
  // exists.
  recorder_.reset();
  engine_.reset();
  platform_.reset();
}

void Launcher::StartOnCurrentEngine(const services::Settings& settings) {
  if (const auto account = DevelopmentAccount::Read(settings)) {
    account->Script(services::Services::Current().Headless());
  }
  Shell::App::Start(settings);
}

void Launcher::EchoLog(bool verbose, bool window) {
  engine::Log::SetEcho(verbose || window);
}

std::optional<std::string> Launcher::LastError() const {
  const auto lines = engine::Log::Lines();
  // i stays one above the index, so the unsigned count cannot wrap: with 10 lines before and 13
  // now, it reads 12, 11 and 10.
  for (std::size_t i = lines.size(); i > logLinesBefore_; --i) {
    if (lines[i - 1].level == engine::LogLevel::Error) return lines[i - 1].text;
  }
  return std::nullopt;
}

}  // namespace Launch
