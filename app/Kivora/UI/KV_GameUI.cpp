/*
 * Shows the game manager's events on screen: score, lives, countdown, bonuses, misses and the end.
 * OnEnable subscribes one handler to each event and OnDisable removes them; in between, the
 * handlers write texts and start tweens on objects that were filled in from outside. Effects that
 * can be triggered again while still running kill the old tween first, so that two don't pull at
 * the same object. Points given in the world pass through OnScreen before a text is placed there.
 * GameOver closes the match by saving the score and loading the hand-back scene.
 */
#include "app/Kivora/UI/KV_GameUI.h"

#include <fmt/format.h>

#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/ComponentShortcuts.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kivora::UI {
namespace {

using Managers::KV_AudioManager;
using Managers::KV_GameManager;
using Support::Extensions::Vantor_ComponentExtensions;

constexpr engine::Color kRed{1, 0, 0, 1};

// Ends by writing a scale of exactly 1, so it suits only objects that rest at that scale. Callers
// kill running tweens and reset the scale before calling it.
void Punch(engine::Transform& transform, engine::Vector3 punch, float duration, int vibrato) {
  engine::DOPunchScale(transform, punch, duration, vibrato, 1).OnComplete([&transform] {
    transform.SetLocalScale({1, 1, 1});
  });
}

}  // namespace

// Each Add returns a handle that OnDisable needs. The handlers capture this, so a subscription
// added here must have its removal there, or the event would go on calling a screen that is
// disabled or gone.
void KV_GameUI::OnEnable() {
  _onGameDataLoaded = KV_GameManager::OnGameDataLoaded.Add(
      [this](bool timed, int lives) { GameDataLoaded(timed, lives); });
  _onUpdateScore = KV_GameManager::OnUpdateScore.Add([this](int score) { UpdateScore(score); });
  _onDisplayEarnedScore = KV_GameManager::OnDisplayEarnedScore.Add(
      [this](int score, engine::Vector2 at) { DisplayEarnedScore(score, at); });
  _onDisplayJuiceBonus = KV_GameManager::OnDisplayJuiceBonus.Add(
      [this](int score, int seconds, engine::Vector2 at) { DisplayJuiceBonus(score, seconds, at); });
  _onLifeUpdate = KV_GameManager::OnLifeUpdate.Add([this](int lives) { LooseLife(lives); });
  _onGameOver = KV_GameManager::OnGameOver.Add(
      [this](GameData::KV_GameOverCondition condition, const std::string& message) {
        GameOver(condition, message);
      });
  _onUpdateGameTimer = KV_GameManager::OnUpdateGameTimer.Add(
      [this](int seconds, bool bonus) { UpdateGameTime(seconds, bonus); });
}

void KV_GameUI::OnDisable() {
  KV_GameManager::OnGameDataLoaded.Remove(_onGameDataLoaded);
  KV_GameManager::OnUpdateScore.Remove(_onUpdateScore);
  KV_GameManager::OnDisplayEarnedScore.Remove(_onDisplayEarnedScore);
  KV_GameManager::OnDisplayJuiceBonus.Remove(_onDisplayJuiceBonus);
  KV_GameManager::OnLifeUpdate.Remove(_onLifeUpdate);
  KV_GameManager::OnGameOver.Remove(_onGameOver);
  KV_GameManager::OnUpdateGameTimer.Remove(_onUpdateGameTimer);
}

void KV_GameUI::Start() { ViewCorrection(); }

// An aspect of exactly 0.5, such as 540 by 1080, gets the larger view: size 5.5 shows 11 world
// units from top to bottom, where 5 shows 10. The backdrop is moved to suit each view.
void KV_GameUI::ViewCorrection() {
  if (!_mainCamera) return;
  const bool tall = _mainCamera->Aspect() == 0.5f;
  if (_bgImage) _bgImage->GetTransform().SetLocalPosition(tall ? engine::Vector3{0, 0.15f, 0}
                                                              : engine::Vector3{0, -0.3f, 0});
  _mainCamera->SetOrthographicSize(tall ? 5.5f : 5.0f);
}

