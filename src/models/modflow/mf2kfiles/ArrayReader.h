#pragma once
// The array control records of imported MODFLOW-2000 files read back: CONSTANT, INTERNAL, EXTERNAL,
// OPEN/CLOSE and the fixed-column record, with free, FMTIN-formatted or binary values. The sizes
// always come from the grid, never from the file; a read that fails keeps the values read so far.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayLayers.h"

// Where the values of a record may come from besides the file being read.
struct mfarraysource {
  std::function<std::string(int unit)> unitPath;  // the name file's path of a unit, empty if none
  // The units opened so far, shared by every source of one read so that a unit is read on.
  std::shared_ptr<std::map<int, std::shared_ptr<std::FILE>>> openUnits =
      std::make_shared<std::map<int, std::shared_ptr<std::FILE>>>();
  std::string folder;                             // against which OPEN/CLOSE names are resolved
  int ownUnit = 0;                                // the unit of the file being read
  int maxRepeat = 0;                              // the grid's columns: the cap of FMTIN repeats
};

// FMTIN as repeat counts and field widths: "(10e12.4)" gives (10, 12), "(f10.3,2i5)" (1, 10) and
// (2, 5). Repeats are capped at maxRepeat when it is above 0.
void mf2kParseArrayFormat(std::string format, std::vector<int>& repeats, std::vector<int>& widths,
                          int maxRepeat);

// The multiplier is reported, not applied (1 for CONSTANT and LOCAT 0). binaryRead, when given, is
// set when the values came from a binary side file.
bool mf2kRead2DRealArray(std::FILE* file, mfRealLayer& layer, int rows, int columns, double& multiplier,
                         const mfarraysource& source, bool* binaryRead = nullptr);
bool mf2kRead2DIntArray(std::FILE* file, mfIntLayer& layer, int rows, int columns, int& multiplier,
                        const mfarraysource& source, bool* binaryRead = nullptr);
// A 1D real array of count values, a format's repeats capped at the count (not the grid's columns); binary
// values are refused with a message.
bool mf2kRead1DArray(std::FILE* file, std::vector<double>& values, int count, double& multiplier,
                     const mfarraysource& source);

// The record parts the list readers share with the arrays. A name of an OPEN/CLOSE record against
// the source's folder:
std::string mf2kResolvedPath(const mfarraysource& source, const std::string& name);
// The stream of a unit of the name file, opened on first use and read on from where the last
// record ended, as MODFLOW-2000 keeps its units open; null when the unit names no file.
std::FILE* mf2kUnitFile(const mfarraysource& source, int unit);
// The next word of a record as MODFLOW-2000 takes it: a quoted word runs to its closing quote and
// may hold blanks and commas (a format such as '(I1,2I2)'); any other ends at a blank, comma or
// tab. False, the line emptied, when no word is left.
bool mf2kReadWord(std::string& line, std::string& word);
