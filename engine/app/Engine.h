#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/routines/InvokeScheduler.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

class PreferenceStore;

struct EngineOptions {
  // Empty: a fresh temporary folder, removed when the engine ends (tests).
  std::filesystem::path dataFolder;
  // Where the credential key lives; empty: a sibling of the data folder, "<name>-keys".
  std::filesystem::path keyFolder;
  Clock::Mode clock = Clock::Mode::Manual;
  double frameTime =
      1.0 / 60.0;  // real time per frame with the manual clock, unless a target frame rate is set
  bool paceToWallClock = false;  // manual clock: sleep so frames keep wall-clock time
  std::uint32_t seed = 0;
  ApplicationInfo application;
};

// Places in the frame where subsystems (physics, tweens, rendering, networking) plug in.
enum class FramePhase { AfterInput, FixedStep, AfterRoutines, Render };

// One running engine: its world, time, routines, input, preferences and frame loop. One
// engine is current at a time; the static faces (Time, Input, SceneManager, ...) read it.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  World& GetWorld() { return *world_; }
  SceneLoader& Scenes() { return *scenes_; }
  RoutineScheduler& Routines() { return *routines_; }
  InvokeScheduler& Invokes() { return *invokes_; }
  Clock& GetClock() { return *clock_; }
  TimeState& GetTime() { return time_; }
  InputState& GetInput() { return input_; }
  ApplicationInfo& Info() { return options_.application; }
  PreferenceStore& Prefs() { return *prefs_; }
  const EngineOptions& Options() const { return options_; }

  // The engine's one T (physics, tweens, rendering, ...): made on first use, destroyed with the
  // engine after its objects, newest first, so nothing of it survives into the next engine and
  // a subsystem may use the ones it made while it goes. A subsystem hooks itself into the frame
  // with AddSystem.
  template <typename T>
  T& Subsystem() {
    const std::type_index type(typeid(T));
    for (const auto& [existing, subsystem] : subsystems_) {
      if (existing == type) return *static_cast<T*>(subsystem.get());
    }
    auto made = std::make_shared<T>();  // may make the subsystems it needs first
    subsystems_.emplace_back(type, made);
    return *made;
  }

  // A subsystem's step, run at its phase every frame (every fixed step for FixedStep). The name
  // says where a failure happened.
  int AddSystem(FramePhase phase, std::function<void()> step, std::string name = "Engine system");
  void RemoveSystem(int id);

  // The frame loop (engine/app/FrameLoop.cpp).
  void Step();
  void RunFrames(int frames);
  void RunSeconds(double realSeconds);
  // Steps until the condition holds or realSeconds have passed; true when it held.
  bool RunUntil(const std::function<bool()>& condition, double realSeconds);
  // Runs until quit is requested.
  void Run();

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Pause and focus notifications from the platform; a pause saves the preference store.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Each change, after the behaviours' hooks: they come between frames, and a window may draw
  // none while paused, so a recording cannot see them in the frames.
  Event<bool> PauseChanged;
  Event<bool> FocusChanged;
  // Quit hooks, a last save, then every object destroyed. Runs once; the destructor calls it.
  void Shutdown();

 private:
  void AdvanceTime();
  void RunSystems(FramePhase phase);
  void RunFixedSteps();
  double FrameTime() const;
  void Pace();
  void DestroySubsystems();

  EngineOptions options_;
  std::filesystem::path temporaryFolder_;
  TimeState time_;
  InputState input_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneLoader> scenes_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> subsystems_;
  struct System {
    int id;
    FramePhase phase;
    std::function<void()> step;
    std::string name;
  };
  std::vector<System> systems_;
  int nextSystemId_ = 1;
  double wallAtFrameStart_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