// Depth is dropped to 0 because the result places flat UI texts. Without a camera the world point
// comes back unchanged.
engine::Vector3 KV_GameUI::OnScreen(engine::Vector2 world) const {
  if (!_mainCamera) return {world.x, world.y, 0};
  const engine::Vector3 screen = _mainCamera->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x, screen.y, 0};
}

void KV_GameUI::GameDataLoaded(bool isTimedGameplay, int lives) {
  if (_chanceText) _chanceText->SetText("x " + std::to_string(lives));
  if (_gameTimerText) {
    // Hides the box around the text, not just the digits.
    if (engine::Transform* display = _gameTimerText->GetTransform().GetParent())
      display->GetGameObject().SetActive(isTimedGameplay);
  }
}

void KV_GameUI::UpdateScore(int score) {
  Vantor_ComponentExtensions::SetText(_scoreText.Get(), score);
  if (!_fruitImage) return;
  engine::Transform& icon = _fruitImage->GetTransform();
  // Scores can follow each other faster than the punch lasts. Stopping it and going back to scale
  // 1 keeps a half-finished punch from becoming the new starting size.
  engine::DOKill(icon);
  icon.SetLocalScale({1, 1, 1});
  Punch(icon, {-0.1f, 0.1f, 0}, 0.15f, 10);
}

// A text is free while its object is inactive; null means that all of them are still floating.
engine::Text* KV_GameUI::GetFreeEarnedScoreText() const {
  for (const auto& text : _earnedScoreTexts) {
    if (text && !text->GetGameObject().ActiveSelf()) return text.Get();
  }
  return nullptr;
}

void KV_GameUI::DisplayEarnedScore(int score, engine::Vector2 position) {
  const int a = engine::Random::Range(-1, 1);
  const engine::Vector3 screen = OnScreen({position.x + static_cast<float>(a), position.y});
  engine::Text* text = GetFreeEarnedScoreText();
  // With no free text the popup is skipped; the score itself is shown by UpdateScore.
  if (!text) return;
  engine::GameObject& object = text->GetGameObject();
  object.SetActive(true);
  text->SetText("+" + std::to_string(score));
  engine::Transform& transform = object.GetTransform();
  transform.SetPosition(screen);
  const float rise = static_cast<float>(engine::Random::Range(0, 30));
  // The tween can outlast the object, so its callback holds a Ref and tests it. Switching the text
  // off is also what returns it to the pool.
  const engine::Ref<engine::GameObject> shown = &object;
  engine::DOMoveY(transform, screen.y + rise, 1).OnComplete([shown] {
    if (shown) shown->SetActive(false);
  });
}

// Both texts start from the same point, so the time bonus waits half a second for the score to
// move away. A bonus of 0 seconds shows no time text.
void KV_GameUI::DisplayJuiceBonus(int bonusScore, int bonusTime, engine::Vector2 position) {
  if (_juiceScoreText)
    ShowJuiceBonusText(*_juiceScoreText, "+" + std::to_string(bonusScore), position, 0);
  if (bonusTime > 0 && _juiceBonusTimeText)
    ShowJuiceBonusText(*_juiceBonusTimeText, "+" + std::to_string(bonusTime) + " sec", position,
                       0.5f);
}

void KV_GameUI::ShowJuiceBonusText(engine::Text& juiceBonusText, const std::string& text,
                                   engine::Vector2 startPosition, float delay) {
  engine::GameObject& object = juiceBonusText.GetGameObject();
  engine::Transform& transform = object.GetTransform();
  // The text is shared by all bonuses: an earlier rise left running would switch it off in the
  // middle of the new one.
  engine::DOKill(transform);
  const engine::Vector3 screen = OnScreen({startPosition.x + 0.25f, startPosition.y + 1.5f});
  transform.SetPosition(screen);
  juiceBonusText.SetText(text);
  const engine::Ref<engine::GameObject> shown = &object;
  engine::DOMoveY(transform, screen.y + 30, 1)
      .SetDelay(delay)
      .OnStart([shown] {
        if (shown) shown->SetActive(true);
      })
      .OnComplete([shown] {
        if (shown) shown->SetActive(false);
      });
  if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
    engine::DOKill(*group);
    // The last fade left the alpha at 0; without this reset a second bonus would rise unseen. The
    // fade takes the same delay and length as the rise, so both end together.
    group->SetAlpha(1);
    engine::DOFade(*group, 0, 1).SetDelay(delay);
  }
}

