// Pages shipped with the app: copied with their companions into the data folder, then shown
// from there; names that would leave the assets folder are refused.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Shell/PageLoader.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
namespace fs = std::filesystem;

// Each case gives an address, the extension wanted and the expected name, where nullopt means
// refused. The extension replaces the one in the address, which is how companions are found:
// "help.html" with ".js" gives "help.js".
TEST(PageLoaderTest, ShippedNamesStayInsideTheAssetsFolder) {
  struct Case {
    const char* address;
    const char* ext;
    std::optional<std::string> name;
  } cases[] = {
      {"help.html", ".js", "help.js"},
      {"pages/help.html", ".jpg", "pages/help.jpg"},
      {"help.html", ".html", "help.html"},
      {"../help.html", ".html", std::nullopt},
      {"pages/../../help.html", ".js", std::nullopt},
      {"/etc/help.html", ".html", std::nullopt},
      {"", ".html", std::nullopt},
      // Decoded and normalised before they are judged.
      {"my%20help.html", ".html", "my help.html"},
      {"pages/./a/../help.html", ".html", "pages/help.html"},
      {"%2e%2e/%2e%2e/etc/passwd.html", ".html", std::nullopt},
      {"%2E%2E/help.html", ".html", std::nullopt},
      {".%2e/help.html", ".js", std::nullopt},
      {"pages/%2e./../help.html", ".html", std::nullopt},
      {"..%2fhelp.html", ".html", std::nullopt},
      {"pages%2Fhelp.html", ".html", std::nullopt},
      {"..%5chelp.html", ".html", std::nullopt},
      {"..\\help.html", ".html", std::nullopt},
      {"%2fetc/passwd", ".html", std::nullopt},
      {"//etc/passwd", ".html", std::nullopt},
      {"file:///etc/passwd", ".html", std::nullopt},
      {"C:help.html", ".html", std::nullopt},
      {"help%00.html", ".html", std::nullopt},
      {"help\n.html", ".html", std::nullopt},
      {"help%zz.html", ".html", std::nullopt},
      {"help.html%2", ".html", std::nullopt},
      {"pages/", ".html", std::nullopt},
      {".", ".html", std::nullopt},
      // Decoded once: what is left of an escape is part of the name.
      {"%252e%252e/help.html", ".html", "%2e%2e/help.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Both sides are optionals, so a refusal matches nothing but nullopt; an empty name would not
    // pass for one.
    EXPECT_EQ(Shell::PageLoader::ShippedName(c.address, c.ext), c.name);
  }
}

TEST(PageLoaderTest, AFileAddressEncodesWhatAnAddressWouldReadOtherwise) {
  EXPECT_EQ(Shell::PageLoader::FileUrl("/data/my help.html"), "file:///data/my%20help.html");
  // The percent sign itself is encoded as "%25", so a folder literally named "%2e%2e" becomes
  // "%252e%252e". Left as it was, a reader of the address would decode it to ".." and climb out of
  // the folder.
  EXPECT_EQ(Shell::PageLoader::FileUrl("/data/%2e%2e/a?b#c.html"),
            "file:///data/%252e%252e/a%3Fb%23c.html");
}

TEST(PageLoaderTest, ANameStaysInsideItsFolderOnceLinksAreFollowed) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path root = fs::temp_directory_path() / ("shipped-" + std::to_string(getpid()));
  fs::create_directories(root / "assets" / "pages");
  fs::create_directories(root / "outside");
  // By its name "away" lies inside the assets folder, but it resolves to a folder beside it. A
  // check on the text of the path alone would accept it.
  fs::create_directory_symlink(root / "outside", root / "assets" / "away");
  EXPECT_EQ(Shell::PageLoader::Inside(root / "assets", "pages/help.html"),
            root / "assets" / "pages/help.html");
  // The folder "new" does not exist, and the name is still accepted: following links must cope
  // with a path whose last parts are missing.
  EXPECT_EQ(Shell::PageLoader::Inside(root / "assets", "new/help.html"),
            root / "assets" / "new/help.html");
  EXPECT_EQ(Shell::PageLoader::Inside(root / "assets", "away/help.html"), std::nullopt);
  // A path ending in a slash has an extra empty last element when it is walked part by part. The
  // root must give the same answer written either way.
  EXPECT_EQ(Shell::PageLoader::Inside(root / "assets/", "away/help.html"), std::nullopt);
  fs::remove_all(root);
}

