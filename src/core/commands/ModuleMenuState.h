#pragma once
// The enable flags and view-item texts shared by the Display, View and Data menus of every module,
// built afresh for each update from the project's data and never stored.
#include <map>
#include <string>

// What the module menu state needs to know of the project. The data owners answer for the current
// module and tool; a project without data answers with the defaults.
struct ModuleMenuFacts {
  bool grid3dExists = false;
  bool orthoMode = false;           // the 3D grid is shown one slice at a time
  bool grid3dCellCentred = false;
  bool grid2dExists = false;
  bool crossSectionsExist = false;  // of solids, meshes or grids
  bool tinHasData = false;          // a TIN exists and the active one has vertices and datasets
  bool boreholeSampleData = false;
  bool mesh2dHasData = false;
  bool grid2dHasData = false;
  bool scatter2dExists = false;
  bool scatter2dHasData = false;    // the active 2D scatter set has datasets
  bool mesh3dHasData = false;
  bool grid3dHasData = false;
  bool grid3dHasCellFlow = false;   // cell-by-cell flow data
  bool scatter3dExists = false;
  bool scatter3dHasData = false;
  // Hide, Show and Isolate for the selection of the current module and tool.
  bool canHide = false;
  bool canShow = false;
  bool canIsolate = false;
};

struct ModuleMenuState {
  std::map<int, bool> flags;  // by command id
  std::string planViewText = "&Plan View\tShift+P";
  std::string frontViewText = "Fro&nt View\tShift+F";
  std::string sideViewText = "Si&de View\tShift+S";

  bool enabled(int id) const;
  // The text of Plan, Front or Side View; empty for any other id.
  std::string viewText(int id) const;
};

ModuleMenuState BuildModuleMenuState(int module, const ModuleMenuFacts& facts);
