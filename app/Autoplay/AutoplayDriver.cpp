#include "app/Autoplay/AutoplayDriver.h"

#include <map>

#include "app/Autoplay/ControlTaps.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "app/Autoplay/BlockPuzzleAutoplay.h"
#include "app/Autoplay/FlappyAutoplay.h"
#include "app/Autoplay/HelixAutoplay.h"
#include "app/Autoplay/JellyAutoplay.h"
#include "app/Autoplay/KnifeAutoplay.h"
#include "app/Autoplay/RingsAutoplay.h"
#include "app/Autoplay/WaveAutoplay.h"
#include "app/Games/BlockPuzzle/BlockPuzzleScene.h"
#include "app/Games/Flappy/FlappyScene.h"
#include "app/Games/Helix/HelixScene.h"
#include "app/Games/Jelly/JellyScene.h"
#include "app/Games/Rings/RingsScene.h"
#include "app/Games/Wave/WaveScene.h"
#include "app/Kivora/Scene/KnifeScene.h"

namespace Autoplay {

namespace {

// Each game that ships with a driver adds it here.
std::map<std::string, AutoplayDriver::Factory, std::less<>>& Drivers() {
  static std::map<std::string, AutoplayDriver::Factory, std::less<>> drivers = {
      {std::string(Games::Wave::WaveScene::kKey),
       [](engine::InputState& input, double playSeconds) {
         return std::make_unique<WaveAutoplay>(input, playSeconds);
       }},
      {std::string(Games::Flappy::FlappyScene::kKey),
       [](engine::InputState& input, double playSeconds) {
         return std::make_unique<FlappyAutoplay>(input, playSeconds);
       }},
      {std::string(Games::Jelly::JellyScene::kKey),
       [](engine::InputState& input, double playSeconds) {
         return std::make_unique<JellyAutoplay>(input, playSeconds);
       }},
      {std::string(Games::Helix::HelixScene::kKey),
       [](engine::InputState& input, double playSeconds) {
         return std::make_unique<HelixAutoplay>(input, playSeconds);
       }},
      {std::string(Games::Rings::RingsScene::kKey),
       [](engine::InputState& input, double playSeconds) {
         return std::make_unique<RingsAutoplay>(input, playSeconds);
       }},
      {std::string(Games::BlockPuzzle::BlockPuzzleScene::kKey),
       [](engine::InputState& input, double playSeconds) {
         return std::make_unique<BlockPuzzleAutoplay>(input, playSeconds);
       }},
      {std::string(Kivora::KnifeScene::kKey),
       [](engine::InputState& input, double playSeconds) {
         return std::make_unique<KnifeAutoplay>(input, playSeconds);
       }},
  };
  return drivers;
}

}  // namespace

void AutoplayDriver::Register(std::string gameKey, Factory factory) {
  Drivers()[std::move(gameKey)] = std::move(factory);
}

std::unique_ptr<AutoplayDriver> AutoplayDriver::For(std::string_view gameKey,
                                                    engine::InputState& input, double playSeconds) {
  const auto found = Drivers().find(gameKey);
  if (found == Drivers().end() || !found->second) return nullptr;
  return found->second(input, playSeconds);
}

double AutoplayDriver::Now() {
  return engine::Time::GameTimeAsDouble();
}

void AutoplayDriver::StartPlayTime() {
  if (!PlayTimeStarted()) startedAt_ = Now();
}

double AutoplayDriver::PlayedFor() const {
  return PlayTimeStarted() ? Now() - startedAt_ : 0;
}

engine::GameObject* AutoplayDriver::Find(std::string_view name) {
  return engine::GameObject::Find(name);
}

bool AutoplayDriver::TapNamed(std::string_view name) const {
  return Autoplay::TapNamed(input_, name);
}

}  // namespace Autoplay
