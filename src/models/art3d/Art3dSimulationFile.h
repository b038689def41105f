#pragma once
// The ART3D simulation file (".art"): text, one card per line, keyword first, with the 3D grid in a
// card file of its own (".3dg") beside it. Written when the project is saved, read when a project or
// a simulation file is opened.
#include <cstdio>
#include <functional>
#include <string>

// The 3D grid's card file, as the data-file layer writes and reads it; the project files install
// them. write: false when nothing was written. read: 0 when the grid was built; a bad file is
// reported and leaves the old grid in place.
struct Art3dGridFileAccess {
  std::function<bool(const std::string& path)> write;
  std::function<int(std::FILE* file, const std::string& path)> read;
};
void artSetGridFileAccess(Art3dGridFileAccess access);
const Art3dGridFileAccess& artGridFileAccess();

// Card codes of the first token, by exact comparison; 0 for anything else.
enum Art3dCard {
  ART_CARD_OTHER, ART_CARD_ART3D, ART_CARD_GRIDFILE, ART_CARD_OBSCOV, ART_CARD_SOURCE, ART_CARD_SPECNAMES,
  ART_CARD_NUMSPEC, ART_CARD_YIELD, ART_CARD_TIME, ART_CARD_UNITS, ART_CARD_REFTIME, ART_CARD_SIMTYPE,
  ART_CARD_STOCH, ART_CARD_MAXITER, ART_CARD_MAXFUNCALLS, ART_CARD_ABSTOL, ART_CARD_RELTOL, ART_CARD_PARAM,
  ART_CARD_OBS
};
int artKeywordCode(const std::string& token);

// Writes the simulation (and the grid beside it, "<folder><name>.3dg"); false when the file cannot
// be created, with nothing reported.
bool artWriteSimulation(const std::string& path);
// Writes the file at artGetSimulationPath.
bool artSaveSimulationFile();

// Reads a simulation file. A file that is not one is refused before anything changes. The GRIDFILE
// card creates the simulation: with keepCurrentGrid on the current grid, otherwise on the grid read
// from its file (the user may keep the current grid instead). Cards before it are skipped. Problems
// are reported; true when a simulation was read.
bool artReadSimulation(const std::string& path, bool keepCurrentGrid);
