/*
 * Checks what a preference store promises its callers: typed reads with fallbacks, exact values
 * after a restart, and writes and deletions that reach the disk when saved. Most tests write
 * through one store, let it go at the end of a scope and read through a second one on the same
 * folders. Plain keys and the secret "token" are put through the same steps, since both must
 * behave alike. The last test covers the static access, which forwards to an installed store.
 */
#include "engine/prefs/Prefs.h"

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "tests/engine/prefs/PrefsFixture.h"

namespace engine {
namespace {

// The variant holds one type at a time, so exactly one of the three setters runs.
void Write(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
  if (const auto* number = std::get_if<int>(&value)) store.SetInt(key, *number);
  if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
}

// Reads the key with the type of `like`.
PreferenceValue ReadLike(const PreferenceStore& store, const std::string& key,
                         const PreferenceValue& like) {
  if (std::holds_alternative<std::string>(like)) return store.GetString(key);
  if (std::holds_alternative<int>(like)) return store.GetInt(key);
  return store.GetFloat(key);
}

// Floats are compared by their bits, because NaN differs from itself under == and -0.0f equals
// 0.0f, which would fail a good round trip or hide a lost sign.
bool SameBits(const PreferenceValue& a, const PreferenceValue& b) {
  if (std::holds_alternative<float>(a) && std::holds_alternative<float>(b)) {
    return std::bit_cast<std::uint32_t>(std::get<float>(a)) ==
           std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

struct Case {
  std::string key;
  PreferenceValue value;
};

const std::vector<Case>& EdgeValues() {
  // The length 3 for "a\0b" is needed: without it the string would end at the nul and hold just
  // "a".
  static const std::vector<Case> cases = {
      {"empty", std::string()},
      {"text", std::string("Gmail")},
      {"nul inside", std::string("a\0b", 3)},
      {"utf-8", std::string("Türkiye ✓")},
      {"long", std::string(100'000, 'x')},
      {"zero", 0},
      {"min", INT_MIN},
      {"max", INT_MAX},
      {"negative zero", -0.0f},
      {"pi", 3.14159265f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"huge", -std::numeric_limits<float>::max()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
  };
  return cases;
}

TEST_F(PrefsTest, KeysNeverWrittenReadAsEmptyZeroOrTheGivenFallback) {
  const auto store = Restart();
  EXPECT_EQ(store->GetString("uid"), "");
  EXPECT_EQ(store->GetInt("previousGameScore"), 0);
  EXPECT_EQ(store->GetFloat("volume"), 0.0f);
  // A declared secret that was never written reads like a plain key.
  EXPECT_EQ(store->GetString("token"), "");
  EXPECT_EQ(store->GetString("uid", "none"), "none");
  EXPECT_EQ(store->GetInt("previousGameScore", -1), -1);
  EXPECT_EQ(store->GetFloat("volume", 0.5f), 0.5f);
  EXPECT_FALSE(store->HasKey("uid"));
}

TEST_F(PrefsTest, EveryValueComesBackBitForBitAfterARestartPlainOrSecret) {
  for (const bool secret : {false, true}) {
    SCOPED_TRACE(secret ? "secret" : "plain");
    {
      const auto store = Restart();
      for (const auto& [key, value] : EdgeValues()) {
        // Declared before the write, so the value is treated as a secret from the start.
        if (secret) store->DeclareSecret(key);
        Write(*store, key, value);
        EXPECT_TRUE(SameBits(ReadLike(*store, key, value), value)) << key << " before saving";
      }
      store->Save();
    }
    const auto store = Restart();
    for (const auto& [key, value] : EdgeValues()) {
      EXPECT_TRUE(store->HasKey(key)) << key;
      EXPECT_TRUE(SameBits(ReadLike(*store, key, value), value)) << key;
    }
    // Both rounds use the same folders and keys. Clearing them on disk means the secret round
    // cannot pass by finding the plain values of the first.
    store->DeleteAll();
    store->Save();
  }
  // The empty fragment matches any warning, so none may have been logged in either round.
  EXPECT_FALSE(Warned(""));
}

TEST_F(PrefsTest, ReadingAKeyWithAnotherTypeGivesTheFallbackAlsoAfterARestart) {
  auto store = Restart();
  store->SetString("countCode", "12");
  store->SetInt("BestScore", 12);
  store->SetFloat("volume", 12.0f);
  store->SetString("token", "12");
  store->SetString("retyped", "first a string");
  // The later write replaces the type as well as the value, so the string read below has to give
  // its fallback.
  store->SetInt("retyped", 7);
  store->Save();
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after restart" : "in memory");
    // The new store is built before the assignment destroys the old one, so for a moment both are
    // open on the same files. It finds the values because they were saved above.
    if (restarted) store = Restart();
    EXPECT_EQ(store->GetInt("countCode", -1), -1);
    EXPECT_EQ(store->GetFloat("countCode", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("BestScore", "fallback"), "fallback");
    EXPECT_EQ(store->GetFloat("BestScore", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    EXPECT_EQ(store->GetString("volume", "fallback"), "fallback");
    // The text "12" is not converted to a number, whether the key is plain or secret.
    EXPECT_EQ(store->GetInt("token", -1), -1);
    EXPECT_EQ(store->GetString("retyped", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("retyped"), 7);
  }
}

TEST_F(PrefsTest, UnsavedWritesAreLostWithTheStoreSavedOnesSurviveARestart) {
  {
    const auto store = Restart();
    store->SetString("uid", "u-1");
    store->SetString("token", "t-1");
    store->SetInt("previousGameScore", 10);
    store->Save();
    // From here on nothing is saved: two changed values, a new key and a deletion must all vanish
    // with the store.
    store->SetString("uid", "u-2");
    store->SetString("token", "t-2");
    store->SetString("match_id", "m-1");
    store->DeleteKey("previousGameScore");
  }
  const auto store = Restart();
  EXPECT_EQ(store->GetString("uid"), "u-1");
  EXPECT_EQ(store->GetString("token"), "t-1");
  EXPECT_EQ(store->GetInt("previousGameScore"), 10);
  EXPECT_FALSE(store->HasKey("match_id"));
}

TEST_F(PrefsTest, DeletedKeysPlainAndSecretStayDeletedAfterSaveAndRestart) {
  {
    const auto store = Restart();
    store->SetString("uid", "u-1");
    store->SetString("token", "t-1");
    store->SetString("CTVersion3", "2.5");
    store->Save();
    store->DeleteKey("uid");
    store->DeleteKey("token");
    // Deleting a key that does not exist must do no harm.
    store->DeleteKey("never written");
    EXPECT_FALSE(store->HasKey("uid"));
    EXPECT_FALSE(store->HasKey("token"));
    store->Save();
  }
  const auto store = Restart();
  EXPECT_FALSE(store->HasKey("uid"));
  EXPECT_FALSE(store->HasKey("token"));
  // The untouched key shows that the deletions removed just what they named.
  EXPECT_EQ(store->GetString("CTVersion3"), "2.5");
}

TEST_F(PrefsTest, DeleteAllClearsEverySecretIncludedAndKeepsLaterWrites) {
  {
    const auto store = Restart();
    store->SetString("uid", "u-1");
    store->SetString("token", "t-1");
    store->SetInt("HIGHSCORE", 90);
    store->Save();
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("token"));
    // Written between DeleteAll and Save, so the pending clear must not sweep it away.
    store->SetInt("updatedScore", 0);
    store->Save();
  }
  const auto store = Restart();
  for (const char* key : {"uid", "token", "HIGHSCORE"}) EXPECT_FALSE(store->HasKey(key)) << key;
  // Asks for the key and not the value, since the stored 0 is also what a missing key would read
  // as.
  EXPECT_TRUE(store->HasKey("updatedScore"));
}

TEST_F(PrefsTest, DeleteAllWithoutSaveLosesNothingOnDisk) {
  {
    const auto store = Restart();
    store->SetString("token", "t-1");
    store->Save();
    // The scope ends without a save, so the clearing stays in memory and the token on disk
    // survives, secret or not.
    store->DeleteAll();
  }
  EXPECT_EQ(Restart()->GetString("token"), "t-1");
}

TEST_F(PrefsTest, StaticFaceForwardsToTheInstalledStoreAndRefusesWhenNone) {
  const auto store = Restart();
  // Hands over a bare pointer; the test keeps ownership, so the store must outlive its use by
  // Prefs.
  Prefs::Use(store.get());
  Prefs::SetInt("BestScore", 3);
  Prefs::SetString("token", "t-1");
  EXPECT_EQ(store->GetInt("BestScore"), 3);
  EXPECT_EQ(Prefs::GetString("token"), "t-1");
  EXPECT_EQ(Prefs::GetFloat("volume", 0.25f), 0.25f);
  Prefs::Save();
  // Uninstalls the store before it is destroyed at the end of the test, and sets up the refusal
  // checked below.
  Prefs::Use(nullptr);
  EXPECT_EQ(Restart()->GetInt("BestScore"), 3);
  // Without a store even a read throws instead of giving a fallback, so a missing start-up step
  // shows at once.
  try {
    Prefs::GetInt("BestScore");
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "no preference store");
  }
}

}  // namespace
}  // namespace engine
