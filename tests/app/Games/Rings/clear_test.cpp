// Clearing: lines of one colour and full dots of one colour, scored by the combo.
#include <algorithm>
#include <cmath>

#include "app/Games/Rings/CameraController.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/Games/Rings/RingsTest.h"

using namespace rings_testing;

namespace {

struct Placed {
  int dot;
  std::vector<Ring> rings;
};
struct Marker {
  int dot;
  float angle;
  // Lets whole marker vectors be compared with one EXPECT_EQ.
  bool operator==(const Marker&) const = default;
};

}  // namespace

class ClearTest : public RingsTest {
 protected:
  // The line markers on screen now, by the dot they sit on.
  static std::vector<Marker> Markers() {
    std::vector<Marker> markers;
    for (auto* renderer : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
      const engine::GameObject& object = renderer->GetGameObject();
      // Other sprites are told apart by the template they were made from: only copies of the
      // game's line template count.
      if (object.SourceTemplate() != Game().line) continue;
      for (int dot = 0; dot < 9; ++dot) {
        if (engine::Vector2(object.GetTransform().Position()) != At(dot)) continue;
        // A line looks the same after half a turn, so angles are folded into 0 to 180: -45 becomes
        // 315 and then 135, and 270 becomes 630 and then 90. Rounding below removes the float
        // error left by the rotation.
        const float angle = std::fmod(object.GetTransform().EulerAngles().z + 360, 180);
        markers.push_back({dot, std::round(angle)});
      }
    }
    return markers;
  }
};

TEST_F(ClearTest, LinesAndFullDotsOfOneColourClearForRingsTimesCombo) {
  struct Case {
    const char* name;
    std::vector<Placed> board;
    Ring piece;
    int dot;
    int comboBefore;
    // The combo expected afterwards: comboBefore plus one for each line or full dot matched by the
    // drop, or 0 if nothing matched.
    int combo;
    // Rings removed, with a ring shared by two matches counted once: a row and a column through
    // the same dot clear 5, not 6.
    int cleared;
    // Rings cleared times the new combo. In the centre case four lines and a full dot make a combo
    // of 5, and 8 outer rings plus 3 on the dot give 11, so the score is 55.
    int score;
    int coins;
    std::vector<Marker> markers;
  };
  // Dot indices do not run row by row: 0, 5 and 6 form the left column, while 2, 4 and 6 form the
  // anti-diagonal. A marker sits on the middle dot of its line, at 90 for a row and 0 for a
  // column; a full dot has none.
  const Case cases[] = {
      {"top row",
       {{0, {{kBig, 0}, {kSmall, 1}}}, {2, {{kSmall, 0}}}},
       {kNormal, 0},
       1,
       0,
       1,
       3,
       3,
       0,
       {{1, 90}}},
      {"left column",
       {{0, {{kBig, 2}}}, {5, {{kNormal, 2}}}},
       {kSmall, 2},
       6,
       0,
       1,
       3,
       3,
       0,
       {{5, 0}}},
      {"diagonal", {{0, {{kBig, 1}}}, {4, {{kBig, 1}}}}, {kBig, 1}, 8, 0, 1, 3, 3, 0, {{4, 45}}},
      {"anti-diagonal",
       {{4, {{kSmall, 3}}}, {6, {{kNormal, 3}}}},
       {kBig, 3},
       2,
       0,
       1,
       3,
       3,
       0,
       {{4, 135}}},
      {"row and column through the dot",
       {{1, {{kNormal, 0}}}, {2, {{kNormal, 0}}}, {5, {{kSmall, 0}}}, {6, {{kBig, 0}}}},
       {kBig, 0},
       0,
       0,
       2,
       5,
       10,
       1,
       {{1, 90}, {5, 0}}},
      {"full dot of one colour",
       {{7, {{kBig, 1}, {kSmall, 1}}}},
       {kNormal, 1},
       7,
       0,
       1,
       3,
       3,
       0,
       {}},
      {"full dot and a line",
       {{6, {{kNormal, 1}}}, {7, {{kBig, 1}, {kSmall, 1}}}, {8, {{kBig, 1}}}},
       {kNormal, 1},
       7,
       0,
       2,
       5,
       10,
       1,
       {{7, 90}}},
      {"a chain goes on",
       {{0, {{kBig, 0}}}, {2, {{kSmall, 0}}}},
       {kNormal, 0},
       1,
       2,
       3,
       3,
       9,
       0,
       {{1, 90}}},
      {"nothing matched ends the chain",
       {{0, {{kBig, 0}}}, {2, {{kSmall, 1}}}},
       {kNormal, 0},
       1,
       5,
       0,
       0,
       0,
       0,
       {}},
      {"every line through the centre",
       {{0, {{kNormal, 0}}},
        {1, {{kNormal, 0}}},
        {2, {{kNormal, 0}}},
        {3, {{kNormal, 0}}},
        {4, {{kBig, 0}, {kNormal, 0}}},
        {5, {{kSmall, 0}}},
        {6, {{kNormal, 0}}},
        {7, {{kNormal, 0}}},
        {8, {{kNormal, 0}}}},
       {kSmall, 0},
       4,
       0,
       5,
       11,
       55,
       2,
       {{4, 0}, {4, 45}, {4, 135}, {4, 90}}},
  };
  for (const Case& c : cases) {
    // A fresh engine for each case keeps rings, score and combo from leaking into the next one.
    RestartEngine();
    Enter();
    int before = 0;
    for (const Placed& placed : c.board) {
      Place(placed.dot, placed.rings);
      before += static_cast<int>(placed.rings.size());
    }
    Offer({c.piece});
    // Set before the drag, as the drop counts on from this value.
    Game().combo = c.comboBefore;
    DragHolderTo(At(c.dot));
    std::vector<Marker> shown;
    // Markers are gone again soon, so they are caught in the first step that shows any. Where
    // nothing matches, this runs out its half second and shown stays empty.
    Engine().RunUntil(
        [&] {
          shown = Markers();
          return !shown.empty();
        },
        0.5);
    // Gives the clearing time to finish, so that the counts below are final and the markers have
    // gone.
    Engine().RunSeconds(1);

    std::vector<Marker> expected = c.markers;
    const auto byPlace = [](const Marker& a, const Marker& b) {
      return std::tie(a.dot, a.angle) < std::tie(b.dot, b.angle);
    };
    // Both sides are sorted, so the test does not depend on the order in which the renderers are
    // found.
    std::sort(shown.begin(), shown.end(), byPlace);
    std::sort(expected.begin(), expected.end(), byPlace);
    EXPECT_EQ(shown, expected) << c.name;
    EXPECT_EQ(Game().combo, c.combo) << c.name;
    // In the top row case 3 rings are placed, 1 is dropped and 3 clear, which leaves the small
    // ring of the other colour on dot 0.
    EXPECT_EQ(RingsOnBoard(), before + 1 - c.cleared) << c.name;
    EXPECT_EQ(Score(), c.score) << c.name;
    EXPECT_EQ(Coins(), c.coins) << c.name;
    EXPECT_TRUE(Markers().empty()) << c.name;
  }
}

