/*
 * Builds the shell's scenes in code: each public method returns a builder, and objects are created
 * only when that builder runs. A scene starts from Screen's canvas, gets its labels and buttons,
 * then a controller component whose references are filled in by hand. Creation order matters
 * throughout, because later siblings are drawn over earlier ones. Controllers, buttons and pages
 * refer to one another by plain pointers and references, so they have to live in the same scene.
 */
#include "app/Shell/ShellScenes.h"

#include "app/Shell/AnimPopup.h"
#include "app/Shell/DisplayAppVersion.h"
#include "app/Shell/HGameManager.h"
#include "app/Shell/ImageRotate.h"
#include "app/Shell/NoNet.h"
#include "app/Shell/PopUp.h"
#include "app/Shell/S1.h"
#include "app/Shell/S2.h"
#include "app/Shell/S3.h"
#include "app/Shell/SampleWebView.h"
#include "app/Shell/Sceanload.h"
#include "app/Shell/ScreenBuilder.h"
#include "app/Shell/SplashScreen.h"
#include "app/Shell/Terms.h"
#include "app/Shell/UpdateScoreScript.h"
#include "app/Shell/logOut.h"
#include "app/Shell/paly.h"
#include "app/Shell/permit.h"
#include "app/Shell/spl.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Shell {

