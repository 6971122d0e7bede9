/*
 * Puts an account dialog in front of the headless Facebook SDK. A login asks for an account, loads
 * the headless SDK with matching Graph replies and an outcome, and then runs the real login call
 * on it, so the result reaches the app by the SDK's usual path. The other calls are forwarded
 * unchanged.
 */
#include "desktop/DialogFacebookSdk.h"

#include <nlohmann/json.hpp>

#include "app/SignIn/FacebookSC.h"

namespace desktop {

namespace {

constexpr const char* kFriendsQuery = "/me?fields=id,friends";

// What the Graph API answers for the account: the profile the sign-in reads, and no friends.
void AnswerGraphAs(services::HeadlessFacebookSdk& sdk, const Account& account) {
  sdk.SetGraphReply(SignIn::FacebookSC::kProfileQuery, account.GraphProfile());
  // An empty list with a total of 0 has the shape of a friends answer, so the reader needs no
  // special case for a desktop account.
  const nlohmann::json friends = {
      {"id", account.FacebookId()},
      {"friends", {{"data", nlohmann::json::array()}, {"summary", {{"total_count", 0}}}}}};
  sdk.SetGraphReply(kFriendsQuery, friends.dump());
}

}  // namespace

DialogFacebookSdk::DialogFacebookSdk(services::HeadlessFacebookSdk& sdk, GtkWindow* parent,
                                     std::optional<Account> development)
    : sdk_(sdk), parent_(GTK_WINDOW(g_object_ref(parent))), development_(std::move(development)) {}

DialogFacebookSdk::~DialogFacebookSdk() {
  g_object_unref(parent_);
}

void DialogFacebookSdk::Init(InitCallback onInitComplete, VisibilityCallback onVisibility) {
  sdk_.Init(std::move(onInitComplete), std::move(onVisibility));
}

void DialogFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 LoginCallback onResult) {
  // The callback captures the headless SDK and not this object, so it does not depend on this
  // wrapper still existing when the dialog is answered; the headless SDK must.
  AccountDialog::Ask(
      parent_, "Facebook", development_,
      [&sdk = sdk_, permissions, onResult = std::move(onResult)](std::optional<Account> account) {
        // Replies and outcome are set before the login call, so they are in place by the time its
        // result can lead to a Graph query. A cancel sets no replies and leaves earlier ones as
        // they were.
        if (account) AnswerGraphAs(sdk, *account);
        sdk.SetLoginOutcome(account ? services::FacebookLoginOutcome::LoggedIn
                                    : services::FacebookLoginOutcome::Cancelled);
        sdk.LogInWithReadPermissions(permissions, onResult);
      });
}

void DialogFacebookSdk::GraphGet(const std::string& query, GraphCallback onResult) {
  sdk_.GraphGet(query, std::move(onResult));
}

void DialogFacebookSdk::ShareLink(const std::string& contentUrl, const std::string& title,
                                  const std::string& description) {
  sdk_.ShareLink(contentUrl, title, description);
}

void DialogFacebookSdk::AppRequest(const std::string& message, const std::string& title,
                                   const std::string& data) {
  sdk_.AppRequest(message, title, data);
}

void DialogFacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                    const services::Properties& parameters) {
  sdk_.LogAppEvent(name, valueToSum, parameters);
}

}  // namespace desktop
