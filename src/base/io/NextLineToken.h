#pragma once
// The token reader of the super-file readers whose cards may continue on the next line.
#include <cstdio>
#include <string>

// While the line holds nothing but delimiters, reads the next line of the file into it (false at
// the end of the file); then takes the line's first token off it and returns true.
bool ioReadTokenOfNextLine(std::string& line, std::string& token, std::FILE* file);
