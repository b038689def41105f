/*
 * Picks the suffix from the last digit once 10 to 20 are out of the way.
 */
#include "base/text/OrdinalSuffix.h"

#include <cstdlib>

std::string utOrdinalSuffix(int n) {
  if (n >= 10 && n <= 20) return "th";
  // The remainder of a negative count is negative, hence the absolute value.
  switch (std::abs(n % 10)) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}
