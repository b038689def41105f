#pragma once
// What every list-package reader does with its file: data lines one at a time, with the import's
// shared progress, and the optional PARAMETER line before item 2.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"

class EMfPackageReader {
 public:
  // lists: where the EXTERNAL units and OPEN/CLOSE files of the lists are found; progressMessage:
  // the progress display's title while the file is read, none for the import's own.
  explicit EMfPackageReader(std::FILE* file, mfarraysource lists = {}, const char* progressMessage = nullptr)
      : file(file), progress(file, progressMessage), lists(std::move(lists)) {}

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
  // A list of `count` entries into entries (its lines in place of any before), each read from line
  // by readEntry(entry). The list may be in a file of its own (OPEN/CLOSE, EXTERNAL): its count says
  // nothing of the bytes left in this file, so entries are kept as they are read and a count beyond
  // the list's lines ends at its first missing line. False there or where readEntry fails.
  template <class Entry, class ReadEntry>
  bool ReadList(int count, std::vector<Entry>& entries, ReadEntry readEntry) {
    entries.clear();
    for (int i = 0; i < count; ++i)
      if (!NextListLine(i) || !readEntry(entries.emplace_back())) return false;
    return true;
  }
  // The parameter a period's line names: its name, or for a time-varying parameter its name and instance, read
  // from line and looked up (upper case) among keys "NAME" and "NAME INSTANCE"; end() when neither is there.
  template <class Map>
  auto FindNamedParameter(Map& parameters) -> decltype(parameters.end()) {
    std::string name, instance;
    if (!ioReadToken(line, name)) return parameters.end();
    auto found = parameters.find(UpperCase(name));
    if (found == parameters.end() && ioReadToken(line, instance))
      found = parameters.find(UpperCase(name) + " " + UpperCase(instance));
    return found;
  }
  static std::string UpperCase(std::string text);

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
