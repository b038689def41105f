/*
 * Queries the file system for a file's status and turns it into a code, a time, a text or a size.
 * The text is built on the time query and passes its error codes on.
 */
#include "base/io/FileDates.h"

#include <cerrno>
#include <sys/stat.h>
#include <time.h>

#include "base/text/CLocale.h"

int ioGetFileTime(const std::string& path, std::time_t& time) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    time = status.st_mtime;
    return FILE_DATE_OK;
  }
  // errno must be read before another library call can change it.
  switch (errno) {
    case EACCES: return FILE_DATE_ACCESS_DENIED;
    case EIO: return FILE_DATE_IO_ERROR;
    case ENAMETOOLONG: return FILE_DATE_NAME_TOO_LONG;
    default: return FILE_DATE_OTHER;
  }
}

int ioGetFileDateText(const std::string& path, std::string& text) {
  text.clear();
  std::time_t time = 0;
  const int error = ioGetFileTime(path, time);
  if (error != FILE_DATE_OK) return error;
  struct tm local {};
  localtime_r(&time, &local);
  char buffer[100];
  // The C locale keeps the month name independent of the user's settings.
  const std::size_t length = strftime_l(buffer, sizeof buffer, "%b %d, %Y -- %H:%M:%S", &local, cLocale());
  text.assign(buffer, length);
  return FILE_DATE_OK;
}

std::uint64_t ioGetFileSize(const std::string& path) {
  struct stat status {};
  // A result of 0 therefore means either an empty file or an unreadable status.
  if (stat(path.c_str(), &status) != 0) return 0;
  return static_cast<std::uint64_t>(status.st_size);
}
