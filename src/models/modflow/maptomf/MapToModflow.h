#pragma once
// Map -> MODFLOW: the MODFLOW coverages of conceptual models turned into boundary-condition cells of
// the simulation on the 3D grid. The command picks the coverages (the explorer's selection or the
// scope the "Map -> Model" dialog asks for), the driver checks that model, grid and simulation fit
// and runs the transfer steps under one progress display.
#include <functional>
#include <vector>

class ETreeItem;
class EConModKVX;
class coveragerec;

// The command; modflow false asks for Map -> MODPATH. Items are the explorer's selection, or none.
bool mfMapToModflow(bool modflow, const std::vector<ETreeItem*>& items);
// False when a check failed before anything changed; true otherwise, also for no coverages.
bool mfiRunMapToModflow(const std::vector<coveragerec*>& coverages);
bool mfiCheckMapToModflow(const EConModKVX& model, bool skipFlowPackageCheck);
// The 3D grid the map commands need: there, with its k direction along z; warns and answers false else.
bool mfiCheckGridForMapping();

// The coverages a Map -> model command runs on. With a selection of coverage items, those (true;
// false for any other selection).
bool mfiSelectedCoverageItems(const std::vector<ETreeItem*>& items, std::vector<coveragerec*>& coverages);
// Otherwise those of the selected conceptual models (or the active coverage's) that the scope the
// dialog asks for admits; false on Cancel or without a model.
bool mfiCoveragesInScope(const std::vector<ETreeItem*>& items, std::vector<coveragerec*>& coverages);
bool mfAskMapToModelScope(int& scope);

// The scope dialog (0 active coverage only, 1 all applicable, 2 all visible), installed by its
// window; false on Cancel or when none is installed.
void mfSetMapToModelScopeDialog(std::function<bool(int& scope)> dialog);
