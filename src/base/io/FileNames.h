#pragma once
// File-name parts of paths: either slash separates folders (base/text/PathParts.h).
#include <string>

// The path becomes its file-name part; returns its length.
int ioStripFilePath(std::string& path);
// The folder part of the path with its final separator; empty without a separator.
void ioExtractFilePath(const std::string& path, std::string& folder);
// Removes the text from the last dot on, when that dot is in the file-name part.
void ioRemoveExtension(std::string& path);
// The path becomes the text after the last dot of its file-name part; empty without one.
void ioGetExtension(std::string& path);
// Whether the file exists and can be opened for reading now.
bool ioFileOpensForReading(const std::string& path);
