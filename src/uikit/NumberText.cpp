/*
 * Decides which edits of a numeric field may stand, using a character filter and a check of where
 * signs, points and exponent letters occur. acceptNumberEdit finds what changed between two texts
 * and passes it on as typed or pasted. Where the order matters, WouldBeValid builds the resulting
 * text and IsValidNumberText judges it. No state is kept between calls.
 */
#include "uikit/NumberText.h"

#include <algorithm>

namespace {

bool isExponent(char c) { return c == 'e' || c == 'E'; }

bool allIn(std::string_view text, std::string_view allowed) {
  for (char c : text)
    if (allowed.find(c) == std::string_view::npos) return false;
  return true;
}

}  // namespace

std::string numberRejectedCharacters(bool integer) {
  std::string rejected;
  // The loop stops at '~', code 126, so c reaches at most 127 and does not overflow a signed char.
  for (char c = ' '; c <= '~'; ++c)
    if (!(c >= '0' && c <= '9') && std::string_view("+-.Ee").find(c) == std::string_view::npos) rejected += c;
  if (integer) rejected += '.';
  return rejected;
}

std::string numberAcceptedCharacters(bool integer) { return integer ? "1234567890+-eE" : "1234567890-+eE."; }

bool IsValidNumberText(std::string_view text) {
  std::size_t exponentAt = std::string_view::npos;
  bool pointSeen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+' || c == '-') {
      // In "1e-5" the letter is at 1 and the sign at 2, so it passes; in "1-5" the sign at 1
      // follows no exponent letter and fails.
      if (i != 0 && (exponentAt == std::string_view::npos || i != exponentAt + 1)) return false;
    } else if (c == '.') {
      if (pointSeen || exponentAt != std::string_view::npos) return false;
      pointSeen = true;
    } else if (isExponent(c)) {
      if (exponentAt != std::string_view::npos) return false;
      exponentAt = i;
    }
  }
  return true;
}

bool WouldBeValid(std::string_view fieldText, std::size_t selStart, std::size_t selEnd, std::string_view inserted) {
  if (fieldText.empty()) return true;
  // Limiting the end first and then the start to it keeps both substr calls in range; a start
  // beyond the end becomes an empty selection at the end.
  selEnd = std::min(selEnd, fieldText.size());
  selStart = std::min(selStart, selEnd);
  std::string result(fieldText.substr(0, selStart));
  result += inserted;
  result += fieldText.substr(selEnd);
  return IsValidNumberText(result);
}

bool acceptTypedCharacter(char c, std::string_view rejected, const NumberFieldState& field) {
  if (rejected.find(c) != std::string_view::npos) return false;
  if (std::string_view("+-.Ee").find(c) != std::string_view::npos)
    return WouldBeValid(field.text, field.selStart, field.selEnd, std::string_view(&c, 1));
  return true;
}

bool acceptPastedText(std::string_view pasted, std::string_view accepted, const NumberFieldState& field) {
  return allIn(pasted, accepted) && WouldBeValid(field.text, field.selStart, field.selEnd, pasted);
}

bool acceptSetText(std::string_view newText, std::string_view currentText, std::string_view accepted) {
  if (newText == currentText) return false;
  if (accepted.empty() && !newText.empty()) return false;
  return isAcceptableNumberText(newText, accepted);
}

bool isAcceptableNumberText(std::string_view text, std::string_view accepted) {
  return allIn(text, accepted) && IsValidNumberText(text);
}

bool acceptNumberEdit(std::string_view before, std::string_view after, std::string_view accepted,
                      std::string_view rejected) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  // The suffix may not reach into the prefix, or repeated characters would count twice: "11" to
  // "111" gives prefix 2, suffix 0 and one inserted "1".
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  const std::string_view inserted = after.substr(prefix, after.size() - prefix - suffix);
  if (inserted.empty()) return true;
  // What lies between prefix and suffix in before acts as the replaced selection: for "1.5" to
  // "1e5" it is [1, 2), so the 'e' is judged with the point already gone.
  const NumberFieldState field{before, prefix, before.size() - suffix};
  if (inserted.size() == 1) return acceptTypedCharacter(inserted.front(), rejected, field);
  return acceptPastedText(inserted, accepted, field);
}
