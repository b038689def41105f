#pragma once
// The opening cards of a UTCHEM input file, read into a simulation that is not yet the project's:
// run number and title, simulation flags, grid blocks and components; then the output options. The
// grid block card is only parsed here; chiApplyGridBlocks rebuilds the 3D grid from it afterwards,
// so that a file failing in these cards leaves the project's grid and simulation as they were.
#include <cstdio>
#include <vector>

#include "models/utchem/UtchemRecord.h"

// Positions of the imported flags (chsimrec::importedFlags).
enum chImportedFlag : int {
  CH_IMP_IUNIT = 0, CH_IMP_IMES, CH_IMP_ICWM, CH_IMP_ICAP, CH_IMP_IREACT, CH_IMP_IBIO, CH_IMP_ICOORD, CH_IMP_ITREAC,
  CH_IMP_ITC, CH_IMP_IGAS, CH_IMP_IENG, CH_IMP_IPTRAC, CH_IMP_IPCAP, CH_IMP_IPGEL, CH_IMP_IPALK, CH_IMP_IPTEMP,
  CH_IMP_IPOBS, CH_IMP_IPBR
};

// The grid block card: cell counts and the cell edges summed from the widths (x[0] = 0).
struct chigridblock {
  int nx = 0, ny = 0, nz = 0;
  std::vector<double> x, y, z;
};

// False when the "RUN NUMBER" or "TITLE" card is not where it should be.
bool chiReadRunNumberAndTitle(std::FILE* file, chsimrec& sim);
// False on a missing line and when tracer reactions are asked for (after its warning).
bool chiReadSimulationFlags(std::FILE* file, chsimrec& sim);
// False on a missing line, cell counts beyond the grid builder's limits, and ICOORD 2.
bool chiReadGridBlocks(std::FILE* file, chsimrec& sim, chigridblock& grid);
// False on a missing line or counts beyond what the simulation can hold.
bool chiReadComponents(std::FILE* file, chsimrec& sim);
bool chiReadOutputOptions(std::FILE* file, chsimrec& sim);

// Whether the 3D grid has the block's cell counts, so that it stays as it is.
bool chiGridKept(const chigridblock& grid);
// The grid is kept or the block's edges ascend along every axis; otherwise false after an error.
bool chiGridBlocksUsable(const chigridblock& grid);
// Keeps a 3D grid of the block's counts; otherwise replaces it by one with the block's usable edges
// (keeping the simulation alive through the deletion), switches the ortho view on and fits the
// simulation's arrays. False when the grid cannot be built.
bool chiApplyGridBlocks(const chigridblock& grid, const double origin[3], double rotation);
