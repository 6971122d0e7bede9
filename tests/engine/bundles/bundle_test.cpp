/*
 * Follows bundles from packing and loading to their use by Resources and the scene manager, then
 * checks that damaged or malformed ones are refused. A refused load throws BundleError when it
 * blocks; the asynchronous one ends with a null Bundle() and a text in Error(). Scene changes and
 * asynchronous results arrive with the frames, so the tests step the engine before they look.
 */
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleCreateRequest.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/bundles/BundleFixture.h"

namespace bundle_testing {
namespace {

using engine::AssetBundle;

TEST_F(BundleTest, LoadsAsynchronouslyAndCompletesOnTheMainThread) {
  auto request = AssetBundle::LoadFromFileAsync(DemoBundle());
  // No frame has run since the call, so the request may not be done yet, however quickly the file
  // was read.
  EXPECT_FALSE(request->IsDone());
  // A default id equals no running thread, so the comparison below also fails if the callback
  // never ran.
  std::thread::id completedOn;
  request->OnCompleted([&](engine::AssetBundleCreateRequest&) {
    completedOn = std::this_thread::get_id();
  });
  ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  ASSERT_TRUE(request->Bundle()) << request->Error();
  EXPECT_EQ(request->Bundle()->Name(), "demo.bundle");
  EXPECT_EQ(request->Bundle()->GetAllScenePaths(),
            (std::vector<std::string>{"Scenes/Menu", "Scenes/Game"}));
}

TEST_F(BundleTest, ResourcesFindTheBundlesFilesOnlyWhileItIsLoaded) {
  auto bundle = AssetBundle::LoadFromFile(DemoBundle());
  const engine::TextAsset* levels = engine::Resources::LoadText("data/levels");
  ASSERT_NE(levels, nullptr);
  EXPECT_NE(levels->text.find("\"target\": 25"), std::string_view::npos);
  const engine::TextAsset* logo = engine::Resources::LoadText("images/logo.png");
  ASSERT_NE(logo, nullptr);
  const auto texture = engine::Texture2D::Decode(logo->bytes, "logo");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 8);
  // The name without its extension leads to the same object that Resources found under the full
  // name.
  EXPECT_EQ(bundle->LoadAsset("images/logo"), logo);
  // Giving up the bundle unloads it, and its files drop out of the Resources lookup.
  bundle.reset();
  EXPECT_EQ(engine::Resources::LoadText("data/levels"), nullptr);
}

TEST_F(BundleTest, LoadsADescribedSceneInPlaceOfTheCurrentOne) {
  Engine().Scenes().AddBuildScene("Start", [](engine::Scene&) {
    engine::GameObject::Create("StartOnly");
  });
  engine::SceneManager::LoadScene("Start");
  // Gives the bundle's scene something to replace; StartOnly must be gone afterwards.
  Frames(1);
  auto bundle = AssetBundle::LoadFromFile(DemoBundle());
  bundle->LoadScene("Scenes/Game");
  Frames(3);
  engine::GameObject* game = engine::GameObject::Find("BundleGame");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetTransform().LocalPosition().y, 1);
  EXPECT_EQ(game->GetTransform().GetChild(0)->GetGameObject().GetName(), "Board");
  EXPECT_EQ(engine::GameObject::Find("StartOnly"), nullptr);
  // A path that the manifest does not list fails in the call itself, without waiting for a frame.
  EXPECT_THROW(bundle->LoadScene("Scenes/Nowhere"), engine::BundleError);
}

TEST_F(BundleTest, LoadsARegisteredSceneByTheNameTheManifestGives) {
  Engine().Scenes().AddBuildScene("Home", [](engine::Scene&) {
    engine::GameObject::Create("HomeRoot");
  });
  const auto file = Scratch() / "home.bundle";
  engine::BundlePacker::Pack(Folder("home", {{"manifest.json", kOneScene}}), file);
  auto bundle = AssetBundle::LoadFromFile(file);
  // The manifest turns the path "Scenes/Home" into the name "Home", and the builder registered
  // under that name creates HomeRoot.
  bundle->LoadScene("Scenes/Home");
  Frames(1);
  EXPECT_NE(engine::GameObject::Find("HomeRoot"), nullptr);

  const auto unknown = Scratch() / "unknown.bundle";
  engine::BundlePacker::Pack(
      Folder("unknown", {{"manifest.json", R"({"scenes": [{"path": "X", "scene": "Nope"}]})"}}),
      unknown);
  // Loading and LoadScene share one expression, so the test leaves open which of them refuses the
  // unregistered name.
  EXPECT_THROW(AssetBundle::LoadFromFile(unknown)->LoadScene("X"), engine::BundleError);
}

// One archive that must be refused. The name becomes both the test's name and the file's, so it
// may hold only letters, digits and underscores; says is a piece of text the error must contain.
struct BadCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> entries;
  const char* says;
};

