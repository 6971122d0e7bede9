/*
 * Checks the small text, number, list, colour and CSV helpers, plus those that walk a class's
 * declared fields. Tables of inputs cover the parsers and the rounding, and single tests cover the
 * rest. Much of it fixes what happens at the edges: some helpers fall back to zero or a given
 * default, others throw, and callers depend on which. Profile serves as the sample class for the
 * field helpers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Support/Utils/SupportEnums.h"
#include "app/Support/Utils/Vantor_Utilities.h"

namespace {

using Support::Extensions::Vantor_Utilities;

// The text is optional so that a case can pass no text at all, which is distinct from an empty
// one.
struct ToIntCase {
  std::optional<std::string_view> text;
  int expected;
};

class ToIntTest : public ::testing::TestWithParam<ToIntCase> {};

TEST_P(ToIntTest, ParsesOrGivesZero) {
  // Zero is also the answer for unusable text, so a caller cannot tell a failed parse from "0".
  EXPECT_EQ(Vantor_Utilities::ToInt(GetParam().text), GetParam().expected);
}

// Outer spaces and a leading sign are accepted, but not a space after the sign. 2147483647 is the
// largest int; one more gives 0 and does not wrap round.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToIntTest,
    ::testing::Values(ToIntCase{"42", 42}, ToIntCase{" 42 ", 42}, ToIntCase{"-7", -7},
                      ToIntCase{"+7", 7}, ToIntCase{"12a", 0}, ToIntCase{"", 0},
                      ToIntCase{std::nullopt, 0}, ToIntCase{"2147483647", 2147483647},
                      ToIntCase{"2147483648", 0}, ToIntCase{"1.5", 0}, ToIntCase{"- 1", 0}));

TEST(TryParseConvinienceTest, UnsignedOrFallback) {
  EXPECT_EQ(Vantor_Utilities::TryParseConvinience("4294967295", 9), 4294967295u);
  // A negative number takes the fallback and is not wrapped to 4294967295.
  EXPECT_EQ(Vantor_Utilities::TryParseConvinience("-1", 9), 9u);
  EXPECT_EQ(Vantor_Utilities::TryParseConvinience("x", 9), 9u);
}

struct RoundCase {
  double value;
  int digits;
  double expected;
};

class RoundToTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_DOUBLE_EQ(Vantor_Utilities::RoundTo(GetParam().value, GetParam().digits),
                   GetParam().expected);
}

// 2.5 lies midway between 2 and 3 and goes to the even 2, while 3.5 goes to 4. With one digit the
// same holds for tenths: 1.25 is 12.5 tenths and becomes 12, and 1.35 is 13.5 and becomes 14.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToTest,
                         ::testing::Values(RoundCase{2.5, 0, 2}, RoundCase{3.5, 0, 4},
                                           RoundCase{-2.5, 0, -2}, RoundCase{1.25, 1, 1.2},
                                           RoundCase{1.35, 1, 1.4}, RoundCase{1.234, 2, 1.23}));

struct IntsCase {
  std::string_view text;
  std::vector<int> expected;
};

class GetIntFromStringTest : public ::testing::TestWithParam<IntsCase> {};

TEST_P(GetIntFromStringTest, DigitRunsInOrder) {
  EXPECT_EQ(Vantor_Utilities::GetIntFromString(GetParam().text), GetParam().expected);
}

// The minus in "x-5y" only separates, so the result is 5 and not -5. Leading zeros vanish, and
// repeated spaces add no empty entries.
INSTANTIATE_TEST_SUITE_P(Cases, GetIntFromStringTest,
                         ::testing::Values(IntsCase{"a12b3", {12, 3}}, IntsCase{"x-5y", {5}},
                                           IntsCase{"", {}}, IntsCase{"abc", {}},
                                           IntsCase{"007", {7}}, IntsCase{"1 2  3", {1, 2, 3}}));

TEST(GetIntFromStringTest, RunBeyondThirtyTwoBitsRaises) {
  // Unlike ToInt, which gives 0 for a number too large, this throws.
  EXPECT_THROW(Vantor_Utilities::GetIntFromString("a99999999999"), std::out_of_range);
}

TEST(TextHelpersTest, SmallHelpers) {
  EXPECT_EQ(Vantor_Utilities::Right("abcdef", 2), "ef");
  EXPECT_THROW(Vantor_Utilities::Right("ab", 3), std::out_of_range);
  EXPECT_EQ(Vantor_Utilities::LimitToRange(15, 0, 10), 10);
  // Reads as 15 percent of 200.
  EXPECT_FLOAT_EQ(Vantor_Utilities::Fraction(200, 15), 30);
  EXPECT_TRUE(Vantor_Utilities::DifferenceCompare(1.0f, 1.05f, 0.1f));
  // As floats, 1.1f - 1.0f comes out slightly above 0.1f, so this case does not settle whether a
  // difference equal to the limit counts.
  EXPECT_FALSE(Vantor_Utilities::DifferenceCompare(1.0f, 1.1f, 0.1f));
  const std::vector<int> list{1, 2, 3};
  EXPECT_EQ(Vantor_Utilities::NextOf(list, 2), 3);
  // The last element wraps to the first, and so does a value that is not in the list.
  EXPECT_EQ(Vantor_Utilities::NextOf(list, 3), 1);
  EXPECT_EQ(Vantor_Utilities::NextOf(list, 9), 1);
  const auto sums = Vantor_Utilities::Zip(list, std::vector<int>{10, 20}, std::plus<>());
  // Pairs stop at the shorter list: 1 + 10 and 2 + 20, with 3 left out.
  EXPECT_EQ(sums, (std::vector<int>{11, 22}));
}

TEST(TextHelpersTest, ToEnumByExactNameOrDefault) {
  using Support::Extensions::EHeaders;
  EXPECT_EQ(Vantor_Utilities::ToEnum("Gzip", EHeaders::ContentType), EHeaders::Gzip);
  // Case matters, and a name that does not match gives the default without an error.
  EXPECT_EQ(Vantor_Utilities::ToEnum("gzip", EHeaders::ContentType), EHeaders::ContentType);
  EXPECT_EQ(Vantor_Utilities::ToEnum("", EHeaders::ContentType), EHeaders::ContentType);
}

TEST(TextHelpersTest, FileNameIsTheLastSegmentUpToItsFirstDot) {
  EXPECT_EQ(Vantor_Utilities::GetFileName(""), "");
  // The last segment is "pic.large.png?x=1"; cutting at its first dot removes the second extension
  // and the query together.
  EXPECT_EQ(Vantor_Utilities::GetFileName("https://cdn.example/a/b/pic.large.png?x=1"), "pic");
  EXPECT_EQ(Vantor_Utilities::GetFileName("folder/readme.md"), "readme");
  EXPECT_EQ(Vantor_Utilities::GetFileName("plain"), "plain");
}

TEST(TextHelpersTest, HtmlColoursOrTheFallback) {
  const auto red = Vantor_Utilities::ParseHtmlColor("#F00");
  EXPECT_FLOAT_EQ(red.r, 1);
  EXPECT_FLOAT_EQ(red.g, 0);
  EXPECT_FLOAT_EQ(red.a, 1);
  // The fourth pair of digits is alpha: 0x80 is 128 out of 255.
  EXPECT_FLOAT_EQ(Vantor_Utilities::ParseHtmlColor("#00FF0080").a, 128 / 255.0f);
  EXPECT_FLOAT_EQ(Vantor_Utilities::ParseHtmlColor("Navy").b, 128 / 255.0f);
  EXPECT_FLOAT_EQ(Vantor_Utilities::ParseHtmlColor("nonsense").g, 1);
  // Five digits match no accepted form, so the caller's black is returned; reading them as a
  // colour would have given some red.
  EXPECT_FLOAT_EQ(Vantor_Utilities::ParseHtmlColor("#12345", engine::Color::Black()).r, 0);
}

TEST(CsvTest, RowsBecomeObjectsWithNumbersBare) {
  // The blank line makes no object. 12 becomes a number, while "x" in the same column stays a
  // string.
  const auto json = Vantor_Utilities::GetJsonFromCSV("name,score\nAnn,12\n\nBob,x\n");
  ASSERT_TRUE(json);
  EXPECT_EQ(
      *json,
      nlohmann::json::parse(R"([{"name":"Ann","score":12},{"name":"Bob","score":"x"}])").dump(2));
}

TEST(CsvTest, EdgeCases) {
  EXPECT_EQ(Vantor_Utilities::GetJsonFromCSV(std::nullopt), std::nullopt);
  EXPECT_EQ(Vantor_Utilities::GetJsonFromCSV("name,score"), "[]");
  // A short row leaves out the columns it lacks, and in the next case the cell beyond the header
  // is dropped.
  EXPECT_EQ(*Vantor_Utilities::GetJsonFromCSV("a,b\n1"), "[\n  {\n    \"a\": 1\n  }\n]");
  EXPECT_EQ(*Vantor_Utilities::GetJsonFromCSV("a\n1,2"), "[\n  {\n    \"a\": 1\n  }\n]");
  // Quotes inside a cell break the assembled JSON text, and the parser's exception reaches the
  // caller.
  EXPECT_THROW(Vantor_Utilities::GetJsonFromCSV("a\nsay \"hi\""), nlohmann::json::parse_error);
}

struct Profile {
  std::string Name = "ann";
  int Level = 3;
  bool Premium = true;
  float Cache = 0.5f;

  // The field helpers work from this list, so a member missing here would be invisible to them.
  // Cache is listed but marked to be skipped.
  static std::vector<Support::Extensions::FieldInfo<Profile>> Fields() {
    using Support::Extensions::Field;
    return {
        Field<Profile>("Name", &Profile::Name), Field<Profile>("Level", &Profile::Level),
        Field<Profile>("Premium", &Profile::Premium),
        Field<Profile>("Cache", &Profile::Cache, Support::Extensions::Vantor_SkipFieldAttribute{})};
  }
};

TEST(FieldHelpersTest, SkippedFieldsAreLeftOutOfRecordAndRestore) {
  const auto fields = Vantor_Utilities::GetFilteredFieldInfos<Profile>();
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[2].name, "Premium");
  Profile profile;
  // Taken before the values change, since the record is what the restore writes back.
  const auto defaults = Vantor_Utilities::RecordClassDefault(profile);
  profile = {"bob", 9, false, 2.0f};
  Vantor_Utilities::SetClassDefaults(profile, defaults);
  EXPECT_EQ(profile.Name, "ann");
  EXPECT_EQ(profile.Level, 3);
  EXPECT_TRUE(profile.Premium);
  // Cache was never recorded, so it keeps the 2.0 assigned above and does not return to 0.5.
  EXPECT_FLOAT_EQ(profile.Cache, 2.0f);
}

TEST(FieldHelpersTest, QueriesMapEveryFieldByName) {
  const auto queries = Vantor_Utilities::GetQueriesFromFields(Profile{});
  // Here the skip mark has no effect: Cache is included. Booleans are written with a capital
  // letter.
  const std::map<std::string, std::string> expected{
      {"Cache", "0.5"}, {"Level", "3"}, {"Name", "ann"}, {"Premium", "True"}};
  EXPECT_EQ(queries, expected);
}

}  // namespace
