#pragma once
// MT3DMS 5.3 saves its concentrations as one MT3Dnnn.UCN file per species and writes no dataset
// super file. After such a run each species' file becomes a binary dataset file of the 3D grid,
// named by the species, one time step per saved time, and the ".dss" is written listing them, so
// that the run is read back like any other transport run.
#include <string>

// basePath: the transport super file's path without extension. Does nothing (true) when the ".dss"
// exists. A UCN file whose columns or rows are not the grid's, or whose layer lies outside it, is
// refused with a message naming it and what the grid expects, and gives no dataset; a species
// without its UCN file, and one whose file was cut short (its complete saved times are kept), are
// told of by name. False when something could not be converted or written.
bool mtConvertUcnFiles(const std::string& basePath);

// Removes the ".dss" and the species' UCN files an earlier run left, before a run starts: MT3DMS 5.3
// writes no ".dss", so one left from an earlier run would hide this run's concentrations.
void mtClearUcnResults(const std::string& basePath);
