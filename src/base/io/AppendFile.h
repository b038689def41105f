#pragma once
#include <string>

// Appends the first 1,000,000 bytes of the source file to the destination file; nothing is written
// when either cannot be opened.
void utAppendFile(const std::string& destination, const std::string& source);
