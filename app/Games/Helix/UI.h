#pragma once

#include "app/Games/Helix/BaseSceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace Games::Helix {

// The progress bar with its particle trail, the start-play hook and the sound switch.
class UI : public BaseSceneManager<UI> {
 public:
  engine::Color colorStart = engine::Color::White();
  engine::Color colorEnd = engine::Color::White();
  engine::Ref<engine::Image> pointStart;
  engine::Ref<engine::Image> pointEnd;
  engine::Ref<engine::ParticleSystem> psGrow;
  engine::Ref<engine::AudioSource> clickAudio;

  void Play();
  void SoundsClicked();
  void CloseReviewPanel();

  void Start() override;
  void Update() override;
};

}  // namespace Games::Helix
