/*
 * Fills the scene loader with the app's scenes: the fixed ones by position, the start scene and
 * the mini-games by key.
 */
#include "app/Scenes.h"

#include <iterator>
#include <utility>

#include "app/Shell/BundleStart.h"
#include "app/Shell/GameScenes.h"
#include "app/Shell/SceneNames.h"
#include "app/Shell/ShellScenes.h"

void RegisterScenes(engine::SceneLoader& loader) {
  namespace Names = Shell::Scenes;
  using Shell::ShellScenes;
  // The position in this list is the scene's build index, and scenes are also loaded by index, so
  // entries must not be reordered.
  const std::pair<std::string_view, engine::SceneBuilder> buildOrder[] = {
      {Names::kLogin, LoginSceneBuilder()},
      {Names::kPortal, ShellScenes::Portal()},
      {Names::kGameLoader, ShellScenes::GameLoader()},
      {Names::kHandBack, ShellScenes::HandBack()},
      {Names::kNoNet, ShellScenes::NoNet()},
      {Names::kLogout, ShellScenes::Logout()},
      {Names::kMain, ShellScenes::Main()},
  };
  // Catches an entry added on one side only; it does not compare names or order.
  static_assert(std::size(buildOrder) == Names::kBuildOrder.size());
  for (const auto& [name, build] : buildOrder) loader.AddBuildScene(std::string(name), build);
  // Registered by key, so it does not shift the build indexes.
  loader.AddAddressableScene(std::string(Names::kStart), std::string(Names::kStart),
                             Shell::BundleStart::Scene());
  for (const Shell::GameScene& game : Shell::GameScenes::All()) {
    loader.AddAddressableScene(game.key, game.key, game.build);
  }
}
