#pragma once
// Reading MODPATH's pathline file back after a run: every pathline goes to the particle of the set
// that it belongs to (its id is the particle's 1-based place in the set), with the particle's end
// cell. The file is ASCII (first line "@", compact or full records) or binary (an 80-byte header
// starting "M", a word, then 32-byte records).
#include <cstdio>
#include <string>

// Imports the pathline file of the base name into the set; a missing file is reported and leaves
// the set's pathlines as they were.
void mpImportPathlines(const std::string& baseFileName, int setIndex);
// Detects the format and imports; the set's pathlines become current on success and are deleted
// and out of date on failure. True on success.
bool mpiImportPathlineFile(const std::string& path, int setIndex);
// The readers, from the start of the open file; true on success. A failed binary read keeps the
// points read so far (the caller deletes them).
bool mpiImportAsciiPathlineFile(std::FILE* file, int setIndex, const std::string& path);
bool mpiImportBinaryPathlineFile(std::FILE* file, int setIndex);
