#pragma once
// Texts that the card writers put in double quotes: the token reader ends a quoted token at the next
// double quote, so one inside the text would cut the rest of the file apart; a single quote takes
// its place.
#include <string>

std::string ioQuotable(std::string text);
