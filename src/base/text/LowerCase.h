#pragma once
// Lower- and upper-casing of keywords, extensions and other ASCII text read from files, whatever the
// locale.
#include <string>

// The text with A-Z turned into a-z; other bytes (UTF-8 included) stay.
std::string utLowerCase(std::string text);
// The text with a-z turned into A-Z; other bytes stay.
std::string utUpperCase(std::string text);
