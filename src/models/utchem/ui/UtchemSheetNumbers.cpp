/*
 * Formats a real with snprintf and parses one with from_chars after trimming blanks and tabs from
 * both ends.
 */
#include "models/utchem/ui/UtchemSheetNumbers.h"

#include <charconv>
#include <cstdio>

std::string chSheetReal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

bool chReadSheetReal(const std::string& text, double& value) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const std::size_t last = text.find_last_not_of(" \t");
  // from_chars does not accept a leading plus sign, so one is stepped over.
  const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
  const char* end = text.data() + last + 1;
  double read = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, read);
  // Leftover text fails the cell: in "12 m" parsing stops after 12, short of the end.
  if (error != std::errc() || stop != end) return false;
  value = read;
  return true;
}
