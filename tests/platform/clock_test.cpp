// Date values count seconds in local wall-clock time. Under UTC every
// conversion is the identity, so these run in New York, where the wall
// clock is five hours behind UTC in winter and four in summer.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "support/program_state.h"

namespace {

TEST(LocalDates, WallClockAndUtcDifferByTheZoneOfTheDay) {
  const ScopedTimeZone zone(kNewYork);
  const struct {
    const char* name;
    time_t utc;
    int64_t local;
  } cases[] = {
      {"2021-01-15 12:00 UTC is 07:00 EST", 1610712000, 1610712000 - 5 * 3600},
      {"2021-07-15 12:00 UTC is 08:00 EDT", 1626350400, 1626350400 - 4 * 3600},
      {"the last second of 1999 in New York", 946702799, 946684799},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalDateFromTime(c.utc), c.local) << c.name;
    EXPECT_EQ(TimeFromLocalDate(c.local), c.utc) << c.name;
  }
}

TEST(LocalDates, NowReadsTheWallClock) {
  const ScopedTimeZone zone(kNewYork);
  const time_t before = time(nullptr);
  const int64_t now = LocalDateNow();
  struct tm calendar = LocalCalendarNow();
  const int64_t calendarNow = int64_t(timegm(&calendar));
  const time_t after = time(nullptr);
  // Between four and five hours behind UTC, as the season has it.
  EXPECT_GE(int64_t(before) - now, 4 * 3600 - 1);
  EXPECT_LE(int64_t(after) - now, 5 * 3600 + 1);
  EXPECT_LE(std::abs(calendarNow - now), 1);
}

}  // namespace
