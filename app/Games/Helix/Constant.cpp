/*
 * Passes the skin number straight to and from the preferences; its range is not checked here.
 */
#include "app/Games/Helix/Constant.h"

#include "engine/prefs/Prefs.h"

namespace Games::Helix {

void Constant::SetBallType(int type) {
  engine::Prefs::SetInt(Key_BallType, type);
}

int Constant::GetBallType() {
  return engine::Prefs::GetInt(Key_BallType, 0);
}

}  // namespace Games::Helix
