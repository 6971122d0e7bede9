/*
 * Checks conversions between time points, Unix seconds held as text and date strings, along with a
 * small counting iterator. Each test calls the static functions directly and shares no state with
 * the others. Malformed text must raise std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "app/Support/Extensions/Iterator.h"
#include "app/Support/Extensions/Vantor_DateTimeExtensions.h"

namespace {

using Support::Extensions::Vantor_DateTimeExtensions;
using namespace std::chrono_literals;

TEST(DateTimeTest, UnixTimesRoundTripThroughText) {
  const auto point = Vantor_DateTimeExtensions::FromUnixTime("1700000000.5");
  EXPECT_DOUBLE_EQ(Vantor_DateTimeExtensions::ToUnixTimeDouble(point), 1700000000.5);
  EXPECT_EQ(Vantor_DateTimeExtensions::ToUnixTime(point), "1700000000.5");
  EXPECT_EQ(
      Vantor_DateTimeExtensions::ToUnixTimeDouble(Vantor_DateTimeExtensions::FromUnixTime("0")), 0);
}

// "4x" begins with a valid number, so trailing characters must be rejected too.
TEST(DateTimeTest, NonNumbersRaiseFormatErrors) {
  EXPECT_THROW(Vantor_DateTimeExtensions::FromUnixTime("soon"), std::invalid_argument);
  EXPECT_THROW(Vantor_DateTimeExtensions::DifferenceBetweenTwoUnixTime("5", "4x"),
               std::invalid_argument);
  EXPECT_THROW(Vantor_DateTimeExtensions::DifferenceBetweenTwoStringTime("yesterday", "2024-01-01"),
               std::invalid_argument);
}

TEST(DateTimeTest, DifferencesSubtractFormerFromLater) {
  EXPECT_DOUBLE_EQ(Vantor_DateTimeExtensions::DifferenceBetweenTwoUnixTime("10.5", "4"), 6.5);
  // 2024 is a leap year, so 28 February 09:00 to 1 March 09:00 is 48 hours, and 10:00:30 adds one
  // hour and 30 seconds. Both a space and a T may separate date and time.
  EXPECT_EQ(Vantor_DateTimeExtensions::DifferenceBetweenTwoStringTime("2024-03-01 10:00:30",
                                                                      "2024-02-28T09:00:00"),
            std::chrono::duration<double>(std::chrono::hours(49) + 30s));
  // An empty time gives a difference of zero instead of an error.
  EXPECT_EQ(Vantor_DateTimeExtensions::DifferenceBetweenTwoStringTime("2024-03-01", "").count(), 0);
}

TEST(DateTimeTest, AddTimeSpanAddsEachUnit) {
  const auto start = Vantor_DateTimeExtensions::FromUnixTime("0");
  EXPECT_EQ(Vantor_DateTimeExtensions::ToUnixTimeDouble(
                Vantor_DateTimeExtensions::AddTimeSpan(start, 1, 2, 3, 4)),
            86400 + 7200 + 180 + 4);
}

TEST(DateTimeTest, CurrentUnixTimeIsTheWallClockInWholeSeconds) {
  const auto before = std::time(nullptr);
  const auto now = Vantor_DateTimeExtensions::GetCurrentUnixTime();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
}

TEST(IteratorTest, NextSkipAndIndex) {
  Support::Extensions::Iterator it;
  EXPECT_EQ(it.Next(), 0);
  EXPECT_EQ(it.Next(), 1);
  // Two Next calls leave the position at 2, so Skip(3) returns 2 + 3 = 5 and the index then stands
  // at 6.
  EXPECT_EQ(it.Skip(3), 5);
  EXPECT_EQ(it.GetIndex(), 6);
}

}  // namespace
