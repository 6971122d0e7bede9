#pragma once

#include <chrono>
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

namespace Launch {

struct MatchSummary {
  std::string game;
  std::string matchId;
  int score = 0;
};

// Plays the whole road of a match as a player would, through the app's own inputs: the sign-in
// screen's buttons (first country, Google, the development account), the portal page's first
// play control (of the chosen game), the game's autoplay driver, and the hand-back back to the
// portal. It never calls the system's code, so what it proves is what a player would see. It
// taps a control once and again only when the screen has answered; waits on the platform are
// bounded by the wall clock, so a slow platform makes a run slower, never a failure.
class MatchRoad {
 public:
  struct Options {
    int matches = 1;
    double playSeconds = 60;            // the driver resigns a match still going after this
    std::filesystem::path screenshots;  // empty: none
    std::string game;                   // the game key to play; empty: the first match offered
    // Wall-clock seconds a stage waits on the platform: longer than a request's default
    // timeout, so that a late answer is waited for and a platform that never answers fails.
    double platformSeconds = 60;
  };

  // Scripts the headless sign-in providers with an autoplay player unless the app's settings
  // name a development account.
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
  void AwaitSignInAnswer();
  std::string SignInStall() const;
  void OnPortal();
  void OnGameLoader();
  void InMatch();
  void OnHandBack();
  void Fail(std::string why);
  void Screenshot(const std::string& what);
  bool WaitsOnPlatform() const;
  double StageSeconds() const;
  double StageWallSeconds() const;

  engine::Engine& engine_;
  Options options_;
  Stage stage_ = Stage::SignIn;
  double stageStart_ = 0;
  std::chrono::steady_clock::time_point stageWallStart_ = std::chrono::steady_clock::now();
  bool awaitingSignIn_ = false;  // the sign-in button was tapped and the attempt is not over
  bool answered_ = false;        // the screen has answered the last tap with a toast
  double retryAt_ = 0;           // stage wall-clock seconds before which no tap follows
  int lastToastSeen_ = 0;        // the instance id of the newest toast already read
  std::string signInAnswer_;     // what the last failed attempt's toast said
  int viewBeforeHandBack_ = 0;   // the number of the newest web view when the match ended
  std::string lastScene_;
  double lastShot_ = 0;
  int shots_ = 0;
  MatchSummary current_;
  std::unique_ptr<Autoplay::AutoplayDriver> driver_;
  std::vector<MatchSummary> summaries_;
  std::optional<std::string> failure_;
};

}  // namespace Launch
