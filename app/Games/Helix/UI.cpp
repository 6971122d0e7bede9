/*
 * Shows the ball's progress each frame as a bar's fill, a blended colour and a particle system
 * moved between two markers, taking the value from the mc instance. The sound choice is kept in
 * the preferences: Start applies it to the listener's volume and SoundsClicked flips it.
 */
#include "app/Games/Helix/UI.h"

#include "app/Games/Helix/mc.h"
#include "app/Shell/PrefKeys.h"
#include "engine/audio/AudioListener.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Games::Helix {

namespace {

using engine::Prefs;
constexpr std::string_view kSoundsOn = Shell::Keys::Helix::kSoundsOn;

// The marker's centre on screen, pushed one unit into the scene.
engine::Vector3 WorldPoint(const engine::Camera& camera, engine::Image& marker) {
  // Corners 0 and 2 are diagonal, so their mean is the centre.
  const auto corners = marker.GetRectTransform().GetWorldCorners();
  return camera.ScreenToWorldPoint(
      {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 1});
}

}  // namespace

void UI::Play() {
  if (mc* ball = mc::Instance()) ball->isGameStarted = true;
}

void UI::Start() {
  // A key not yet stored counts as sound on.
  const bool on = !Prefs::HasKey(kSoundsOn) || Prefs::GetInt(kSoundsOn) == 1;
  engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void UI::SoundsClicked() {
  // The first click finds no key and stores 0, since sound was on by default; the next finds 0 and
  // stores 1.
  const int value = Prefs::HasKey(kSoundsOn) && Prefs::GetInt(kSoundsOn) != 1 ? 1 : 0;
  Prefs::SetInt(kSoundsOn, value);
  engine::AudioListener::SetVolume(static_cast<float>(value));
  if (clickAudio) clickAudio->Play();
}

void UI::CloseReviewPanel() {
  engine::Time::SetTimeScale(1);
}

void UI::Update() {
  const mc* ball = mc::Instance();
  if (!ball) return;
  const float progress = ball->Progress();
  const engine::Color color = engine::Color::Lerp(colorStart, colorEnd, progress);
  if (ball->progression) {
    ball->progression->SetFillAmount(progress);
    ball->progression->SetColor(color);
  }
  if (pointStart) pointStart->SetColor(color);
  const engine::Camera* camera = engine::Camera::Main();
  // The bar and start marker are already coloured by now; only the particles need the rest.
  if (!psGrow || !pointStart || !pointEnd || !camera) return;
  psGrow->Main().startColor = color;
  psGrow->GetTransform().SetPosition(engine::Vector3::Lerp(
      WorldPoint(*camera, *pointStart), WorldPoint(*camera, *pointEnd), progress + 0.01f));
}

}  // namespace Games::Helix
