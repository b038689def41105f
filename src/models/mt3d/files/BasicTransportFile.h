#pragma once
// The basic-transport (BTN) package file: grid size, species, units, package switches (TRNOP),
// layer arrays, output control and stress periods in the simulator's fixed columns. The writer
// takes the simulation and the 3D grid in the transport orientation; the importer builds the basic
// and output-control records and the cells' transport data from a file, after checking that it
// fits the current grid and MODFLOW simulation.
#include <string>

// 1 when written; 0 after "Error opening file: " and the path.
int mtExportBasic(const std::string& path);
// 1 when read; 0 after its report (nothing of the import is kept: no basic or output record, no
// cell transport data); 2 when the file does not fit the current model (after its message).
int mtImportBasic(const std::string& path);
// Every cell's transport thickness := top - bottom; with HTOPEQ1 off, layer 1 takes HTOP - bottom.
void mtComputeCellThickness();
// Copies a property of each cell's material into its transport data: "POR" the porosity,
// "LONGDISP" the longitudinal dispersivity; any other name changes nothing. When the flow model
// uses HUF the value is the thickness-weighted mean of the HUF units' materials in the cell.
void mtAssignMaterialPropertyToCells(const std::string& property);