class BadBundleTest : public BundleTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadBundleTest, IsRefusedWithAClearErrorAndNothingOutsideIsTouched) {
  const BadCase& c = GetParam();
  const auto file = Zip(std::string(c.name) + ".bundle", c.entries);
  try {
    // The limit is 1,048,576 bytes of content. Of these cases only "bomb", with twice that in
    // zeros, goes over it.
    AssetBundle::LoadFromFile(file, {.maxTotalBytes = 1 << 20});
    ADD_FAILURE() << "loaded";
  } catch (const engine::BundleError& error) {
    EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
  }
  // The same archive again, where the failure has to come back in the request instead of as an
  // exception.
  auto request = AssetBundle::LoadFromFileAsync(file, {.maxTotalBytes = 1 << 20});
  ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
  EXPECT_EQ(request->Bundle(), nullptr);
  EXPECT_NE(request->Error().find(c.says), std::string::npos);
  // Scratch() is the "bundles" folder, so "../evil.txt" unpacked there would land right beside it.
  EXPECT_FALSE(std::filesystem::exists(Scratch().parent_path() / "evil.txt"));
  EXPECT_EQ(engine::Resources::LoadText("evil"), nullptr);
}

const std::string kManifest = kOneScene;

// "a/../../evil.txt" goes one folder down and two up, so it ends outside although it starts with a
// plain name. The zeros of "bomb" compress to very little, so the size of the archive does not
// give it away. "undescribed" names S.json in its manifest without having such an entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBundleTest,
    ::testing::Values(
        BadCase{"climbing", {{"manifest.json", kManifest}, {"../evil.txt", "x"}}, "outside"},
        BadCase{"nested", {{"manifest.json", kManifest}, {"a/../../evil.txt", "x"}}, "outside"},
        BadCase{"absolute", {{"manifest.json", kManifest}, {"/tmp/evil.txt", "x"}}, "outside"},
        BadCase{"backslash", {{"manifest.json", kManifest}, {"..\\evil.txt", "x"}}, "outside"},
        BadCase{"bomb",
                {{"manifest.json", kManifest}, {"zeros.bin", std::string(2 << 20, '\0')}},
                "more than"},
        BadCase{"unlisted", {{"evil.txt", "x"}}, "no manifest"},
        BadCase{"garbled", {{"manifest.json", "{not json"}}, "manifest"},
        BadCase{"undescribed",
                {{"manifest.json", R"({"scenes": [{"path": "S", "description": "S.json"}]})"}},
                "not in the bundle"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BundleTest, MissingOrCorruptFilesAreRefused) {
  EXPECT_THROW(AssetBundle::LoadFromFile(Scratch() / "absent.bundle"), engine::BundleError);
  std::filesystem::create_directories(Scratch());
  // These four bytes open a real zip entry, so a look at the start of the file is not enough to
  // refuse it.
  std::ofstream(Scratch() / "noise.bundle", std::ios::binary) << "PK\x03\x04 certainly not a zip";
  EXPECT_THROW(AssetBundle::LoadFromFile(Scratch() / "noise.bundle"), engine::BundleError);
  // The demo bundle cut short: its central directory is gone.
  const auto size = std::filesystem::file_size(DemoBundle());
  std::filesystem::copy_file(DemoBundle(), Scratch() / "cut.bundle");
  // Zip readers start from the end record, 22 bytes when it has no comment, so a cut of 40 bytes
  // removes it and leaves the entries at the front intact.
  std::filesystem::resize_file(Scratch() / "cut.bundle", size - 40);
  EXPECT_THROW(AssetBundle::LoadFromFile(Scratch() / "cut.bundle"), engine::BundleError);
}

TEST_F(BundleTest, ABundleWithAFlippedByteInAFileIsRefused) {
  // Stored without compression, so that "abcdef" can be found as it is in the archive.
  const auto file = Zip("crc.bundle", {{"manifest.json", kManifest}, {"data.txt", "abcdef"}}, true);
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  // Reading through the buffer iterator leaves the stream's state flags alone, so the seek below
  // works without clear().
  std::string bytes((std::istreambuf_iterator<char>(io)), {});
  const auto at = bytes.find("abcdef");
  ASSERT_NE(at, std::string::npos);
  io.seekp(static_cast<std::streamoff>(at));
  // One byte replaces another, so sizes and offsets still agree and only the entry's CRC-32 can
  // tell.
  io.put('X');
  // Closing writes the buffered byte to disk before the bundle is opened.
  io.close();
  EXPECT_THROW(AssetBundle::LoadFromFile(file), engine::BundleError);
}

TEST_F(BundleTest, PackerLeavesOutLinksAndRefusesAFolderWithoutManifest) {
  const auto outside = Folder("outside", {{"secret.txt", "secret"}});
  const auto folder = Folder("linked", {{"manifest.json", kOneScene}, {"own.txt", "own"}});
  // One link to a file and one to a folder: neither the target nor what lies below it may get into
  // the bundle.
  std::filesystem::create_symlink(outside / "secret.txt", folder / "secret.txt");
  std::filesystem::create_directory_symlink(outside, folder / "more");
  engine::BundlePacker::Pack(folder, Scratch() / "linked.bundle");
  auto bundle = AssetBundle::LoadFromFile(Scratch() / "linked.bundle");
  EXPECT_NE(bundle->LoadAsset("own.txt"), nullptr);
  EXPECT_EQ(bundle->LoadAsset("secret.txt"), nullptr);
  EXPECT_EQ(bundle->LoadAsset("more/secret.txt"), nullptr);

  const auto bare = Folder("bare", {{"own.txt", "own"}});
  EXPECT_THROW(engine::BundlePacker::Pack(bare, Scratch() / "bare.bundle"), engine::BundleError);
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "bare.bundle"));
  // A refused pack must leave neither the bundle nor a partly written file behind.
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "bare.bundle.part"));
}

}  // namespace
}  // namespace bundle_testing
