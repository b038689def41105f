#pragma once
// Layer arrays to and from the grids: an array as a dataset of the 2D grid and back, and a layer
// array filled from the MODFLOW records of the 3D grid's cells. Rows and columns are the 3D grid's
// in MODFLOW orientation.
#include <string>

#include "models/modflow/griddata/ArrayControl.h"
#include "models/modflow/simulation/CellArrays.h"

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
// A dataset of the 3D grid from an array by layer, column and row, in cell-id order: a cell is active
// where its activity is not 0 (every cell without an activity array), the range is taken over the
// active cells (0 to 1 when none is). Null when the values cannot be allocated.
functionrec* mfArrayTo3DGridDataSet(const mfrealarray3d& array, const mfintarray3d& activity, const std::string& name);
// The dataset's step by layer, column and row, each entry the value at its cell's id; false when the
// step cannot be read or does not hold a value per cell.
bool mfArrayFrom3DGridDataSet(functionrec& dataset, int step, mfrealarray3d& array);
// The array of a layer (from 1) from the cells' values that the array kind selects; index picks a
// species of the transport arrays. False when the values cannot be allocated.
bool mfFillArrayFromMaterials(arrayrec& rec, int code, int layer, int index);
