#pragma once
// The external array files of imported MODFLOW-88/96 packages by unit number: an array whose control
// record names another unit than its own file's is read from the file of that unit. The units come
// from "ExternalArrays.txt" beside the package file (a first line "unit file", then a unit and a file
// name a line) or, failing that, from the user. The table lasts the program run.
#include <cstdio>
#include <string>
#include <vector>

struct mfexternalarrayfile {
  std::string fileName;
  std::FILE* file = nullptr;  // open for reading, or none
  int unit = 0;
};

std::vector<mfexternalarrayfile>& mfGetExternalArrayFiles();
// Closes every open file; the entries stay.
void mfCloseExternalArrayFiles();
// The same for another table of external files (the transport packages keep their own).
void mfCloseExternalArrayFiles(std::vector<mfexternalarrayfile>& table);
// The entry's file open for reading; false after naming the file when it does not open.
bool mfiOpenExternalArrayFile(mfexternalarrayfile& entry);
// Closes the files and empties the table.
void mfFreeExternalArrayFiles();

// The table index of the unit, its file open for reading; -1 after a message when the unit is a
// package's own (an IUNIT entry), when its file does not open, or when the user cancels the question.
int mfiFindExternalFile(int unit, const std::string& readFileName);
