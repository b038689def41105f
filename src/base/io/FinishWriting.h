#pragma once
// The end of writing a file through stdio: a failed write leaves the stream's error flag set while a
// later flush of the emptied buffer succeeds, so a writer asks both before it says it wrote the file.
#include <cstdio>

// Flushes the file; false when that or any earlier write to it failed.
bool ioFinishWriting(std::FILE* file);
// ioFinishWriting, then closes the file (which it takes over, whatever the outcome); false when
// either failed: a close can report the last write's failure too.
bool ioCloseWritten(std::FILE* file);
