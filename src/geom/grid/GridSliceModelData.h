#pragma once
// The model data tied to the 3D grid's cells and layers (MODFLOW, transport, MODPATH) as a slice is
// inserted or a run of slices merged. Directions as for the slice edits: 0 i, 1 j, 2 k.
#include <vector>

// Once the twin of slice `slice` is in the grid: the per-column arrays (HUF units, the stress
// periods' concentrations) get the slice's copy for a row or column; a layer gets its barrier
// list, per-layer records and HUF arrays; the zone-budget ids follow the cell map.
void geiInsertSliceModelData(int direction, int slice, const std::vector<int>& cellMap);
// Before slices first..last - 1 go: their concentration columns or rows and their layer records;
// for layers from the top, slice last takes layer 1's MODFLOW top elevation.
void geiRemoveSliceModelData(int direction, int first, int last);
