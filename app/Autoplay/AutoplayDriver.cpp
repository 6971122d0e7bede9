/*
 * Holds the one table that maps a game key to the factory of its driver, and the play clock that
 * drivers share through their base class. For looks the key up and builds a new driver on each
 * call; the driver then measures its play time in game time from its first StartPlayTime.
 */
#include "app/Autoplay/AutoplayDriver.h"

#include <map>

#include "app/Autoplay/ControlTaps.h"
#include "app/Games/Catalogue.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Autoplay {

namespace {

// The catalogue's drivers, and those registered for games in the making.
std::map<std::string, AutoplayDriver::Factory, std::less<>>& Drivers() {
  // Built on first use, whoever calls first, so the catalogue's entries are in before Register
  // writes its own over them.
  static std::map<std::string, AutoplayDriver::Factory, std::less<>> drivers = [] {
    std::map<std::string, AutoplayDriver::Factory, std::less<>> shipped;
    for (const Games::CatalogueEntry& game : Games::Catalogue::All()) {
      shipped.emplace(game.key, game.driver);
    }
    return shipped;
  }();
  return drivers;
}

}  // namespace

void AutoplayDriver::Register(std::string gameKey, Factory factory) {
  Drivers()[std::move(gameKey)] = std::move(factory);
}

std::unique_ptr<AutoplayDriver> AutoplayDriver::For(std::string_view gameKey,
                                                    engine::InputState& input, double playSeconds) {
  const auto found = Drivers().find(gameKey);
  // A key may be present with an empty factory; calling that would throw, so it counts as having
  // no driver.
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
