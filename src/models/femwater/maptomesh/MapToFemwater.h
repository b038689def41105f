#pragma once
// Map -> FEMWATER when neither a SEEP2D nor a WASH123D simulation exists: the coverages of a FEMWATER
// conceptual model become the FEMWATER simulation's wells, specified heads and concentrations and
// face fluxes on the 3D mesh, replacing every condition, well and curve of "fg_fwBcList" made before.
#include <functional>
#include <vector>

class ETreeItem;

// The command. items: the explorer's selection, or empty from the menu. Checks the 3D mesh, the
// simulation and that the coverage belongs to a FEMWATER conceptual model before anything is
// cleared; true when the transfer ran.
bool fmRunMapToFEMWATER(const std::vector<ETreeItem*>& items);
// The transfer over coverage items (items that hold no coverage are passed over); always true.
bool fmMapToFEMWATER(const std::vector<ETreeItem*>& coverageItems);

// The "Map -> Model" choice (0 active coverage only, 1 all applicable, 2 all visible), installed by
// its window; false on Cancel or when none is installed.
void fmSetFemwaterScopeDialog(std::function<bool(int& scope)> dialog);
