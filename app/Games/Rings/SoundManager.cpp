/*
 * Plays the game's one-shot sounds through a single source and keeps the mute choice in the
 * preferences. The choice is read again for each sound, so a toggle takes effect from the next
 * one.
 */
#include "app/Games/Rings/SoundManager.h"

#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

namespace {

constexpr std::string_view kMuteKey = Shell::Keys::BlockPuzzle::kMutePreference;

}  // namespace

SoundManager* SoundManager::Instance() {
  return engine::FindObjectOfType<SoundManager>();
}

void SoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (IsMuted() || !source || !clip) return;
  source->PlayOneShot(clip);
}

bool SoundManager::IsMuted() {
  // Only a stored 1 mutes; any other value leaves the sound on.
  return engine::Prefs::GetInt(kMuteKey) == 1;
}

void SoundManager::ToggleMute() {
  engine::Prefs::SetInt(kMuteKey, IsMuted() ? 0 : 1);
  engine::Prefs::Save();
}

}  // namespace Games::Rings
