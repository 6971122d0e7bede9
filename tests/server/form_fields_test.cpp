/*
 * Parses url-encoded bodies and compares the fields with the expected list, including order,
 * repeats and broken escapes. A second test covers looking fields up by name.
 */
#include <gtest/gtest.h>

#include "server/FormFields.h"

namespace {

using Fields = std::vector<server::FormFields::Field>;

struct Case {
  const char* encoded;
  Fields expected;
};

class FormFieldsTest : public ::testing::TestWithParam<Case> {};

TEST_P(FormFieldsTest, KeepsWireOrderAndDecodes) {
  EXPECT_EQ(server::FormFields::Parse(GetParam().encoded).All(), GetParam().expected);
}

// A plus sign and %20 both decode to a space, and an incomplete or invalid escape such as %4 or
// %zz stays as it is. A pair splits at its first equals sign, so a=b=c gives "b=c". An empty piece
// between two ampersands is skipped.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FormFieldsTest,
    ::testing::Values(Case{"token=t&score=5&uid=9", {{"token", "t"}, {"score", "5"}, {"uid", "9"}}},
                      Case{"z=1&a=2&z=3", {{"z", "1"}, {"a", "2"}, {"z", "3"}}},
                      Case{"+=+", {{" ", " "}}}, Case{"%20=%20", {{" ", " "}}},
                      Case{"email=a%40b.c&name=A+%26+B", {{"email", "a@b.c"}, {"name", "A & B"}}},
                      Case{"v=100%&w=%zz&x=%4", {{"v", "100%"}, {"w", "%zz"}, {"x", "%4"}}},
                      Case{"flag&&empty=&=anonymous",
                           {{"flag", ""}, {"empty", ""}, {"", "anonymous"}}},
                      Case{"a=b=c", {{"a", "b=c"}}}, Case{"", {}}));

TEST(FormFields, FindGivesTheFirstOccurrence) {
  const auto fields = server::FormFields::Parse("uid=1&uid=2");
  EXPECT_EQ(fields.Value("uid"), "1");
  // Find tells a missing field from an empty one, while Value gives an empty string for both.
  EXPECT_FALSE(fields.Find("token").has_value());
  EXPECT_EQ(fields.Value("token"), "");
}

}  // namespace
