#pragma once

#include "app/Shell/SwipePage.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Shell {

// The last on-boarding page: forward only hides it.
class S3 : public SwipePage {
 public:
  engine::Ref<engine::GameObject> S2;

  void OnS3Clicked();
  void OnBackButtonS3();

 protected:
  void OnSwipeForward() override { OnS3Clicked(); }
  void OnSwipeBack() override { OnBackButtonS3(); }
};

}  // namespace Shell
