#pragma once
// The readers of one budget-file term, positioned at its data: the plain format's full array, and
// the compact format's full array, list, list with auxiliary values and layer array. Each fills one
// real per 3D grid cell (by cell id - 1); the compact readers keep only values that pass the sign
// filter (CcfFilter) and sum several entries of one cell. A short read throws CcfReadError.
#include <vector>

class CcfStream;

// False (after a beep) when the record's columns, rows or layers differ from the grid's.
bool mfReadCCFInfo(CcfStream& in, std::vector<float>& cells, int ncol, int nrow, int nlay);
bool mfReadCCFFullArray(CcfStream& in, int nrow, int ncol, int nlay, std::vector<float>& cells, int filter);
// Entries whose cell number lies outside the grid are skipped.
bool mfReadCCFList(CcfStream& in, int nrow, int ncol, int nlay, std::vector<float>& cells, int filter);
bool mfReadCCFAuxList(CcfStream& in, int nrow, int ncol, int nlay, std::vector<float>& cells, int filter);
// Type 3: a layer number per column of each row, then the values; type 4: the values of layer 1. A
// layer outside 1..nlay means layer 1.
bool mfReadCCFLayerArray(CcfStream& in, int nrow, int ncol, int nlay, std::vector<float>& cells, int filter,
                         int arrayType);
