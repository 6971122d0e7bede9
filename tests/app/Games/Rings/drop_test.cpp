// Dragging the holder: a piece lands only near a dot that holds none of its sizes.
#include "tests/app/Games/Rings/RingsTest.h"

using namespace rings_testing;

class DropTest : public RingsTest {
 protected:
  // Each test starts with the first piece at rest in the holder, which a drag needs.
  DropTest() { Enter(); }
};

TEST_F(DropTest, APieceLandsOnlyNearADotWithNoneOfItsSizes) {
  struct Case {
    const char* name;
    std::vector<Ring> onDot;
    std::vector<Ring> piece;
    engine::Vector2 offset;  // from dot 4, where the holder is let go
    bool lands;
  };
  // The colours on the dot and in the piece differ in each case, so no match clears rings and
  // upsets the counts. The offsets 0.9 and 1.1 lie on either side of the dot's reach.
  const Case cases[] = {
      {"empty dot", {}, {{kBig, 0}}, {0, 0}, true},
      {"the sizes it lacks", {{kNormal, 1}}, {{kBig, 0}, {kSmall, 2}}, {0, 0}, true},
      {"just within reach", {}, {{kSmall, 0}}, {0.9f, 0}, true},
      {"a size it has", {{kBig, 1}}, {{kBig, 0}, {kNormal, 2}}, {0, 0}, false},
      {"a full dot", {{kBig, 1}, {kNormal, 2}, {kSmall, 3}}, {{kSmall, 0}}, {0, 0}, false},
      {"between two dots", {}, {{kBig, 0}}, {1.1f, 0}, false},
  };
  for (const Case& c : cases) {
    RestartEngine();
    Enter();
    Place(4, c.onDot);
    Offer(c.piece);
    // Taken after Offer(), so these are the rings being dragged and can be followed even once they
    // leave the holder.
    const auto offered = Held();
    DragHolderTo(At(4) + c.offset);
    // Time for a refused piece to go back, or for the next one to arrive after a landing.
    Engine().RunSeconds(1);

    const auto onDot = Dot(4).Rings();
    // One ring on the dot and a piece of two that lands make three; a refused piece adds nothing.
    EXPECT_EQ(onDot.size(), c.onDot.size() + (c.lands ? c.piece.size() : 0)) << c.name;
    for (const auto& ring : offered) {
      const bool landed = ring->GetTransform().GetParent() == &Dot(4).GetTransform();
      EXPECT_EQ(landed, c.lands) << c.name;
      if (landed) {
        // Landed rings are centred on the dot, even when let go 0.9 away from it.
        EXPECT_EQ(engine::Vector2(ring->GetTransform().Position()), At(4)) << c.name;
      }
    }
    // The holder itself returns to its place in both cases; a landing moves the rings over to the
    // dot, not the holder.
    EXPECT_EQ(engine::Vector2(Holder().Position()), Game().firstRandomPointPosition) << c.name;
    // A landed piece brings the next one; a refused one stays on offer.
    EXPECT_EQ(Held() == offered, !c.lands) << c.name;
    EXPECT_FALSE(Held().empty()) << c.name;
  }
}

TEST_F(DropTest, APressAwayFromTheHolderDragsNothing) {
  const auto offered = Held();
  // Starts 1.2 to the side of the holder, which is too far out to pick the piece up.
  Drag(Game().firstRandomPointPosition + engine::Vector2{1.2f, 0}, At(7));
  // Checked before any more time passes, since a holder dragged by mistake could be back in place
  // a second later.
  EXPECT_EQ(engine::Vector2(Holder().Position()), Game().firstRandomPointPosition);
  Engine().RunSeconds(1);
  EXPECT_EQ(Held(), offered);
  EXPECT_EQ(RingsOnBoard(), 0);
}

TEST_F(DropTest, TheHeldPieceFollowsTheFingerJustAboveIt) {
  engine::InputState& input = Engine().GetInput();
  const engine::Vector3 rest = Holder().Position();
  const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(rest);
  input.PointerDown({screen.x, screen.y});
  Frames(1);
  input.PointerMove({screen.x + 100, screen.y + 200});
  Frames(1);
  // The finger's screen point is turned back into world units, as the lift of 0.3 is measured
  // there and not in pixels.
  const engine::Vector3 finger =
      engine::Camera::Main()->ScreenToWorldPoint({screen.x + 100, screen.y + 200, 1});
  EXPECT_NEAR(Holder().Position().x, finger.x, 1e-4);
  EXPECT_NEAR(Holder().Position().y, finger.y + 0.3f, 1e-4);
}

TEST_F(DropTest, ATieBetweenDotsGoesToTheLowerIndex) {
  // The midpoint is equally far from both dots, so the order of the search decides: a later dot
  // has to be strictly nearer to win.
  EXPECT_EQ(Game().TheNearestDot((At(0) + At(1)) * 0.5f), &Dot(0));
  EXPECT_EQ(Game().TheNearestDot((At(3) + At(4)) * 0.5f), &Dot(3));
  // No tie here: a point off the centre of the last dot still finds it.
  EXPECT_EQ(Game().TheNearestDot(At(8) + engine::Vector2{0.4f, -0.4f}), &Dot(8));
}
