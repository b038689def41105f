#pragma once
// What the MODFLOW-2000 package importers share: the array-reader view of a name-file entry, the
// grid's MODFLOW counts and the bounds on the counts a file may ask for.
#include <cstdio>
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayLayers.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"

// Counts read from a file are bounded before anything is sized by them.
inline constexpr int kMaxImportedArrays = 100000;

// One package file being read: its entry, the array source of its unit and the grid's counts.
class mf2kpackagefile {
 public:
  mf2kpackagefile(const mfnamefile& table, const mfnamefileentry& entry);
  std::FILE* file() const { return entry_.file.get(); }
  // The grid's counts again, once the file itself has made the grid.
  void Refresh();
  bool line(std::string& text) const;  // the next data line; false at the end of the file
  bool realLayer(mfRealLayer& layer, double& multiplier, bool* binary = nullptr) const;
  bool intLayer(mfIntLayer& layer) const;
  bool realValues(std::vector<double>& values, int count, double& multiplier) const;  // a 1D array
  int rows = 0, columns = 0, layers = 0;

 private:
  const mfnamefile& table_;
  mfnamefileentry entry_;
  mfarraysource source_;
};

// An integer count of the line in 0 ... most; false when missing or out of range.
bool mf2kReadCount(std::string& line, int& value, int most);
