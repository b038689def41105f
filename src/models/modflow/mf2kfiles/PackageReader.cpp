/*
 * Feeds derived readers one data line at a time through the shared member line. NextLine reads
 * from the package file, while NextListLine may move to another file for the length of one list.
 */
#include "models/modflow/mf2kfiles/PackageReader.h"

#include <cctype>

#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/PackageLines.h"

bool EMfPackageReader::NextLine() {
  progress.Line();
  ++linesRead;
  return mf2kReadDataLine(line, file);
}

bool EMfPackageReader::ReadFirstLine(int& numParams, int& mxl) {
  numParams = mxl = 0;
  if (!NextLine()) return false;
  // Parses a copy, so a first line that is not PARAMETER stays whole in line for the caller to
  // read as item 2.
  std::string rest = line, token;
  ioReadToken(rest, token);
  if (!mfSameWord(token, "parameter")) return true;
  return ioReadInt(rest, numParams) && ioReadInt(rest, mxl) && NextLine();
}

bool EMfPackageReader::NextListLine(int index) {
  // Relies on the listFile chosen by the call with index 0, which must come first for each list.
  if (index > 0) {
    progress.Line();
    ++linesRead;
    return mf2kReadDataLine(line, listFile);
  }
  listScale = 1.0;
  listFile = file;
  listOpenClose.reset();
  if (!NextLine()) return false;
  std::string rest = line, word;
  mf2kReadWord(rest, word);
  if (mfSameWord(word, "EXTERNAL") || mfSameWord(word, "OPEN/CLOSE")) {
    int unit = 0;
    if (mfSameWord(word, "EXTERNAL")) {
      if (!ioReadInt(rest, unit) || !(listFile = mf2kUnitFile(lists, unit))) return false;
    } else {
      if (!mf2kReadWord(rest, word)) return false;
      // A shared_ptr runs its deleter even for a null pointer, so the deleter tests for a file
      // that did not open.
      listOpenClose.reset(std::fopen(mf2kResolvedPath(lists, word).c_str(), "r"), [](std::FILE* f) {
        if (f) std::fclose(f);
      });
      if (!(listFile = listOpenClose.get())) return false;
    }
    if (!mf2kReadDataLine(line, listFile)) return false;
    // The file moved to may itself begin with an SFAC record, so its first line is split again
    // before the test below.
    rest = line;
    mf2kReadWord(rest, word);
  }
  if (mfSameWord(word, "SFAC")) return ioReadDouble(rest, listScale) && mf2kReadDataLine(line, listFile);
  return true;
}

std::string EMfPackageReader::UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
