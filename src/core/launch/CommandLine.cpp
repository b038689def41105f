/*
 * Joins the arguments into one line, quoting whatever is not made up of digits alone, so -1, 2.5
 * and an empty argument get quotes too.
 */
#include "core/launch/CommandLine.h"

#include <algorithm>
#include <cctype>

namespace {

bool isWholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string CommandLine::Text() const {
  std::string text;
  for (const std::string& argument : arguments) {
    if (!text.empty()) text += ' ';
    text += isWholeNumber(argument) ? argument : '"' + argument + '"';
  }
  return text;
}
