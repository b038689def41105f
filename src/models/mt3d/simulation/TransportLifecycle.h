#pragma once
// The life of the transport simulation on the 3D grid: New Simulation, which asks to reorient the
// grid when it is not in the transport numbering, the complete empty simulation it builds (cell
// records, basic record, output control), and its deletion with everything it owns. The flavour,
// the package switches and the species outlive a deletion.
#include <memory>
#include <vector>

#include "models/mt3d/TransportSimulation.h"

struct gridcellrec;

// Tells the grid that the transport simulation exists, how to delete it and its kind, and installs
// the transport model's grid edit observer; tells the reaction parameters how their layer records
// start, and the project reset how the species lists are emptied.
void mtInstallTransportModel();
// The source cell's transport record onto the target, which gets a record when it has none.
void mtCopyTransportCell(const gridcellrec& target, const gridcellrec& source);

// The grid's axis codes are -2, 1, -3.
bool mtIsGridInTransportOrientation();
// The New Simulation command; needs 3D grid cells and a MODFLOW simulation.
void mtNewSimulation();
// Frees every package record and the cell records and clears exists; safe without a simulation.
void mtDeleteSimulation();
// Creates the basic record in the slot unless one is there: 1, or 0 after an out-of-memory report.
int mtInitializeBasic(std::unique_ptr<mtbasicrec>& slot);
// Frees the basic record and clears exists; releases the shared stress periods without MODFLOW.
void mtiDeleteBasic(std::unique_ptr<mtbasicrec>& slot);
// Gives the first numCells grid cells a transport record with ICBUND from MODFLOW's IBOUND (a fixed
// head counts as active) or, without MODFLOW, from the cell's activity, thickness 0 and the top
// from the MODFLOW cell. 1, or 0 after an out-of-memory report.
int mtInitializeCellData(int numCells);
// Every layer and cell gets one starting concentration per species.
void mtResetStartingConcentrations();
// Frees the transport record of every grid cell.
void mtDeleteCellData();
// Every cell record's reaction parameter values: one 0.0 per parameter, or none.
void mtResetCellParameterValues(bool values);
// The reaction parameters become the given list; every cell keeps its value of each parameter whose
// name stays, in the new order, and has 0.0 for a new one.
void mtReplaceReactionParameters(const std::vector<EMtReactionParameter>& parameters);
// Every cell record's sorption and reaction lists refilled with zeros for the current species (the
// mobile ones in RT3D, which keeps no sorbed or rate values); nothing without species.
void mtResetCellReactionArrays();
// Closes the external array files of the transport package readers and forgets their units.
void mtCloseImportArrayFiles();
