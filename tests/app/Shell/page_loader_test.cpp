// Pages shipped with the app: copied with their companions into the data folder, then shown
// from there; names that would leave the assets folder are refused.
#include <filesystem>
#include <fstream>

#include "app/Shell/PageLoader.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
namespace fs = std::filesystem;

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(Shell::PageLoader::ShippedName(c.address, c.ext), c.name);
  }
}

class ShippedPageTest : public ShellTest {
 protected:
  ShippedPageTest() { SignIn(); }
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
  for (const char* name : {"my help.html", "my help.js", "my help.jpg"}) {
    EXPECT_TRUE(fs::exists(data / name)) << name;
  }
  auto page = Services().Headless().webViews.Latest();
  ASSERT_TRUE(StepUntil([&] { return !page->History().empty() && !page->IsLoading(); }));
  EXPECT_EQ(page->History().back(), "file://" + (data / "my%20help.html").string());
  EXPECT_EQ(page->PageText(), "<html>help</html>");
}
