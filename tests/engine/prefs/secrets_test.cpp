/*
 * Checks that secret values stay out of the data folder in readable form, that sealed values open
 * just when intact and under their own name, and that a wrong key file costs the secrets but not
 * the rest. The tests search raw file bytes for known marker texts, change sealed bytes one at a
 * time, and replace the key file between two stores.
 */
#include <utility>
#include <vector>

#include "engine/prefs/CredentialStore.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool AppearsUnder(const fs::path& folder, std::string_view needle) {
  // Looks at all regular files below the folder, so side files the database leaves next to its
  // main one are searched too.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && ReadBytes(entry.path()).find(needle) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST_F(PrefsTest, ASecretsPlaintextIsInNoFileUnderTheDataFolder) {
  const std::string token = "tok-7f3a9c51-plaintext-marker";
  const std::string uid = "uid-plaintext-marker-42";
  {
    const auto store = Restart();
    store->SetString("token", token);
    store->SetString("uid", uid);
    store->Save();
    EXPECT_TRUE(AppearsUnder(DataFolder(), uid)) << "the scan must see what a save writes";
    EXPECT_FALSE(AppearsUnder(DataFolder(), token)) << "while the store is open";
  }
  EXPECT_FALSE(AppearsUnder(DataFolder(), token)) << "after the store closed";
  EXPECT_EQ(Restart()->GetString("token"), token);
  EXPECT_FALSE(AppearsUnder(KeyFolder(), token));
}

TEST_F(PrefsTest, AValueSavedInTheClearMovesIntoTheCredentialStoreOnceDeclaredSecret) {
  const std::string secret = "session-8c1d-plaintext-marker";
  {
    // Built directly, since here the key must first be saved without being declared secret.
    PreferenceStore store(DataFolder(), KeyFolder());
    store.SetString("session", secret);
    store.Save();
  }
  // Without the readable text on disk first, its absence later would prove nothing.
  ASSERT_TRUE(AppearsUnder(DataFolder(), secret));
  {
    PreferenceStore store(DataFolder(), KeyFolder());
    store.DeclareSecret("session");
    store.Save();
  }
  EXPECT_FALSE(AppearsUnder(DataFolder(), secret));
  {
    // Once sealed, a key stays sealed even in a run that does not declare it.
    PreferenceStore store(DataFolder(), KeyFolder());
    EXPECT_EQ(store.GetString("session"), secret);
    // The new value begins with the old one, so a single search for the old text finds either.
    store.SetString("session", secret + "-renewed");
    store.Save();
  }
  EXPECT_FALSE(AppearsUnder(DataFolder(), secret));
}

