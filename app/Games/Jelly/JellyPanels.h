#pragma once

namespace engine {
class GameObject;
}

namespace Games::Jelly {

class JGameManager;
class JSkinManager;

// The four full-screen panels, each handed to the managers and wired to their operations.
class JellyPanels {
 public:
  static void Build(engine::GameObject& canvas, JGameManager& game, JSkinManager& skins);

 private:
  static void StartPanel(engine::GameObject& canvas, JGameManager& game);
  static void SkinsPanel(engine::GameObject& canvas, JGameManager& game, JSkinManager& skins);
  static void PausePanel(engine::GameObject& canvas, JGameManager& game);
  static void EndPanel(engine::GameObject& canvas, JGameManager& game);
};

}  // namespace Games::Jelly
