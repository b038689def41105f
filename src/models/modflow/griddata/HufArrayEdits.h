#pragma once
// The per-column arrays of the MODFLOW model (a matrix of nj rows of ni values) as slices of the 3D
// grid are inserted or merged, and the HUF data items' arrays rebuilt from their stored values.
struct mfcolumnarray;

// One more column (after a row insertion) or row (after a column insertion) at the 0-based index,
// a copy of the one before it.
void mfInsertHufArrayColumn(mfcolumnarray& matrix, int index);
void mfInsertHufArrayRow(mfcolumnarray& matrix, int index);
// The columns (rows) of slices first..lastMinusOne (from 1) go, so that slice last's values take
// slice first's place.
void mfMergeHufArrayColumns(int lastMinusOne, mfcolumnarray& matrix, int first);
void mfMergeHufArrayRows(int lastMinusOne, mfcolumnarray& matrix, int first);
// Every unit of every HUF data item gets its two arrays as ni x nj matrices of its stored values in
// row order, zeros where none are stored.
void mfRebuildHufData(int ni, int nj);
