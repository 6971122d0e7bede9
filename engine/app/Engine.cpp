/*
 * Builds and tears down the running engine and handles its frame systems, pause and focus. The
 * constructor fills in folders left empty, publishes the engine as current and makes each part
 * after the ones it is given. The destructor runs Shutdown first, while every part still exists,
 * then takes the parts down with the world ahead of the subsystems. The current pointer is shared
 * by the whole process, so a second engine is refused while one exists.
 */
#include "engine/app/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

Engine* current = nullptr;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a writable
  // string, and that string then holds the folder's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  return pattern;
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  // Checked before a folder is made or a static pointer replaced, so a refused engine leaves the
  // running one undisturbed.
  if (current) throw std::logic_error("another engine is already running");
  // temporaryFolder_ is set only here; a non-empty value tells the destructor that the folder is
  // the engine's to remove.
  if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_ = MakeTemporaryFolder();
  if (options_.keyFolder.empty()) {
    const auto folder = options_.dataFolder.lexically_normal();
    const auto name = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    options_.keyFolder = folder.parent_path() / (name.string() + "-keys");
  }
  auto& app = options_.application;
  if (app.persistentDataPath.empty()) app.persistentDataPath = options_.dataFolder;
  if (app.streamingAssetsPath.empty())
    app.streamingAssetsPath = options_.dataFolder / "StreamingAssets";

  current = this;
  Time::Use(&time_);
  clock_ = std::make_unique<Clock>(options_.clock);
  // The world is given both schedulers and the scene loader is given the world, which fixes the
  // order of these lines.
  routines_ = std::make_unique<RoutineScheduler>(time_);
  invokes_ = std::make_unique<InvokeScheduler>(time_);
  world_ = std::make_unique<World>(*routines_, *invokes_);
  World::Use(world_.get());
  scenes_ = std::make_unique<SceneLoader>(*world_);
  prefs_ = std::make_unique<PreferenceStore>(options_.dataFolder, options_.keyFolder);
  Prefs::Use(prefs_.get());
  Random::InitState(options_.seed);
}

// The current pointer is cleared only after the world and subsystems are gone, so their
// destructors can still call Engine::Current. Subsystems also go before the routine scheduler and
// preferences, which they can reach through the engine.
Engine::~Engine() {
  Shutdown();
  world_.reset();
  DestroySubsystems();
  routines_.reset();
  Prefs::Use(nullptr);
  prefs_.reset();
  World::Use(nullptr);
  Time::Use(nullptr);
  current = nullptr;
  if (!temporaryFolder_.empty()) {
    // Taking the error code keeps a failed removal from throwing, which in a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder_, ignored);
    std::filesystem::remove_all(options_.keyFolder, ignored);
  }
}

void Engine::DestroySubsystems() {
  while (!subsystems_.empty()) {
    // The entry leaves the list before its object is destroyed, so a destructor that calls
    // Subsystem never finds itself half destroyed and may change the list. The loop looks at the
    // list afresh each time, so a subsystem made during teardown is destroyed too.
    auto newest = std::move(subsystems_.back().second);
    subsystems_.pop_back();
    newest.reset();
  }
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() {
  return current != nullptr;
}

// Ids start at 1 and are not reused, so an id kept after RemoveSystem matches nothing and removing
// it again does nothing.
int Engine::AddSystem(FramePhase phase, std::function<void()> step, std::string name) {
  systems_.push_back({nextSystemId_, phase, std::move(step), std::move(name)});
  return nextSystemId_++;
}

void Engine::RemoveSystem(int id) {
  std::erase_if(systems_, [&](const System& s) { return s.id == id; });
}

void Engine::RunSystems(FramePhase phase) {
  // Found by id, not by place: a system may add or remove systems, itself included. Ids only
  // grow, so one added now runs later in this pass.
  for (int last = 0;;) {
    // AddSystem only appends and removal keeps the order, so the first match is also the lowest id
    // above last. Starting last at 0 admits id 1.
    const auto next = std::find_if(systems_.begin(), systems_.end(), [&](const System& system) {
      return system.id > last && system.phase == phase;
    });
    if (next == systems_.end()) return;
    last = next->id;
    const auto step = next->step;  // copies: the step may remove its own entry
    const auto name = next->name;
    Guard(name, step);
  }
}

void Engine::SetPaused(bool paused) {
  // A repeated report of the same state stops here, so hooks and listeners hear changes only.
  if (options_.application.isPaused == paused) return;
  options_.application.isPaused = paused;
  world_->BroadcastPause(paused);
  // Saved after the broadcast, so preferences the behaviours write in their pause hooks are
  // included.
  if (paused) prefs_->Save();
  PauseChanged.Invoke(paused);
}

void Engine::SetFocused(bool focused) {
  if (options_.application.isFocused == focused) return;
  options_.application.isFocused = focused;
  world_->BroadcastFocus(focused);
  FocusChanged.Invoke(focused);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the quit hooks run, so a hook that calls Shutdown again returns at once. The save
  // follows the hooks to keep what they write.
  shutDown_ = true;
  world_->BroadcastQuit();
  prefs_->Save();
  world_->DestroyEverything();
  routines_->StopEverything();
  invokes_->Clear();
}

}  // namespace engine
