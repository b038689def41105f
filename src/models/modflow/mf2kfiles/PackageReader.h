#pragma once
// What every list-package reader does with its file: data lines one at a time, with the import's
// shared progress, and the optional PARAMETER line before item 2.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"

class EMfPackageReader {
 public:
  // lists: where the EXTERNAL units and OPEN/CLOSE files of the lists are found.
  explicit EMfPackageReader(std::FILE* file, mfarraysource lists = {})
      : file(file), progress(file), lists(std::move(lists)) {}

 protected:
  // The next data line into line; false at the end of the file.
  bool NextLine();
  // The first data line; when it is "PARAMETER" (any case) with its two counts, those are read and
  // line becomes the next data line. False when a line is missing or a count does not read.
  bool ReadFirstLine(int& numParams, int& mxl);
  // Entry `index` of a list into line. Before the first, as MODFLOW-2000 reads a list, an
  // "EXTERNAL unit" or "OPEN/CLOSE file" record moves the list's lines to that file and an
  // "SFAC factor" record sets listScale (else 1), which the reader applies to the fields
  // MODFLOW-2000 scales. False when a line is missing or a record's file does not open.
  bool NextListLine(int index);

  std::FILE* file;
  EMfFileProgress progress;
  std::string line;
  int linesRead = 0;
  double listScale = 1.0;

 private:
  mfarraysource lists;
  std::FILE* listFile = nullptr;              // where the current list's lines are read
  std::shared_ptr<std::FILE> listOpenClose;  // the list's OPEN/CLOSE file, closed with the next list
};
