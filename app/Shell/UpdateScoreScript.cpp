/*
 * Posts the stored match result when the screen is enabled and goes back to the portal after a
 * fixed delay. The two are independent: the reply is neither awaited nor read, so a slow or failed
 * post does not hold the player here.
 */
#include "app/Shell/UpdateScoreScript.h"

#include "app/Shell/AppSettings.h"
#include "app/Shell/ConnectivityWatch.h"
#include "app/Shell/Endpoints.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Shell {

UpdateScoreScript::UpdateScoreScript() : url(AppSettings::Api(Endpoints::kUpdateScore)) {}

// Reads the store at the moment of the call, so the match's values must be written before this
// screen is enabled.
engine::WebForm UpdateScoreScript::ScoreForm() {
  using engine::Prefs;
  engine::WebForm form;
  form.AddField("token", Prefs::GetString(Keys::kToken));
  form.AddField("score", Prefs::GetInt(Keys::kPreviousGameScore));
  form.AddField("uid", Prefs::GetString(Keys::kUid));
  form.AddField("match_id", Prefs::GetString(Keys::kMatchId));
  form.AddField("end", "1");
  form.AddField("tour_id", Prefs::GetString(Keys::kTourId));
  return form;
}

void UpdateScoreScript::OnEnable() {
  // A game left from its pause screen leaves the clock stopped; the way back must not wait on it.
  engine::Time::SetTimeScale(1);
  StartRoutine(SendScore());
}

void UpdateScoreScript::Update() {
  ConnectivityWatch::Apply();
}

engine::Routine UpdateScoreScript::SendScore() {
  engine::WebRequest::Post(url, ScoreForm())->Send();
  // The delay starts right after the post is sent, not when it is answered.
  StartRoutine(ReturnToPortal());
  // A co_await is what makes this function a coroutine that yields a Routine; nothing follows the
  // wait.
  co_await engine::NextFrame{};
}

engine::Routine UpdateScoreScript::ReturnToPortal() {
  co_await engine::WaitForSeconds{kReturnSeconds};
  engine::SceneManager::LoadScene(Scenes::kPortalIndex);
}

}  // namespace Shell
