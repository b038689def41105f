/*
 * Runs each edit in the same steps: build a request, fill it with current values, let the
 * installed editor change that copy, and store it only after OK. Cancel therefore leaves the cells
 * and the project's modified flag alone. The entry points by kind or code only choose between the
 * integer and the real path.
 */
#include "models/modflow/simulation/CellArrayEditing.h"

#include <utility>

#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/simulation/ArrayKinds.h"

namespace {

// Shared by all edits and empty until mfSetArrayEditors runs.
ArrayEditors editors;

}  // namespace

ArrayEditRequest mfNewArrayEditRequest(int kind, int layer, int column, int flag) {
  ArrayEditRequest r;
  mfGetArrayName(kind, r.title, false);
  mfGetArrayUnitsLabel(kind, r.units);
  r.layer = layer, r.column = column, r.flag = flag;
  r.activity = mfNewIntArray3D(1);
  mfFillActivityArray3D(kind, r.activity);
  r.askWhichCells = mfGetArrayActivity(kind) == ArrayActivity::Ibound;
  return r;
}

void mfSetArrayEditors(ArrayEditors given) { editors = std::move(given); }

// The editor is tested first because calling an empty std::function throws.
bool mfRunArrayEditor(ArrayEditRequest& request) { return editors.editArray && editors.editArray(request); }

int mfEditCellRealArray(int kind, int layer, int column, int flag) {
  ArrayEditRequest r = mfNewArrayEditRequest(kind, layer, column, flag);
  // Column and flag must be the same here and in the store below, so that the values return to the
  // array they came from.
  mfGetPackageArray3D(kind, r.reals, r.constants, column, flag);
  if (!mfRunArrayEditor(r)) return 0;
  mfSetPackageArray3D(kind, r.reals, r.constants, column, flag);
  // Every opener's OK marks the project, whichever window or tree item asked for the sheet.
  setProjectModifiedFlags(PM_DATA, 1);
  return 1;
}

int mfEditCellIntArray(int kind, int layer, int column, int flag) {
  ArrayEditRequest r = mfNewArrayEditRequest(kind, layer, column, flag);
  // Tells the editor to work on integers; reals and constants stay empty on this path.
  r.integer = true;
  r.integers = mfNewIntArray3D(0);
  mfFillIntArray3DFromCells(kind, r.integers, false);
  if (!mfRunArrayEditor(r)) return 0;
  mfStoreIntArrayInCells(kind, r.integers, false);
  setProjectModifiedFlags(PM_DATA, 1);
  return 1;
}

int mfEditCellMaterialIds(int /*value*/, int layer) {
  mfintarray3d ids = mfNewIntArray3D(0);
  mfFillIntArray3DFromCells(kArrayMaterialIds, ids, false);
  if (!editors.editMaterials || !editors.editMaterials(ids, layer)) return 0;
  mfStoreIntArrayInCells(kArrayMaterialIds, ids, false);
  // A material set outside a simulation's sets follows the cells' new ids; without one the ids
  // get a set of their own.
  const ETreeItem* set = ptGetActiveMaterialSetItem();
  const ETreeItem* parent = set ? ptGetParentItem(set) : nullptr;
  // With no active set there is no parent either, so that case also ends in the call.
  if (!parent || parent->GetKind() != TI_3DGRIDMATSIM) mlEnsureActiveMaterialSet();
  setProjectModifiedFlags(PM_DATA, 1);
  return 1;
}

int mfEditArray(int kind, int item) {
  // The item travels as the column argument; mfEditArrayByCode passes -1 in that place instead.
  return mfIsIntegerArrayKind(kind) ? mfEditCellIntArray(kind, 1, item, 0) : mfEditCellRealArray(kind, 1, item, 0);
}

int mfEditArrayByCode(int code, int layer) {
  return mfIsIntegerArrayKind(code) ? mfEditCellIntArray(code, layer, -1, 0) : mfEditCellRealArray(code, layer, -1, 0);
}

int mfEditPorosityArray() { return mfEditArrayByCode(kArrayAquiferPorosity, 1); }

int mfEditZoneCodeArray() { return mfEditArrayByCode(kArrayZoneType, 1); }
