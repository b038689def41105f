/*
 * Carries out what the MODFLOW tree nodes do when they are shown, clicked, opened or deleted.
 * Dialogs are reached through one shared table of editors: a node picks the layer or array id,
 * calls an mfEdit function, and that function calls the installed entry. A click on an array node
 * builds its dataset from the simulation first and then hands over to the general dataset node to
 * activate it. Deleting the MODFLOW node deletes the simulation, then the datasets its nodes made.
 */
#include "models/modflow/tree/ModflowTreeItems.h"

#include <utility>
#include <vector>

#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

ModflowItemEditors editors;

// The project-modified bits a change of the MODFLOW display flag sets.
constexpr unsigned kDisplayFlagModifiedBits = 1855;

// Calling an empty std::function throws, so the test here is what lets a node be opened while its
// editor is not installed.
template <class F, class... Args>
void run(const F& editor, Args... args) {
  if (editor) editor(args...);
}

}  // namespace

// Replaces the whole table, so an entry left empty in given switches that dialog off.
void mfSetModflowItemEditors(ModflowItemEditors given) { editors = std::move(given); }
const ModflowItemEditors& mfModflowItemEditors() { return editors; }

void mfEditGlobalOptions(int layer) { run(editors.globalOptions, layer); }
void mfEditLpfPackage(int layer) { run(editors.lpf, layer); }
void mfEditHufPackage(int layer) { run(editors.huf, layer); }
void mfEditBcfPackage(int layer) { run(editors.bcf, layer); }
void mfEditRechargePackage(int arrayId) { run(editors.recharge, arrayId); }
void mfEditEtPackage(int arrayId) { run(editors.et, arrayId); }
void mfEditHufCellSheet(int code) { mfEditCellMaterialIds(code, mfPropertiesLayer()); }

// Example: ortho mode 1 with view direction 1 and slice 4 gives layer 4; with any other mode or
// direction the slice does not count layers and the result is 1.
int mfPropertiesLayer() {
  return orGetOrthoMode() == 1 && orGetViewDirection() == 1 ? orGetCurrentSlice() : 1;
}

// --- ETreeItemModflow

int ETreeItemModflow::GetDefaultParentSlot() const { return SLOT_GRID3D; }

int ETreeItemModflow::IsVisible() const { return gdModflowDisp.modflowVisible ? 1 : 0; }

// The explorer passes no redraw request with a click on the box, so a change always redraws.
void ETreeItemModflow::SetVisible(int checkState, bool) {
  const bool shown = checkState != 0;
  // An unchanged state must not mark the project modified or cause a redraw.
  if (shown == gdModflowDisp.modflowVisible) return;
  gdModflowDisp.modflowVisible = shown;
  setProjectModifiedFlags(kDisplayFlagModifiedBits, 1);
  drRequestRedraw(0);
}

bool ETreeItemModflow::ConfirmDelete() { return mfConfirmSimulationDelete(); }

// The tree deletes this node with its subtree once the simulation is gone; the datasets the array
// and model dataset nodes made in the grid's list go first, so that none is left without its node.
void ETreeItemModflow::DeleteObject() {
  mfOnDeleteSimulation(true);
  // A simulation that is still there was not deleted, so its nodes keep their datasets.
  if (mfSimulation()) return;
  // The nodes are collected before the first one is deleted, so the search never walks a tree that
  // is being changed.
  std::vector<ETreeItem*> nodes;
  for (int kind : {TI_ARRAY, TI_FUNCMF}) ptFindItemsOfKind(this, kind, nodes);
  for (ETreeItem* node : nodes) node->DeleteObject();
}

// --- ETreeItemPackages

ETreeItemPackages::ETreeItemPackages(const std::string& name, PackageProperties properties)
    : ETreeItemKVX(50), m_properties(std::move(properties)) {
  SetItemName(name);
}

bool ETreeItemPackages::ShowProperties() {
  if (m_properties) m_properties(mfPropertiesLayer());
  return true;
}

// --- EModflowArrayNode

EModflowArrayNode::EModflowArrayNode(int arrayId, int kind) : ETreeItemFunc(nullptr, nullptr, kind), m_arrayId(arrayId) {}

std::string EModflowArrayNode::GetName() const { return mfGetArrayName(GetArrayId(), true); }

// One failed condition is enough to rebuild. The build comes before the base call, so that the
// base activates the new dataset and not the one it replaces.
void EModflowArrayNode::MakeActive() {
  functionrec* active = ge3DGrid().scalarData.GetActive(true);
  if (active != GetDataSet() || !ptIsActiveItem(this) || IsOutOfDate()) {
    BuildDataset();
    ETreeItemFunc::MakeActive();
  }
}

void EModflowArrayNode::Edit() {
  if (!GetDataSet()) BuildDataset();
  // Read again after the build, which may have left the node without a dataset.
  functionrec* dataset = GetDataSet();
  const DataSetItemServices& s = fnGetDataSetItemServices();
  if (!dataset || !s.editValues) return;
  const int n = ge3DGrid().NumCells();
  // The values are edited in the simulation, so here they are only shown.
  if (s.editValues(*dataset, GetValueKind(), n, n, false)) setProjectModifiedFlags(PM_DATA, 1);
}

// --- ETreeItemArray

void ETreeItemArray::GetIcons(int& normal, int& active) const {
  normal = 7;
  active = 18;
}

// Compares the displayed name exactly, so the name given to a package node decides which editor
// its arrays open; a node without a parent matches nothing.
bool ETreeItemArray::ParentIsNamed(const std::string& name) const {
  const ETreeItem* parent = ptGetParentItem(this);
  return parent && parent->GetName() == name;
}

// The order of the tests matters: an integer array gets the integer editor even under LPF with HUF
// in use. Only the real arrays under LPF then go to the HUF cell sheet, and the rest open the
// real-array editor.
bool ETreeItemArray::ShowProperties() {
  const int id = GetArrayId(), layer = mfPropertiesLayer();
  if (mfIsIntegerArrayKind(id))
    mfEditCellIntArray(id, layer, -1, 0);
  else if (mfSimulation() && mfSimulation()->UsesHUF() && ParentIsNamed("LPF"))
    mfEditHufCellSheet(1);
  else
    mfEditCellRealArray(id, layer, -1, 0);
  return false;
}

// These arrays open the dialog of their whole package, with the id telling it which array was
// meant; another id opens nothing.
bool ETreeItemRCHaETArray::ShowProperties() {
  const int id = GetArrayId();
  if (id == kArrayEtRate || id == kArrayEtSurface || id == kArrayExtinctionDepth) mfEditEtPackage(id);
  if (id == kArrayRechargeRate) mfEditRechargePackage(id);
  return true;
}

// --- ETreeItemDataSetMF

void ETreeItemDataSetMF::GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const {
  ETreeItemFunc::GetMainMenuCommands(commands, selectedCount);
  // Added behind what the base class put in, so none of its entries are lost.
  commands.insert(commands.end(), {CMD_DATASET_RENAME, CMD_SOLUTION_DELETE, CMD_DATASET_DELETE});
}

// The model's datasets hold ids, one integer a cell.
bool ETreeItemDataSetMF::ShowProperties() {
  // Only a nonzero result from the editor invalidates, and only for this node's id, so the other
  // array nodes are not rebuilt.
  if (mfEditCellIntArray(GetArrayId(), mfPropertiesLayer(), -1, 0)) ptInvalidateModflowArrays(GetArrayId());
  return true;
}
