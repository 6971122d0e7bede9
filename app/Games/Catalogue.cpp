/*
 * Lists the games in one table, each row made from a scene type and an autoplay driver type. A row
 * creates neither: it holds functions that give the scene's builder and a new driver when called.
 */
#include "app/Games/Catalogue.h"

#include <memory>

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

namespace Games {

namespace {

// Scene must have a static kKey and Builder, and Driver a constructor taking the input state and
// the seconds to play; a type without them does not compile.
template <typename Scene, typename Driver>
CatalogueEntry Row() {
  return {Scene::kKey, &Scene::Builder, [](engine::InputState& input, double playSeconds) {
            return std::make_unique<Driver>(input, playSeconds);
          }};
}

}  // namespace

const std::vector<CatalogueEntry>& Catalogue::All() {
  // Made on the first call and shared from then on, so references to its rows stay valid.
  static const std::vector<CatalogueEntry> games = {
      Row<Wave::WaveScene, Autoplay::WaveAutoplay>(),
      Row<Flappy::FlappyScene, Autoplay::FlappyAutoplay>(),
      Row<Jelly::JellyScene, Autoplay::JellyAutoplay>(),
      Row<Helix::HelixScene, Autoplay::HelixAutoplay>(),
      Row<Rings::RingsScene, Autoplay::RingsAutoplay>(),
      Row<BlockPuzzle::BlockPuzzleScene, Autoplay::BlockPuzzleAutoplay>(),
      Row<Kivora::KnifeScene, Autoplay::KnifeAutoplay>(),
  };
  return games;
}

}  // namespace Games
