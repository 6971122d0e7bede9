/*
 * Scores a drop on a board of nine dots. Once GameManager raises finishDrop, Update tests the
 * lines through the dropped dot, marks matched rings as destroyed and starts DestroyRings. That
 * routine gathers the marked rings, pays score and coins, shows markers and bursts, waits out the
 * shrink and rechecks the dots. It ends by setting finishCheckAfterDestroy, which GameManager
 * needs before it deals again, so that step has to be reached even when nothing matched. The combo
 * count lives in GameManager and carries over from one scoring drop to the next.
 */
#include "app/Games/Rings/DotManager.h"

#include <array>

#include "app/Games/Rings/CameraController.h"
#include "app/Games/Rings/DotController.h"
#include "app/Games/Rings/GameManager.h"
#include "app/Games/Rings/RingController.h"
#include "app/Games/Rings/SoundManager.h"
#include "app/Games/Rings/UIManager.h"
#include "app/Games/Shared/CoinManager.h"
#include "app/Games/Shared/ScoreManagerSG.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::Rings {

namespace {

using Triple = std::array<int, 3>;

// The indices snake across the board: 0 1 2, then 5 4 3, then 6 7 8. That is why the left column
// is 0, 5, 6 and the right one 2, 3, 8.
constexpr Triple kTopRow{0, 1, 2}, kBottomRow{6, 7, 8}, kMiddleRow{3, 4, 5};
constexpr Triple kLeftColumn{0, 5, 6}, kMiddleColumn{1, 4, 7}, kRightColumn{2, 3, 8};
constexpr Triple kDiagonal{0, 4, 8}, kAntiDiagonal{2, 4, 6};

// The lines through each dot, in the order they are tested.
const std::array<std::vector<Triple>, 9> kLinesThrough = {{
    {kTopRow, kDiagonal, kLeftColumn},
    {kTopRow, kMiddleColumn},
    {kTopRow, kRightColumn, kAntiDiagonal},
    {kRightColumn, kMiddleRow},
    {kMiddleColumn, kDiagonal, kAntiDiagonal, kMiddleRow},
    {kLeftColumn, kMiddleRow},
    {kLeftColumn, kBottomRow, kAntiDiagonal},
    {kBottomRow, kMiddleColumn},
    {kRightColumn, kBottomRow, kDiagonal},
}};

constexpr float kComboBurstSeconds = 1;
constexpr float kRingBurstSeconds = 2;
constexpr float kComboSoundGap = 0.3f;
constexpr int kRingsPerCoin = 5;

// Picks the marker's turn from a line's first two dots: rows give 90, columns 0, diagonals 45 or
// 135. Lines through dot 4 share their second index, so the first one tells them apart; {2, 4, 6}
// gives 135.
float MarkerAngle(int first, int second) {
  if (second == 1 || second == 7) return 90;
  if (second != 4) return 0;
  switch (first) {
    case 1:
      return 0;
    case 2:
      return 135;
    case 3:
      return 90;
    default:
      return 45;
  }
}

void PlaySound(std::shared_ptr<engine::AudioClip> SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(sound->*clip);
}

engine::GameObject* Burst(const engine::ObjectTemplate* effect, engine::Vector3 at, float seconds) {
  if (!effect) return nullptr;
  engine::GameObject* burst = engine::Instantiate(*effect, at, engine::Quaternion::Identity());
  engine::Destroy(burst, seconds);
  return burst;
}

}  // namespace

// Gives each dot its place in dots as its index, which GameManager::Drop later hands back as
// dotIndex.
void DotManager::Awake() {
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (DotController* dot = Dot(static_cast<int>(i))) {
      dot->dotIndex = static_cast<int>(i);
      dot->CheckRing();
    }
  }
}

DotController* DotManager::Dot(int index) const {
  if (index < 0 || index >= static_cast<int>(dots.size()) || !dots[index]) return nullptr;
  return dots[index]->GetComponent<DotController>();
}

