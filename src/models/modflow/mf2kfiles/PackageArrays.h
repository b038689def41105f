#pragma once
// The array records of the package files beyond the per-layer writer of ArrayWriter.h: the free
// array of ten values a line that the areal packages use, the layer writers of per-cell lists,
// and the real and integer layer writers with their fixed (MODFLOW-88/96) and free forms.
// Arrays held column by column (mfmatrix) are values[column][row].
#include <cstdio>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

// CONSTANT when the multiplier is 1 (within 1e-6) and the array uniform within 2^-23; else
// "INTERNAL <multiplier> (free) <printCode>", each row starting a line, ten values a line.
void mfWriteFreeArray2D(std::FILE* file, const mfmatrix& values, int rows, int columns, double multiplier,
                        int printCode);
// Per-cell values in row order (all columns of row 1, then row 2 ...) over the grid's rows and
// columns, written by mfWriteFreeArray2D with print code -1; nothing when the count does not match.
void mfWriteLayerRealArray(std::FILE* file, const std::vector<double>& values, double multiplier);
void mfWriteLayerRealArray(std::FILE* file, const std::vector<double>& values, int rows, int columns,
                           double multiplier);
// The same for integer codes through mfiWriteIntArray, the multiplier truncated.
void mfWriteLayerIntArray(std::FILE* file, const std::vector<int>& values, double multiplier);

// One layer of integer codes: free form when the simulation writes free format (or there is none),
// the fixed form "(nI3)" otherwise; n is the column count up to 80.
void mfiWriteIntArray(int multiplier, std::FILE* file, const std::vector<std::vector<int>>& values, int unit,
                      int rows, int columns, int printCode);
// Layer (from 0) of an integer record; a record without values is filled from the cells for the
// property code for the write and emptied again.
void mfWriteIntArrayRec(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int printCode);
// Layer (from 0) of a real record in the fixed form "(nG15.6)", the free form, or (free and binary)
// as a side file "<prefix name>_<suffix>.mbn" beside the simulation's files; a record without values
// is filled from the cells for the write and emptied again. A writer that puts its files under
// another base than the simulation's gives that base, so that the side file lies beside them.
void mfiWriteRealArray(std::FILE* file, arrayrec& rec, int propertyCode, int layer, int unit, bool freeFormat,
                       bool binary, const std::string& suffix, const std::string* filePrefix = nullptr);
