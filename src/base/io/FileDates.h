#pragma once
// File dates and sizes as the program shows them. None of these throws; the codes are the report.
#include <cstdint>
#include <ctime>
#include <string>

enum FileDateError {
  FILE_DATE_OK = 0,
  FILE_DATE_ACCESS_DENIED = 1,
  FILE_DATE_IO_ERROR = 2,
  FILE_DATE_NAME_TOO_LONG = 4,
  FILE_DATE_OTHER = 5,  // a missing file, among others
};

// The last modification time as local time, "%b %d, %Y -- %H:%M:%S" with English month names
// ("Mar 05, 2024 -- 14:07:09"); empty text on failure.
int ioGetFileDateText(const std::string& path, std::string& text);
int ioGetFileTime(const std::string& path, std::time_t& time);
// The size in bytes, 0 when it cannot be read.
std::uint64_t ioGetFileSize(const std::string& path);
