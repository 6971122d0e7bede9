/*
 * Stores each token it receives, and subscribes to the shared topic on every token and every
 * message. Upload reads the token and the player's uid from the store when it is called, so it
 * sends whatever OnTokenReceived stored last.
 */
#include "app/Shell/PushRegistration.h"

#include "app/Shell/PrefKeys.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "services/Services.h"

namespace Shell {

namespace {

void SubscribeToAll() {
  services::Services::Current().Get<services::PushClient>().Subscribe(PushRegistration::kTopic);
}

}  // namespace

void PushRegistration::OnTokenReceived(const std::string& token) {
  engine::Prefs::SetString(Keys::kFcmToken, token);
  SubscribeToAll();
}

void PushRegistration::OnMessageReceived() {
  SubscribeToAll();
}

void PushRegistration::Upload(const std::string& address) {
  engine::WebForm form;
  form.AddField("fcm", engine::Prefs::GetString(Keys::kFcmToken));
  form.AddField("uid", engine::Prefs::GetString(Keys::kUid));
  engine::WebRequest::Post(address, form)->Send();
}

}  // namespace Shell
