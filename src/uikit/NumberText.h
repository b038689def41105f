#pragma once
// The character rules of the kit's numeric edits: which typed characters, pasted texts and set
// texts may reach the field. Incomplete numbers ("-", ".", "1e") are allowed so that typing can
// pass through them.
#include <cstddef>
#include <string>
#include <string_view>

// The space and every printable ASCII character but the digits, "+", "-", ".", "E" and "e";
// integer edits also refuse ".".
std::string numberRejectedCharacters(bool integer);
// "1234567890-+eE." for reals, "1234567890+-eE" for integers.
std::string numberAcceptedCharacters(bool integer);

// One sign at the start or right after the exponent letter, one point before any exponent letter,
// one exponent letter; other characters are not judged here.
bool IsValidNumberText(std::string_view text);
// Whether the field text stays valid when inserted replaces the selection [selStart, selEnd).
// An empty field accepts anything.
bool WouldBeValid(std::string_view fieldText, std::size_t selStart, std::size_t selEnd, std::string_view inserted);

struct NumberFieldState {
  std::string_view text;
  std::size_t selStart = 0;
  std::size_t selEnd = 0;
};

// Typing: false drops the character (given as its low byte).
bool acceptTypedCharacter(char c, std::string_view rejected, const NumberFieldState& field);
// Pasting: every character accepted and the result valid.
bool acceptPastedText(std::string_view pasted, std::string_view accepted, const NumberFieldState& field);
// Setting the whole text: every character accepted and the text valid. A text equal to the current
// one is not set again (false).
bool acceptSetText(std::string_view newText, std::string_view currentText, std::string_view accepted);
// Whether a whole field text may stand: every character accepted and the text valid.
bool isAcceptableNumberText(std::string_view text, std::string_view accepted);
// Whether an edit of the field from before to after may stand. Removing characters always may
// (Backspace, Delete and Cut are not filtered); one inserted character is judged as typed, more as
// pasted, over the part of before that the edit replaced.
bool acceptNumberEdit(std::string_view before, std::string_view after, std::string_view accepted,
                      std::string_view rejected);
