/*
 * Cuts one token per call out of a text, with the caller's position as the only state between
 * calls.
 */
#include "base/text/NextToken.h"

std::string utNextToken(const std::string& text, const std::string& delimiters, int& position) {
  if (position < 0 || static_cast<std::size_t>(position) >= text.size()) {
    position = -1;
    return {};
  }
  const std::size_t start = static_cast<std::size_t>(position);
  std::size_t begin = text.find_first_not_of(delimiters, start);
  if (begin == std::string::npos) begin = text.size();
  std::size_t end = text.find_first_of(delimiters, begin);
  if (end == std::string::npos) end = text.size();
  // When the token ran to the end of the text this lies beyond it, so the next call returns -1: in
  // "a b" the position goes 0, 2, 4, -1.
  position = static_cast<int>(end + 1);
  return text.substr(begin, end - begin);
}
