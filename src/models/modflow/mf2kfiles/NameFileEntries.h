#pragma once
// The lines of an imported simulation's name file: the package readers find their files by type or
// by unit here, and the array readers resolve the units of EXTERNAL and fixed-column records.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayReader.h"

struct mfnamefileentry {
  std::string fileType, fileName;
  bool binary = false;  // DATA(BINARY)
  int unit = 0;
  std::shared_ptr<std::FILE> file{};  // open for reading once found; closes with the last copy
};

struct mfnamefile {
  std::string folder;  // file names are relative to the name file's folder
  std::vector<mfnamefileentry> entries;
  // The units the array records of the read have opened: they stay open to its end.
  std::shared_ptr<std::map<int, std::shared_ptr<std::FILE>>> openUnits =
      std::make_shared<std::map<int, std::shared_ptr<std::FILE>>>();

  // The full path of an entry's file.
  std::string PathOf(const mfnamefileentry& entry) const;
};

// Reads the name file's lines ("type unit name"; comment lines skipped). A line that does not read
// warns with the path and line number and the table stays as it was; with a problem text given, the
// text goes there in place of the warning.
bool mfReadNameFile(const std::string& path, mfnamefile& table, std::string* problem = nullptr);

// The first entry of the type (any case), its file opened for reading; false when there is none or
// it does not open.
bool mfFindNameFileEntry(const mfnamefile& table, mfnamefileentry& entry, const std::string& fileType);
// Some entry is of the type (any case), whether or not its file opens.
bool mfHasNameFileEntry(const mfnamefile& table, const std::string& fileType);
// As mfFindNameFileEntry for the first entry with the unit.
bool mfFindNameFileEntryByUnit(const mfnamefile& table, mfnamefileentry& entry, int unit);

// The array records' view of the table for the file of the given unit, on a grid of that many columns.
mfarraysource mfArraySource(const mfnamefile& table, int ownUnit, int columns);
