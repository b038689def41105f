#pragma once
#include <string>

// Appends the first 1,000,000 bytes of the source file to the destination file; nothing is written
// when either cannot be opened.
void utAppendFile(const std::string& destination, const std::string& source);

// Appends the whole source file to the destination file; false when either cannot be opened or a
// write fails.
bool ioAppendFileContents(const std::string& destination, const std::string& source);
