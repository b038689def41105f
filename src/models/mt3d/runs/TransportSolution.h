#pragma once
// Reading a transport run back onto the 3D grid: the dataset super file (".dss") of one run, or
// the result super file (".mtr") of a single run or of a set of runs. A solution folder
// "<name> (MT3DMS)" (or RT3D, SEAM3D) holds one dataset per DATA line, the listing file and a
// "Mass files" folder with the mass-budget file of each dataset.
#include <string>

class ETreeItem;

// The data code of the datasets a transport solution holds.
inline constexpr int kMtTransportDataCode = 11;

// "Read Solution..." (empty name: the user picks the super file) and the run dialogs' reader.
void mtReadSolution(const std::string& name);
// The solution of the dataset super file under the parent; model code 3 MT3DMS, 4 RT3D, 5 SEAM3D,
// 9 ART3D (no mass files, no reference time from a transport super file). The new folder, or null
// when nothing was read.
ETreeItem* mtReadTransportSolution(const std::string& dssFile, ETreeItem* parent, int modelCode);
// Lets the result super files of MODFLOW's reader read transport runs through mtReadTransportSolution.
void mtInstallTransportSolutionReader();
