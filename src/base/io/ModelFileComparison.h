#pragma once
// Comparing two model runs file by file: every file in the first run's folder is compared line by
// line with the file of the second run that has the second file's base name and the same extension.
#include <string>

// Appends a line per file that is missing ("<path> Can not find file.") or different ("Files
// different:" with both paths) to report; nothing when both runs match. Leading "#" lines and the
// line after them are headers (dates, versions) and are not compared; comparison stops where the
// shorter file ends. A file that fails to read part-way counts as different.
void gnCompareModelFolders(const std::string& firstFile, const std::string& secondFile, std::string& report);
