#pragma once
// Importing a UTCHEM run: its super file (".uts": grid origin, rotation and reference time) and its
// input file (".utc") become the project's UTCHEM simulation, the 3D grid is rebuilt from the grid
// block card when its cell counts differ, and the run's solution is read when its list lies beside
// it. The opening cards (title, flags, grid blocks, components) are read before anything of the
// project changes: a file failing there leaves the simulation and the grid as they were.
#include <cstdio>
#include <string>

// The file kinds of the UTCHEM super file and of the input file opened by itself.
inline constexpr int kChSuperFileKind = 34;
inline constexpr int kChInputFileKind = 35;

// The entry of File > Open and of the project reader. With kind 34 the super file beside path is
// read first; without it (or with another kind) the grid keeps its origin and rotation and the
// simulation the default reference time. False when nothing was imported.
bool chImportSimulation(int kind, const std::string& path);
// Reads the input file into a new simulation that replaces the project's once the opening cards
// have read (after "Delete existing UTCHEM data?"), rebuilding the 3D grid when needed. False when
// nothing was replaced; a later section that fails ends the reading and keeps what was read.
bool chiReadInputFile(std::FILE* file);
