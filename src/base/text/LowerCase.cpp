/*
 * Changes case by ASCII arithmetic on a copy, so the caller's string and the length stay the same.
 */
#include "base/text/LowerCase.h"

std::string utLowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string utUpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}
