#pragma once
// MODFLOW and transport arrays moved by array kind between the 3D grid's cells, the packages' array
// records and 3D arrays. 3D arrays are indexed [k][j][i] by the cell indices less one (with swap
// [k][i][j]) and are sized to the grid by their maker; per-cell lists run in cell-id order.
#include <cstdint>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

struct gridcellrec;

template <class T>
using mfarray3d = std::vector<std::vector<std::vector<T>>>;
using mfintarray3d = mfarray3d<int32_t>;
using mfrealarray3d = mfarray3d<double>;

// A 3D array over the 3D grid's layers, columns and rows (rows and columns exchanged with swap),
// every entry the value.
mfintarray3d mfNewIntArray3D(int32_t value, bool swap = false);
mfrealarray3d mfNewRealArray3D(double value);

// IBOUND of every cell from a list with one entry per cell; a list of another size changes nothing,
// not even the grid's active-cell cache. Cells without a MODFLOW record are passed over.
void mfSetCellIbounds(const std::vector<int32_t>& values);
// Every cell's IBOUND, 0 for a cell without a MODFLOW record; the list untouched without a simulation.
void mfGetCellIboundVector(std::vector<int32_t>& values);
// mfGetCellIboundVector with a simulation, else an empty list.
void mfGetIboundVector(std::vector<int32_t>& values);
// The cells' real values of the kind (11: the starting heads); 0, the list untouched, without a
// simulation.
int mfGetCellRealValues(int kind, std::vector<double>& values);
// Only starting heads (kind 11) are written, and only from a list with one value per cell.
void mfSetCellRealValues(int kind, const std::vector<double>& values);

// The activity of the kind's cells: IBOUND or ICBUND where the cell has the record; entries of other
// cells, and the whole array for kinds without activity, stay as they were.
void mfFillActivityArray3D(int kind, mfintarray3d& array);
// 10 IBOUND, 24 lake number, 25 material id, 30 ICBUND, 50 |IBOUND|, 52 zone-budget id; other kinds
// leave the array as it was, and so do 10, 50 and 52 without a simulation.
void mfFillIntArray3DFromCells(int kind, mfintarray3d& array, bool swap);
// Writes an integer array of kind 10, 24, 25, 30, 50 or 52 back into the cells; zone codes (50) change
// the size of IBOUND in active cells only, a code 0 leaving the cell as it was.
void mfStoreIntArrayInCells(int kind, const mfintarray3d& array, bool swap);
// The cells' values of a real kind; species picks the starting concentration of kind 31.
void mfReadArrayValues(int kind, int species, mfrealarray3d& array);
// The cell's value of a kind, read from its transport record for the transport kinds (species picks
// the item of the per-species ones) and from its MODFLOW record for the others; false, the value
// untouched, when the cell lacks that record.
bool mfGetCellValueOfKind(const gridcellrec* cell, int kind, int species, double& value);

// The cell's field of a real kind; species picks the item of the per-species (or per-parameter)
// transport kinds. A cell without the kind's record is left as it was.
void mfSetCellValueOfKind(gridcellrec* cell, int kind, int species, double value);
// The array record of the kind for a 0-based layer; null for kinds without records, a missing
// package or layer, or a species the layer does not have.
arrayrec* mfGetLayerArrayRec(int kind, int species, int layer);
// Every layer whose record holds values (one per cell of the layer: a shorter record is passed
// over whole) is copied into the cells' field of the kind and its values freed.
void mfCopyArrayRecsToCells(int kind, int species);
// The values of a real kind from the materials that the id array names (missing ones are added to
// the material list); kinds without a material property leave the array as it was.
void mfFillRealArray3DFromMaterials(int kind, const mfintarray3d& materialIds, mfrealarray3d& values);

// The package array of the kind, layer by layer (a constant layer fills with its constant), with the
// layers' constants; index picks a species of the transport kinds.
void mfGetPackageArray3D(int kind, mfrealarray3d& array, std::vector<double>& constants, int index, int option);
void mfSetPackageArray3D(int kind, const mfrealarray3d& array, const std::vector<double>& constants, int index,
                         int option);
