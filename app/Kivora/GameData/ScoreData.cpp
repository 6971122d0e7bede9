/*
 * Turns a score record into readable text and resets its numbers between games. ToString writes
 * one labelled line per value, passing the start and end through General and their difference
 * through Constant. Both formatters are built by hand, so the text does not depend on the device's
 * locale.
 */
#include "app/Kivora/GameData/ScoreData.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Kivora::GameData {
namespace {

using namespace std::chrono;

// The general date-time form of the invariant culture: 06/15/2026 14:05:09.
std::string General(LocalDateTime time) {
  // Flooring, not truncating, keeps the time of day positive for dates before 1970; kMinDateTime
  // gives 01/01/0001 00:00:00.
  const local_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// The constant time-span form: [-][d.]hh:mm:ss[.fffffff].
std::string Constant(microseconds span) {
  const bool negative = span < microseconds::zero();
  // The sign is taken off first, so that the divisions and remainders below work on a positive
  // span.
  if (negative) span = -span;
  const auto whole = floor<seconds>(span);
  // A tick is 100 ns, so half a second is 5,000,000 ticks and prints as .5000000.
  const long long ticks = duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(
                              span - whole).count();
  const long long total = whole.count();
  const long long day = total / 86400;
  std::string text = negative ? "-" : "";
  if (day > 0) text += fmt::format("{}.", day);
  // 90061 s gives day 1, then 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second: 1.01:01:01.
  text += fmt::format("{:02}:{:02}:{:02}", total / 3600 % 24, total / 60 % 60, total % 60);
  if (ticks > 0) text += fmt::format(".{:07}", ticks);
  return text;
}

}  // namespace

void ScoreData::Reset() {
  // Equal start and end times make PlayDuration zero after a reset.
  StartTime = kMinDateTime;
  EndTime = kMinDateTime;
  PlayerScore = PlayerLevel = PlayerLives = GameLevel = 0;
}

std::string ScoreData::ToString() const {
  std::string text;
  text += fmt::format("Session ID: {0}", SessionID);
  text += fmt::format("\nPlayer Score: {0}", PlayerScore);
  text += fmt::format("\nPlayer Level: {0}", PlayerLevel);
  text += fmt::format("\nPlayer Lives: {0}", PlayerLives);
  text += fmt::format("\nGame Level: {0}", GameLevel);
  text += fmt::format("\nGamePlay Start at: {0}\nGameplay Ends at: {1}", General(StartTime),
                      General(EndTime));
  text += fmt::format("\nPlay Duration: {0}", Constant(PlayDuration()));
  text += fmt::format("\n\nData Used for gameplay: {0}", SessionData);
  return text;
}

}  // namespace Kivora::GameData
