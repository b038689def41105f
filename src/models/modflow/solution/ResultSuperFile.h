#pragma once
// Result super files (".mfr", ".mtr"): after "KVX RESULT FILE" one card a line naming a solution file
// (HED, DRW, CCF, SAR, MFO, MTO, DSS), a realisation's own result file (RSL), the material set the
// run used (SIM) or a block of gage files (GAGE ... ENDG). File names are taken in the result file's
// folder, so a result set can move as a whole.
#include <functional>
#include <string>
#include <vector>

class ETreeItem;

// Model codes: 0 MODFLOW, 2 MT3DMS, 3 RT3D, 4 SEAM3D. selection: one byte per RSL line (null: all).
// True when the whole file was read; what realisations added stays after a failure.
bool mfReadResultSuperFile(int model, const std::string& path, ETreeItem* parentItem,
                           const std::vector<unsigned char>* selection);

// The checked realisations (one byte per realisation, in order) of the result super file under the
// 3D grid's root; model codes as above.
bool mfReadResultSolutions(int model, const std::vector<unsigned char>& selection, const std::string& path);

// The reader of a transport run's dataset super file (solution models 3 MT3DMS, 4 RT3D, 5 SEAM3D):
// the tree item of what it read, or null. The transport model installs it; until then a DSS card
// reads nothing.
using TransportSolutionReader = std::function<ETreeItem*(const std::string& path, ETreeItem* parent, int solutionModel)>;
void mfSetTransportSolutionReader(TransportSolutionReader reader);
