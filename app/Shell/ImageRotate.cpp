/*
 * Scales the z turn by frame time: a 0.02 s frame gives -4 degrees.
 */
#include "app/Shell/ImageRotate.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Shell {

void ImageRotate::Update() {
  GetGameObject().GetTransform().Rotate({0, 0, kDegreesPerSecond * engine::Time::DeltaTime()});
}

}  // namespace Shell
