// Decimal option values read as whole numbers are: blanks before the number
// are skipped ("--gamma= 2.5"), so the two number forms agree.
#include <gtest/gtest.h>

#include "cli/option_values.h"

TEST(DecimalValues, LeadingBlanksAreSkipped) {
  const struct {
    const char* text;
    float value;
    int32_t whole;
  } cases[] = {{" 2.5", 2.5f, 2}, {"\t 2.5", 2.5f, 2}, {"  -1.25", -1.25f, -1}, {" +0.5", 0.5f, 0},
               {"   ", 0.0f, 0}, {" x2.5", 0.0f, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ReadDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(ReadNumber(c.text), c.whole) << c.text;
  }
}
