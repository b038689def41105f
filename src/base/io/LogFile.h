#pragma once
// The program's optional log file: one process-wide stream, opened on demand, flushed after every
// message. Numbers in it are written in the "C" form whatever the process locale is.
#include <string>

// The folder of the default log; start-up sets it to the folder of the program's start path.
// Until then it is the program's folder.
void utSetLogFolder(const std::string& folder);
// "log.txt" in the log folder.
std::string utLogFilePath();

// Opens the log for appending (the default path when path is empty) unless it is open; true when
// the log is open afterwards.
bool utLogOpen(const std::string& path = {});
void utLogClose();
int utLogIsOpen();
// Closes the log and deletes the default log file.
void utLogDelete();
// Formats the message printf-style and appends it, opening the default log when it is closed;
// nothing happens when the file cannot be opened.
void utLogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
