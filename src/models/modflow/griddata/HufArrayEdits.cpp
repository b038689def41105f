/*
 * Passes slice insertions and merges on to the per-column matrices, and refills the HUF units'
 * matrices from their stored value sets.
 */
#include "models/modflow/griddata/HufArrayEdits.h"

#include <algorithm>

#include "models/modflow/griddata/ModflowGridData.h"

void mfInsertHufArrayColumn(mfcolumnarray& matrix, int index) { matrix.InsertColumnCopy(index); }

void mfInsertHufArrayRow(mfcolumnarray& matrix, int index) { matrix.InsertRowCopy(index); }

void mfMergeHufArrayColumns(int lastMinusOne, mfcolumnarray& matrix, int first) {
  // Slices count from 1 and matrix columns from 0: slices 2 to 4 become columns 1 to 3.
  matrix.DropColumns(first - 1, lastMinusOne - 1);
}

void mfMergeHufArrayRows(int lastMinusOne, mfcolumnarray& matrix, int first) {
  matrix.DropRows(first - 1, lastMinusOne - 1);
}

void mfRebuildHufData(int ni, int nj) {
  mfgriddata* data = mfGetGridData();
  if (!data) return;
  const size_t size = static_cast<size_t>(std::max(ni, 0)) * std::max(nj, 0);
  for (mfhufrec& item : data->hufItems)
    for (mfhufunitrec& unit : item.units)
      for (int a = 0; a < 2; ++a) {
        mfcolumnarray& matrix = unit.arrays[a];
        const std::vector<double>& stored = unit.valueSets[a];
        matrix.rows = nj, matrix.cols = ni;
        matrix.values.assign(size, 0.0);
        // A longer stored set is cut at ni x nj values; a shorter one leaves zeros behind it.
        std::copy_n(stored.begin(), std::min(size, stored.size()), matrix.values.begin());
      }
}
