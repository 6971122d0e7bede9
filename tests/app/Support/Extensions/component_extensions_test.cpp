/*
 * Exercises static helpers, mostly on live engine objects: layout presets, activation, text and
 * images, child lists, template copies, positions, bounds, toggles and field lists. The fixture
 * builds small object trees with Make and reduces results to names, so one matcher checks both
 * membership and order. Groups of similar inputs come from tables of structs; the other tests
 * mostly build a scene, call a helper and read the state back. Where a helper destroys objects, a
 * frame runs before the check.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/EngineTest.h"

namespace {

using Support::Extensions::AnchorPresets;
using Support::Extensions::PivotPresets;
using Support::Extensions::Vantor_ComponentExtensions;
using C = Vantor_ComponentExtensions;
using E = Support::Extensions::Vantor_EnumeratorExtensions;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;

class ComponentExtensionsTest : public testing_support::EngineTest {
 protected:
  static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
  }
  // Keeps the input order. Objects sharing a name cannot be told apart in the result, so siblings
  // need distinct names.
  static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->GetName());
    return names;
  }
  static std::vector<std::string> ChildNames(const GameObject& parent) {
    return Names(C::GetFirstLevelChildren(parent));
  }
};

// The test looks for the unchanged marker in min alone and then ignores max, so a case that leaves
// the anchors alone must carry the marker in min.
struct AnchorCase {
  AnchorPresets preset;
  Vector2 min;  // (-1, -1): unchanged
  Vector2 max;
};

class SetAnchorTest : public ComponentExtensionsTest,
                      public testing::WithParamInterface<AnchorCase> {};

// The starting anchors match no preset in the table, so an untouched result can be told from a
// written one. The position must move from (40, 50) to (3, -4) even when the preset leaves the
// anchors alone.
TEST_P(SetAnchorTest, SetsTheOffsetThenThePresetsAnchors) {
  const Vector2 oldMin{0.2f, 0.3f}, oldMax{0.7f, 0.8f};
  GameObject* panel = Make("Panel");
  auto& rect = engine::RectTransform::Ensure(*panel);
  rect.SetAnchorMin(oldMin);
  rect.SetAnchorMax(oldMax);
  rect.SetAnchoredPosition({40, 50});
  C::SetAnchor(rect, GetParam().preset, 3, -4);
  const bool unchanged = GetParam().min == Vector2{-1, -1};
  EXPECT_EQ(rect.AnchorMin(), unchanged ? oldMin : GetParam().min);
  EXPECT_EQ(rect.AnchorMax(), unchanged ? oldMax : GetParam().max);
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{3, -4}));
}

// Equal min and max pin the rect to a point or corner, while VertStretchLeft, from (0, 0) to (0,
// 1), spans the full height at the left edge. BottomStretch and the cast value 99 must leave both
// anchors as they were.
INSTANTIATE_TEST_SUITE_P(
    Presets, SetAnchorTest,
    testing::Values(AnchorCase{AnchorPresets::TopLeft, {0, 1}, {0, 1}},
                    AnchorCase{AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
                    AnchorCase{AnchorPresets::TopRight, {1, 1}, {1, 1}},
                    AnchorCase{AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
                    AnchorCase{AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
                    AnchorCase{AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
                    AnchorCase{AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
                    AnchorCase{AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
                    AnchorCase{AnchorPresets::BottomRight, {1, 0}, {1, 0}},
                    AnchorCase{AnchorPresets::BottomStretch, {-1, -1}, {-1, -1}},
                    AnchorCase{AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
                    AnchorCase{AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
                    AnchorCase{AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
                    AnchorCase{AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
                    AnchorCase{AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
                    AnchorCase{AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
                    AnchorCase{AnchorPresets::StretchAll, {0, 0}, {1, 1}},
                    AnchorCase{static_cast<AnchorPresets>(99), {-1, -1}, {-1, -1}}));

struct PivotCase {
  PivotPresets preset;
  Vector2 pivot;
};

class SetPivotTest : public ComponentExtensionsTest,
                     public testing::WithParamInterface<PivotCase> {};

// The starting pivot (0.3, 0.6) is also the expected result for the cast value 9, which must
// change nothing, so the two have to be edited together.
TEST_P(SetPivotTest, SetsThePresetsPivotOnly) {
  auto& rect = engine::RectTransform::Ensure(*Make("Panel"));
  rect.SetPivot({0.3f, 0.6f});
  rect.SetAnchoredPosition({7, 8});
  C::SetPivot(rect, GetParam().preset);
  EXPECT_EQ(rect.Pivot(), GetParam().pivot);
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{7, 8}));
}

INSTANTIATE_TEST_SUITE_P(Presets, SetPivotTest,
                         testing::Values(PivotCase{PivotPresets::TopLeft, {0, 1}},
                                         PivotCase{PivotPresets::TopCenter, {0.5f, 1}},
                                         PivotCase{PivotPresets::TopRight, {1, 1}},
                                         PivotCase{PivotPresets::MiddleLeft, {0, 0.5f}},
                                         PivotCase{PivotPresets::MiddleCenter, {0.5f, 0.5f}},
                                         PivotCase{PivotPresets::MiddleRight, {1, 0.5f}},
                                         PivotCase{PivotPresets::BottomLeft, {0, 0}},
                                         PivotCase{PivotPresets::BottomCenter, {0.5f, 0}},
                                         PivotCase{PivotPresets::BottomRight, {1, 0}},
                                         PivotCase{static_cast<PivotPresets>(9), {0.3f, 0.6f}}));

// An engine object that is neither a game object nor a component.
class Loose final : public engine::Object {
 public:
  const std::string& GetName() const override { return name_; }

 private:
  std::string name_ = "loose";
};

// A component stands for the object it sits on: Box's transform switches Box back on, and the Text
// switches Label.
TEST_F(ComponentExtensionsTest, ActivateSwitchesObjectsThroughThemselvesOrTheirComponents) {
  GameObject* box = Make("Box");
  auto* text = Make("Label")->AddComponent<engine::Text>();
  C::Deactivate(box);
  EXPECT_FALSE(box->ActiveSelf());
  C::Activate(&box->GetTransform());
  EXPECT_TRUE(box->ActiveSelf());
  C::Deactivate(text);
  EXPECT_FALSE(text->GetGameObject().ActiveSelf());
  C::Activate(engine::Ref<engine::Text>(text));
  EXPECT_TRUE(text->GetGameObject().ActiveSelf());

  // A reference to a destroyed object and null pointers must be ignored without an error. The
  // casts give each null a definite static type.
  engine::Ref<GameObject> gone = Make("Gone");
  engine::DestroyImmediate(gone.Get());
  C::Activate(gone);
  C::Deactivate(static_cast<engine::Object*>(nullptr));
  C::Deactivate(static_cast<engine::Graphic*>(nullptr));

  Loose loose;
  // FAIL returns from the test, so it is reached only when Activate did not throw. An exception of
  // another type escapes this catch and fails the test as well.
  try {
    C::Activate(&loose);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "This object has to be a GameObject or a Component!");
  }
}

// The cases share one Text and run in order, so each clearing call follows a value: "5" before the
// call with no value, "Game Over" before the empty optional. Reordering them could make an empty
// result prove nothing.
TEST_F(ComponentExtensionsTest, SetTextShowsTheValueAndClearsForNone) {
  auto* text = Make("Score")->AddComponent<engine::Text>();
  struct Case {
    std::function<void()> set;
    const char* shown;
  } cases[] = {
      {[&] { C::SetText(text, 5); }, "5"},
      {[&] { C::SetText(text); }, ""},
      {[&] { C::SetText(text, std::string("Game Over")); }, "Game Over"},
      {[&] { C::SetText(text, std::optional<int>()); }, ""},
      {[&] { C::SetText(text, std::optional<int>(12)); }, "12"},
      {[&] { C::SetText(text, true); }, "True"},
      {[&] { C::SetText(text, 0.5f); }, "0.5"},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(text->GetText(), c.shown);
  }
  C::SetText(static_cast<engine::Text*>(nullptr), 5);
}

TEST_F(ComponentExtensionsTest, ImagesFromSpritesAndBuiltInPictures) {
  // The path is relative to the working directory. If the file cannot be opened the vector is
  // empty, and the assertion stops the test there.
  std::ifstream file("server/www/public/flags/de.png", std::ios::binary);
  static const std::vector<unsigned char> png{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(png.empty());
  // The table and the bytes are static, so neither goes away when the test body ends, whether or
  // not the registry keeps pointers to them.
  static const engine::EmbeddedFile files[] = {{"Tests/Flags/de.png", png}};
  engine::Resources::AddBuiltInFiles(files);

  auto* image = Make("Flag")->AddComponent<engine::Image>();
  C::SetImage(image, "Tests/Flags/de");
  ASSERT_TRUE(image->GetSprite());
  const auto& sprite = *image->GetSprite();
  EXPECT_EQ(sprite.name, "de");
  EXPECT_EQ(sprite.rect, engine::Rect(0, 0, static_cast<float>(sprite.texture->Width()),
                                      static_cast<float>(sprite.texture->Height())));
  EXPECT_EQ(sprite.pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprite.pixelsPerUnit, 100);

  // A failed lookup logs the path and leaves the earlier sprite in place, while the typed null
  // sprite below clears it.
  const auto shown = image->GetSprite();
  C::SetImage(image, "Tests/Flags/none");
  EXPECT_TRUE(engine::Log::Contains("Image Not Found at Tests/Flags/none"));
  EXPECT_EQ(image->GetSprite(), shown);
  C::SetImage(image, std::shared_ptr<engine::Sprite>());
  EXPECT_FALSE(image->GetSprite());
  EXPECT_THROW(C::GetSprite(nullptr), std::invalid_argument);
}

// The tree is Root with B and an inactive C, and D under B. Listings include inactive objects, and
// GetAllChildren goes depth first, so D comes before C.
TEST_F(ComponentExtensionsTest, ChildrenInOrderAndByName) {
  GameObject* root = Make("Root");
  GameObject* b = Make("B", root);
  Make("D", b);
  Make("C", root)->SetActive(false);
  b->AddComponent<engine::Image>();
  EXPECT_THAT(ChildNames(*root), ElementsAre("B", "C"));
  EXPECT_THAT(Names(C::GetAllChildren(*root)), ElementsAre("B", "D", "C"));
  // Results follow the order of the requested names, not of the tree, and the missing X leaves no
  // null entry.
  EXPECT_THAT(Names(C::FindObjectsInChildren(*root, {"C", "X", "D", "B"})),
              ElementsAre("C", "D", "B"));
  EXPECT_EQ(C::GetActiveChilds(root->GetTransform()).size(), 1u);
  EXPECT_EQ(C::GetDeactiveChilds(root->GetTransform()).front()->GetName(), "C");
  EXPECT_EQ(C::FindComponentInAllChildren<engine::Image>(*root), b->GetComponent<engine::Image>());
  // The search starts below the given object, so B's own Image does not count.
  EXPECT_EQ(C::FindComponentInAllChildren<engine::Image>(*b), nullptr);
  EXPECT_TRUE(C::HasComponent<engine::Image>(b));
  EXPECT_FALSE(C::HasComponent<engine::Image>(root));
  EXPECT_FALSE(C::HasComponent<engine::Image>(nullptr));

  // ActiveSelf is an object's own flag, so the loop shows that each descendant was itself switched
  // off, not just hidden by its parent.
  C::SetActiveWithChildren(*root, false);
  for (GameObject* child : C::GetAllChildren(*root)) EXPECT_FALSE(child->ActiveSelf());
  C::ChangeLayersRecursively(*root, 5);
  EXPECT_EQ(root->Layer(), 5);
  EXPECT_EQ(C::FindObjectsInChildren(*root, {"D"}).front()->Layer(), 5);
  C::DestroyChildren(*root);
  Frames(1);
  EXPECT_TRUE(ChildNames(*root).empty());
}

TEST_F(ComponentExtensionsTest, AddedCopiesSitInPlaceWithAFreshPose) {
  // The template has an offset, a double scale and is inactive, so each thing AddChild resets
  // shows up as a difference.
  engine::Resources::RegisterTemplate("Tests/Cell", [](GameObject& cell) {
    cell.GetTransform().SetLocalPosition({4, 5, 6});
    cell.GetTransform().SetLocalScale({2, 2, 2});
    cell.SetActive(false);
  });
  const engine::ObjectTemplate& cell = *engine::Resources::LoadTemplate("Tests/Cell");
  GameObject* parent = Make("Grid");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->SetLayer(5);
  Make("First", parent);

  // With these flags the copy goes in front of First; the next call omits them and appends. That
  // second copy is made from a live object instead of a template.
  GameObject* atStart = C::AddChild(parent, cell, false, true);
  GameObject* atEnd = C::AddChild(parent, *atStart);
  atStart->SetName("Start");
  atEnd->SetName("End");
  EXPECT_THAT(ChildNames(*parent), ElementsAre("Start", "First", "End"));
  // The layer comes from the parent. The pose is compared in local space, since the parent sits at
  // x = 10 in the world.
  for (GameObject* copy : {atStart, atEnd}) {
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3::One());
  }
  C::AddSibling(atStart, cell)->SetName("Second");
  EXPECT_THAT(ChildNames(*parent), ElementsAre("Start", "Second", "First", "End"));
  // With a null parent a copy is still made, but it stays inactive as the template left it.
  GameObject* orphan = C::AddChild(nullptr, cell);
  ASSERT_NE(orphan, nullptr);
  EXPECT_FALSE(orphan->ActiveSelf());
}

// Names are the prefix, an underscore and an index from 0. The fourth argument decides the state:
// true gives active copies, false inactive ones. Leaving out the count creates none, so the total
// is 3 + 1 + 0 = 4.
TEST_F(ComponentExtensionsTest, AddChildrenNamesEachCopyAndIsDisabledMakesItActive) {
  engine::Resources::RegisterTemplate("Tests/Cell", [](GameObject&) {});
  const engine::ObjectTemplate& cell = *engine::Resources::LoadTemplate("Tests/Cell");
  GameObject* board = Make("Board");
  const auto shown = C::AddChildren(*board, cell, false, true, "Cell", 3);
  EXPECT_THAT(Names(shown), ElementsAre("Cell_0", "Cell_1", "Cell_2"));
  for (GameObject* copy : shown) EXPECT_TRUE(copy->ActiveSelf());
  const auto hidden = C::AddChildren(*board, cell, false, false, "Row", 1);
  EXPECT_FALSE(hidden.front()->ActiveSelf());
  EXPECT_TRUE(C::AddChildren(*board, cell, false, true, "None").empty());
  EXPECT_EQ(board->GetTransform().ChildCount(), 4);
}

// Active children come first, then larger z before smaller. The inactive child has the largest z,
// 9, and still ends up last, so the active flag outranks z.
TEST_F(ComponentExtensionsTest, SortChildrenPutsActiveFirstThenTheNearestZ) {
  GameObject* root = Make("Root");
  const struct {
    const char* name;
    float z;
    bool active;
  } children[] = {{"far", 1, true}, {"off", 9, false}, {"near", 5, true}, {"tie", 5, true}};
  for (const auto& child : children) {
    GameObject* object = Make(child.name, root);
    object->GetTransform().SetLocalPosition({0, 0, child.z});
    object->SetActive(child.active);
  }
  C::SortChildren(*root);
  EXPECT_THAT(ChildNames(*root), ElementsAre("near", "tie", "far", "off"));
  const auto& near = C::GetFirstLevelChildren(*root)[0]->GetTransform();
  const auto& tie = C::GetFirstLevelChildren(*root)[1]->GetTransform();
  // Equal keys compare as 0 even for two different objects, so the order of near and tie rests on
  // the sort keeping ties in place.
  EXPECT_EQ(C::Compare(near, near), 0);
  EXPECT_EQ(C::Compare(near, tie), 0);
}

struct ReflectCase {
  float point;
  float origin;
  float reflected;
};

class ReflectTest : public testing::TestWithParam<ReflectCase> {};

TEST_P(ReflectTest, PointsNearTheirPositiveImageJumpToTheNegativeSide) {
  const auto [point, origin, reflected] = GetParam();
  EXPECT_FLOAT_EQ(C::ReflectAlongXAxis({point, 7, 8}, {origin, 0, 0}).x, reflected);
  EXPECT_FLOAT_EQ(C::ReflectAlongYAxis({6, point, 8}, {0, origin, 0}).y, reflected);
  EXPECT_FLOAT_EQ(C::ReflectAlongZAxis({6, 7, point}, {0, 0, origin}).z, reflected);
  EXPECT_EQ(C::ReflectAlongXAxis({point, 7, 8}, {origin, 0, 0}).y, 7);
}

// The result is as far from the origin as the point is. For 3 about 1 the distance is 2 and the
// point is its own positive image, so it goes to 1 - 2 = -1. For 0 the positive image 2 is far off
// and becomes the result. For 0.6 the positive image 1.4 is only 0.8 away, which counts as near,
// so the result is 1 - 0.4 = 0.6, the point itself.
INSTANTIATE_TEST_SUITE_P(Cases, ReflectTest,
                         testing::Values(ReflectCase{3, 1, -1}, ReflectCase{-3, 1, 5},
                                         ReflectCase{1.2f, 1, 0.8f}, ReflectCase{0.6f, 1, 0.6f},
                                         ReflectCase{0, 1, 2}, ReflectCase{1, 1, 1}));

// The parent at x = 10 separates the two spaces: ChangeX sets the world x to 12, which is 2
// locally, while y and z agree in both.
TEST_F(ComponentExtensionsTest, PositionsAndPoints) {
  GameObject* parent = Make("Parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  auto& t = Make("Child", parent)->GetTransform();
  C::ChangeX(t, 12);
  C::LocalChangeY(t, 3);
  C::AddToZ(t, -1);
  EXPECT_EQ(t.Position(), (Vector3{12, 3, -1}));
  EXPECT_EQ(t.LocalPosition(), (Vector3{2, 3, -1}));
  EXPECT_EQ(C::GetXLocalPos(t), 2);
  EXPECT_EQ(C::PointBetweenTwoVectors({1, 1, 0}, {1, 5, 0}, 2), (Vector3{1, 3, 0}));
  // The result is random, so only its range is checked. The first amount limits the way up and the
  // second the way down: x lies between 1 - 0.25 and 1 + 0.5.
  const Vector3 around = C::getRandomVector3Around({1, 2, 3}, 0.5f, 0.25f);
  EXPECT_THAT(around.x, testing::AllOf(testing::Ge(0.75f), testing::Le(1.5f)));
  EXPECT_THAT(around.z, testing::AllOf(testing::Ge(2.75f), testing::Le(3.5f)));
}

TEST_F(ComponentExtensionsTest, ScaleAroundMovesAwayFromThePointInProportion) {
  auto& t = Make("Piece")->GetTransform();
  t.SetPosition({3, 4, 5});
  t.SetLocalScale({1, 1, 0});
  // The offset from the point grows by the same factor as the scale. On x the scale goes from 1 to
  // 2, so the offset 3 - 1 = 2 becomes 4 and the position 1 + 4 = 5. The z scale of 0 stays 0, and
  // the z position falls onto the point's own z.
  C::ScaleAround(t, 1, {1, 0, 0});
  EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 0}));
  EXPECT_EQ(t.Position(), (Vector3{5, 8, 0}));
  // With every axis at zero there is no proportion to scale by, so the call must throw.
  t.SetLocalScale(Vector3::Zero());
  EXPECT_THROW(C::ScaleAround(t, 1, {}), std::invalid_argument);
}

// Edges follow the scaled collider: the crate is 2 wide around x = 2, giving 1 and 3, and the
// ball's radius of 2 around 0 gives -2. An object without a collider is an error.
TEST_F(ComponentExtensionsTest, ColliderEdgesAndRendererBounds) {
  GameObject* crate = Make("Crate");
  crate->GetTransform().SetPosition({2, 0, 0});
  crate->GetTransform().SetLocalScale({2, 1, 1});
  crate->AddComponent<engine::BoxCollider>();
  EXPECT_FLOAT_EQ(C::GetLeftEdge(crate->GetTransform()), 1);
  EXPECT_FLOAT_EQ(C::GetRightEdge(crate->GetTransform()), 3);
  GameObject* ball = Make("Ball");
  ball->AddComponent<engine::SphereCollider>()->SetRadius(2);
  EXPECT_FLOAT_EQ(C::GetLeftEdge(ball->GetTransform()), -2);
  EXPECT_THROW(C::GetLeftEdge(Make("Bare")->GetTransform()), std::invalid_argument);

  GameObject* root = Make("Root");
  root->GetTransform().SetPosition({-4, 0, 0});
  GameObject* sprite = Make("Sprite", root);
  sprite->GetTransform().SetPosition({2, 1, 0});
  // At 100 pixels per unit the texture is 2 by 1 units, so around (2, 1) it covers x from 1 to 3
  // and y from 0.5 to 1.5.
  sprite->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::Create(
      engine::Texture2D::Solid(200, 100, engine::Color::White()), {0, 0, 200, 100}));
  // Marker has no renderer, yet its position stretches the total to x = 6. The sprite's own width
  // below stays 2, so children do not count there.
  Make("Marker", sprite)->GetTransform().SetPosition({6, 1, 0});
  const engine::Bounds total = C::GetTotalBounds(root->GetTransform());
  EXPECT_EQ(total.Min(), (Vector3{-4, 0, 0}));  // the root's own position counts
  EXPECT_EQ(total.Max(), (Vector3{6, 1.5f, 0}));
  EXPECT_FLOAT_EQ(C::GetWorldWidth(sprite->GetTransform()), 2);
  EXPECT_FLOAT_EQ(C::GetWorldHeight(sprite->GetTransform()), 1);
}

TEST_F(ComponentExtensionsTest, CameraEdgesAreTheViewportCornersInTheWorld) {
  GameObject* eye = Make("Eye");
  eye->GetTransform().SetPosition({1, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->SetAspect(2);
  // Half the height is 5 and the aspect of 2 makes half the width 10; around the camera at x = 1
  // that gives -9 and 11.
  EXPECT_FLOAT_EQ(C::GetWorldLeftEdge(*camera), -9);
  EXPECT_FLOAT_EQ(C::GetWorldBottomEdge(*camera), -5);
  EXPECT_FLOAT_EQ(C::GetWorldRightEdge(*camera), 11);
  EXPECT_FLOAT_EQ(C::GetWorldTopEdge(*camera), 5);
  EXPECT_FLOAT_EQ(C::GetWorldWidth(*camera), 11);
}

TEST_F(ComponentExtensionsTest, TogglesAndSelectables) {
  auto* group = Make("Group")->AddComponent<engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  std::vector<engine::Toggle*> toggles;
  std::vector<bool> heard;
  for (const char* name : {"A", "B"}) {
    toggles.push_back(Make(name)->AddComponent<engine::Toggle>());
    toggles.back()->onValueChanged.Add([&heard](bool on) { heard.push_back(on); });
  }
  // Without the third argument the switch is silent; passing true lets listeners hear it, once per
  // toggle.
  E::SetActiveToggles(toggles, false);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(toggles[0]->IsOn());
  E::SetActiveToggles(toggles, true, true);
  EXPECT_THAT(heard, ElementsAre(true, true));
  // The toggles join the group only now, so its rules play no part in what was heard above. One is
  // then switched off to leave a single active toggle to find.
  toggles[0]->SetGroup(group);
  toggles[1]->SetGroup(group);
  toggles[0]->SetIsOn(false);
  EXPECT_EQ(C::GetActiveToggle(*group), toggles[1]);
  group->SetAllTogglesOff();
  EXPECT_EQ(C::GetActiveToggle(*group), nullptr);
  E::SetActiveInteractables(toggles, false);
  EXPECT_FALSE(toggles[1]->Interactable());
}

struct Profile {
  std::string Name;
  int Level = 0;
  bool Premium = false;
  std::shared_ptr<int> Badge;

  // GetValidFields relies on this list to find the members, and its order is the order of the
  // results. A new member needs an entry here to be considered.
  static std::vector<Support::Extensions::FieldInfo<Profile>> Fields() {
    using Support::Extensions::Field;
    return {Field<Profile>("Name", &Profile::Name), Field<Profile>("Level", &Profile::Level),
            Field<Profile>("Premium", &Profile::Premium), Field<Profile>("Badge", &Profile::Badge)};
  }
};

TEST_F(ComponentExtensionsTest, ValidFieldsAreThoseAwayFromTheirDefaults) {
  // Level 0 and the null Badge equal their types' defaults and drop out, which leaves Name and
  // Premium.
  const Profile profile{"ann", 0, true, nullptr};
  const auto valid = C::GetValidFields(profile);
  ASSERT_EQ(valid.size(), 2u);
  EXPECT_EQ(valid[0].name, "Name");
  EXPECT_EQ(std::any_cast<std::string>(valid[0].obj), "ann");
  EXPECT_EQ(valid[1].name, "Premium");
  EXPECT_EQ(C::GetDefault<int>(), 0);
  EXPECT_EQ(C::GetDefault<std::shared_ptr<int>>(), nullptr);
}

TEST_F(ComponentExtensionsTest, RemoveAndDestroyOnlyWhatTheListHeld) {
  GameObject* kept = Make("Kept");
  // A Ref can tell whether its object still exists, which a raw pointer cannot. Kept is not in the
  // list, so the call must return false and leave it alive.
  const engine::Ref<GameObject> keptRef = kept;
  GameObject* listed = Make("Listed");
  std::vector<GameObject*> list{listed};
  EXPECT_FALSE(C::RemoveAndDestroyObject(list, kept));
  engine::Ref<GameObject> watched = listed;
  EXPECT_TRUE(C::RemoveAndDestroyObject(list, listed));
  Frames(1);
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(watched);
  EXPECT_TRUE(keptRef);
}

TEST_F(ComponentExtensionsTest, CustomLogIsSilentWithoutDebugMode) {
  C::CustomLog(*this, "quiet line");
  EXPECT_FALSE(engine::Log::Contains("quiet line"));
}

}  // namespace