void DotManager::Update() {
  if (!gameManager || !gameManager->finishDrop) return;
  // Lowered first, so one landing is not handled again on the next frame.
  gameManager->finishDrop = false;
  DotController* dot = Dot(dotIndex);
  if (!dot) return;
  // Refresh first: the count below reads the dot's rings and isSameColor.
  dot->CheckRing();
  CaculateCombo();
  StartRoutine(DestroyRings(), "DestroyRings");
}

void DotManager::CheckAllDot() {
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (DotController* dot = Dot(static_cast<int>(i))) dot->CheckRing();
  }
  finishCheckAfterDestroy = true;
}

// Adds 1 for each line matched and 1 for a dot of one colour. From a combo of 2, a drop that
// completes two lines gives 4, while one that completes nothing drops it to 0.
void DotManager::CaculateCombo() {
  if (!gameManager || dotIndex < 0 || dotIndex >= static_cast<int>(kLinesThrough.size())) return;
  previousCombo = gameManager->combo;
  int combo = previousCombo;
  for (const Triple& line : kLinesThrough[dotIndex]) combo += ComboLine(line[0], line[1], line[2]);
  combo += ComboDotIndex(dotIndex);
  gameManager->combo = combo == previousCombo ? 0 : combo;
}

// Compares every ring of the three dots, since a dot can hold several. Two colours matching along
// the same line mark both sets of rings and add two markers, yet the line still counts as 1.
int DotManager::ComboLine(int first, int second, int third) {
  DotController* a = Dot(first);
  DotController* b = Dot(second);
  DotController* c = Dot(third);
  if (!a || !b || !c) return 0;
  bool matched = false;
  for (RingController* x : a->Rings()) {
    for (RingController* y : b->Rings()) {
      if (y->colorIndex != x->colorIndex) continue;
      for (RingController* z : c->Rings()) {
        if (z->colorIndex != x->colorIndex) continue;
        x->destroyed = y->destroyed = z->destroyed = true;
        AddForListLine(first, second, x->colorIndex);
        matched = true;
      }
    }
  }
  return matched ? 1 : 0;
}

int DotManager::ComboDotIndex(int dot) {
  DotController* controller = Dot(dot);
  if (!controller || !controller->isSameColor) return 0;
  for (RingController* ring : controller->Rings()) ring->destroyed = true;
  return 1;
}

void DotManager::AddForListLine(int first, int second, int colorIndex) {
  DotController* middle = Dot(second);
  if (!middle || !gameManager) return;
  const auto& palette = gameManager->ringColors;
  const engine::Color color = colorIndex >= 0 && colorIndex < static_cast<int>(palette.size())
                                  ? palette[colorIndex]
                                  : engine::Color::White();
  const Line line{engine::Vector2(middle->GetTransform().Position()), MarkerAngle(first, second),
                  color};
  // The same line and colour can match more than once; one marker is enough.
  if (std::find(listLine.begin(), listLine.end(), line) == listLine.end()) listLine.push_back(line);
}

void DotManager::CreateAndDestroyLine() {
  const engine::ObjectTemplate* marker = gameManager ? gameManager->line : nullptr;
  for (const Line& line : listLine) {
    if (!marker) break;
    engine::GameObject* made = engine::Instantiate(*marker, {line.Position.x, line.Position.y, 0},
                                                   engine::Quaternion::Euler(0, 0, line.Angle));
    if (auto* renderer = made->GetComponentInChildren<engine::SpriteRenderer>()) {
      renderer->SetColor(line.Color);
    }
    engine::Destroy(made, ClearSeconds());
  }
  // Cleared even when there is no marker template, or the next clear would show these lines too.
  listLine.clear();
}

float DotManager::ClearSeconds() const {
  return bigRingScale ? bigRingScale->Length() : 0.0f;
}

