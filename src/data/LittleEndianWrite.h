#pragma once
// Writing numbers to binary files little-endian, field by field, whatever the host's byte order.
// Each writer returns false when the stream did not take every byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>

bool ioWriteInt32LE(std::FILE* file, std::int32_t value);
bool ioWriteFloatLE(std::FILE* file, float value);
bool ioWriteDoubleLE(std::FILE* file, double value);
// Arrays of 4- or 8-byte values in one write where the host is little-endian.
bool ioWriteFloatsLE(std::FILE* file, const float* values, std::size_t count);
bool ioWriteDoublesLE(std::FILE* file, const double* values, std::size_t count);
bool ioWriteBytes(std::FILE* file, const void* bytes, std::size_t count);
