#pragma once
// Layer arrays to and from the grids: an array as a dataset of the 2D grid and back, and a layer
// array filled from the MODFLOW records of the 3D grid's cells. Rows and columns are the 3D grid's
// in MODFLOW orientation.
#include <string>

#include "models/modflow/griddata/ArrayControl.h"

class functionrec;

// A dataset of the 2D grid with the array's values times its constant; the range is taken over the
// active cells (0 to 1 when none is).
void mfArrayValuesTo2DGridDataSet(const arrayrec& rec, const std::string& name);
// The array from the dataset's step; with clamp, values outside low..high are brought to the limit.
// A 2D grid of another size than the 3D grid's rows and columns: a warning, nothing changed.
void mfArrayFrom2DGridDataSet(arrayrec& rec, functionrec& dataset, int step, bool clamp, int low, int high);
void mfControlTo2DGridDataSet(const EArrayControl& control, const std::string& name);
void mfControlFrom2DGridDataSet(EArrayControl& control, functionrec& dataset, int step, bool clamp, int low,
                                int high);
// The array of a layer (from 1) from the cells' values that the array kind selects; index picks a
// species of the transport arrays. False when the values cannot be allocated.
bool mfFillArrayFromMaterials(arrayrec& rec, int code, int layer, int index);
