/*
 * Sends a challenge text with the stored best score to the Android share chooser when the button
 * is clicked. The click reaches ShareText, which starts the routine only while isProcessing is
 * false, and the routine clears that flag once isFocus is true.
 */
#include "app/Shell/NativeTextShare.h"

#include "app/Shell/AppSettings.h"
#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "services/Services.h"

namespace Shell {

std::string NativeTextShare::HighScoreText() {
  return "I challenge you to beat my high score " +
         std::to_string(engine::Prefs::GetInt(Keys::Helix::kBestScore)) +
         " in Zentrip. Get the Zentrip app from the link below. \nCheers\n\n" +
         AppSettings::Current().helixStorePage;
}

void NativeTextShare::Start() {
  if (shareButton) click_ = shareButton->onClick.Add([this] { ShareText(); });
}

void NativeTextShare::OnDestroy() {
  // The handler's lambda holds this, so it must come off the button before the component goes.
  if (shareButton) shareButton->onClick.Remove(click_);
}

void NativeTextShare::ShareText() {
  if (!isProcessing) StartRoutine(ShareHighScore());
}

engine::Routine NativeTextShare::ShareHighScore() {
  using services::AndroidIntent;
  const std::string text = HighScoreText();
  // Set before the routine first suspends, so a click during the wait below starts no second
  // share.
  isProcessing = true;
  AndroidIntent intent;
  intent.action = AndroidIntent::kActionSend;
  intent.type = "text/plain";
  intent.extras = {{AndroidIntent::kExtraSubject, kSubject}, {AndroidIntent::kExtraText, text}};
  services::Services::Current().Get<services::AndroidBridge>().StartChooser(intent, kChooserTitle);
  co_await engine::WaitUntil{[this] { return isFocus; }};
  isProcessing = false;
}

}  // namespace Shell
