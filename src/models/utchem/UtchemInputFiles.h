#pragma once
// The files UTCHEM is run on, all beside the super file and named after it: the super file (".uts"),
// the dimension file (".hdd": the run's array sizes) and the input file (".utc": every card, section
// by section). The run gives the simulator the dimension and input files together, so both always
// come from the same write. Nothing is converted; the record changes only where the sections fit
// its cell arrays to the grid and in the reference time's used flag.
#include <string>

#include "models/utchem/UtchemRecord.h"

// The file a write could not open or complete and the system's error number.
struct chwritefailure {
  std::string path;
  int error = 0;
};

// Writes the super file (unless its path is the input file's own), then the dimension file, then
// the input file. Stops at the first file that cannot be written: false with that file in failure
// (when given); the files written before it stay. A simulation without injection periods is refused
// with an error before any file is written (failure left empty).
bool chWriteInputFiles(chsimrec& sim, const std::string& superFilePath, chwritefailure* failure);
// The dimension file's nine lines.
std::string chDimensionFileText(const chsimrec& sim);

// Writes the simulation's files at its super-file path and clears the UTCHEM changes flag after a
// complete write; a file that cannot be written is shown as an error and the flag stays. False
// without a simulation or a super-file name.
bool chWriteSimulation();
// The same at the given path, for a save that stages its files under other names before they take
// their own; the flag is left to the save, which clears it once the files are in place.
bool chWriteSimulation(const std::string& path, chwritefailure* failure);
