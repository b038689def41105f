#pragma once
// What the MODFLOW simulation keeps in the 3D grid's group ("3DGrid") of the project file: its
// zone budget ids and the cells' porosities ("GridCellProps"/"Porosity"), written with the grid.
#include <hdf5.h>

#include <string>

struct ProjectWriteContext;
struct gridrec;

// The zone budget ids' dataset group, beside the material sets' groups in "3DGrid".
inline constexpr const char* kZoneBudgetIdsGroup = "Zone Budget IDs";

// Writes the simulation's "Zone Budget IDs" dataset into the open 3D grid group. Nothing without a
// simulation or its ids; a dataset that cannot be written warns "Error writing Zone Budget IDs
// file." and the project goes on. The dataset keeps loading from where it did. Always true.
bool mfWriteZoneBudgetIds(hid_t gridGroup, const ProjectWriteContext& context);
// Writes the porosity of each cell of g, in the grid's cell order, as "Porosity" into the open
// "GridCellProps" group. Nothing without a simulation.
void mfWriteProjectPorosity(hid_t cellProps, const gridrec& g, int compression);
// Reads the porosities of "3DGrid" below the open location into the simulation's cells (one value
// per cell in id order). True when there was a "3DGrid" group to read: without "Porosity" or a
// simulation nothing changes. False without "3DGrid", when the stored count is not the grid's or
// when the file layer fails.
bool mfReadProjectPorosity(hid_t location);
// Reads "3DGrid"/"Zone Budget IDs" below the open location, one value per cell, into the
// simulation's zone budget ids (made when missing). False, nothing changed, without a simulation,
// the group or the dataset, when the dataset holds another number of values or cannot be read.
// Ids the simulation could not keep are noted as left out of the project file at path.
bool mfReadZoneBudgetIds(hid_t location, const std::string& path);