void KV_GameUI::LooseLife(int lives) {
  KV_AudioManager::Instance()->Play("LooseLife");
  if (_knifeMissSplash) {
    engine::Image& flash = *_knifeMissSplash;
    engine::DOKill(flash);
    // The fade out starts from the first fade's completion, so the two run in turn: 0.1 seconds
    // in, 0.05 out.
    engine::DOFade(flash, 1, 0.1f).SetEase(engine::Ease::InQuad).OnComplete([&flash] {
      engine::DOFade(flash, 0, 0.05f).SetEase(engine::Ease::OutQuad);
    });
  }
  if (_cross && _cross->GetTransform().ChildCount() > 0) {
    engine::GameObject& mark = _cross->GetTransform().GetChild(0)->GetGameObject();
    mark.SetActive(true);
    engine::Transform& holder = _cross->GetTransform();
    engine::DOKill(holder, true);
    const engine::Ref<engine::GameObject> shown = &mark;
    // With lives left the mark goes after the quarter-second shake; at 0 it stays on screen.
    engine::DOShakePosition(holder, 0.25f, 50, 50, 90, false, true).OnComplete([shown, lives] {
      if (shown && lives > 0) shown->SetActive(false);
    });
  }
  if (_chanceText) _chanceText->SetText("X " + std::to_string(lives));
}

void KV_GameUI::GameOver(GameData::KV_GameOverCondition, const std::string& message) {
  // One hand-back per match, however many endings reach the screen.
  if (std::exchange(_handedBack, true)) return;
  KV_AudioManager::Instance()->Play("KnifeMiss");
  if (engine::CanvasGroup* panel = _gameOverUi.GameOverCanvas.Get()) {
    engine::DOFade(*panel, 1, 0.2f).SetDelay(0.15f);
    panel->SetInteractable(true);
    panel->SetBlocksRaycasts(true);
  }
  if (_gameOverUi.InfoText) _gameOverUi.InfoText->SetText(message);
  // The score label is the source here, so the saved value is what UpdateScore last wrote. It is
  // stored before the scene changes.
  const int score = Support::Extensions::Vantor_Utilities::ToInt(
      _scoreText ? std::optional<std::string_view>(_scoreText->GetText()) : std::nullopt);
  engine::Log::Info("Score" + std::to_string(score));
  engine::Prefs::SetInt(Shell::Keys::kPreviousGameScore, score);
  engine::Log::Info(std::to_string(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore)));
  engine::Prefs::Save();
  engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
}

void KV_GameUI::UpdateGameTime(int timeInSec, bool isBonusUpdate) {
  if (!_gameTimerText) return;
  engine::Text& text = *_gameTimerText;
  // Minutes wrap at 60 and hours aren't shown: 75 gives 01:15, and 3725 gives 02:05.
  text.SetText(fmt::format("{:02}:{:02}", timeInSec / 60 % 60, timeInSec % 60));
  engine::Transform& transform = text.GetTransform();
  engine::DOKill(transform);
  transform.SetLocalScale({1, 1, 1});
  // Each update in the last ten seconds turns the text red and makes it pulse. White is set again
  // above that, since a bonus can lift the time from 8 back to 13.
  if (timeInSec <= 10) {
    text.SetColor(kRed);
    engine::DOPunchScale(transform, {0.2f, 0.2f, 1}, 0.2f, 20, 1);
  } else {
    text.SetColor(engine::Color::White());
  }
  if (isBonusUpdate) Punch(transform, {0.3f, 0.3f, 1}, 0.2f, 20);
}

void KV_GameUI::OnRestartClicked() { KV_GameManager::Instance()->RestartGame(); }

}  // namespace Kivora::UI
