#pragma once
// What every card-file writer shares: opening the file (with the one message for a file that cannot
// be written) and the text of real values.
#include <cstdio>
#include <memory>
#include <string>

struct CardFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using CardFile = std::unique_ptr<std::FILE, CardFileCloser>;

// Opens the file for writing, replacing it. When it cannot be opened, tells the user with the error
// "Error: Could not open the file, <path>, for writing.  Check permission." and returns null.
CardFile daOpenCardFileForWriting(const std::string& path);
// Flushes and closes the written file; false (errno set) when a write or the close failed.
bool daCloseCardFile(CardFile& file);
// daCloseCardFile that tells the user of a lost file: "Error: the file <path> could not be written."
bool daCloseCardFileOrReport(CardFile& file, const std::string& path);

// A real coordinate or value of a card: 15 significant digits, trailing zeros trimmed.
std::string daFormatCardReal(double value);
