#pragma once
// What the readers of the WASH123D card files share: the line-numbered warning, the progress display
// of a long file, and a token stream that reads across lines.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "base/progress/Progress.h"

using WsFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
// Null when the file does not open.
WsFile wsiOpenForReading(const std::string& path);

// "Error reading *.<extension> file on line <line>. " as a warning.
void wsiWarnLineError(const char* extension, int line);

// "<format with the path>" in the status bar while a file longer than 30000 bytes is read, advanced in
// whole percents of the read position.
class EWsFileProgress {
 public:
  EWsFileProgress(std::FILE* file, const char* format, const std::string& path);
  void Update();

 private:
  std::FILE* file_;
  long length_ = 0;
  EProgress progress_;
};

// Reads the card file line by line with the token readers throwing, showing the progress format:
// readCard takes each line and returns false at the file's last card. A line that does not read is
// warned of by its number and the reading goes on. False when the file does not open (reported) or a
// line did not read.
bool wsiReadCardLines(const std::string& path, const char* extension, const char* progressFormat,
                      const std::function<bool(std::string& line)>& readCard);

// Tokens of a whole file, line after line (blank, comma, tab and line break separate them). The
// typed reads take the next token and throw the token readers' exceptions, ioNoText at the end.
class EWsTokenStream {
 public:
  explicit EWsTokenStream(std::FILE* file) : file_(file) {}
  // False at the end of the file.
  bool Next(std::string& token);
  int ReadInt();
  double ReadReal();
  // Takes the next token only when it is a number.
  bool TryReadReal(double& value);
  int LineNumber() const { return lineNumber_; }

 private:
  std::string Take();

  std::FILE* file_;
  std::string line_;
  std::string pending_;  // a token looked at and given back
  bool hasPending_ = false;
  int lineNumber_ = 0;
};
