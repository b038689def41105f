#pragma once
// Unformatted sequential records as FORTRAN writes them: each record framed by a leading and a
// trailing 4-byte length marker. Little-endian unless swap says the file is big-endian.
#include <cstdint>
#include <cstdio>

// The next 4-byte marker; 0 for a null file or a short read.
std::uint32_t ioReadRecordMarker(std::FILE* file, bool swap);
// A 4-byte integer and a 4-byte real (stored widened), framed by markers when markers is set. False
// for a null file, a short read, or (after the values are stored) a trailing marker that differs.
bool ioReadIntRealRecord(std::FILE* file, bool markers, bool swap, int* integer, double* real);
