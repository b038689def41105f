#pragma once
// The cards of MODFLOW super files and the other card files of the MODFLOW interface: the first word
// of a line, upper-cased, names its card. Several spellings may share a type.
#include <string>

// The line whose first word is no card (also an empty line).
constexpr int MF_CARD_NONE = 26;
constexpr int MF_CARD_REFTIME = 39;

// The type of a card word in any letter case; MF_CARD_NONE when it is none.
int mfiCardTypeOfWord(std::string word);
// The type of the line's first word; a card is taken off the line, anything else leaves it as it was.
int mfiGetCardType(std::string& line);
