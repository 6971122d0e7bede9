/*
 * Turns a Graph API reply into a form with the player's id and friend ids, and posts it to a given
 * address. Start issues the query, and the query's callback runs Read and sends the form only if
 * Read produced one. The stored uid is read when the reply arrives, not when Start is called.
 */
#include "app/Shell/FriendsUpload.h"

#include <nlohmann/json.hpp>

#include "app/Shell/PrefKeys.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "services/Services.h"

namespace Shell {

namespace {

struct Datum {
  std::string name;
  std::string id;
};
struct Friends {
  std::vector<Datum> data;
};
struct Root {
  std::string id;
  Friends friends;
};
// With these defaults a missing key leaves its member empty instead of throwing, so a reply
// without "friends" ends as an empty list. A value of the wrong type still throws, and Read
// catches it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Datum, name, id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Friends, data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Root, id, friends)

}  // namespace

std::optional<FriendsUpload::Form> FriendsUpload::Read(std::string_view rawResult) {
  Root root;
  try {
    root = nlohmann::json::parse(rawResult).get<Root>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  if (root.friends.data.empty()) return std::nullopt;
  Form form{root.id, ""};
  for (const Datum& entry : root.friends.data) {
    // Ids "11" and "22" become "11,22"; the test on the text so far keeps a comma from leading.
    if (!form.friends.empty()) form.friends += ',';
    form.friends += entry.id;
  }
  return form;
}

void FriendsUpload::Start(const std::string& address) {
  auto& facebook = services::Services::Current().Get<services::FacebookSdk>();
  facebook.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                    [](const services::FacebookLoginResult&) {});
  // The callback holds its own copy of address, since it may run after Start has returned.
  facebook.GraphGet("/me?fields=id,friends",
                    [address](const services::FacebookGraphResult& result) {
                      const auto form = Read(result.rawResult);
                      if (!form) return;
                      engine::WebForm request;
                      request.AddField("uid", engine::Prefs::GetString(Keys::kUid));
                      request.AddField("fbid", form->fbid);
                      request.AddField("friends", form->friends);
                      engine::WebRequest::Post(address, request)->Send();
                    });
}

}  // namespace Shell
