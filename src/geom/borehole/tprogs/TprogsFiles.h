#pragma once
// Input files of the outside T-PROGS programs, written into the simulation's run folder line by line
// as the programs read them: mcmod.par and tsim.par here, the GAMEAS files in GameasFiles.h.
#include <string>

// The path of a file of the run folder: the folder and the name joined by one "/".
std::string tpRunFilePath(const std::string& name);
// False, after "The lag spacing must be greater than 0.", when the chain cannot be cut into lags.
struct markovchainrec;
bool tpCheckLagSpacing(const markovchainrec& chain);

// mcmod.par: the three chains as MCMOD takes them. False after a warning when the file cannot be
// created or a chain has no positive lag spacing.
bool tpWriteMcmodPar();
// The highest top and the lowest bottom of the active cells of the 3D grid (-FLT_MAX and FLT_MAX when
// none is active).
void tpActiveCellRange(double& top, double& bottom);
// tsim.par: the grid TSIM simulates on and the run settings. With HUF output it also returns the
// highest top and lowest bottom of the active cells of the 3D grid; otherwise both stay as given.
bool tpWriteTsimPar(double& zTop, double& zBottom);
