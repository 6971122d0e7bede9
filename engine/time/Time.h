#pragma once

namespace engine {

// Per-engine time state, advanced by the frame loop.
struct TimeState {
  double time = 0;          // game time: scaled, frozen at time scale 0
  double unscaledTime = 0;  // real time at the start of the frame
  double fixedTime = 0;     // game time of the last fixed step
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never turns into a huge step
  int frameCount = 0;
  int fixedStepCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

// Static face of the current engine's time, as game code reads it.
struct Time {
  static TimeState& State();
  static void Use(TimeState* state);

  static float DeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
  }
  static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
  static float FixedDeltaTime() { return State().fixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = seconds; }
  static float GameTime() {
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
  }
  static double GameTimeAsDouble() {
    return State().inFixedStep ? State().fixedTime : State().time;
  }
  static float UnscaledTime() { return static_cast<float>(State().unscaledTime); }
  static double RealtimeSinceStartup();
  static float TimeScale() { return State().timeScale; }
  static void SetTimeScale(float scale);
  static int FrameCount() { return State().frameCount; }
  static int TargetFrameRate() { return State().targetFrameRate; }
  static void SetTargetFrameRate(int rate) { State().targetFrameRate = rate; }
};

}  // namespace engine