namespace {

using engine::Color;
using engine::GameObject;

const Color kBackground = Color::FromBytes(18, 24, 38);
const Color kAccent = Color::FromBytes(255, 196, 0);

// The background is added first so that everything later is drawn over it. Callers put their
// controller on the returned canvas.
GameObject& Screen(const std::string& title) {
  GameObject& canvas = ScreenBuilder::Canvas("Canvas");
  ScreenBuilder::Panel(canvas, "Background", kBackground);
  ScreenBuilder::Label(canvas, "Title", title, {0.5f, 0.8f}, {480, 80}, 36)
      .SetColor(Color::White());
  return canvas;
}

// y is a fraction of the parent's height from the bottom: 0.05 on a 960-unit canvas is 48 units
// up. Returns the object, not the text component, so that callers can add more components to it.
GameObject& Text(GameObject& parent, const std::string& name, const std::string& text, float y) {
  auto& label = ScreenBuilder::Label(parent, name, text, {0.5f, y}, {480, 60});
  label.SetColor(Color::White());
  return label.GetGameObject();
}

GameObject& Spinner(GameObject& parent, const std::string& name, float y) {
  GameObject& spinner = *GameObject::Create(name);
  spinner.GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = engine::RectTransform::Ensure(spinner);
  rect.SetAnchorMin({0.5f, y});
  rect.SetAnchorMax({0.5f, y});
  rect.SetSizeDelta({96, 96});
  spinner.AddComponent<engine::Image>()->SetColor(kAccent);
  return spinner;
}

// Call this last for a canvas: the panel covers only the siblings created before it. The Overlay
// component sits on the panel itself.
template <typename Overlay>
void AddSplash(GameObject& canvas) {
  GameObject& splash = ScreenBuilder::Panel(canvas, "Splash", kBackground);
  Text(splash, "Brand", "Tolvane", 0.5f);
  splash.AddComponent<Overlay>();
}

template <typename Target>
void OnClick(engine::Button& button, Target* target, void (Target::*method)()) {
  // Both pointers are copied into the handler, but the target is not owned; it has to live as long
  // as the button can be clicked.
  button.onClick.Add([target, method] { (target->*method)(); });
}

void BuildPortal() {
  GameObject& canvas = Screen("Tolvane");
  GameObject& statusObject = Text(canvas, "Status", "", 0.05f);
  // On the same object as the text, because SampleWebView looks for the animation through its
  // status reference.
  statusObject.AddComponent<engine::Animation>();

  GameObject& logout = ScreenBuilder::Panel(canvas, "Logout", kBackground);
  logout.SetActive(false);  // shown by the "logout" command, which starts the sign-out
  Text(logout, "Message", "Signing out...", 0.5f);
  logout.AddComponent<logOut>();

  // The controller is on the canvas, which stays active while the "Logout" panel is hidden.
  auto* portal = canvas.AddComponent<SampleWebView>();
  portal->status = statusObject.GetComponent<engine::Text>();
  portal->logoutObject = &logout;
  AddSplash<SplashScreen>(canvas);
}

void BuildGameLoader() {
  GameObject& canvas = Screen("Loading game");
  GameObject& logo = Spinner(canvas, "Logo", 0.5f);
  // Sceanload turns the logo itself through this reference, so the spinner gets no component of
  // its own.
  canvas.AddComponent<Sceanload>()->Logo = &logo;
}

void BuildHandBack() {
  GameObject& canvas = Screen("Well played!");
  Text(canvas, "Message", "Sending your score...", 0.5f);
  canvas.AddComponent<UpdateScoreScript>();
}

void BuildNoNet() {
  GameObject& canvas = Screen("No network");
  Text(canvas, "Message", "Check your connection and try again.", 0.6f);
  Spinner(canvas, "Icon", 0.45f).AddComponent<ImageRotate>();
  auto* screen = canvas.AddComponent<NoNet>();
  engine::Button& check =
      ScreenBuilder::Button(canvas, "Check", "Check again", {0.5f, 0.3f}, {260, 64});
  OnClick(check, screen, &NoNet::NetChk);
  engine::Button& retry = ScreenBuilder::Button(canvas, "Retry", "Retry", {0.5f, 0.2f}, {260, 64});
  // Starts hidden; NoNet receives the object below and so has control of its visibility.
  retry.GetGameObject().SetActive(false);
  screen->Retry = &retry.GetGameObject();
}

void BuildLogout() {
  GameObject& canvas = Screen("Signed out");
  Text(canvas, "Message", "See you soon!", 0.55f);
  GameObject& version = Text(canvas, "Version", "", 0.1f);
  // The label is created empty because this component sits beside it with GetAppVersion switched
  // on.
  version.AddComponent<DisplayAppVersion>()->GetAppVersion = true;
}

GameObject& OnboardingPage(GameObject& canvas, const std::string& name, const std::string& text) {
  GameObject& page = ScreenBuilder::Panel(canvas, name, kBackground);
  Text(page, "Text", text, 0.5f);
  return page;
}

// A web-page screen that opens when its button is pressed.
template <typename Page>
void AddWebPage(GameObject& canvas, const std::string& name, const std::string& caption, float y) {
  GameObject& page = ScreenBuilder::Panel(canvas, name, kBackground);
  page.SetActive(false);
  GameObject& statusObject = Text(page, "Status", "", 0.05f);
  statusObject.AddComponent<engine::Animation>();
  page.AddComponent<Page>()->status = statusObject.GetComponent<engine::Text>();
  // The button belongs to the canvas, not to the page, since a child of the inactive page could
  // not be clicked to open it. For "Terms" it is named "TermsButton".
  engine::Button& open =
      ScreenBuilder::Button(canvas, name + "Button", caption, {0.5f, y}, {260, 56});
  // Capturing page by reference is valid after this function returns: it refers to the scene's
  // object, not to a local variable.
  open.onClick.Add([&page] { page.SetActive(true); });
}

void AddQuitConfirmation() {
  // A canvas of its own with order 50 draws above the main canvas, which has order 0, whatever is
  // added there later.
  GameObject& root = ScreenBuilder::Canvas("QuitConfirmation", 50);
  // On the root, not on the popup, so that the manager stays active while the popup is hidden.
  auto* manager = root.AddComponent<HGameManager>();
  // An alpha of 0.8 dims the screen behind but leaves a fifth of it showing through.
  GameObject& popup = ScreenBuilder::Panel(root, "QuitPopup", Color{0, 0, 0, 0.8f});
  popup.SetActive(false);
  popup.AddComponent<AnimPopup>();
  Text(popup, "Question", "Quit Tolvane?", 0.6f);
  engine::Button& yes = ScreenBuilder::Button(popup, "Yes", "Yes", {0.3f, 0.45f}, {180, 64});
  engine::Button& no = ScreenBuilder::Button(popup, "No", "No", {0.7f, 0.45f}, {180, 64});
  OnClick(yes, manager, &HGameManager::YesBtnClick);
  OnClick(no, manager, &HGameManager::NoBtnClick);
  manager->QuitPopup = &popup;
  manager->yesBtn = &yes.GetGameObject();
  manager->noBtn = &no.GetGameObject();
}

void BuildMain() {
  GameObject& canvas = Screen("Tolvane");
  auto* music = canvas.AddComponent<engine::AudioSource>();
  music->SetLoop(true);
  auto* menu = canvas.AddComponent<paly>();
  menu->BgMusic = music;
  OnClick(ScreenBuilder::Button(canvas, "Play", "Play", {0.5f, 0.35f}, {260, 72}), menu,
          &paly::OnPlay);
  Text(canvas, "Version", "", 0.05f).AddComponent<DisplayAppVersion>()->GetAppVersion = true;

  // Created in reverse, so that the first page ends up on top of the other two. They cover the
  // menu made above, which appears once the last page is hidden.
  GameObject& page3 = OnboardingPage(canvas, "Page3", "Win prizes with your best scores");
  GameObject& page2 = OnboardingPage(canvas, "Page2", "Join matches and tournaments");
  GameObject& page1 = OnboardingPage(canvas, "Page1", "Play quick skill games");
  // Only the first page starts active; the swipe handlers activate the others one at a time.
  page2.SetActive(false);
  page3.SetActive(false);
  // These references form the chain Page1, Page2, Page3, walked in both directions. A missing one
  // would not crash: the page would hide without showing its neighbour.
  page1.AddComponent<S1>()->S2 = &page2;
  auto* middle = page2.AddComponent<S2>();
  middle->S1 = &page1;
  middle->S3 = &page3;
  page3.AddComponent<S3>()->S2 = &page2;

  AddWebPage<Terms>(canvas, "Terms", "Our website", 0.25f);
  AddWebPage<PopUp>(canvas, "PopUp", "News", 0.18f);
  canvas.AddComponent<permit>();
  AddQuitConfirmation();
  // Added last to cover the menu, the pages and the web-page buttons on this canvas. The quit
  // confirmation has a higher canvas and is not covered.
  AddSplash<spl>(canvas);
}

}  // namespace

// The builder captures nothing, so it can be kept and run again, making a fresh set of objects
// each time.
engine::SceneBuilder ShellScenes::Portal() {
  return [](engine::Scene&) { BuildPortal(); };
}

engine::SceneBuilder ShellScenes::GameLoader() {
  return [](engine::Scene&) { BuildGameLoader(); };
}

engine::SceneBuilder ShellScenes::HandBack() {
  return [](engine::Scene&) { BuildHandBack(); };
}

engine::SceneBuilder ShellScenes::NoNet() {
  return [](engine::Scene&) { BuildNoNet(); };
}

engine::SceneBuilder ShellScenes::Logout() {
  return [](engine::Scene&) { BuildLogout(); };
}

engine::SceneBuilder ShellScenes::Main() {
  return [](engine::Scene&) { BuildMain(); };
}

}  // namespace Shell
