#pragma once

#include <map>

#include "services/core/HeadlessBackend.h"
#include "services/facebook/FacebookSdk.h"

namespace services {

enum class FacebookLoginOutcome { LoggedIn, Cancelled, Failed };

// Answers like the SDK does, one frame later: initialisation succeeds, the login ends as
// scripted, and Graph API calls get the reply scripted for their query.
class HeadlessFacebookSdk final : public FacebookSdk, private HeadlessBackend {
 public:
  HeadlessFacebookSdk(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Facebook", journal, queue) {}

  // Scripting.
  void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
  void SetLoginOutcome(FacebookLoginOutcome outcome) { loginOutcome_ = outcome; }
  // A query without a reply answers with no raw text and an error.
  void SetGraphReply(const std::string& query, std::string rawResult);
  // The SDK's dialog covers the app (false) or goes away (true).
  void ChangeVisibility(bool isAppShown);

  bool IsInitialized() const override { return initialized_; }
  void Init(InitCallback onInitComplete, VisibilityCallback onVisibility) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                LoginCallback onResult) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  void GraphGet(const std::string& query, GraphCallback onResult) override;
  void ShareLink(const std::string& contentUrl, const std::string& title,
                 const std::string& description) override;
  void AppRequest(const std::string& message, const std::string& title,
                  const std::string& data) override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const Properties& parameters) override;
  void LogOut() override;

 private:
  bool initSucceeds_ = true;
  bool initialized_ = false;
  bool loggedIn_ = false;
  FacebookLoginOutcome loginOutcome_ = FacebookLoginOutcome::Cancelled;
  std::map<std::string, std::string> graphReplies_;
  VisibilityCallback onVisibility_;
};

}  // namespace services
