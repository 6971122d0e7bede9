/*
 * Sets the menu music from the stored sound setting and loads the main scene kPlayDelay seconds
 * after OnPlay.
 */
#include "app/Shell/paly.h"

#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace Shell {

void paly::Awake() {
  if (!BgMusic) return;
  // The setting works inverted: any value other than 0 stops the music, and 0 plays it.
  if (engine::Prefs::GetInt(Keys::kSoundEnabled) != 0) {
    BgMusic->Stop();
  } else {
    BgMusic->Play();
  }
}

void paly::OnPlay() {
  Invoke(&paly::LoadMain, kPlayDelay);
}

void paly::LoadMain() {
  engine::SceneManager::LoadScene(Scenes::kMain);
}

}  // namespace Shell
