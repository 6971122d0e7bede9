/*
 * Exercises the static helpers in Vantor_EnumeratorExtensions with small literal inputs. Index
 * jumps, tail slices and moves run one test body over a table of cases, where a special value in
 * the row stands for an expected throw. Random helpers are judged by properties that hold for
 * every draw, or by enough repetitions that a chance failure is negligible. The enum tests read
 * names and descriptions from the EnumTable specialization for Rights, which has to come before
 * the tests that use it.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/Support/Extensions/AnchorPresets.h"
#include "app/Support/Extensions/Vantor_EnumeratorExtensions.h"
#include "app/Support/Utils/SupportEnums.h"
#include "engine/core/Log.h"

namespace {

using Support::Extensions::KeyValue;
using Support::Extensions::Vantor_EnumeratorExtensions;
using E = Vantor_EnumeratorExtensions;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Shared by several suites and const, so a test that changes a list copies it first. Each letter's
// position is its index, 0 to 4.
const std::vector<char> kFive{'a', 'b', 'c', 'd', 'e'};

struct JumpCase {
  int start;
  int step;
  bool loop;
  int index;  // -1: out of range
};

class JumpByTest : public testing::TestWithParam<JumpCase> {};

TEST_P(JumpByTest, WrapsOnceOrClampsOnAListOfFive) {
  const JumpCase& c = GetParam();
  // Leaves before any lookup in kFive, since -1 is only a marker here and would be read out of
  // bounds below.
  if (c.index < 0) {
    EXPECT_THROW(E::IndexJumpBy(kFive, c.start, c.step, c.loop), std::out_of_range);
    return;
  }
  EXPECT_EQ(E::IndexJumpBy(kFive, c.start, c.step, c.loop), c.index);
  // No successful case expects -1, so the check on used fails if JumpBy returns without writing
  // the index.
  int used = -1;
  EXPECT_EQ(E::JumpBy(kFive, c.start, c.step, used, c.loop), kFive[c.index]);
  EXPECT_EQ(used, c.index);
  EXPECT_EQ(E::JumpBy(kFive, c.start, c.step, c.loop), kFive[c.index]);
}

// With loop on, an overshoot is corrected by one list length: 4 + 1 = 5 becomes 0, 0 - 2 becomes
// 3, and 4 + 5 = 9 becomes 4. With loop off, the same overshoots stop at 4 and 0. One correction
// is not enough for the last two cases: 0 - 6 + 5 is still -1, and 4 + 6 - 5 is still 5, so both
// throw.
INSTANTIATE_TEST_SUITE_P(Cases, JumpByTest,
                         testing::Values(JumpCase{4, 1, true, 0}, JumpCase{4, 1, false, 4},
                                         JumpCase{0, -2, true, 3}, JumpCase{0, -2, false, 0},
                                         JumpCase{1, 2, true, 3}, JumpCase{0, -5, true, 0},
                                         JumpCase{4, 5, true, 4}, JumpCase{2, 0, false, 2},
                                         // A step longer than the list is not wrapped twice.
                                         JumpCase{0, -6, true, -1}, JumpCase{4, 6, true, -1}));

// Even a zero step without looping throws, because clamping needs at least one valid index.
TEST(IndexJumpByTest, AnEmptyCollectionHasNowhereToLand) {
  EXPECT_THROW(E::IndexJumpBy(std::vector<int>{}, 0, 0, false), std::out_of_range);
}

struct TakeLastCase {
  int count;
  std::vector<char> expected;
};

class TakeLastTest : public testing::TestWithParam<TakeLastCase> {};

TEST_P(TakeLastTest, SkipsAllButTheLastN) {
  EXPECT_EQ(E::TakeLast(std::vector<char>{'a', 'b', 'c'}, GetParam().count), GetParam().expected);
}

// A count above the size gives the whole list instead of failing, and a negative count behaves
// like 0.
INSTANTIATE_TEST_SUITE_P(Cases, TakeLastTest,
                         testing::Values(TakeLastCase{10, {'a', 'b', 'c'}},
                                         TakeLastCase{3, {'a', 'b', 'c'}},
                                         TakeLastCase{2, {'b', 'c'}}, TakeLastCase{0, {}},
                                         TakeLastCase{-1, {}}));

struct MoveCase {
  int from;
  int to;
  std::vector<char> expected;  // empty: out of range
};

class MoveItemTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveItemTest, DestinationCountsAfterTheRemoval) {
  std::vector<char> list = kFive;
  // An empty expectation can mark a throw because no successful move of five letters leaves an
  // empty list.
  if (GetParam().expected.empty()) {
    EXPECT_THROW(E::MoveItem(list, GetParam().from, GetParam().to), std::out_of_range);
    // Catches a move that takes the element out before finding that the destination is invalid, as
    // could happen with 0 to 5.
    EXPECT_EQ(list.size(), kFive.size());
    return;
  }
  E::MoveItem(list, GetParam().from, GetParam().to);
  EXPECT_EQ(list, GetParam().expected);
}

// For 1 to 3, taking out 'b' leaves a c d e, and inserting at 3 gives a c d b e. After the removal
// four elements remain, so 4 is the highest valid destination and means append.
INSTANTIATE_TEST_SUITE_P(Cases, MoveItemTest,
                         testing::Values(MoveCase{0, 4, {'b', 'c', 'd', 'e', 'a'}},
                                         MoveCase{4, 0, {'e', 'a', 'b', 'c', 'd'}},
                                         MoveCase{1, 3, {'a', 'c', 'd', 'b', 'e'}},
                                         MoveCase{2, 2, {'a', 'b', 'c', 'd', 'e'}},
                                         MoveCase{5, 0, {}}, MoveCase{0, 5, {}},
                                         MoveCase{-1, 0, {}}));

// If 'x' had as many slots as 'y', 200 draws in a row without it would be practically impossible.
TEST(ChooseByChanceTest, AZeroChanceIsNeverChosen) {
  const std::vector<KeyValue<char, double>> chances{{'x', 0}, {'y', 0.01}};
  for (int i = 0; i < 200; ++i) EXPECT_EQ(E::ChooseByChance<char>(chances), 'y');
}

// A chance of 0.005 is less than one slot in a hundred, yet it must still be drawable. The
// negative chance must not take part, which leaves 't' as the only possible result. Without any
// positive chance there is nothing to return, so the call throws.
TEST(ChooseByChanceTest, ATinyChanceStillCountsOnceAndNoChanceAtAllRaises) {
  const std::vector<KeyValue<char, double>> tiny{{'t', 0.005}, {'n', -0.5}};
  EXPECT_EQ(E::ChooseByChance<char>(tiny), 't');
  const std::vector<KeyValue<char, double>> none{{'x', 0}};
  EXPECT_THROW(E::ChooseByChance<char>(none), std::invalid_argument);
}

TEST(ChooseByChanceTest, ChancesWeighTheDraw) {
  const std::vector<KeyValue<char, double>> chances{{'r', 0.05}, {'c', 0.95}};
  int rare = 0;
  for (int i = 0; i < 2000; ++i) rare += E::ChooseByChance<char>(chances) == 'r';
  // 5 of every 100 pool slots: about 100 draws of 2000, far inside these bounds.
  EXPECT_GT(rare, 30);
  // The standard deviation of the count is about 10, so the bounds lie roughly 7 and 15 deviations
  // away from 100.
  EXPECT_LT(rare, 250);
}

TEST(ShuffleTest, ANewOrderOfTheSameElements) {
  const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 20; ++i) {
    const auto shuffled = E::Shuffle(source);
    EXPECT_THAT(shuffled, UnorderedElementsAreArray(source));
    orders.insert(shuffled);
  }
  // Eight elements have 40320 orders, so 20 fair shuffles that all agree are as good as
  // impossible. The order is not compared with the source, since a single shuffle may legitimately
  // return it.
  EXPECT_GT(orders.size(), 1u);
  EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ShuffleTest, TwoDimensionalArraysShuffleInPlaceAcrossRows) {
  int grid[3][4];
  for (int i = 0; i < 12; ++i) grid[i / 4][i % 4] = i;
  bool crossedRows = false;
  for (int round = 0; round < 20 && !crossedRows; ++round) {
    E::Shuffle(grid);
    // The first row starts with 0 to 3, so a value of 4 or more in its first cell must have come
    // from another row. A fair shuffle does this in two of three rounds, and the loop allows up to
    // 20.
    crossedRows = grid[0][0] >= 4;
  }
  std::vector<int> all(&grid[0][0], &grid[0][0] + 12);
  EXPECT_THAT(all, UnorderedElementsAreArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(crossedRows);
}

// Asking for 9 of 3 elements is capped at 3, while a single pick from nothing throws because it
// has no element to return.
TEST(PickRandomTest, CountsAndTheEmptySource) {
  const std::vector<int> source{1, 2, 3};
  EXPECT_EQ(E::PickRandom(source, 2).size(), 2u);
  EXPECT_EQ(E::PickRandom(source, 9).size(), 3u);
  EXPECT_THAT((std::vector<int>{1, 2, 3}), testing::Contains(E::PickRandom(source)));
  EXPECT_THROW(E::PickRandom(std::vector<int>{}), std::invalid_argument);
  EXPECT_THROW(E::RandomAmong(std::span<const int>()), std::invalid_argument);
}

TEST(AssignRandomElementsTest, DrawsWithoutRepeatAndLogsEachPick) {
  // Cleared so that the count below covers only the picks of this test.
  engine::Log::Clear();
  const std::vector<int> base{10, 20, 30, 40};
  std::vector<int> slots(4);
  E::AssignRandomElementsFromArray(std::span<int>(slots), std::span<const int>(base));
  EXPECT_THAT(slots, UnorderedElementsAreArray(base));
  EXPECT_EQ(engine::Log::Count("from array of length 4"), 4);
  // Four picks without repeats from four elements must take index 0 at some point, so this holds
  // for any random order.
  EXPECT_TRUE(engine::Log::Contains("randomly picked element from index 0 from array of length 4"));
  std::vector<int> tooMany(5);
  EXPECT_THROW(
      E::AssignRandomElementsFromArray(std::span<int>(tooMany), std::span<const int>(base)),
      std::invalid_argument);
}

TEST(ListHelpersTest, FindAndRemoveTakesTheFirstEqualElement) {
  std::vector<std::string> list{"a", "b", "a"};
  EXPECT_TRUE(E::FindAndRemove(list, std::string("a")));
  EXPECT_THAT(list, ElementsAre("b", "a"));
  EXPECT_FALSE(E::FindAndRemove(list, std::string("z")));
}

// The condition is asked about elements already in the list, not about the new value: 1 is below
// 10 itself, but is refused because 50 is not.
TEST(ListHelpersTest, AddUniqueWithAndWithoutACondition) {
  std::vector<int> list;
  const auto small = [](int existing) { return existing < 10; };
  E::AddUnique(list, 50, small);  // an empty list always accepts
  E::AddUnique(list, 1, small);   // 50 fails the condition
  E::AddUnique(list, 2);
  E::AddUnique(list, 2);
  EXPECT_THAT(list, ElementsAre(50, 2));
}

// Adding an existing key overwrites its value, and looking up a missing one gives the default
// instead of throwing. The {1} against {1, 1} case would pass as equal if only the shared length
// were compared.
TEST(ListHelpersTest, DictionariesRepeatsAndComparisons) {
  std::map<std::string, int> scores;
  E::SafeAdd(scores, "ann", 1);
  E::SafeAdd(scores, "ann", 2);
  EXPECT_EQ(E::SafeRetrive(scores, "ann"), 2);
  EXPECT_EQ(E::SafeRetrive(scores, "bob"), 0);
  EXPECT_THAT(E::Repeated(std::string("x"), 3), ElementsAre("x", "x", "x"));
  EXPECT_THAT(E::RepeatedDefault<int>(2), ElementsAre(0, 0));
  EXPECT_TRUE(E::Repeated(1, -1).empty());
  EXPECT_TRUE(E::IsEqualTo(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
  EXPECT_FALSE(E::IsEqualTo(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
  EXPECT_FALSE(E::IsEqualTo(std::vector<int>{1}, std::vector<int>{1, 1}));
  EXPECT_TRUE(E::IsOf('c', kFive));
  EXPECT_FALSE(E::IsOf('z', kFive));
}

TEST(ListHelpersTest, EachSeesACopyWithIndices) {
  std::vector<int> list{5, 6};
  std::vector<std::pair<int, int>> seen;
  E::Each(list, [&](int value, int index) {
    seen.emplace_back(value, index);
    // Growing the list during the walk would invalidate iterators or prolong the loop if Each ran
    // over the original. Both zeros stay in the list, so the sum below is 5 + 6 + 0 + 0 = 11.
    list.push_back(0);
  });
  EXPECT_THAT(seen, ElementsAre(std::pair(5, 0), std::pair(6, 1)));
  int sum = 0;
  EXPECT_EQ(&E::ForEach(list, [&sum](int value) { sum += value; }), &list);
  EXPECT_EQ(sum, 11);
}

// Names that differ only in case are ordered lower case first. Numbers are compared as text, which
// puts "100" before "9".
TEST(ListHelpersTest, SortByNameIgnoresCaseFirst) {
  std::vector<std::string> names{"banana", "Apple", "cherry", "apple", "Banana"};
  E::SortByName(names);
  EXPECT_THAT(names, ElementsAre("apple", "Apple", "banana", "Banana", "cherry"));
  std::vector<int> numbers{10, 9, 100};
  E::SortByName(numbers);
  EXPECT_THAT(numbers, ElementsAre(10, 100, 9));
}

// The fields come out sorted by key, not in the order written here, and a space is encoded as a
// plus sign.
TEST(ListHelpersTest, FormFieldsFollowTheDictionaryOrder) {
  const auto form = E::ToWebForm({{"uid", "7"}, {"score", "a b"}});
  EXPECT_EQ(form.Encoded(), "score=a+b&uid=7");
}

TEST(JsonTokenTest, ConvertedTokensPassTheFilterOthersAreSkipped) {
  const auto list = nlohmann::json::parse(R"([1, "two", 3, null, 40])");
  EXPECT_THAT(E::TryAndFindList<int>(list), ElementsAre(1, 3, 40));
  // The filter receives the raw token, not the converted value. The library orders null before
  // numbers, so without the type test null would count as less than 10.
  const auto small = [](const nlohmann::json& token) { return token.is_number() && token < 10; };
  EXPECT_THAT(E::TryAndFindList<int>(list, small), ElementsAre(1, 3));
  EXPECT_EQ(E::TryAndFind<std::string>(list[1]), "two");
  EXPECT_EQ(E::TryAndFind<int>(list[1]), std::nullopt);
  EXPECT_EQ(E::TryAndFind<int>(list[4], small), std::nullopt);
}

// Admin uses the top bit of 32, which is the sign bit once the value is treated as a signed int.
enum class Rights : std::uint32_t { None = 0, Read = 1, Write = 2, Admin = 0x80000000u };
// Huge is 2 to the power 40 and does not fit in 32 bits, while Small does.
enum class Wide : std::int64_t { Small = 1, Huge = std::int64_t{1} << 40 };

}  // namespace

// A specialization must be declared in a namespace enclosing the template, so the unnamed
// namespace is closed before it and reopened after it.
template <>
struct Support::Extensions::EnumTable<Rights> {
  static constexpr EnumEntry<Rights> entries[] = {{Rights::None, "None", ""},
                                                  {Rights::Read, "Read", "may read"},
                                                  {Rights::Write, "Write", ""},
                                                  {Rights::Admin, "Admin", ""}};
};

namespace {

// Has requires all bits of its second argument: Read (1) does not contain Read with Write (3),
// while None asks for no bits and is contained in everything.
TEST(FlagsTest, HasIsAddRemove) {
  const Rights readWrite = E::Add(Rights::Read, Rights::Write);
  EXPECT_EQ(static_cast<int>(readWrite), 3);
  EXPECT_TRUE(E::Has(readWrite, Rights::Write));
  EXPECT_TRUE(E::Has(readWrite, Rights::None));
  EXPECT_FALSE(E::Has(Rights::Read, readWrite));
  EXPECT_EQ(E::Remove(readWrite, Rights::Read), Rights::Write);
  EXPECT_TRUE(E::Is(Rights::Write, Rights::Write));
  EXPECT_FALSE(E::Is(Rights::Write, Rights::Read));
  EXPECT_TRUE(E::Has(E::Add(Rights::Admin, Rights::Read), Rights::Admin));
}

// Queries on a value that is too wide answer false, even when Huge is compared with itself.
// Changes throw instead, and carry the range error as a nested exception.
TEST(FlagsTest, ValuesBeyondThirtyTwoBitsAnswerFalseOrRaiseWithTheCause) {
  EXPECT_FALSE(E::Has(Wide::Huge, Wide::Small));
  EXPECT_FALSE(E::Is(Wide::Huge, Wide::Huge));
  try {
    E::Add(Wide::Huge, Wide::Small);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Could not append value from enumerated type 'Wide'.");
    // rethrow_if_nested does nothing when no inner exception is attached, so this also fails if
    // the cause was lost.
    EXPECT_THROW(std::rethrow_if_nested(error), std::out_of_range);
  }
  EXPECT_THROW(
      {
        try {
          E::Remove(Wide::Small, Wide::Huge);
        } catch (const std::invalid_argument& error) {
          EXPECT_STREQ(error.what(), "Could not remove value from enumerated type 'Wide'.");
          // Passed on so that the surrounding EXPECT_THROW sees it; that macro also fails if
          // Remove throws nothing at all.
          throw;
        }
      },
      std::invalid_argument);
}

TEST(EnumTablesTest, DescriptionsFallBackToTheNameThenTheNumber) {
  using Support::Extensions::AnchorPresets;
  using Support::Extensions::EHeaders;
  EXPECT_EQ(E::GetDescription(EHeaders::ContentType), "CONTENT-TYPE");
  EXPECT_EQ(E::GetDescription(Rights::Read), "may read");
  EXPECT_EQ(E::GetDescription(Rights::Write), "Write");
  EXPECT_EQ(E::GetDescription(AnchorPresets::BottonCenter), "BottonCenter");
  // 3 is Read and Write combined, which has no table entry and so no name to fall back on.
  EXPECT_EQ(E::GetDescription(static_cast<Rights>(3)), "3");
}

// Membership means having an entry in the table, so a valid combination of flags is not contained.
// With four equally likely values, 100 draws miss one of them about once in a trillion runs.
TEST(EnumTablesTest, ValuesNamesAndMembership) {
  EXPECT_THAT(E::GetValues<Rights>(),
              ElementsAre(Rights::None, Rights::Read, Rights::Write, Rights::Admin));
  EXPECT_EQ(E::ToEnum<Rights>("Write"), Rights::Write);
  EXPECT_THROW(E::ToEnum<Rights>("write"), std::invalid_argument);
  EXPECT_TRUE(E::EnumContains(Rights::Read));
  EXPECT_FALSE(E::EnumContains(E::Add(Rights::Read, Rights::Write)));
  std::set<Rights> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(E::GetRandomEnum<Rights>());
  EXPECT_EQ(drawn.size(), 4u);
}

}  // namespace
