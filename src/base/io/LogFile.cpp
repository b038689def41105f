/*
 * One append-mode stream lives in a function-local static, and every message goes through it:
 * utLogPrintf opens it on demand, formats under the "C" locale and flushes. Closing resets the
 * owning pointer, so a later message simply opens the file again. The folder is looked up whenever
 * the default path is built, so changing it does not move a log that is already open.
 */
#include "base/io/LogFile.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "base/io/ProgramFolders.h"
#include "base/text/CLocale.h"
#include "base/text/PathParts.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser>& logStream() {
  static std::unique_ptr<std::FILE, FileCloser> stream;
  return stream;
}

std::string& logFolder() {
  static std::string folder;
  return folder;
}

// Formats under the "C" locale for this thread only, so the rest of the program is not disturbed.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(cLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

void utSetLogFolder(const std::string& folder) { logFolder() = folder; }

std::string utLogFilePath() {
  std::string folder = logFolder().empty() ? ouGetProgramDirectory() : logFolder();
  if (!folder.empty() && !isPathSeparator(folder.back())) folder.push_back(PATH_SEPARATOR);
  return folder + "log.txt";
}

bool utLogOpen(const std::string& path) {
  // An open stream wins: another path passed now has no effect until utLogClose has run.
  if (!logStream()) logStream().reset(std::fopen(path.empty() ? utLogFilePath().c_str() : path.c_str(), "a"));
  return logStream() != nullptr;
}

void utLogClose() { logStream().reset(); }

int utLogIsOpen() { return logStream() ? 1 : 0; }

void utLogDelete() {
  utLogClose();
  // This is the default path even when the log was opened under another one.
  std::remove(utLogFilePath().c_str());
}

void utLogPrintf(const char* format, ...) {
  if (!utLogOpen()) return;
  CLocaleScope cNumbers;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(logStream().get(), format, arguments);
  va_end(arguments);
  std::fflush(logStream().get());
}
