/*
 * Converts between list positions and repeated letters: position 27 becomes bb, and two letters b
 * give 27 again.
 */
#include "data/tools/CalculatorLetters.h"

std::string dsDataSetLetters(int position) {
  if (position < 0) return {};
  return std::string(static_cast<std::size_t>(position / 26 + 1), static_cast<char>('a' + position % 26));
}

int dsDataSetPosition(char letter, int count) {
  if (letter < 'a' || letter > 'z' || count < 1) return -1;
  return 26 * (count - 1) + (letter - 'a');
}
