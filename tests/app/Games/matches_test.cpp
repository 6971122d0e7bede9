// Two matches of one game in one app run: each ends in the hand-back with its own score, the
// second played like the first, whatever a game keeps between its scenes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Games/BlockPuzzle/BlockPuzzleScene.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/Flappy/FlappyScene.h"
#include "app/Games/Flappy/ScoreManagerScript.h"
#include "app/Games/Helix/HelixScene.h"
#include "app/Games/Helix/mc.h"
#include "app/Games/Jelly/JScoreManager.h"
#include "app/Games/Jelly/JellyScene.h"
#include "app/Games/Rings/GameManager.h"
#include "app/Games/Rings/RingsScene.h"
#include "app/Games/Shared/ScoreManagerSG.h"
#include "app/Games/Wave/WaveGameController.h"
#include "app/Games/Wave/WaveScene.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr double kPlaySeconds = 8;
constexpr int kMatchFrames = 60 * 90;  // game time a match may take before it counts as hung

template <typename T>
T* Find() {
  return engine::FindObjectOfType<T>();
}

struct Game {
  std::string_view key;
  engine::SceneBuilder (*builder)();
  // The score the game shows for the run under way; none while it shows no run.
  std::function<std::optional<int>()> liveScore;
};

const Game kGames[] = {
    {Games::Helix::HelixScene::kKey, &Games::Helix::HelixScene::Builder,
     []() -> std::optional<int> {
       if (!Find<Games::Helix::mc>()) return std::nullopt;
       return Games::Helix::mc::score();
     }},
    {Games::Jelly::JellyScene::kKey, &Games::Jelly::JellyScene::Builder,
     []() -> std::optional<int> {
       const auto* keeper = Find<Games::Jelly::JScoreManager>();
       return keeper ? std::optional(keeper->score) : std::nullopt;
     }},
    {Games::Flappy::FlappyScene::kKey, &Games::Flappy::FlappyScene::Builder,
     []() -> std::optional<int> {
       if (!Find<Games::Flappy::ScoreManagerScript>()) return std::nullopt;
       return Games::Flappy::ScoreManagerScript::Score;
     }},
    {Games::BlockPuzzle::BlockPuzzleScene::kKey, &Games::BlockPuzzle::BlockPuzzleScene::Builder,
     []() -> std::optional<int> {
       const auto* board = Find<Games::BlockPuzzle::GamePlay>();
       return board ? std::optional(board->Score()) : std::nullopt;
     }},
    {Games::Rings::RingsScene::kKey, &Games::Rings::RingsScene::Builder,
     []() -> std::optional<int> {
       // The keeper outlives the scenes; the board resets it once it is set up.
       const auto* board = Find<Games::Rings::GameManager>();
       const auto* keeper = Games::Shared::ScoreManagerSG::Instance();
       if (!board || !keeper || board->GetGameState() == Games::Rings::GameState::Prepare)
         return std::nullopt;
       return keeper->Score;
     }},
    {Games::Wave::WaveScene::kKey, &Games::Wave::WaveScene::Builder,
     []() -> std::optional<int> {
       const auto* game = Find<Games::Wave::WaveGameController>();
       return game ? std::optional(game->currentScore) : std::nullopt;
     }},
};

void PrintTo(const Game& game, std::ostream* out) {
  *out << game.key;
}

struct Match {
  bool handedBack = false;
  std::optional<int> first, last;  // the live score when first and last seen
  int handedBackScore = -1;
};

class MatchesTest : public testing_support::EngineTest,
                    public ::testing::WithParamInterface<Game> {
 protected:
  void SetUp() override {
    engine::Random::InitState(5);
    // The hand-back screen sets the clock going again, as the real one does; the portal waits.
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack),
                                    [](engine::Scene&) { engine::Time::SetTimeScale(1); });
    Engine().Scenes().AddBuildScene("Portal", [](engine::Scene&) {});
    const std::string key(GetParam().key);
    Engine().Scenes().AddAddressableScene(key, key, GetParam().builder());
  }

  // A "loadgame" from the portal: the game's scene by its key, played by its driver.
  Match Play() {
    engine::Addressables::LoadSceneAsync(GetParam().key);
    Frames(2);
    auto driver = Autoplay::AutoplayDriver::For(GetParam().key, Engine().GetInput(), kPlaySeconds);
    Match match;
    for (int frame = 0; frame < kMatchFrames; ++frame) {
      if (engine::SceneManager::GetActiveScene()->GetName() == Shell::Scenes::kHandBack) {
        match.handedBack = true;
        match.handedBackScore = engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore);
        break;
      }
      if (const std::optional<int> live = GetParam().liveScore()) {
        if (!match.first) match.first = live;
        match.last = live;
      }
      driver->Step();
      Engine().Step();
    }
    engine::SceneManager::LoadScene("Portal");
    Frames(2);
    return match;
  }
};

TEST_P(MatchesTest, EachOfTwoMatchesInOneRunHandsBackWhatItScoredItself) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("match " + std::to_string(round));
    const Match match = Play();
    ASSERT_TRUE(match.handedBack) << "the match never ended";
    ASSERT_TRUE(match.first);
    EXPECT_EQ(*match.first, 0) << "the match began with points it had not scored";
    EXPECT_EQ(match.handedBackScore, *match.last);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, MatchesTest, ::testing::ValuesIn(kGames),
                         [](const auto& game) { return std::string(game.param.key); });

}  // namespace
