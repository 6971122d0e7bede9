#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Autoplay {
class AutoplayDriver;
}

namespace Road {

struct MatchSummary {
  std::string game;
  std::string matchId;
  int score = 0;
};

// Plays the whole road of a match as a player would, through the app's own inputs: the sign-in
// screen's buttons (first country, Google, the development account), the portal page's first
// play control (of the chosen game), the game's autoplay driver, and the hand-back back to the
// portal. It never calls the system's code, so what it proves is what a player would see.
class MatchRoad {
 public:
  struct Options {
    int matches = 1;
    double playSeconds = 60;            // the driver resigns a match still going after this
    std::filesystem::path screenshots;  // empty: none
    std::string game;                   // the game key to play; empty: the first match offered
  };

  MatchRoad(engine::Engine& engine, Options options);
  ~MatchRoad();

  // One frame: the road's move, then the engine's frame. False once finished or failed.
  bool Step();
  const std::vector<MatchSummary>& Summaries() const { return summaries_; }
  // Why the road stopped short, if it did.
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  enum class Stage { SignIn, Portal, Loading, Playing, HandBack, Done };

  void Advance();
  void OnSignInScreen();
  void OnPortal();
  void OnGameLoader();
  void InMatch();
  void Fail(std::string why);
  void Tap(engine::GameObject& control);
  void Screenshot(const std::string& what);
  double StageSeconds() const;

  engine::Engine& engine_;
  Options options_;
  Stage stage_ = Stage::SignIn;
  double stageStart_ = 0;
  int lastTapFrame_ = -1000;
  std::string lastScene_;
  double lastShot_ = 0;
  int shots_ = 0;
  MatchSummary current_;
  std::unique_ptr<Autoplay::AutoplayDriver> driver_;
  std::vector<MatchSummary> summaries_;
  std::optional<std::string> failure_;
};

}  // namespace Road
