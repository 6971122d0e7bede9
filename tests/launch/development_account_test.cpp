// The development account: read from the settings and the environment, and answering the
// Graph API's profile query as the sign-in reads it.
#include <gtest/gtest.h>

#include <map>

#include "app/SignIn/Application.h"
#include "launch/DevelopmentAccount.h"
#include "services/settings/Settings.h"

TEST(DevelopmentAccountTest, ReadsTheAccountAndItsOutcomeFromTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> environment;
    // Empty means that no account was read at all. A name without an email gives none, while an
    // email without an outcome gives an account that succeeds.
    std::optional<Launch::DevelopmentAccount::Outcome> outcome;
  } cases[] = {
      {{}, std::nullopt},
      {{{"TOLVANE_DEV_ACCOUNT_NAME", "No Mail"}}, std::nullopt},
      {{{"TOLVANE_DEV_ACCOUNT_EMAIL", "dev@tolvane.test"}},
       Launch::DevelopmentAccount::Outcome::Success},
      {{{"TOLVANE_DEV_ACCOUNT_EMAIL", "dev@tolvane.test"},
        {"TOLVANE_DEV_ACCOUNT_OUTCOME", "cancel"}},
       Launch::DevelopmentAccount::Outcome::Cancel},
      {{{"TOLVANE_DEV_ACCOUNT_EMAIL", "dev@tolvane.test"}, {"TOLVANE_DEV_ACCOUNT_OUTCOME", "fail"}},
       Launch::DevelopmentAccount::Outcome::Fail},
  };
  for (const Case& c : cases) {
    // The settings look names up in the case's map through this callback, so the variables of the
    // machine running the test do not decide the result. A name not in the map counts as unset.
    const auto account =
        Launch::DevelopmentAccount::Read(services::Settings::Load({}, [&](const std::string& name) {
          const auto it = c.environment.find(name);
          return it == c.environment.end() ? std::nullopt : std::optional(it->second);
        }));
    // Folds a missing account and the outcome of a present one into a single optional, so one
    // comparison serves all the cases.
    EXPECT_EQ(account ? std::optional(account->outcome) : std::nullopt, c.outcome);
  }
}

TEST(DevelopmentAccountTest, ItsGraphProfileReadsBackAsTheFacebookProfile) {
  const Launch::DevelopmentAccount account{"dev@tolvane.test", "Dev Player", "", {}};
  // Sends the account's JSON through the reader the sign-in itself uses, so a change to either
  // side's field names shows up here.
  const auto profile = SignIn::Application::Read(account.GraphProfile());
  // Stops the test here when nothing was read, as the lines below dereference the profile.
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->email, "dev@tolvane.test");
  EXPECT_EQ(profile->name, "Dev Player");
  // The id is compared with the account's own method, so the profile and the account must agree on
  // it without the test fixing its value.
  EXPECT_EQ(profile->id, account.FacebookId());
  EXPECT_TRUE(profile->picture.data.is_silhouette);
  EXPECT_EQ(profile->picture.data.height, 961);
}
