/*
 * Tabulates which positions of a calculator expression start an operand, with and without a sign
 * allowed there; a function name or an opening bracket does not count as one.
 */
#include "base/numerics/CalculatorScan.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CalculatorScan, OperandStarts) {
  struct Case {
    const char* text;
    int position, signAllowed, expected;
  } cases[] = {
      {"a-b", 0, 0, 1},  {"a-b", 1, 1, 1},  {"a-b", 1, 0, 0},   {"log(a)", 0, 1, 0}, {"log(a)", 4, 0, 1},
      {"bb+1", 0, 1, 1}, {"bb+1", 3, 0, 1}, {"-.5", 0, 1, 1},   {"-(a)", 0, 1, 0},   {"-ln(a)", 0, 1, 0},
      {"-aa", 0, 1, 1},  {"2*a", 2, 0, 1},  {"a\xe9", 0, 1, 1}, {"\xe9", 0, 1, 0},   {"-a", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.position));
    EXPECT_EQ(dsiIsOperandStart(c.signAllowed, c.position, c.text), c.expected);
  }
  // Valid positions of "a-b" are 0 to 2, so 3, its length, is already refused, as is a negative
  // one.
  EXPECT_THROW(dsiIsOperandStart(1, 3, "a-b"), std::invalid_argument);
  EXPECT_THROW(dsiIsOperandStart(1, -1, "a-b"), std::invalid_argument);
}

}  // namespace
