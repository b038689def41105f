#pragma once
// The program-wide settings of the Solids -> HUF command, which the Horizons -> HUF command and the
// grid adjustment to the HUF units read too, and the sharing of a column's thickness among the layers.
#include <functional>
#include <string>
#include <vector>

class ETreeItem;

struct gohufsettingsrec {
  int adjust = 0;                  // adjust the grid cell elevations to the units
  double minThickness = 1e-7;      // of a grid cell
  int folderChoice = 1;            // 0 "Use all solids", 1 "Use selected solids folder"
  std::vector<double> fractions;   // one per grid layer from the top
  std::string folderPath;          // names from the Solids root down to the chosen folder
};

gohufsettingsrec& goHufSettings();

// After an edit of row n: a fraction of 0 or less becomes 0.01, and the rows not fixed share what the
// fixed ones leave; when the fixed ones take all, row n gives way so that each free row keeps 0.01.
void goBalanceHufFractions(std::vector<double>& fractions, const std::vector<bool>& fixed, int row);

// The Solids -> HUF dialog on a copy of the settings; true on OK, with the chosen solids folder (null
// when none could be chosen). The window layer installs it.
using SolidToHufDialog = std::function<bool(gohufsettingsrec& settings, ETreeItem*& folder)>;
void goSetSolidToHufDialog(SolidToHufDialog dialog);
bool goRunSolidToHufDialog(gohufsettingsrec& settings, ETreeItem*& folder);
