// Buying and choosing skins with the token purse.
#include "app/Games/Jelly/JRewardButton.h"
#include "engine/animation/Animation.h"
#include "engine/input/KeyCode.h"
#include "tests/app/Games/Jelly/JellyTest.h"

using namespace jelly_testing;

// Purchases are made by storing a purse, entering the scene and clicking skin cards; the tests
// then follow the result through the stored tokens, the ownership and selection keys, the lock,
// the label and the jelly itself. A buy or a choice of an owned skin replaces the jelly object,
// while a refusal leaves it and plays the notice. The last test fills the purse through the reward
// button and moves its stored time back to get past the cool-down.
struct Purchase {
  const char* name;
  int tokens;
  int skin2Owned;
  int tokensAfter;
  int skinAfter;  // the selected index
  bool refused;
};

class JellySkinTest : public JellyTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(JellySkinTest, TheSecondSkinsButton) {
  const Purchase& purchase = GetParam();
  engine::Prefs::SetInt(Keys::kToken, purchase.tokens);
  engine::Prefs::SetInt(Keys::kSkin2Unlocked, purchase.skin2Owned);
  Enter();
  Click("Start Panel/Skins Button");
  // This reference goes false if the jelly is destroyed, so it shows below whether a swap took
  // place.
  const engine::Ref<engine::GameObject> before = &Jelly();
  Click("Skins Panel/Skin 2");
  Frames(2);
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kToken), purchase.tokensAfter);
  EXPECT_EQ(TextOf("Tokens"), std::to_string(purchase.tokensAfter));
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kSkin), purchase.skinAfter);
  // A refusal happens only in the case that starts unowned, so the key stays 0 there and is 1 in
  // the other two.
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kSkin2Unlocked), purchase.refused ? 0 : 1);
  EXPECT_EQ(Ui("Skins Panel/Skin 2/Lock").ActiveSelf(), purchase.refused);
  EXPECT_EQ(Jelly().SourceTemplate(), Games::Jelly::JellyTemplates::Skins()[purchase.skinAfter]);
  EXPECT_EQ(static_cast<bool>(before), purchase.refused) << "the jelly is swapped only on a buy";
  EXPECT_EQ(engine::FindObjectsOfType<Games::Jelly::JPlayerScale>().size(), 1u);
  EXPECT_EQ(Ui("Skins Panel/Not Enough").GetComponent<engine::Animation>()->IsPlaying(),
            purchase.refused);
}

// The second skin costs 10. A purse of 10 falls to 0, a purse of 9 is refused and stays whole, and
// an owned skin is selected with 3 tokens left untouched.
INSTANTIATE_TEST_SUITE_P(Purse, JellySkinTest,
                         ::testing::Values(Purchase{"ExactlyThePrice", 10, 0, 0, 1, false},
                                           Purchase{"OneTokenShort", 9, 0, 9, 0, true},
                                           Purchase{"AlreadyOwnedIsFree", 3, 1, 3, 1, false}),
                         [](const ::testing::TestParamInfo<Purchase>& param) {
                           return param.param.name;
                         });

TEST_F(JellyTest, ASwappedJellyWaitsForTheStartAndThenReshapes) {
  engine::Prefs::SetInt(Keys::kToken, 40);
  Enter();
  Click("Start Panel/Skins Button");
  Click("Skins Panel/Skin 3");
  Click("Skins Panel/Skin 2");  // two swaps in one frame leave one jelly
  Frames(2);
  ASSERT_EQ(engine::FindObjectsOfType<Games::Jelly::JPlayerScale>().size(), 1u);
  EXPECT_EQ(Jelly().SourceTemplate(), Games::Jelly::JellyTemplates::Skins()[1]);
  // The third skin costs 25 and the second 10, so both purchases are charged and 5 tokens remain,
  // although only the later skin is worn.
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kToken), 40 - 25 - 10);
  // W stays held from here on. The new jelly must ignore it until the start button is clicked,
  // then reshape without a new press.
  Engine().GetInput().PressKey(engine::KeyCode::W);
  Frames(5);
  EXPECT_EQ(Scale(), Games::Jelly::JellyTemplates::kJellyScale);
  Click("Skins Panel/Back Button");
  EXPECT_TRUE(Ui("Start Panel").ActiveSelf());
  Click("Start Panel/Start Button");
  Frames(5);
  EXPECT_LT(Scale().x, Games::Jelly::JellyTemplates::kJellyScale.x);
}

// A cool-down of ten minutes, kept across runs, stops a purse filled at will.
TEST_F(JellyTest, TheRewardButtonFillsThePurseOnceACoolDown) {
  using Games::Jelly::JRewardButton;
  engine::Prefs::SetInt(Keys::kToken, 2);
  Enter();
  Click("Start Panel/Reward Button");
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kToken), 7);
  EXPECT_EQ(TextOf("Tokens"), "7");
  // The second click comes before any frame has run, so the cool-down has to hold from the moment
  // of the first grant: 2 + 5 = 7, not 12.
  Click("Start Panel/Reward Button");
  Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kToken), 7);
  EXPECT_FALSE(Ui("Start Panel/Reward Button").GetComponent<engine::Button>()->IsInteractable());

  const int grantedAt = engine::Prefs::GetInt(JRewardButton::kRewardedAtKey);
  // Moving the stored grant time back by the whole cool-down stands in for waiting, and the next
  // frame lets the button notice that it is available again.
  engine::Prefs::SetInt(JRewardButton::kRewardedAtKey,
                        grantedAt - static_cast<int>(JRewardButton::kCooldownSeconds));
  Frames(1);
  EXPECT_TRUE(Ui("Start Panel/Reward Button").GetComponent<engine::Button>()->IsInteractable());
  Click("Start Panel/Reward Button");
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kToken), 12);
}
