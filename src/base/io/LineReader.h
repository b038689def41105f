#pragma once
// Line reading from open C streams with a per-stream line number that every reader shares, so that
// an error message can name the line ("Error reading file on line %d. "). Lines end at a line feed;
// carriage returns before it are dropped, so files with LF and CR LF ends read alike. Bytes 128-255
// are kept: UTF-8 names with accents come through whole.
#include <cstdio>
#include <string>
#include <vector>

// Enters or replaces the stream's line number; enter 0 right after opening so the first line is 1.
void ioSetLineNumber(std::FILE* stream, int number);
// The number of the line last read from the stream, -1 when the stream was never entered.
int ioGetLineNumber(std::FILE* stream);

// Reads the next line without its line end (NUL bytes are dropped) and counts it. False at the end
// of the stream, and for a final line that holds nothing but a Ctrl-Z.
bool ioReadLine(std::string& line, std::FILE* stream);

// Reads the next line into a NUL-terminated buffer whose size is buffer.size(), growing it by a
// factor of 1.2 whenever the next character would take its last byte; the line is cut at its first
// carriage return. False at the end of the stream or for a final Ctrl-Z alone.
bool ioReadLineChars(std::vector<char>& buffer, std::FILE* stream);

// The size of the buffer ioReadLineTrimmed needs.
constexpr int IO_TRIMMED_LINE_BUFFER = 255;
// Reads at most 254 characters of the next line (the rest of a longer line is read as the next
// line) into a buffer of IO_TRIMMED_LINE_BUFFER bytes, removes trailing white space and counts it.
bool ioReadLineTrimmed(char* buffer, std::FILE* stream);

// Moves the stream back so that the last count lines read are read again, and lowers its line
// number by count. False when the stream cannot be repositioned.
bool ioBackUpLines(std::FILE* stream, int count);

// Writes item number index of count items, separated by the separator, over lines shorter than the
// width; a line feed follows the last item. Items must be written in order, index 0 first.
void ioWriteWrapped(std::FILE* stream, const std::string& item, int index, int count, int width,
                    const std::string& separator);

// Forgets every line number and the output column; a new run of the readers starts clean.
void ioResetLineReading();
