/*
 * Turns a provider's account details into the login form, taking the country from the stored
 * preference at the moment of the call and the two device fields from app constants.
 */
#include "app/SignIn/LoginForm.h"

#include "app/Shell/Constants.h"
#include "app/Shell/PrefKeys.h"
#include "engine/net/WebForm.h"
#include "engine/prefs/Prefs.h"

namespace SignIn {

engine::WebForm LoginForm::ToForm() const {
  engine::WebForm form;
  form.AddField("country", engine::Prefs::GetString(Shell::Keys::kCountCode));
  form.AddField("device_name", std::string(Shell::Constants::kDeviceName));
  form.AddField("deviceId", std::string(Shell::Constants::kAppBuild));
  form.AddField("email", email);
  form.AddField("name", name);
  form.AddField("picture", picture);
  form.AddField("plat", plat);
  return form;
}

}  // namespace SignIn
