// The desktop forms of the platform services: system browser, share and the sign-in dialogs.
#include "services/Services.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SignIn/FacebookSC.h"
#include "desktop/AccountDialog.h"
#include "engine/core/Log.h"
#include "tests/desktop/DesktopTest.h"

using testing::HasSubstr;
using testing::Optional;

namespace {

// Exercises the desktop services through the GTK dialogs a user would answer. Each test starts a
// request whose callback fills an optional, finds the dialog by its title, types or presses by
// widget name, and runs frames until the optional has a value. The order matters: the dialog is
// looked up only after the request that opens it, and a result is read only after the wait. The
// browser and share tests open no dialog and look at what reached the desktop instead: a file and
// the clipboard.
const desktop::Account kDevelopment{"dev@tolvane.test", "Dev Player", "http://127.0.0.1/dev.png"};

class DesktopServicesTest : public desktop_testing::DesktopTest {
 protected:
  DesktopServicesTest() : DesktopTest(kDevelopment) {}

  services::Services& Services() { return services::Services::Current(); }
  void Type(GtkWidget* dialog, const char* entry, const char* text) {
    gtk_editable_set_text(GTK_EDITABLE(FindNamed(dialog, entry)), text);
  }
  // Empty when no dialog was shown or no answer came within 5 seconds, so callers assert on the
  // result before reading its status. A cancelled sign-in is not empty: it arrives as a result
  // with its own status.
  std::optional<services::GoogleSignInResult> GoogleSignIn(
      const std::function<void(GtkWidget*)>& answer) {
    std::optional<services::GoogleSignInResult> result;
    Services().Get<services::GoogleSignIn>().SignIn(
        [&](const services::GoogleSignInResult& r) { result = r; });
    GtkWidget* dialog = ShownWindow("Sign in with Google");
    if (!dialog) return std::nullopt;
    answer(dialog);
    RunUntil([&] { return result.has_value(); }, 5);
    return result;
  }
};

TEST_F(DesktopServicesTest, GoogleSignInOffersTheDevelopmentAccountOrATypedOne) {
  const auto development =
      GoogleSignIn([&](GtkWidget* dialog) { Press(dialog, "development-account"); });
  ASSERT_TRUE(development);
  EXPECT_EQ(development->status, services::GoogleSignInStatus::Success);
  EXPECT_EQ(development->account.email, "dev@tolvane.test");
  EXPECT_EQ(development->account.displayName, "Dev Player");
  EXPECT_EQ(development->account.imageUrl, "http://127.0.0.1/dev.png");

  const auto typed = GoogleSignIn([&](GtkWidget* dialog) {
    Type(dialog, "email", " ada@example.org ");
    Type(dialog, "name", "Ada");
    Press(dialog, "sign-in");
  });
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->status, services::GoogleSignInStatus::Success);
  EXPECT_EQ(typed->account.email, "ada@example.org");
  EXPECT_EQ(typed->account.displayName, "Ada");
  EXPECT_EQ(typed->account.imageUrl, "");
}

TEST_F(DesktopServicesTest, CancellingOrClosingTheDialogCancelsTheSignIn) {
  const auto cancelled = GoogleSignIn([&](GtkWidget* dialog) { Press(dialog, "cancel"); });
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(cancelled->status, services::GoogleSignInStatus::Cancelled);

  // Closing the window by its frame never presses a button, yet the caller still has to get an
  // answer, or the app would wait for ever on its sign-in screen.
  const auto closed = GoogleSignIn([](GtkWidget* dialog) { gtk_window_close(GTK_WINDOW(dialog)); });
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->status, services::GoogleSignInStatus::Cancelled);
  // One entry for each of the two sign-ins above; cancelling and closing leave no entry of their
  // own under "Google".
  EXPECT_THAT(Services().Journal().Of("Google"), testing::ElementsAre("SignIn()", "SignIn()"));
}

