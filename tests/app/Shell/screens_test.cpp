// The small screens and components around the portal: toast, splashes, version label,
// on-boarding swipes, quit confirmation, pop-in animation and the permission dialog.
#include "app/Shell/AnimPopup.h"
#include "app/Shell/DisplayAppVersion.h"
#include "app/Shell/HGameManager.h"
#include "app/Shell/S1.h"
#include "app/Shell/S2.h"
#include "app/Shell/S3.h"
#include "app/Shell/SSTools.h"
#include "app/Shell/SplashScreen.h"
#include "app/Shell/spl.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
using testing::Contains;

class ScreensTest : public ShellTest {};

TEST_F(ScreensTest, ToastSitsAHundredUnitsFromItsEdgeAndGoesAfterItsTime) {
  struct Case {
    Shell::SSTools::Position position;
    Shell::SSTools::Time time;
    engine::Vector2 anchor;
    float y;
    int framesShown;
  } cases[] = {
      {Shell::SSTools::Position::bottom, Shell::SSTools::Time::twoSecond, {0.5f, 0}, 100, 120},
      {Shell::SSTools::Position::top, Shell::SSTools::Time::oneSecond, {0.5f, 1}, -100, 60},
      {Shell::SSTools::Position::bottom, Shell::SSTools::Time::threeSecond, {0.5f, 0}, 100, 180},
  };
  for (const Case& c : cases) {
    // The Ref turns false once the toast is destroyed. A raw pointer could not be tested for that
    // after the object has gone.
    engine::Ref<engine::GameObject> toast = Shell::SSTools::ShowMessage("Hi", c.position, c.time);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->GetComponentInChildren<engine::Text>()->GetText(), "Hi");
    auto& panel =
        engine::RectTransform::Ensure(toast->GetTransform().Find("Panel")->GetGameObject());
    // The offset is measured from the anchored edge, with y growing upwards: +100 from the bottom
    // (anchor 0) and -100 from the top (anchor 1) both land inside the screen.
    EXPECT_EQ(panel.AnchorMin().y, c.anchor.y);
    EXPECT_EQ(panel.AnchoredPosition().y, c.y);
    // Checks two frames either side of the limit: a two-second toast is still there after 118
    // frames and gone after 122.
    Frames(c.framesShown - 2);
    EXPECT_TRUE(toast);
    Frames(4);
    EXPECT_FALSE(toast);
  }
}

TEST_F(ScreensTest, SplashesHideThemselvesAfterTheirTime) {
  engine::GameObject* shortSplash = engine::GameObject::Create("Short");
  shortSplash->AddComponent<Shell::SplashScreen>();
  engine::GameObject* longSplash = engine::GameObject::Create("Long");
  longSplash->AddComponent<Shell::spl>();
  // Both splashes start together, so the counts add up: the short one is showing at 88 frames and
  // hidden at 92, around 1.5 s, and the long one is showing at 298 and hidden at 302, around 5 s.
  Frames(88);
  EXPECT_TRUE(shortSplash->ActiveSelf());
  Frames(4);
  EXPECT_FALSE(shortSplash->ActiveSelf());
  Frames(206);
  EXPECT_TRUE(longSplash->ActiveSelf());
  Frames(4);
  EXPECT_FALSE(longSplash->ActiveSelf());
}

TEST_F(ScreensTest, VersionLabelPrefixesDifferInTheCapitalV) {
  struct Case {
    bool running;
    const char* expected;
  } cases[] = {{true, "App version: 2.5.2"}, {false, "App Version: 1.0.7"}};
  for (const Case& c : cases) {
    engine::GameObject* label = engine::GameObject::Create("Version");
    auto* text = label->AddComponent<engine::Text>();
    // The label is inactive while the component is added, so its fields are set before it wakes
    // and writes the text. Activating it afterwards makes it read them.
    label->SetActive(false);
    auto* version = label->AddComponent<Shell::DisplayAppVersion>();
    version->GetAppVersion = c.running;
    // The typed version is set in both cases, but the first shows the app's own 2.5.2: the flag
    // decides which is used.
    version->Version_ = "1.0.7";
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), c.expected);
  }
}

class OnboardingTest : public ShellTest {
 protected:
  OnboardingTest() {
    for (auto* page : {&page1, &page2, &page3}) {
      *page = engine::GameObject::Create("Page");
    }
    // The pages are linked by hand as a chain, 1 to 2 to 3 and back. Page 3 has no next page, so a
    // forward swipe there hides it and shows nothing.
    page1->AddComponent<Shell::S1>()->S2 = page2;
    auto* middle = page2->AddComponent<Shell::S2>();
    middle->S1 = page1;
    middle->S3 = page3;
    page3->AddComponent<Shell::S3>()->S2 = page2;
    for (auto* page : {page1, page2, page3}) {
      // Looks the components up by their shared base, so the same limits reach all three pages: at
      // most 0.5 s, which is 30 frames, and at least 100 units.
      for (auto* swipe : page->GetComponents<Shell::SwipePage>()) {
        swipe->maxSwipeTime = 0.5f;
        swipe->minSwipeDistance = 100;
      }
    }
    Show(1);
    Frames(1);
  }
  void Show(int number) {
    page1->SetActive(number == 1);
    page2->SetActive(number == 2);
    page3->SetActive(number == 3);
  }
  // One digit for each page in order, so "010" means page 2 alone and "000" means none.
  std::string Visible() const {
    std::string visible;
    for (auto* page : {page1, page2, page3}) visible += page->ActiveSelf() ? "1" : "0";
    return visible;
  }
  // Presses, moves one frame later and holds for the given frames, so the gesture lasts about one
  // frame more than that number. The two frames at the end let the page react to the release.
  void Swipe(engine::Vector2 from, engine::Vector2 to, int frames) {
    Engine().GetInput().BeginTouch(0, from);
    Frames(1);
    Engine().GetInput().MoveTouch(0, to);
    Frames(frames);
    Engine().GetInput().EndTouch(0, to);
    Frames(2);
  }
  engine::GameObject* page1 = nullptr;
  engine::GameObject* page2 = nullptr;
  engine::GameObject* page3 = nullptr;
};

