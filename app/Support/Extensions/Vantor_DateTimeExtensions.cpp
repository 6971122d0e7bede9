/*
 * Converts between system-clock points, Unix seconds held as text or double, and calendar text.
 * Incoming text goes through one of two strict parsers, which throw unless the whole input is
 * consumed; the rest is chrono arithmetic on their results. No state is kept between calls, so
 * they can come in any order.
 */
#include "app/Support/Extensions/Vantor_DateTimeExtensions.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace Support::Extensions {
namespace {

using Clock = std::chrono::system_clock;

double ParseNumber(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  // Empty and all-blank texts both end here, before substr would be given npos as a start.
  if (first == std::string_view::npos)
    throw std::invalid_argument("Input string was not in a correct format.");
  text = text.substr(first, last - first + 1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12abc" parses as 12 and only the
  // end check rejects it.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("Input string was not in a correct format.");
  return value;
}

Clock::time_point ParseDateTime(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  const std::string copy(text);
  // The first %n records the length of the date alone, and the second overwrites it once a time
  // has been read too. "2024-01-02" gives 3 fields and used 10; "2024-01-02T10:20:30" gives 6 and
  // 19. A bare date keeps the zeros set above, which means midnight.
  const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2d%n%*[ T]%2d:%2d:%2d%n", &year, &month,
                                 &day, &used, &hour, &minute, &second, &used);
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  // Comparing used with the size rejects trailing text, and a time cut short, such as "10:20",
  // stops at 5 fields.
  const bool complete = (fields == 3 || fields == 6) && used == static_cast<int>(copy.size());
  if (!complete || !date.ok() || hour > 23 || minute > 59 || second > 59)
    throw std::invalid_argument("String was not recognized as a valid DateTime.");
  return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

}  // namespace

Vantor_DateTimeExtensions::DateTime Vantor_DateTimeExtensions::FromUnixTime(
    std::string_view unixTime) {
  const auto offset = std::chrono::duration<double>(ParseNumber(unixTime));
  // The cast goes from fractional seconds to whole clock ticks and drops what is finer than a
  // tick.
  return Clock::time_point() + std::chrono::duration_cast<Clock::duration>(offset);
}

double Vantor_DateTimeExtensions::DifferenceBetweenTwoUnixTime(std::string_view laterUnixTime,
                                                               std::string_view formerUnixTime) {
  return ParseNumber(laterUnixTime) - ParseNumber(formerUnixTime);
}

std::string Vantor_DateTimeExtensions::ToUnixTime(DateTime unixTime) {
  return fmt::format("{}", ToUnixTimeDouble(unixTime));
}

double Vantor_DateTimeExtensions::ToUnixTimeDouble(DateTime unixTime) {
  return std::chrono::duration<double>(unixTime.time_since_epoch()).count();
}

std::int64_t Vantor_DateTimeExtensions::GetCurrentUnixTime() {
  return static_cast<std::int32_t>(ToUnixTimeDouble(Clock::now()));
}

Vantor_DateTimeExtensions::DateTime Vantor_DateTimeExtensions::AddTimeSpan(DateTime sourceDateTime,
                                                                           int day, int hour,
                                                                           int min, int sec) {
  return sourceDateTime + std::chrono::days(day) + std::chrono::hours(hour) +
         std::chrono::minutes(min) + std::chrono::seconds(sec);
}

Vantor_DateTimeExtensions::TimeSpan Vantor_DateTimeExtensions::DifferenceBetweenTwoStringTime(
    std::string_view laterTime, std::string_view formerTime) {
  // Tested before any parsing, so laterTime is not validated in this case.
  if (formerTime.empty()) return TimeSpan::zero();
  return ParseDateTime(laterTime) - ParseDateTime(formerTime);
}

}  // namespace Support::Extensions
