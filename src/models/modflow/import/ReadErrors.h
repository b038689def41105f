#pragma once
// The one report of a failed read of an imported simulator file, after a beep, naming the file
// without its folder: with a line number "Error reading <file> at line <n>. <message>", with line -1
// (the file ended early) "Error reading <file>. Premature end of file. <message>". An empty message
// gives "Reading terminated." or "Module data may not be complete." in its place.
#include <string>

void mfiReportReadError(const std::string& fileName, int line, const std::string& message);
