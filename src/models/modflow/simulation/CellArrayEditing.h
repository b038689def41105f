#pragma once
// Editing a cell array in the array editor and the cells' material ids in the material sheet. The
// editors are dialogs of the options code, which installs them; until then an edit answers Cancel.
#include <functional>
#include <string>
#include <vector>

#include "models/modflow/simulation/CellArrays.h"

// What the array editor shows and gives back: real kinds edit reals, integer kinds integers.
struct ArrayEditRequest {
  std::string title, units;
  int layer = 1, column = -1, flag = 0;
  mfrealarray3d reals;
  std::vector<double> constants;
  mfintarray3d integers;
  mfintarray3d activity;
  bool integer = false;
  // The constant and dataset fills first ask whether to keep to variable-head cells (IBOUND above 0).
  bool askWhichCells = false;
  // The values are shown and can be exported to a 2D dataset, but not changed (a stored HUF set's).
  bool viewOnly = false;
};
struct ArrayEditors {
  // True on OK, with the edited values in the request.
  std::function<bool(ArrayEditRequest& request)> editArray;
  std::function<bool(mfintarray3d& materialIds, int layer)> editMaterials;
};
void mfSetArrayEditors(ArrayEditors editors);
// Runs the installed array editor on the request; false on Cancel or without an editor.
bool mfRunArrayEditor(ArrayEditRequest& request);

// The request the editor gets for a kind: its title, units and activity; no values yet.
ArrayEditRequest mfNewArrayEditRequest(int kind, int layer, int column, int flag);
// 1 after OK, the values written back (reals into the package arrays, integers into the cells); else 0.
int mfEditCellRealArray(int kind, int layer, int column, int flag);
int mfEditCellIntArray(int kind, int layer, int column, int flag);
// 1 after OK, the ids written into the cells and the project marked modified; else 0.
int mfEditCellMaterialIds(int value, int layer);
// The array sheet for an array code at the layer, integer codes in integers; after OK the values
// are stored back and the project marked modified. 1 after OK, else 0.
int mfEditArrayByCode(int code, int layer);
// The editor for a kind from the first layer; item picks the species or the array of the kind's
// list. 1 after OK, else 0.
int mfEditArray(int kind, int item);
// The MODPATH arrays in the array sheet from the first layer: porosity (code 51) and zone codes
// (code 50, the size of IBOUND). 1 after OK, else 0.
int mfEditPorosityArray();
int mfEditZoneCodeArray();
