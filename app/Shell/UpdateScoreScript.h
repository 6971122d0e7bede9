#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class WebForm;
}

namespace Shell {

// The hand-back screen "2": reports the finished match's score, then returns to the portal.
class UpdateScoreScript : public engine::Behaviour {
 public:
  static constexpr float kReturnSeconds = 1.5f;

  std::string url;

  UpdateScoreScript();
  void OnEnable() override;
  void Update() override;

  // "token", "score", "uid", "match_id", "end" = "1", "tour_id", from the store.
  static engine::WebForm ScoreForm();

 private:
  engine::Routine SendScore();
  engine::Routine ReturnToPortal();
};

}  // namespace Shell