engine::Routine DotManager::DestroyRings() {
  for (std::size_t i = 0; i < dots.size(); ++i) {
    DotController* dot = Dot(static_cast<int>(i));
    if (!dot) continue;
    for (RingController* ring : dot->Rings()) {
      if (ring->destroyed) listDestroyRing.emplace_back(ring);
    }
  }
  co_await engine::NextFrame{};
  // A ring shared by two lines is listed once, so two lines crossing at one ring clear 5, not 6.
  const int cleared = static_cast<int>(listDestroyRing.size());
  const int combo = gameManager ? gameManager->combo : 0;
  if (combo > 1) CelebrateCombo();
  PayFor(cleared, combo);
  CreateAndDestroyLine();
  for (const auto& ring : listDestroyRing) {
    // A ref can go null during the one-frame wait above.
    if (ring) Explode(*ring);
  }
  if (cleared > 0) {
    // The same span as the rings' own lifetime in Explode.
    co_await engine::WaitForSeconds{ClearSeconds()};
  } else {
    co_await engine::NextFrame{};
  }
  listDestroyRing.clear();
  CheckAllDot();
}

void DotManager::CelebrateCombo() {
  if (cameraControler) cameraControler->ShakeCamera();
  if (!uIManager) return;
  uIManager->ShowComboText(comboText ? comboText->Length() : 0.0f);
  engine::Camera* camera = engine::Camera::Main();
  if (camera && uIManager->txtCombo && gameManager) {
    // Corners 0 and 2 are opposite, so their average is the label's centre; the burst then goes to
    // z 0 in the world.
    const auto corners = uIManager->txtCombo->GetRectTransform().GetWorldCorners();
    const engine::Vector3 screen{(corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2, 1};
    engine::Vector3 at = camera->ScreenToWorldPoint(screen);
    at.z = 0;
    if (engine::GameObject* burst = Burst(gameManager->comboExplode, at, kComboBurstSeconds)) {
      if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
  }
  StartRoutine(PlayComboSound(), "PlayComboSound");
}

// Multiplies the rings by the running combo: 5 rings at combo 2 score 10 and earn one coin. Coins
// ignore the combo, so 11 rings give 2 at any combo.
void DotManager::PayFor(int cleared, int combo) {
  if (combo * cleared > 0) {
    if (auto* keeper = Shared::ScoreManagerSG::Instance()) keeper->AddScore(combo * cleared);
    PlaySound(&SoundManager::lineDestroy);
  }
  // Whole coins only: five rings in one clear earn one.
  if (cleared >= kRingsPerCoin) {
    if (Shared::CoinManager* coins = Shared::CoinManager::Instance())
      coins->AddCoins(cleared / kRingsPerCoin);
  }
}

// The ring leaves its dot at once, so the board's next check no longer counts it.
void DotManager::Explode(RingController& ring) {
  engine::Transform& transform = ring.GetTransform();
  if (gameManager) {
    if (engine::GameObject* burst =
            Burst(gameManager->ringExplode, transform.Position(), kRingBurstSeconds)) {
      if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) {
        const auto& palette = gameManager->ringColors;
        if (ring.colorIndex >= 0 && ring.colorIndex < static_cast<int>(palette.size())) {
          particles->Main().startColor = palette[ring.colorIndex];
        }
        particles->Play();
      }
    }
  }
  transform.SetParent(nullptr);
  ring.Shrink();
  engine::Destroy(&ring.GetGameObject(), ClearSeconds());
}

// Reads the combo afresh on each pass, so a reset to 0 ends the run early. A combo of 3 sounds at
// about 0, 0.3 and 0.6 seconds.
engine::Routine DotManager::PlayComboSound() {
  for (int played = 0; gameManager && played < gameManager->combo; ++played) {
    PlaySound(&SoundManager::lineDestroy);
    co_await engine::WaitForSeconds{kComboSoundGap};
  }
}

}  // namespace Games::Rings