TEST_F(ClearTest, AMarkerTakesTheColourOfItsLine) {
  Enter();
  Place(0, {{kBig, 3}});
  Place(2, {{kSmall, 3}});
  Offer({{kNormal, 3}});
  DragHolderTo(At(1));
  ASSERT_TRUE(Engine().RunUntil([] { return !Markers().empty(); }, 0.5));
  for (auto* renderer : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
    if (renderer->GetGameObject().SourceTemplate() != Game().line) continue;
    const engine::Color color = renderer->GetColor();
    const engine::Color line = Game().ringColors[3];
    // Alpha is left out, so a marker may fade without failing the test.
    EXPECT_EQ(std::tie(color.r, color.g, color.b), std::tie(line.r, line.g, line.b));
  }
}

TEST_F(ClearTest, ABigComboShakesTheCameraAndNamesTheCombo) {
  Enter();
  Place(0, {{kBig, 0}});
  Place(2, {{kSmall, 0}});
  Offer({{kNormal, 0}});
  // One line matched on top of this makes 2, the value both texts have to show.
  Game().combo = 1;
  // Taken before the drop, as the shake must later return the camera to exactly this place.
  const engine::Vector3 rest = engine::Camera::Main()->GetTransform().LocalPosition();
  DragHolderTo(At(1));
  ASSERT_TRUE(
      Engine().RunUntil([] { return Ui().txtComboText->GetGameObject().ActiveSelf(); }, 0.5));
  EXPECT_EQ(Ui().txtComboText->GetText(), "combo x2");
  EXPECT_EQ(Ui().txtCombo->GetText(), "x2");
  EXPECT_TRUE(Ui().txtCombo->GetGameObject().ActiveSelf());
  bool shook = false;
  // Returning false keeps the engine running for the full 0.2 s; the condition serves just to look
  // at the camera along the way. One sight of it off its rest place is enough.
  Engine().RunUntil(
      [&] {
        shook |= engine::Camera::Main()->GetTransform().LocalPosition() != rest;
        return false;
      },
      0.2);
  EXPECT_TRUE(shook);
  Engine().RunSeconds(1.2);
  EXPECT_EQ(engine::Camera::Main()->GetTransform().LocalPosition(), rest);
  EXPECT_FALSE(Ui().txtComboText->GetGameObject().ActiveSelf());
}
