/*
 * Lays out the start, skins, pause and end panels on the canvas and gives the managers pointers to
 * the panels, labels and animations they work with. Each panel method makes its backdrop and title
 * through the Panel helper, adds its own widgets and wires the buttons to operations of the game
 * or skin manager. The reward button differs: it calls a component on its own object. None of
 * these methods switches a panel on or off. Skin cards are appended to the skin manager's lists,
 * so building twice would leave double entries there.
 */
#include "app/Games/Jelly/JellyPanels.h"

#include <string>

#include "app/Games/Jelly/JGameManager.h"
#include "app/Games/Jelly/JRewardButton.h"
#include "app/Games/Jelly/JSkinManager.h"
#include "app/Games/Jelly/JellyNames.h"
#include "app/Games/Jelly/JellyTemplates.h"
#include "app/Games/Jelly/JellyWidgets.h"
#include "app/Shell/ScreenBuilder.h"

namespace Games::Jelly {

namespace {

using W = JellyWidgets;

const engine::Color kPlay = engine::Color::FromBytes(250, 120, 70);
const engine::Color kCalm = engine::Color::FromBytes(90, 110, 220);

engine::GameObject& Panel(engine::GameObject& canvas, const char* name, const char* title) {
  engine::GameObject& panel = Shell::ScreenBuilder::Panel(canvas, name, W::kShade);
  W::Label(panel, "Title", title, {0.5f, 0.76f}, {500, 90}, 60);
  return panel;
}

// Its second child is the label that shows the reward.
void RewardButton(engine::GameObject& panel) {
  engine::Button& button = W::Button(panel, "Reward Button", "FREE", {0.5f, 0.24f}, {220, 70},
                                     JellyTemplates::TokenColor());
  engine::GameObject& object = button.GetGameObject();
  W::Label(object, "Amount", "", {0.82f, 0.5f}, {70, 60}, 30);
  // The component sits on the button's own object, so each reward button calls its own reward code
  // and needs no manager.
  W::Wire(button, *object.AddComponent<JRewardButton>(), &JRewardButton::AddReward);
}

// The index picks from a table of three without a check, so it must be 0, 1 or 2. Cards have to be
// made in rising order, because the price label and the lock are appended to the skin manager's
// lists and entry n belongs to card n only through that order.
void SkinCard(engine::GameObject& panel, JSkinManager& skins, int index) {
  static constexpr void (JSkinManager::*kChoose[])() = {&JSkinManager::Skin1, &JSkinManager::Skin2,
                                                        &JSkinManager::Skin3};
  // Index 0, 1 and 2 give 0.2, 0.5 and 0.8 across the panel, an even row about its middle.
  const engine::Vector2 at{0.2f + 0.3f * static_cast<float>(index), 0.55f};
  engine::Button& card = W::Button(panel, "Skin " + std::to_string(index + 1), "", at, {140, 180},
                                   JellyTemplates::SkinColor(index));
  // A wired operation takes no argument, so each card has a method of its own: index 1 is named
  // "Skin 2" and calls Skin2.
  W::Wire(card, skins, kChoose[index]);
  engine::GameObject& object = card.GetGameObject();
  skins.requiredTokenTexts.emplace_back(
      &W::Label(object, "Price", "", {0.5f, -0.15f}, {140, 44}, 30));
  // The overlay lets clicks through, so a locked card still calls its operation.
  engine::GameObject& lock = W::Overlay(object, "Lock", {0, 0, 0, 0.6f});
  W::Label(lock, "Caption", "LOCKED", {0.5f, 0.5f}, {140, 40}, 24);
  skins.lockedSkinImages.emplace_back(&lock);
}

}  // namespace

void JellyPanels::Build(engine::GameObject& canvas, JGameManager& game, JSkinManager& skins) {
  StartPanel(canvas, game);
  SkinsPanel(canvas, game, skins);
  PausePanel(canvas, game);
  EndPanel(canvas, game);
}

void JellyPanels::StartPanel(engine::GameObject& canvas, JGameManager& game) {
  // Passing data() as a C string works because the name is a string literal and so ends in a null
  // character.
  engine::GameObject& panel = Panel(canvas, JellyNames::kStartPanel.data(), "JELLY SHIFT");
  game.startPanel = &panel;
  game.highScoreText = &W::Label(panel, "Best", "BEST 0", {0.5f, 0.68f}, {300, 50}, 34);
  W::Label(panel, "Hint", "Swipe up or down, or hold W / S,", {0.5f, 0.61f}, {500, 36}, 24);
  W::Label(panel, "Hint 2", "to squeeze through the openings", {0.5f, 0.575f}, {500, 36}, 24);
  W::Wire(W::Button(panel, std::string(JellyNames::kStartButton), "PLAY", {0.5f, 0.45f}, {260, 96},
                    kPlay),
          game, &JGameManager::StartButton);
  W::Wire(W::Button(panel, "Skins Button", "SKINS", {0.5f, 0.34f}, {200, 70}, kCalm), game,
          &JGameManager::SkinsPanelActivation);
  RewardButton(panel);
}

void JellyPanels::SkinsPanel(engine::GameObject& canvas, JGameManager& game, JSkinManager& skins) {
  engine::GameObject& panel = Panel(canvas, "Skins Panel", "SKINS");
  game.skinsPanel = &panel;
  // Three matches the operations listed in SkinCard and the skins in JellyTemplates; another skin
  // needs a change in all these places.
  for (int index = 0; index < 3; ++index) SkinCard(panel, skins, index);
  engine::Text& notEnough =
      W::Label(panel, "Not Enough", "Not enough tokens", {0.5f, 0.38f}, {420, 50}, 32);
  // Flash shrinks the label to nothing straight away, so the message stays unseen until the
  // animation is played.
  skins.notEnoughTokensText = &W::Flash(notEnough.GetGameObject());
  W::Wire(W::Button(panel, "Back Button", "BACK", {0.5f, 0.25f}, {200, 70}, kCalm), game,
          &JGameManager::SkinsBackButton);
}

void JellyPanels::PausePanel(engine::GameObject& canvas, JGameManager& game) {
  engine::GameObject& panel = Panel(canvas, "Pause Panel", "PAUSED");
  game.pausedPanel = &panel;
  W::Wire(W::Button(panel, "Resume Button", "RESUME", {0.5f, 0.55f}, {240, 80}, kPlay), game,
          &JGameManager::ResumeButton);
  W::Wire(W::Button(panel, "Restart Button", "RESTART", {0.5f, 0.44f}, {240, 80}, kCalm), game,
          &JGameManager::RestartButton);
  W::Wire(W::Button(panel, "Leave Button", "LEAVE MATCH", {0.5f, 0.33f}, {240, 80}, kCalm), game,
          &JGameManager::HomeButton);
}

void JellyPanels::EndPanel(engine::GameObject& canvas, JGameManager& game) {
  engine::GameObject& panel = Panel(canvas, "End Panel", "GAME OVER");
  game.endPanel = &panel;
  game.endScoreText = &W::Label(panel, "End Score", "0", {0.5f, 0.62f}, {300, 100}, 80);
  game.endHighScoreText = &W::Label(panel, "End Best", "BEST 0", {0.5f, 0.54f}, {300, 50}, 34);
  engine::Button& revive =
      W::Button(panel, "Revive Button", "REVIVE", {0.5f, 0.42f}, {240, 80}, kPlay);
  W::Wire(revive, game, &JGameManager::Revive);
  game.reviveButton = &revive.GetGameObject();
  // The pause panel has a "Restart Button" too, so the name alone does not tell the two apart.
  W::Wire(W::Button(panel, "Restart Button", "RESTART", {0.5f, 0.31f}, {240, 80}, kCalm), game,
          &JGameManager::RestartButton);
}

}  // namespace Games::Jelly
