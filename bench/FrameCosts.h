#pragma once

// Frame costs in microseconds as benchmark counters, and the yardstick they are read against:
// a frame of 1,000 behaviours, timed in the same run so that a noisy machine shows in both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// Median, mean, 99th percentile and longest, as counters named prefix + "median_us" and so on.
inline void ReportFrames(benchmark::State& state, std::vector<double> frames,
                         const std::string& prefix = "") {
  std::sort(frames.begin(), frames.end());
  const double sum = std::accumulate(frames.begin(), frames.end(), 0.0);
  state.counters[prefix + "median_us"] = frames[frames.size() / 2];
  state.counters[prefix + "mean_us"] = sum / static_cast<double>(frames.size());
  state.counters[prefix + "p99_us"] = frames[frames.size() * 99 / 100];
  state.counters[prefix + "max_us"] = frames.back();
}

// Times the engine's steps, one a benchmark iteration, after a first step that starts it.
inline void TimeSteps(benchmark::State& state, engine::Engine& engine) {
  engine.Step();
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = Clock::now();
    engine.Step();
    frames.push_back(Micros(Clock::now() - start));
  }
  ReportFrames(state, std::move(frames));
}

struct Spinner : engine::Behaviour {
  float angle = 0;
  void Update() override { angle += 90.0f * engine::Time::DeltaTime(); }
};

inline void ThousandBehaviours(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
  TimeSteps(state, engine);
}

inline void RegisterYardstick() {
  benchmark::RegisterBenchmark("Yardstick/1000Behaviours", ThousandBehaviours)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
