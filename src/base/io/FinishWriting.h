#pragma once
// The end of writing a file through stdio: a failed write leaves the stream's error flag set while a
// later flush of the emptied buffer succeeds, so a writer asks both before it says it wrote the file;
// and a close that fails (a network disk reports there what it could not store) loses the file too.
#include <cstdio>
#include <string>

// Flushes the file; false when that or any earlier write to it failed.
bool ioFinishWriting(std::FILE* file);
// Flushes and closes the file, which is closed either way; false (errno set) when the flush, the
// close or any earlier write failed.
bool ioCloseWrittenFile(std::FILE* file);
// ioCloseWrittenFile that tells the user of a lost file: "Error: the file <path> could not be written."
bool ioCloseWrittenFileOrReport(std::FILE* file, const std::string& path);
