/*
 * Formats each number in its own type, so that the float 0.1f gives "0.1" and not the digits of
 * its double value.
 */
#include "data/ShortestText.h"

#include <charconv>

namespace {

template <typename Real>
std::string shortest(Real value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string fnShortestText(double value) { return shortest(value); }
std::string fnShortestText(float value) { return shortest(value); }
