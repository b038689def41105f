#pragma once
// Single values from binary files, little-endian unless swap says the file is big-endian.
// The readers return the number of values read, 1 or 0; callers turn 0 into their message.
#include <cstdio>
#include <string>

// Four bytes, or with eightBytes a 64-bit integer clamped to the range of int.
int ioReadBinaryInt(std::FILE* file, bool swap, bool eightBytes, int& value);
// A four-byte float stored as double, or with eightBytes an eight-byte double.
int ioReadBinaryReal(std::FILE* file, bool swap, bool eightBytes, double& value);
// -1 when the file cannot be opened; 1 when one of its first 50 bytes is a zero byte; else 0.
int ioIsBinaryFile(const std::string& path);
