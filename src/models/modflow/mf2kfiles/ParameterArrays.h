#pragma once
// The zone and multiplier arrays of the parameters, written into the ZONE and MULT files while a
// simulation is written, and the scratch files that keep a layer of key values between writes.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayLayers.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/simulation/KeyArrayFiles.h"

// Parameter key (negative) to its array type: 0 none or constant, 1 one array, 2 several arrays.
using mfparamkeymap = std::map<int, int>;
// Parameter key to one value per cell of the layer, row by row, for keys whose values vary by cell.
using mfparamkeyvalues = std::map<int, std::vector<float>>;

// The state of one simulation write: the open ZONE and MULT files with their array counts, where
// the side files go, and the scratch key-array files by array name.
struct mfparameterarrays {
  std::FILE* zoneFile = nullptr;
  std::FILE* multFile = nullptr;
  int zoneCount = 0, multCount = 0;
  mfarraytarget target;
  bool binaryArrays = false;
  int arrayPrintCode = -1;
  mfkeyarrayfiles scratchFiles;
};

// The name line, then the layer's keys as zones (-999 for a key of no parameter) in an integer record.
void WriteZoneArray(mfparameterarrays& arrays, const mfRealLayer& layer, const std::string& name,
                    const mfparamkeymap& keys, const std::string& suffix);
// The name line (unless suppressed), then each cell's multiplier: its own value outside the keys, 1
// for a key without per-cell values, else the key's value for the cell. A key of several arrays
// sends the layer to a file of its own beside the prefix (mfExternalMultArrayName), named by an
// OPEN/CLOSE line. A suppressed write (a kept array written again) always goes to that file.
void WriteMultArray(mfparameterarrays& arrays, const mfRealLayer& layer, const std::string& name,
                    const mfparamkeymap& keys, const std::string& suffix, const mfparamkeyvalues* values,
                    bool suppress);

// The prefix's file name, "_", the array name and ".arr" (model001 + KHLAY1: model001_KHLAY1.arr): the
// numbered package sets of a stochastic run share one folder, and each keeps its own arrays.
std::string mfExternalMultArrayName(const std::string& filePrefix, const std::string& name);

// Keeps the layer as little-endian doubles in a fresh temporary folder under the name.
void SaveKeyArrayFile(mfparameterarrays& arrays, const mfRealLayer& layer, const std::string& name);
// Reads the layer kept under the name, rows x columns of the grid; false (warned when the file is
// missing or short) otherwise.
bool LoadKeyArrayFile(const mfparameterarrays& arrays, mfRealLayer& layer, const std::string& name, int rows,
                      int columns);
