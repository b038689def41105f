#pragma once
// Small helpers that the file readers share: the length of an open file and the fraction already
// read (for progress displays), a 64-bit seek, a line reader for lines of any length, the version
// test at the start of a binary dataset file, and the datatype error of the variogram reader.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

// The file's length in bytes; the position is unchanged. 0 when it cannot be told.
long daGetFileSize(std::FILE* file);
std::int64_t daGetFileSize64(std::FILE* file);
// The current position; when it is not 0 and length is positive, fraction = position / length
// (otherwise fraction is left alone).
long daGetFileFraction(std::FILE* file, long length, double& fraction);
std::int64_t daGetFileFraction64(std::FILE* file, std::int64_t length, double& fraction);
// origin: SEEK_SET, SEEK_CUR or SEEK_END. False when the seek fails.
bool daSeekFile(std::FILE* file, std::int64_t offset, int origin);

// Reads the next non-empty line of any length into buffer (NUL-terminated), growing it by 1.2
// times (at least one byte) whenever it is full. A line ends at a line feed or a carriage return;
// empty lines are skipped. False at the end of the file with nothing read.
bool daReadLine(std::vector<char>& buffer, std::FILE* file);

// The kind of a binary dataset file from its version at the start of the file: 19 for 3000, 64
// for 1000, 65 for 2000, 0 otherwise. Either byte order is accepted, and a record marker (20 or
// 28) before the version. A file too short for the first value gives 0 silently; one cut after a
// marker reports "Premature end of file." (or "Could not read version info.").
int daReadVersionInfo(std::FILE* file);
// The version number itself, read by the same rules; none for a file too short for its first
// value, or cut after a marker.
std::optional<std::uint32_t> daReadVersionWord(std::FILE* file);

// The error of a variogram file line: kind 1 an invalid datatype, any other a datatype used
// before it is initialised. Returns 1.
int daiDatatypeError(const char* datatype, const char* fileName, int line, int kind);
