#pragma once
// What every list-package reader does with its file: data lines one at a time, with the import's
// shared progress, and the optional PARAMETER line before item 2.
#include <cstdio>
#include <string>

#include "models/modflow/mf2kfiles/ImportProgress.h"

class EMfPackageReader {
 public:
  explicit EMfPackageReader(std::FILE* file) : file(file), progress(file) {}

 protected:
  // The next data line into line; false at the end of the file.
  bool NextLine();
  // The first data line; when it is "PARAMETER" (any case) with its two counts, those are read and
  // line becomes the next data line. False when a line is missing or a count does not read.
  bool ReadFirstLine(int& numParams, int& mxl);

  std::FILE* file;
  EMfFileProgress progress;
  std::string line;
  int linesRead = 0;
};
