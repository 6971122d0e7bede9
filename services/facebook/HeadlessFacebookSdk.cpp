/*
 * Plays the Facebook SDK from scripted outcomes. Each SDK call is journaled at once;
 * initialisation, login and Graph answers are then queued, and the initialised and logged-in flags
 * turn true during that delivery, not during the call. The queued steps for initialisation, login
 * and visibility hold a pointer to this object, so it must still exist when the queue delivers
 * them.
 */
#include "services/facebook/HeadlessFacebookSdk.h"

#include <fmt/format.h>

namespace services {

// Scripting the same query again replaces its reply.
void HeadlessFacebookSdk::SetGraphReply(const std::string& query, std::string rawResult) {
  graphReplies_[query] = std::move(rawResult);
}

void HeadlessFacebookSdk::ChangeVisibility(bool isAppShown) {
  // Looks up the callback at delivery, so one stored by Init in the meantime is used; if Init has
  // stored none, nothing happens. This is scripting, not an app call, so it is not journaled.
  Later([this, isAppShown] {
    if (onVisibility_) onVisibility_(isAppShown);
  });
}

void HeadlessFacebookSdk::Init(InitCallback onInitComplete, VisibilityCallback onVisibility) {
  Note("Init");
  // Stored for the object's lifetime, as visibility can change many times; a second Init replaces
  // it.
  onVisibility_ = std::move(onVisibility);
  Later([this, onInitComplete = std::move(onInitComplete)] {
    // Set before the callback, which can then ask IsInitialized for the outcome; the callback runs
    // after a scripted failure too.
    initialized_ = initSucceeds_;
    if (onInitComplete) onInitComplete();
  });
}

void HeadlessFacebookSdk::ActivateApp() {
  Note("ActivateApp");
}

void HeadlessFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                   LoginCallback onResult) {
  Note("LogInWithReadPermissions", permissions);
  // The outcome is read at delivery, so a test may still script it after the app has asked to log
  // in.
  Later([this, onResult = std::move(onResult)] {
    FacebookLoginResult result;
    result.cancelled = loginOutcome_ == FacebookLoginOutcome::Cancelled;
    if (loginOutcome_ == FacebookLoginOutcome::Failed) result.error = "Login failed";
    // A cancelled or failed attempt keeps an earlier login; only LogOut clears the flag.
    loggedIn_ = loggedIn_ || loginOutcome_ == FacebookLoginOutcome::LoggedIn;
    if (onResult) onResult(result);
  });
}

void HeadlessFacebookSdk::GraphGet(const std::string& query, GraphCallback onResult) {
  Note("GraphGet", {query});
  FacebookGraphResult result;
  // The lookup uses the whole query text and happens now, so a reply scripted after this call does
  // not reach it.
  if (const auto reply = graphReplies_.find(query); reply != graphReplies_.end()) {
    result.rawResult = reply->second;
  } else {
    result.error = "No reply for " + query;
  }
  Later([result = std::move(result), onResult = std::move(onResult)] {
    if (onResult) onResult(result);
  });
}

void HeadlessFacebookSdk::ShareLink(const std::string& contentUrl, const std::string& title,
                                    const std::string& description) {
  Note("ShareLink", {contentUrl, title, description});
}

void HeadlessFacebookSdk::AppRequest(const std::string& message, const std::string& title,
                                     const std::string& data) {
  Note("AppRequest", {message, title, data});
}

void HeadlessFacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                      const Properties& parameters) {
  // The "-" keeps the value's place when there is none: event "buy" with item=hat reads
  // "LogAppEvent(buy, -, item=hat)", and with 1.5 it reads "LogAppEvent(buy, 1.5, item=hat)".
  const std::string value = valueToSum ? fmt::format("{}", *valueToSum) : "-";
  Note("LogAppEvent", ServiceJournal::WithProperties({name, value}, parameters));
}

void HeadlessFacebookSdk::LogOut() {
  Note("LogOut");
  // Takes effect at once, without waiting for the queue.
  loggedIn_ = false;
}

}  // namespace services
