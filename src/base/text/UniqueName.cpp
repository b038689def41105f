/*
 * Tries one candidate after another until the set does not contain it, changing the name in place.
 * The set itself is not changed, so the new name is not yet part of it on return.
 */
#include "base/text/UniqueName.h"

#include <limits>
#include <string_view>

#include "base/text/ScanNumber.h"

namespace {

// "Grid (4)" -> "Grid (5)"; false when the name does not end in a parenthesised integer.
bool countUp(std::string& name) {
  if (name.empty() || name.back() != ')') return false;
  const std::size_t open = name.rfind('(');
  if (open == std::string::npos) return false;
  // In "Grid (4)" the parenthesis is at 5 and the size is 8, which leaves one character, the 4.
  const std::string_view inside = std::string_view(name).substr(open + 1, name.size() - open - 2);
  double value = 0;
  long long number = 0;
  // The number is read as a real and truncated, so "(4.7)" counts as 4 and becomes "(5)".
  if (scanDouble(inside, value) != ScanResult::Converted || !truncateToInteger(value, number)) return false;
  // One more would overflow; refusing makes the caller append " (2)" instead.
  if (number == std::numeric_limits<long long>::max()) return false;
  name.replace(open + 1, std::string::npos, std::to_string(number + 1) + ")");
  return true;
}

}  // namespace

bool utMakeUniqueName(const std::set<std::string>& names, std::string& name) {
  if (!names.contains(name)) return false;
  // With "TIN" and "TIN (2)" in the set, "TIN" first becomes "TIN (2)", which is taken too, and
  // then "TIN (3)".
  while (names.contains(name)) {
    if (!countUp(name)) name += " (2)";
  }
  return true;
}
