#pragma once
// A name written as one field of a card line: a name with a blank or a tab is enclosed in double
// quotes so that it reads back as one token; any other name is written as it is.
#include <string>

std::string utQuoteIfBlank(const std::string& name);
