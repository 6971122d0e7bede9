/*
 * Builds the sign-in scene in code and connects its parts by reference. Build lays out the canvas,
 * then the login screen with its provider buttons, then the country list, and passes Login along
 * so that each step can fill the fields it owns. The two providers share one SignInAttempt, which
 * ties their buttons together. Click handlers hold a Ref and test it at the click, so they do
 * nothing once their target is gone.
 */
#include "app/SignIn/LoginScene.h"

#include "app/Scenes.h"
#include "app/Shell/ScreenBuilder.h"
#include "app/SignIn/BackCounteryList.h"
#include "app/SignIn/FacebookSC.h"
#include "app/SignIn/GoogleSignInDemo.h"
#include "app/SignIn/ListOfCont.h"
#include "app/SignIn/Login.h"
#include "app/SignIn/SignInAttempt.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

// Hands out the build function without running it; no object is created until the caller invokes
// it.
engine::SceneBuilder LoginSceneBuilder() {
  return &SignIn::LoginScene::Build;
}

namespace SignIn {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using Shell::ScreenBuilder;

const Color kBackground = Color::FromBytes(18, 24, 38);
const Color kListBackground = Color::FromBytes(24, 32, 50);
const Color kRow = Color::FromBytes(36, 48, 72);
const Color kPicker = Color::FromBytes(236, 240, 246);
const Color kGoogle = Color::FromBytes(66, 133, 244);
const Color kFacebook = Color::FromBytes(24, 119, 242);
const Color kLink = Color::FromBytes(140, 180, 255);

engine::Text& WhiteLabel(GameObject& parent, const std::string& name, const std::string& text,
                         engine::Vector2 anchor, engine::Vector2 size, float fontSize = 28) {
  engine::Text& label = ScreenBuilder::Label(parent, name, text, anchor, size, fontSize);
  label.SetColor(Color::White());
  return label;
}

// A flat button: its label only, coloured like a link.
engine::Button& LinkButton(GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vector2 anchor) {
  engine::Button& button = ScreenBuilder::Button(parent, name, caption, anchor, {220, 48});
  button.GetGameObject().GetComponent<engine::Image>()->SetColor(Color::Clear());
  // The caption is found by the child name "Text", so this lookup, like the one for the country
  // picker, breaks if ScreenBuilder::Button names that child differently.
  GameObject& label = button.GetTransform().Find("Text")->GetGameObject();
  label.GetComponent<engine::Text>()->SetColor(kLink);
  label.GetComponent<engine::Text>()->SetFontSize(22);
  return button;
}

// With a zero size delta and position, the rectangle is exactly the span between its anchors:
// {0.04, 0.03} to {0.96, 0.88} covers 92% of the parent's width and 85% of its height.
void Stretch(engine::RectTransform& rect, engine::Vector2 min, engine::Vector2 max) {
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

GameObject& Child(GameObject& parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return *child;
}

}  // namespace

void LoginScene::Build(engine::Scene&) {
  // Must come before BuildCountryList, which loads the row template by this registration.
  RegisterRowTemplate();
  GameObject& canvas = ScreenBuilder::Canvas("Canvas");
  ScreenBuilder::Panel(canvas, "Background", kBackground);
  // Login is added before the two builders run, because they write its text fields and its row
  // template.
  Login& login = *canvas.AddComponent<Login>();
  WhiteLabel(canvas, "Title", "Tolvane", {0.5f, 0.86f}, {480, 80}, 48);
  WhiteLabel(canvas, "Tagline", "Skill games. Real tournaments.", {0.5f, 0.8f}, {480, 40}, 22);
  GameObject& screen = BuildLoginScreen(canvas, login);
  // Built after the login screen, so that as the later sibling it is drawn on top of it.
  GameObject& list = BuildCountryList(canvas, login);
  login.loginScreen = &screen;
  login.CounteryListSC = &list;
  auto* back = list.AddComponent<BackCounteryList>();
  back->CounteryCodeSC = &list;
  // Despite its name, this field receives the login screen, the same object that Login shows after
  // a pick.
  back->CounteryNameSC = &screen;
}

void LoginScene::RegisterRowTemplate() {
  engine::Resources::RegisterTemplate(kRowTemplate, &LoginScene::BuildRow);
}

// Login::FillList looks up two of these components on every copy: ListOfCont takes the entry and
// Button takes the click handler. Without either one, that part of the row is skipped there.
void LoginScene::BuildRow(GameObject& row) {
  engine::RectTransform::Ensure(row).SetSizeDelta({460, 72});
  row.AddComponent<engine::Image>()->SetColor(kRow);
  row.AddComponent<engine::Button>();
  auto* entry = row.AddComponent<ListOfCont>();
  GameObject& flag = Child(row, "Flag");
  auto& flagRect = engine::RectTransform::Ensure(flag);
  // Equal anchors pin the flag to a point a tenth of the way across, 46 units in a 460-wide row,
  // and make the size delta its full size.
  flagRect.SetAnchorMin({0.1f, 0.5f});
  flagRect.SetAnchorMax({0.1f, 0.5f});
  flagRect.SetSizeDelta({64, 44});
  entry->image = flag.AddComponent<engine::Image>();
  entry->image->SetColor(Color::White());
  // With centred pivots in a 460-wide row, the name is centred at 266.8 and starts near 97, clear
  // of the flag, which ends at 78.
  engine::Text& name = WhiteLabel(row, "Name", "", {0.58f, 0.5f}, {340, 60}, 24);
  name.SetAlignment(engine::TextAnchor::MiddleLeft);
  entry->nameCont = &name;
}

GameObject& LoginScene::BuildLoginScreen(GameObject& canvas, Login& login) {
  GameObject& screen = ScreenBuilder::Panel(canvas, "LoginScreen", Color::Clear());
  WhiteLabel(screen, "CountryPrompt", "Your country", {0.5f, 0.66f}, {440, 40}, 22);
  engine::Button& picker = ScreenBuilder::Button(screen, "CountryPicker", "Choose your country",
                                                 {0.5f, 0.6f}, {440, 80});
  picker.GetGameObject().GetComponent<engine::Image>()->SetColor(kPicker);
  // The picker's own caption doubles as the country name: "Choose your country" stands until
  // FillList or ChooseCountry replaces it.
  login.CountryText =
      picker.GetTransform().Find("Text")->GetGameObject().GetComponent<engine::Text>();
  login.CountryText->SetColor(kBackground);
  // Empty until a country is shown; it sits on the picker button beside the name.
  login.countryCode =
      &ScreenBuilder::Label(picker.GetGameObject(), "Code", "", {0.1f, 0.5f}, {80, 60}, 24);
  // This only opens the list; the Close button and ChooseCountry hide it again.
  picker.onClick.Add([self = Ref<Login>(&login)] {
    if (self && self->CounteryListSC) self->CounteryListSC->SetActive(true);
  });
  BuildProviderButtons(screen);
  login.errorText = &ScreenBuilder::Label(screen, "Error", "", {0.5f, 0.24f}, {480, 40}, 22);
  login.errorText->SetColor(Color::FromBytes(255, 120, 120));
  LinkButton(screen, "Privacy", "Privacy Policy", {0.28f, 0.07f})
      .onClick.Add([self = Ref<Login>(&login)] {
        if (self) self->Privacy();
      });
  LinkButton(screen, "Terms", "Terms of Use", {0.72f, 0.07f})
      .onClick.Add([self = Ref<Login>(&login)] {
        if (self) self->TermsOfUse();
      });
  return screen;
}

// Both buttons sit in one group, which the screen's attempt dims and locks while a sign-in runs.
SignInAttempt& LoginScene::BuildAttempt(GameObject& screen) {
  GameObject& group = Child(screen, "ProviderButtons");
  // The group fills the whole login screen, so the button anchors inside it give the same
  // positions as they would on the screen itself.
  Stretch(engine::RectTransform::Ensure(group), {0, 0}, {1, 1});
  auto& attempt = *group.AddComponent<SignInAttempt>();
  attempt.providerButtons = group.AddComponent<engine::CanvasGroup>();
  // The busy line is a child of the screen, not of the group, so the group's dimming does not fade
  // it.
  engine::Text& busy =
      WhiteLabel(screen, "SignInBusy", "Signing in...", {0.5f, 0.19f}, {480, 40}, 22);
  // Hidden until SignInAttempt::ShowBusy turns it on for a running attempt.
  busy.GetGameObject().SetActive(false);
  attempt.busyLine = &busy.GetGameObject();
  return attempt;
}

void LoginScene::BuildProviderButtons(GameObject& screen) {
  SignInAttempt& attempt = BuildAttempt(screen);
  GameObject& group = attempt.GetGameObject();
  // The provider objects are given no parent here, so they stand apart from the canvas and reach
  // the screen's busy state only through the attempt.
  GameObject* googleObject = GameObject::Create("GoogleSignIn");
  Ref<GoogleSignInDemo> google = googleObject->AddComponent<GoogleSignInDemo>();
  google->attempt = &attempt;
  GameObject* facebookObject = GameObject::Create("FacebookSC");
  Ref<FacebookSC> facebook = facebookObject->AddComponent<FacebookSC>();
  // Both providers hold the same attempt, so while one is signing in, SignInAttempt::Begin gives
  // the other no ticket.
  facebook->attempt = &attempt;
  // Parented to the group rather than the screen; outside it, ShowBusy would neither dim nor lock
  // the button.
  engine::Button& googleButton =
      ScreenBuilder::Button(group, "GoogleButton", "Sign in with Google", {0.5f, 0.44f}, {440, 84});
  googleButton.GetGameObject().GetComponent<engine::Image>()->SetColor(kGoogle);
  googleButton.onClick.Add([google] {
    if (google) google->SignInWithGoogle();
  });
  engine::Button& facebookButton = ScreenBuilder::Button(
      group, "FacebookButton", "Sign in with Facebook", {0.5f, 0.33f}, {440, 84});
  facebookButton.GetGameObject().GetComponent<engine::Image>()->SetColor(kFacebook);
  facebookButton.onClick.Add([facebook] {
    if (facebook) facebook->FacebookLogin();
  });
}

GameObject& LoginScene::BuildCountryList(GameObject& canvas, Login& login) {
  GameObject& list = ScreenBuilder::Panel(canvas, "CountryList", kListBackground);
  WhiteLabel(list, "Header", "Select your country", {0.4f, 0.93f}, {360, 60}, 30);
  ScreenBuilder::Button(list, "FlagButton", "Close", {0.85f, 0.93f}, {130, 56})
      .onClick.Add([self = Ref<Login>(&login)] {
        if (self) self->OnFlagButtonClicked();
      });
  GameObject& content = BuildScrollView(list);
  // One instance stays in the content as the pattern that FillList copies, and its parent tells
  // FillList where the new rows belong.
  GameObject* row =
      engine::Instantiate(*engine::Resources::LoadTemplate(kRowTemplate), &content.GetTransform());
  // The pattern must stay hidden, or a blank row would head the list. SetData activates only the
  // copies.
  row->SetActive(false);
  login.listOfCont = row->GetComponent<ListOfCont>();
  return list;
}

// The list's rows stack from the top of a content that grows with them and scrolls.
GameObject& LoginScene::BuildScrollView(GameObject& list) {
  GameObject& view = Child(list, "ScrollView");
  // The view ends at 0.88 of the height, leaving the top 12% for the header and the Close button,
  // both anchored at 0.93.
  Stretch(engine::RectTransform::Ensure(view), {0.04f, 0.03f}, {0.96f, 0.88f});
  view.AddComponent<engine::Image>()->SetColor(kBackground);
  // Clips rows that scroll past the view's edge, so they are not drawn over the header.
  view.AddComponent<engine::RectMask2D>();
  auto* scroll = view.AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject& content = Child(view, "Content");
  auto& contentRect = engine::RectTransform::Ensure(content);
  // The content spans the view's width and hangs from its top edge; with the pivot also at the
  // top, added rows extend it downwards.
  contentRect.SetAnchorMin({0, 1});
  contentRect.SetAnchorMax({1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  contentRect.SetAnchoredPosition({0, 0});
  auto* layout = content.AddComponent<engine::VerticalLayoutGroup>();
  // Spacing falls between rows and padding around them: three rows of 72 need 10 + 3 * 72 + 2 * 8
  // + 10 = 252 units of height.
  layout->SetSpacing(8);
  layout->SetPadding({10, 10, 10, 10});
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  layout->SetChildForceExpandHeight(false);
  // Sets the content's height from the layout's preferred size, replacing the zero height given
  // above, so the scroll range grows as FillList adds rows.
  content.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(&contentRect);
  return content;
}

}  // namespace SignIn