class ShippedPageTest : public ShellTest {
 protected:
  ShippedPageTest() { SignIn(); }
  // Creates the missing parent folders first. The stream is a temporary, so the file is flushed
  // and closed by the end of the statement and is complete before a page is asked for.
  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(ShippedPageTest, APageIsCopiedWithItsCompanionsAndShownFromTheDataFolder) {
  const fs::path assets = engine::Application::StreamingAssetsPath();
  const fs::path data = engine::Application::PersistentDataPath();
  Write(assets / "my help.html", "<html>help</html>");
  Write(assets / "my help.js", "var x;");
  Write(assets / "my help.jpg", "jpeg");
  auto view = OpenPortal();
  Post(*view, "openweb~my help.html");
  Frames(2);
  // The companions are not named in the command. They are found from the page's own name, with its
  // extension changed to ".js" and ".jpg".
  for (const char* name : {"my help.html", "my help.js", "my help.jpg"}) {
    EXPECT_TRUE(fs::exists(data / name)) << name;
  }
  auto page = Services().Headless().webViews.Latest();
  // Waiting for a first history entry as well as for the end of loading keeps a view that has not
  // begun its load from counting as finished.
  ASSERT_TRUE(StepUntil([&] { return !page->History().empty() && !page->IsLoading(); }));
  // The copied file has a real space in its name, while the address that shows it carries "%20".
  EXPECT_EQ(page->History().back(), "file://" + (data / "my%20help.html").string());
  EXPECT_EQ(page->PageText(), "<html>help</html>");
}

TEST_F(ShippedPageTest, ANameLeavingTheFolderIsRefusedLoggedAndGetsNoView) {
  const fs::path data = engine::Application::PersistentDataPath();
  auto view = OpenPortal();
  // Counted once the portal's own view exists, so a difference at the end could come from nothing
  // but the refused names.
  const std::size_t views = Services().Headless().webViews.CreatedCount();
  for (const char* name : {"%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/etc/passwd",
                           ".%2e/.%2e/.%2e/.%2e/.%2e/.%2e/etc/shadow", "%2fetc%2fpasswd"}) {
    SCOPED_TRACE(name);
    // Cleared for each name so that the message found belongs to this round. It quotes the name as
    // the page sent it, still encoded.
    engine::Log::Clear();
    Post(*view, std::string("openweb~") + name);
    EXPECT_TRUE(engine::Log::Contains(std::string("Refusing to open \"") + name));
  }
  EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views);
  EXPECT_EQ(Services().Headless().webViews.Latest(), view);
}

TEST_F(ShippedPageTest, ALinkInTheAssetsFolderLeadingOutIsNotFollowed) {
  const fs::path assets = engine::Application::StreamingAssetsPath();
  // The target sits beside the data folder, outside both the assets and the copies, so a file of
  // that name can be reached through the link alone.
  const fs::path outside =
      fs::path(engine::Application::PersistentDataPath()).parent_path() / "outside-the-assets";
  Write(outside / "secret.html", "<html>secret</html>");
  fs::create_directories(assets);
  fs::create_directory_symlink(outside, assets / "away");
  auto view = OpenPortal();
  Post(*view, "openweb~away/secret.html");
  Frames(2);
  EXPECT_TRUE(engine::Log::Contains("Refusing to open \"away/secret.html\""));
  // The refusal comes before any copying: not even the folder for the copy has been made.
  EXPECT_FALSE(fs::exists(fs::path(engine::Application::PersistentDataPath()) / "away"));
  EXPECT_EQ(Services().Headless().webViews.Latest(), view);
}