TEST_F(OnboardingTest, SwipesMoveBetweenPagesOnlyWhenQuickLongAndHorizontal) {
  struct Case {
    int shown;
    engine::Vector2 to;
    int frames;
    const char* visible;
  } cases[] = {
      {1, {100, 500}, 5, "010"},                             // left: forward
      {2, {100, 500}, 5, "001"}, {3, {100, 500}, 5, "000"},  // the last page only hides
      {1, {500, 500}, 5, "100"},                             // right on the first page: nothing
      {2, {500, 500}, 5, "100"}, {3, {500, 500}, 5, "010"}, {2, {100, 500}, 40, "010"},  // too slow
      {2, {260, 500}, 5, "010"},  // too short
      {2, {200, 250}, 5, "010"},  // vertical
      {2, {150, 400}, 5, "001"},  // diagonal, mostly horizontal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.shown << " to " << c.to.x << "," << c.to.y);
    // The case before may have changed the page, so each one starts by showing its own.
    Show(c.shown);
    Frames(1);
    // Every swipe starts at (300, 500). Ending at 260 covers 40 of the 100 units needed; (200,
    // 250) moves 100 across but 250 down; (150, 400) moves 150 across and 100 down, so it counts
    // as horizontal. Holding for 40 frames takes about 0.67 s, over the limit.
    Swipe({300, 500}, c.to, c.frames);
    EXPECT_EQ(Visible(), c.visible);
  }
}

class QuitConfirmationTest : public ShellTest {
 protected:
  QuitConfirmationTest() {
    engine::SceneManager::LoadScene(Shell::Scenes::kMain);
    Frames(1);
    manager = engine::FindObjectOfType<Shell::HGameManager>();
  }
  // The key is released and a frame run before returning, so a second call is a new press and not
  // one long one.
  void PressBack() {
    Engine().GetInput().PressKey(engine::KeyCode::Escape);
    Frames(1);
    Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
    Frames(1);
  }
  Shell::HGameManager* manager = nullptr;
};

TEST_F(QuitConfirmationTest, BackFreezesTheGameAndNoRestoresIt) {
  ASSERT_TRUE(manager);
  PressBack();
  EXPECT_TRUE(manager->QuitPopup->ActiveSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  PressBack();  // already showing: nothing more
  EXPECT_TRUE(manager->QuitPopup->ActiveSelf());
  manager->NoBtnClick();
  // Time runs again at the click itself, while the pop-up stays for its closing animation: still
  // showing after 30 frames and hidden by 40.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  Frames(30);
  EXPECT_TRUE(manager->QuitPopup->ActiveSelf());
  Frames(10);
  EXPECT_FALSE(manager->QuitPopup->ActiveSelf());
  EXPECT_FALSE(Engine().QuitRequested());
}

TEST_F(QuitConfirmationTest, YesQuitsAfterThePunchAndTheManagerOutlivesSceneChanges) {
  engine::SceneManager::LoadScene(Shell::Scenes::kLogout);
  Frames(1);
  // Getting the same pointer after another scene has loaded shows that the manager was carried
  // over, not created anew.
  ASSERT_EQ(engine::FindObjectOfType<Shell::HGameManager>(), manager);
  PressBack();
  manager->YesBtnClick();
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // Quitting waits like closing does: not requested after half a second, requested by 40 frames.
  Frames(30);
  EXPECT_FALSE(Engine().QuitRequested());
  Frames(10);
  EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(ScreensTest, PopInFreezesTheGameAfterItsPunch) {
  engine::GameObject* popup = engine::GameObject::Create("Popup");
  popup->AddComponent<Shell::AnimPopup>();
  // Time still runs normally after a full second and has stopped by 80 frames, so the freeze comes
  // at the end of the animation and not when the pop-up appears.
  Frames(60);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  Frames(20);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(ScreensTest, PermissionDialogAsksForTheCameraOnYes) {
  engine::SceneManager::LoadScene(Shell::Scenes::kMain);
  Frames(1);
  // The dialog is centred: its "Yes" button starts 190, 70 into the 300 by 100 window.
  const float left = engine::Screen::Width() / 2.0f - 150;
  const float top = engine::Screen::Height() / 2.0f - 50;
  // The dialog is laid out from the top of the screen, but touches count y from the bottom, hence
  // the subtraction. The point lies 50 right of the button's left edge and 10 below its top.
  const engine::Vector2 yes{left + 240, engine::Screen::Height() - (top + 80)};
  Engine().GetInput().PointerDown(yes);
  Frames(1);
  Engine().GetInput().PointerUp(yes);
  Frames(2);
  EXPECT_THAT(Journal().Of("Android"), Contains("RequestPermission(android.permission.CAMERA)"));
}
