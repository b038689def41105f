#pragma once
// A tokenizer over a whole text with a moving position, for texts held in one string.
#include <string>

// The next token at or after position: leading delimiter characters are passed over and the token
// runs to the next delimiter or the end. The position moves past the delimiter that ended the
// token; at the end of the text the token is empty and the position becomes -1.
std::string utNextToken(const std::string& text, const std::string& delimiters, int& position);
