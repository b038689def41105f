#pragma once
// Barriers named by grid indices, as the importers read them.
struct mfhfblayerrec;

// Appends a barrier between cells (row1, column1, layer) and (row2, column2, layer) to the entry;
// the layer's new count. The record's total is left to the caller. Null hydraulicCharacteristic:
// 0.0.
int mfAddBarrier(mfhfblayerrec& entry, int layer, int row1, int column1, int row2, int column2,
                 const double* hydraulicCharacteristic);
