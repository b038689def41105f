#include "base/numerics/CalculatorScan.h"

#include <stdexcept>

namespace {

// ASCII only: bytes above 127 are neither letters nor digits whatever the locale says.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The character at i, or the terminating zero past the end.
char charAt(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

}  // namespace

int dsiIsOperandStart(int signAllowed, int position, const std::string& expression) {
  if (position < 0 || static_cast<std::size_t>(position) >= expression.size())
    throw std::invalid_argument("dsiIsOperandStart: position outside the expression");
  std::size_t p = static_cast<std::size_t>(position);
  char c = expression[p], n = charAt(expression, p + 1);
  if (isLetter(c)) return isLetter(n) && n != c ? 0 : 1;  // a run of different letters is a function
  if (isDigit(c) || c == '.') return 1;
  if (c != '-' || !signAllowed) return 0;
  if (isDigit(n) || n == '.') return 1;
  if (!isLetter(n)) return 0;
  char after = charAt(expression, p + 2);
  return !isLetter(after) || after == n ? 1 : 0;
}
