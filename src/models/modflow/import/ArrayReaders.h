#pragma once
// The array readers of MODFLOW input: an array-control record and its data, in the fixed record of
// MODFLOW-88/96, the CONSTANT, INTERNAL, EXTERNAL and OPEN/CLOSE records, with free, FORTRAN-formatted
// or binary data, and the block (LOCAT 101), zone (102) and list-directed (103) forms. Sizes come from
// the caller and the grid, never from the file; nothing is read or written outside the arrays. Every
// failure is reported once with the file name and line and gives 0.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayControl.h"
#include "models/modflow/griddata/ArrayRecords.h"
#include "models/modflow/import/ExternalArrays.h"

// Turns a unit number met in a record into an index of the external array file table; -1 after it
// reported the problem itself. The readers call it for units other than the file's own and 100.
using mfiunitlookup = std::function<int(int unit, const std::string& readFileName)>;

// The file being read: its name for messages, the open file, the line counter (raised before every
// line read from this file), its unit, and the unit lookup (null: the external array file table's,
// mfiFindExternalFile) with the table its indexes name (null: mfGetExternalArrayFiles).
struct mfiarrayinput {
  std::string fileName;
  std::FILE* file = nullptr;
  int* line = nullptr;
  int unit = 0;
  mfiunitlookup lookup;
  std::vector<mfexternalarrayfile>* table = nullptr;
};

// count values into values; the data are multiplied by the constant (when not 0).
int mfRead1DFloatArray(const mfiarrayinput& input, std::vector<double>& values, int count);
// One layer of the 3D grid's rows and columns into the record: the location, multiplier and print
// code as read, the values unmultiplied (a constant array has multiplier 1.0). A record without values
// is filled from the cells' property code and layer (from 1) first.
int mfRead2DFloatArray(const mfiarrayinput& input, arrayrec& rec, int propertyCode, int layer, int index);
int mfRead2DIntArray(const mfiarrayinput& input, arrayrec& rec, int propertyCode, int layer);
// As the two above into an array control, through a record of its own.
int mfiRead2DFloatArrayControl(const mfiarrayinput& input, EArrayControl& control, int propertyCode, int layer,
                               int index);
int mfiRead2DIntArrayControl(const mfiarrayinput& input, EArrayControl& control, int propertyCode, int layer);