TEST_F(DesktopServicesTest, FacebookLoginAnswersTheProfileQueryForTheChosenAccount) {
  auto& facebook = Services().Get<services::FacebookSdk>();
  std::optional<services::FacebookLoginResult> login;
  facebook.LogInWithReadPermissions({"public_profile", "email"},
                                    [&](const services::FacebookLoginResult& r) { login = r; });
  GtkWidget* dialog = ShownWindow("Sign in with Facebook");
  ASSERT_NE(dialog, nullptr);
  Type(dialog, "email", "bo@example.org");
  Press(dialog, "sign-in");  // a name left empty comes from the address
  ASSERT_TRUE(RunUntil([&] { return login.has_value(); }, 5));
  EXPECT_FALSE(login->cancelled);
  EXPECT_TRUE(facebook.IsLoggedIn());

  std::optional<services::FacebookGraphResult> graph;
  // The login's own result carries only its outcome here; who signed in comes from this second
  // request, made once the login has been answered.
  facebook.GraphGet(SignIn::FacebookSC::kProfileQuery,
                    [&](const services::FacebookGraphResult& r) { graph = r; });
  ASSERT_TRUE(RunUntil([&] { return graph.has_value(); }, 5));
  const auto profile = nlohmann::json::parse(graph->rawResult);
  EXPECT_EQ(profile["email"], "bo@example.org");
  EXPECT_EQ(profile["name"], "bo");
  EXPECT_FALSE(profile["id"].get<std::string>().empty());
  // A typed account has no picture address, and the profile has to say so through this flag.
  EXPECT_EQ(profile["picture"]["data"]["is_silhouette"], true);
}

TEST(AccountDialogTest, ATypedAccountNeedsAnAddressWithANameAndADomain) {
  EXPECT_THAT(desktop::AccountDialog::Typed("a@b.c", "A"),
              Optional(testing::Field(&desktop::Account::name, "A")));
  // A name of blanks counts as empty and gives way to the part before the @, here "a".
  EXPECT_THAT(desktop::AccountDialog::Typed("a@b.c", "  "),
              Optional(testing::Field(&desktop::Account::name, "a")));
  // In turn: nothing at all, no @, nothing before it, nothing after it, two of them, and a space
  // inside the address.
  for (const char* bad : {"", "ab.c", "@b.c", "a@", "a@b@c", "a b@c.d"}) {
    EXPECT_EQ(desktop::AccountDialog::Typed(bad, "A"), std::nullopt) << bad;
  }
}

TEST_F(DesktopServicesTest, TheSystemBrowserOpensWebAddressesWithTheDesktopsHandler) {
  const auto opened = std::filesystem::path(g_getenv("TOLVANE_TEST_HOME")) / "opened";
  auto& browser = Services().Get<services::SystemBrowser>();
  // The refused address goes first. Had it been opened too, the file could hold it when the wait
  // ends, and the exact comparison below would fail.
  browser.OpenUrl("file:///etc/passwd");
  browser.OpenUrl("https://tolvane.test/download?from=app");

  ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(opened); }, 10));
  std::stringstream text;
  text << std::ifstream(opened).rdbuf();
  EXPECT_EQ(text.str(), "https://tolvane.test/download?from=app");
  EXPECT_TRUE(engine::Log::Contains("not a web address, not opened: 'file:///etc/passwd'"));
}

TEST_F(DesktopServicesTest, ASharePutsItsTextOnTheClipboard) {
  auto& share = Services().Get<services::NativeShare>();
  EXPECT_FALSE(share.TargetExists("com.whatsapp"));
  share.Share({"Tolvane", "Beat my score", {}, ""});

  // Empty until the clipboard answers. A failed read stores "" instead, so the wait still ends and
  // the comparison reports the difference.
  std::optional<std::string> pasted;
  GdkClipboard* clipboard = gdk_display_get_clipboard(gdk_display_get_default());
  gdk_clipboard_read_text_async(
      clipboard, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        // The finish call hands over a string that the caller must free; on failure it is null,
        // which g_free accepts.
        char* text = gdk_clipboard_read_text_finish(GDK_CLIPBOARD(source), result, nullptr);
        *static_cast<std::optional<std::string>*>(data) = text ? text : "";
        g_free(text);
      },
      &pasted);
  ASSERT_TRUE(RunUntil([&] { return pasted.has_value(); }, 5));
  EXPECT_EQ(*pasted, "Beat my score");
}

}  // namespace
