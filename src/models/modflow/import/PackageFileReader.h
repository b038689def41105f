#pragma once
// What the MODFLOW-88/96 package importers share: the file read line by line with a counter, values
// taken off the current line from 10-column fields (fixed format) or as tokens (free format), the
// read-error report naming the file, and the progress display of files over 30000 bytes.
#include <cstdio>
#include <string>

#include "base/progress/Progress.h"

class EMfiPackageReader {
 public:
  EMfiPackageReader(const std::string& path, std::FILE* file, bool freeFormat);

  // Reports the read error (line -1: the file ended early) and gives false.
  bool fail(int line, const std::string& text) const;
  // The next line into the current one; the counter grows by one.
  bool next();
  // In fixed format from a field of the width.
  bool readInt(int& value, int width = 10);
  bool readReal(double& value, int width = 10);
  // List-directed, as Fortran's READ(*): the next blank- or comma-separated value, from the lines
  // that follow when the current one holds no more.
  bool readListed(int& value);
  bool readListed(double& value);
  // The progress message holds "%s" for the file name.
  void beginProgress(const char* message);
  void advance();

 protected:
  const std::string& path_;
  std::FILE* file_;
  bool free_;
  std::string text_;
  int line_ = 0;

 private:
  bool moreListed();

  double size_ = 0.0;
  EProgress progress_;
};