TEST_F(PrefsTest, TheKeyFileIsOwnerOnlyAndOutsideTheDataFolder) {
  const auto store = Restart();
  store->SetString("token", "t-1");
  store->Save();
  ASSERT_TRUE(fs::is_regular_file(KeyFile()));
  EXPECT_EQ(fs::file_size(KeyFile()), 32u);
  EXPECT_EQ(fs::status(KeyFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(KeyFolder()).permissions(), fs::perms::owner_all);
  // Searches for the raw key bytes, in case the key itself was copied next to the data.
  EXPECT_FALSE(AppearsUnder(DataFolder(), ReadBytes(KeyFile())));
}

TEST_F(PrefsTest, AKeyFolderInsideTheDataFolderIsRefused) {
  // Some of these name the data folder or a place inside it through "..", so the paths must be
  // resolved before they are compared.
  for (const fs::path& inside : {DataFolder(), DataFolder() / "keys", DataFolder() / "a" / "..",
                                 root_ / "other" / ".." / "data" / "keys"}) {
    EXPECT_THROW(PreferenceStore(DataFolder(), inside), std::invalid_argument) << inside;
    // The empty part adds a trailing separator, which must not change the answer.
    EXPECT_THROW(PreferenceStore(DataFolder() / "", inside), std::invalid_argument) << inside;
  }
  // Shares the leading text "data" but is a sibling, so comparing paths as plain strings would
  // wrongly refuse it.
  EXPECT_NO_THROW(PreferenceStore(DataFolder(), root_ / "data-keys"));
}

TEST_F(PrefsTest, EachSealUsesAFreshNonceAndOnlyAnIntactValueUnderItsOwnNameOpens) {
  CredentialStore credentials(KeyFolder());
  const std::string sealed = credentials.Seal("token", "t-secret").value();
  // Sealing the same text under the same name twice must give different bytes.
  EXPECT_NE(credentials.Seal("token", "t-secret").value(), sealed);
  ASSERT_EQ(credentials.Open("token", sealed), "t-secret");
  // Flips one bit in a copy. The nonce takes bytes 0 to 11, the ciphertext starts at 12 and the
  // tag ends the value; nonce and tag make 28 bytes, so 27 cannot hold both.
  const auto flipped = [&](std::size_t at) {
    std::string copy = sealed;
    copy[at] = static_cast<char>(copy[at] ^ 0x01);
    return copy;
  };
  const std::vector<std::pair<std::string, std::string>> tampered = {
      {"token", flipped(0)},                           // nonce
      {"token", flipped(12)},                          // ciphertext
      {"token", flipped(sealed.size() - 1)},           // tag
      {"token", sealed.substr(0, sealed.size() - 1)},  // cut short
      {"token", sealed.substr(0, 27)},                 // shorter than nonce and tag
      {"token", ""},
      {"uid", sealed},  // moved to another name
  };
  for (const auto& [name, bytes] : tampered) {
    // Each case must log its own warning, not inherit that of the one before.
    Log::Clear();
    EXPECT_EQ(credentials.Open(name, bytes), std::nullopt) << name << " " << bytes.size();
    EXPECT_TRUE(Warned("failed to authenticate")) << name << " " << bytes.size();
  }
}

TEST_F(PrefsTest, AWrongKeyFileMakesSecretsReadAsAbsentWithAWarningAndTheStoreRecovers) {
  // The first key has the right length and fails just when a value is opened; the others are not
  // 32 bytes long and are unusable as they stand.
  const std::vector<std::pair<const char*, std::string>> wrongKeys = {
      {"another key", std::string(32, 'k')},
      {"too short", std::string(16, 'k')},
      {"too long", std::string(33, 'k')},
      {"empty", ""},
  };
  for (const auto& [what, keyBytes] : wrongKeys) {
    SCOPED_TRACE(what);
    fs::remove_all(DataFolder());
    // A fresh key folder also restarts the numbering of files moved aside, so -1 holds in each
    // round.
    fs::remove_all(KeyFolder());
    {
      const auto store = Restart();
      store->SetString("token", "t-first");
      store->SetString("uid", "u-1");
      store->Save();
    }
    WriteBytes(KeyFile(), keyBytes);
    Log::Clear();
    {
      const auto store = Restart();
      EXPECT_FALSE(store->HasKey("token"));
      EXPECT_EQ(store->GetString("token"), "");
      // Plain values do not depend on the key and must survive its loss.
      EXPECT_EQ(store->GetString("uid"), "u-1");
      EXPECT_TRUE(Warned("'token' failed to authenticate"));
      // A new secret can be stored straight away, under whichever key the store now uses.
      store->SetString("token", "t-second");
      store->Save();
    }
    EXPECT_EQ(Restart()->GetString("token"), "t-second");
    // A key of 32 bytes cannot be told from the right one by its size, so a file moved aside is
    // expected for the other sizes alone.
    if (keyBytes.size() != 32) {
      EXPECT_EQ(ReadBytes(KeyFolder() / "credentials.key.invalid-1"), keyBytes);
    }
    // Both token values begin with "t-", so this catches either of them in the log since the key
    // was replaced.
    for (const auto& line : Log::Lines())
      EXPECT_EQ(line.text.find("t-"), std::string::npos) << line.text;
  }
}

}  // namespace
}  // namespace engine
