#pragma once
// Solids -> MODFLOW: the layering of the 3D grid rebuilt from the solids. Every column takes its
// elevations, materials, flow properties and activity from the solids under it, by one of three
// modes, and the layers are smoothed afterwards. A run that stops leaves the grid as it was.
#include <functional>
#include <string>

class ETreeItem;

enum SolidsToModflowMode { SOLIDS_BOUNDARY_MATCHING = 0, SOLIDS_GRID_OVERLAY = 1, SOLIDS_GRID_OVERLAY_K_EQUIVALENT = 2 };

struct gomodflowsettingsrec {
  int mode = SOLIDS_BOUNDARY_MATCHING;
  int maxIterations = 50;       // of the smoothing
  int useFolder = 1;            // 0 "Use all solids", 1 "Use selected solids folder"
  double smoothTolerance = 0.2; // 100 or more: no smoothing
  double minThickness = 0.2;    // of the Grid Overlay modes
  std::string folderPath;       // names from the Solids root down to the chosen folder
};

gomodflowsettingsrec& goModflowSettings();

// The dialog on a copy of the settings; true on OK, with the chosen folder (null: none chosen). The
// window layer installs it.
using SolidsToModflowDialog = std::function<bool(gomodflowsettingsrec& settings, ETreeItem*& folder)>;
void goSetSolidsToModflowDialog(SolidsToModflowDialog dialog);

// The menu command: the dialog, then on OK the settings kept and the conversion run.
void goSolidsToModflow();
// The conversion of the solids below the folder; true when it ran to the end.
bool goiConvertSolidsToModflow(ETreeItem* folder);

// The folder of the stored path below the Solids root when it holds a solid, else the first folder
// below the root, in tree order, that does; null when no folder holds one.
ETreeItem* goFindSolidsFolder(const std::string& path);
