/*
 * Ties datasets to their explorer nodes, so that activating, renaming, deleting, copying or
 * exporting a node acts on the dataset behind it. Activation is the central path: a node sets its
 * list's active dataset, has the display refreshed and, if the cross-activation guard is up,
 * brings along the scalar, vector and flow nodes of its solution folder. Dialogs and redraws come
 * from an installed set of services whose members may be empty, so each is tested before use. New
 * nodes wait in a pool that owns them until they are inserted into the tree.
 */
#include "data/tools/items/DataSetItems.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/Messages.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/DataSetSteps.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/RiskFolders.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/CcfItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "plots/widget/PlotList.h"

namespace {

// A static inside the function exists from the first call on, so services can be added before this
// file's own globals are set up.
DataSetItemServices& services() {
  static DataSetItemServices installed;
  return installed;
}

// True when an activation comes from outside, false while a node activates its companions. A node
// that finds it false activates itself without going on to the rest of the folder.
bool crossActivationGuard = true;

// The argument is the guard as the caller found it, so only an activation nested in another one
// asks for its redraw here.
void redrawUnlessOuter(bool outer) {
  if (!outer && services().requestRedraw) services().requestRedraw();
}

// fnGetSolutionFunctions casts to ETreeItemFunc on the strength of this test alone, so a kind may
// be added only if its nodes derive from that class.
bool isDataSetKind(int kind) { return kind == TI_FUNC || kind == TI_VFUNC || kind == TI_FUNCMF; }

ETreeItem* firstChildOfKind(const ETreeItem* parent, int kind) {
  for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c))
    if (c->GetKind() == kind) return c;
  return nullptr;
}

// A vector dataset that was active inside a solution folder stops being shown once a dataset of
// another folder, or of none, becomes active and no vector dataset of its own folder takes over.
void releaseFolderVector(int moduleKind, functionlisttype* vectors) {
  if (!vectors) return;
  const functionrec* first = vectors->head();
  if (first && (!first->GetTreeItem() || first->GetTreeItem()->GetTreeKind() != TI_VFUNC)) vectors->EnsureActive();
  const functionrec* active = vectors->GetActive(false);
  const EDataSetNode* node = active ? active->GetTreeItem() : nullptr;
  const ETreeItem* parent = node ? node->GetParentItem() : nullptr;
  // The folder may be the direct parent or lie further up. A vector dataset outside solution
  // folders stays active.
  if (!parent || !(parent->GetKind() == TI_SOLUTION || parent->HasAncestorOfKind(TI_SOLUTION))) return;
  fnRefreshActiveFunction(true, moduleKind);
  ptClearActiveItem(moduleKind, dynamic_cast<ETreeItem*>(active->GetTreeItem()));
  vectors->SetActive(nullptr);
}

// Copies the steps one by one through the same two buffers, which never hold more than one step.
// Stops with false at the first step that cannot be read, has neither values nor flags, or cannot
// be written; fnCopyFunction then deletes the partly written copy.
template <typename Value>
bool writeCopySteps(functionrec& source, functionrec& copy, std::FILE* file, const timesteprec*& currentRecord) {
  std::vector<Value> values;
  std::vector<unsigned char> flags;
  const int current = source.GetCurrentTimestep();
  const int steps = source.NumTimestepRecords();
  for (int i = 0; i < steps; ++i) {
    if (!fniReadStep(source, i, values, flags) || (values.empty() && flags.empty())) return false;
    timesteprec* record = copy.NewTimeStep();
    if (!record) return false;
    // The current step is kept as a record and not as an index, because the caller sorts the steps
    // afterwards and an index could then mean another step.
    if (i == current) currentRecord = record;
    record->time = source.GetTime(i);
    record->maximum = source.GetTimestepMax(i);
    record->minimum = source.GetTimestepMin(i);
    record->filePosition = fniWriteStep(copy.GetNumValues(), copy.GetNumActive(), flags, values, record->time, file);
    // Position 0 means the write failed. A step that was written lies behind the file's header and
    // so cannot start at 0.
    if (record->filePosition == 0) return false;
  }
  return true;
}

// Lets fnCopyFunction turn down a source without a usable first step before a dataset or file has
// been made for the copy.
template <typename Value>
bool hasStepZero(functionrec& source) {
  std::vector<Value> values;
  std::vector<unsigned char> flags;
  return fniReadStep(source, 0, values, flags) && !(values.empty() && flags.empty());
}

// Picks the list by the node's module and may return null: solid, map and GIS nodes get no list
// and boreholes only a scalar one. Callers must test the result.
functionlisttype* moduleList(const ETreeItem* node, bool vector) {
  if (!node) return nullptr;
  EDataSetOwner* owner = fnGetDataSetOwner(fnGetBinaryObjectType(node->GetModuleKind()));
  const int mk = node->GetModuleKind();
  if (!owner || mk < 0 || mk == MK_SOLID || mk == MK_MAP || mk == MK_GIS) return nullptr;
  if (mk == MK_BOREHOLE && vector) return nullptr;
  return vector ? &owner->GetVectorDataSetList() : &owner->GetScalarDataSetList();
}

// The object a node belongs to. A solution folder ends the tree's owner search, but a copy made
// from its datasets belongs to the object, not to the folder of a solution read from a file.
ETreeItem* objectOwner(const ETreeItem* node) {
  ETreeItem* owner = ptGetOwnerItem(node);
  while (owner && owner->GetKind() == TI_SOLUTION) owner = ptGetOwnerItem(owner);
  return owner;
}

constexpr int kDataSetChanged = 21;

// The scalar node of a solution folder that stands for the object's active scalar dataset when that
// one lies in another solution of the folder's model: the node of the same name, else the model's match
// (or an equal data code; 0 is no code). Its current step becomes the one nearest the active dataset's time.
ETreeItemFunc* solutionFolderCounterpart(const ETreeItem* folder, int modelType) {
  const std::vector<ETreeItemFunc*> nodes = fnGetSolutionFunctions(folder);
  functionlisttype* list = nodes.empty() ? nullptr : nodes.front()->GetOwnerList();
  functionrec* active = list ? list->GetActive(false) : nullptr;
  const EDataSetNode* activeNode = active ? active->GetTreeItem() : nullptr;
  // Inside this folder already: the folder's own choice stands.
  if (!activeNode || activeNode->GetParentItem() == folder || fnGetSolutionModel(active) != modelType) return nullptr;
  ETreeItemFunc* match = nullptr;
  for (ETreeItemFunc* node : nodes) {
    functionrec* candidate = node->GetKind() == TI_FUNC ? node->GetDataSet() : nullptr;
    if (!candidate) continue;
    // An equal name ends the search, while a model or code match is only kept in reserve. If the
    // first node matches by code and the third by name, the third is taken.
    if (candidate->GetName() == active->GetName()) {
      match = node;
      break;
    }
    const bool modelMatch = obDatasetMatchesName(active->GetName(), fnGetModelName(modelType), *candidate) ||
                            (active->dataCode != 0 && candidate->dataCode == active->dataCode);
    if (!match && modelMatch) match = node;
  }
  if (!match) return nullptr;
  const int step = active->GetCurrentTimestep();
  // A current step outside the dataset's steps counts as time 0.
  const double time = step >= 0 && step < active->GetNumTimesteps() ? active->GetTime(step) : 0.0;
  functionrec* found = match->GetDataSet();
  if (found->GetNumTimesteps() > 0) found->SetCurrentTimestep(found->FindNearestTimestepIndex(time));
  return match;
}

}  // namespace

// Replaces the whole set, including refresh handlers and followers added so far. Additions that
// are to last must be made after this call.
void fnSetDataSetItemServices(DataSetItemServices installed) { services() = std::move(installed); }

void fnAddActiveRefresh(std::function<bool(bool vector, int moduleKind)> refresh) {
  // Chains the handlers, newest first. The handler installed so far is copied into the new one and
  // runs only when the new one returns false. After adding A and then B, B is asked first and A
  // only if B declines.
  services().refreshActive = [refresh = std::move(refresh), others = services().refreshActive](bool vector,
                                                                                              int moduleKind) {
    if (!refresh(vector, moduleKind) && others) others(vector, moduleKind);
  };
}

void fnAddActiveRefreshFollower(void (*follower)(bool vector, int moduleKind)) {
  std::vector<void (*)(bool, int)>& followers = services().followActive;
  // A null follower is ignored, and one added twice is still called once per refresh.
  if (follower && std::find(followers.begin(), followers.end(), follower) == followers.end())
    followers.push_back(follower);
}

// The handlers get only the list type and the module, so callers must have set the list's active
// dataset before. The redraw is requested after handlers and followers have run, so that it shows
// what they changed.
void fnRefreshActiveFunction(bool vector, int moduleKind) {
  if (services().refreshActive) services().refreshActive(vector, moduleKind);
  // A copy: a follower may install services of its own.
  const std::vector<void (*)(bool, int)> followers = services().followActive;
  for (auto* follow : followers) follow(vector, moduleKind);
  plNotifyChanged(kDataSetChanged, nullptr);  // the plots of the active data set follow it
  if (services().requestRedraw) services().requestRedraw();
  if (services().refreshCoordinateBar) services().refreshCoordinateBar();
}
void fnRefreshAllActiveFunctions() {
  // All scalar refreshes come before the vector ones: two passes over nine modules make 18 calls.
  for (const bool vector : {false, true})
    for (const int moduleKind : {MK_TIN, MK_BOREHOLE, MK_GRID2D, MK_MESH1D, MK_MESH2D, MK_SCAT2D, MK_GRID3D, MK_MESH3D,
                                 MK_SCAT3D})
      fnRefreshActiveFunction(vector, moduleKind);
}

const DataSetItemServices& fnGetDataSetItemServices() { return services(); }
bool fnCrossActivationGuard() { return crossActivationGuard; }
ECrossActivation::ECrossActivation() { crossActivationGuard = false; }
// Raises the guard outright instead of restoring an earlier value. An object made while another
// one lives would thus raise it too soon, so make one only after finding the guard up, as the
// MakeActive methods do.
ECrossActivation::~ECrossActivation() { crossActivationGuard = true; }

void fnActivateFolderScalar(ETreeItem* folder) {
  if (!folder || folder->GetKind() != TI_SOLUTION) return;
  // The child remembered by an earlier activation goes before folder order. Without one, the first
  // dataset that is not a vector is taken.
  if (ETreeItem* remembered = folder->GetActiveChild()) {
    remembered->MakeActive();
    return;
  }
  for (ETreeItemFunc* node : fnGetSolutionFunctions(folder)) {
    if (node->GetKind() == TI_VFUNC) continue;
    node->MakeActive();
    return;
  }
}

namespace {

// A MODFLOW solution is shown with the materials it was computed with: the material set (or HUF
// item) in force when it was read becomes active again when another material set is active.
void restoreSolutionMaterials(const ETreeItem* node) {
  const auto* folder = dynamic_cast<const ETreeItemSolution*>(ptGetParentItem(node));
  if (!folder || folder->materialPath.empty()) return;
  ETreeItem* used = ptFindItemByPath(nullptr, folder->materialPath);
  const ETreeItem* active = ptGetActiveMaterialSetItem();
  // The sets are compared by name and not by node, so an active set with the same name is left as
  // it is.
  if (used && active && used->GetName() != active->GetName()) used->MakeActive();
}

}  // namespace

// Tries first to keep the same quantity and time in view when the user moves between solutions of
// one model. Only without such a counterpart does the folder's own choice apply.
void fnActivateSolutionFolder(ETreeItem* folder) {
  // A dataset node whose object is not current activates its owner, which may be this folder.
  static bool activatingFolder = false;
  const solutionrec* record = fnGetSolutionRecord(folder);
  if (!record || activatingFolder) return;
  activatingFolder = true;
  // Clears the flag on every way out, the early return and exceptions included. A flag left set
  // would turn all later folder activations into nothing.
  struct FolderActivationEnd {
    ~FolderActivationEnd() { activatingFolder = false; }
  } end;
  if (ETreeItemFunc* counterpart = solutionFolderCounterpart(folder, record->modelType)) {
    counterpart->MakeActive();
    return;
  }
  fnActivateFolderScalar(folder);
}

void fnActivateFolderFlow(const ETreeItem* folder, int moduleKind) {
  // Only the first flow node of the folder is used. A null folder, or one that is no solution,
  // counts as having none.
  if (ETreeItem* flow = folder && folder->GetKind() == TI_SOLUTION ? firstChildOfKind(folder, TI_CCFFUNC) : nullptr) {
    flow->MakeActive();
    return;
  }
  // Only the 3D grid keeps flow records: a dataset of another object leaves the grid's current one,
  // which particle tracking follows.
  if (moduleKind != MK_GRID3D) return;
  // The store's current record and the tree's active flow entry are cleared together, so that the
  // explorer does not mark a flow that particle tracking no longer uses.
  if (ECcfStore* store = fnGetCcfStore()) store->SetCurrent(nullptr);
  ETreeItemCcfFunc prototype(nullptr, 0);
  ptClearActiveItem(moduleKind, &prototype);
}

// ---------------------------------------------------------------------------------------------

ETreeItemFunc::ETreeItemFunc(functionrec* dataset, functionlisttype* list, int kind)
    : ETreeItemKVX(kind), m_dataset(dataset), m_list(list) {
  SetDeleting(false);
}

// Cuts the link only if the dataset still points at this node, so a dataset that has since been
// given another node keeps it.
ETreeItemFunc::~ETreeItemFunc() {
  // A node deleted with its parent leaves the dataset in its list, without a node.
  if (m_dataset && m_dataset->GetTreeItem() == this) m_dataset->SetTreeItem(nullptr);
}

void ETreeItemFunc::Activate() {
  ptSetActiveItem(this);
  // A vector dataset shown beside a solution's scalar one must not displace it as the folder's choice.
  ptRememberActiveChild(this);
}

std::string ETreeItemFunc::Rename(const std::string& text) {
  if (!IsInTree()) {
    ETreeItem::SetName(text);
    return text;
  }
  // While the flag is up, SetName stores the text in the node and leaves the dataset alone.
  // Without it, dataset and node would go on renaming each other.
  m_naming = true;
  ptRenameItem(this, text);
  m_naming = false;
  // Returns the name as the tree stored it, which can differ from the text passed in.
  return ETreeItem::GetName();
}

bool ETreeItemFunc::InsertUnder(ETreeItem* parent) {
  if (!m_pool) return false;
  // Works once per node: the pool pointer is cleared as ownership passes from the pool to the
  // tree. A second call, or one on a node that was never in a pool, returns false.
  EDataSetNodePool* pool = std::exchange(m_pool, nullptr);
  return ptInsertItem(parent, pool->Release(this), false, nullptr) != nullptr;
}

void ETreeItemFunc::RemoveFromTree() {
  ETreeItem* self = this;
  ptDeleteItem(self, false);
}

std::string ETreeItemFunc::GetPath() const { return ptGetItemNamePath(this); }

std::string ETreeItemFunc::GetParentName() const {
  const ETreeItem* parent = ptGetParentItem(this);
  return parent ? parent->GetName() : std::string();
}

ETreeItem* ETreeItemFunc::GetParentItem() const { return ptGetParentItem(this); }

ETreeItem* ETreeItemFunc::GetActiveHandle(int moduleKind) const {
  // Vector datasets have a slot of their own, so a module can have one active scalar and one
  // active vector dataset at a time. SetActiveHandle must choose the slot by the same test.
  return ptTree().GetActiveStore(GetKind() == TI_VFUNC ? STORE_VECTOR : STORE_SCALAR, moduleKind);
}

void ETreeItemFunc::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(GetKind() == TI_VFUNC ? STORE_VECTOR : STORE_SCALAR, moduleKind, entry);
}

void ETreeItemFunc::GetIcons(int& normal, int& active) const {
  const bool vector = GetKind() == TI_VFUNC;
  normal = vector ? 8 : 7;
  active = vector ? 19 : 18;
}

std::string ETreeItemFunc::GetName() const {
  // While a rename is stored the dataset still has its old name: the explorer, which shows the node
  // meanwhile, must get the new one, or it kept the old label and later wrote it back as a rename.
  if (m_naming) return ETreeItem::GetName();
  return m_dataset ? m_dataset->GetName() : DATASET_ITEM_NO_DATASET;
}

void ETreeItemFunc::SetName(const std::string& name) {
  // The tree stores a cleaned name here; renaming the dataset brings it back through Rename.
  if (m_dataset && !m_naming) {
    m_dataset->SetName(name);
  } else {
    ETreeItem::SetName(name);
  }
}

void ETreeItemFunc::GetMainMenuCommands(std::vector<int>& commands, int) const {
  if (HasAncestorOfKind(TI_SOLUTION)) {
    commands.insert(commands.end(), {CMD_DATASET_RENAME, CMD_SOLUTION_DELETE, CMD_DATASET_DELETE});
  }
  const int code = m_dataset ? m_dataset->dataCode : 0;
  if (code != DATA_CODE_SEEP2D_PORE_PRESSURE) commands.push_back(CMD_DATASET_EXPORT_UTEXAS);
  if (GetKind() != TI_VFUNC) commands.push_back(CMD_DATASET_CREATE_XYZ);
  if (code != DATA_CODE_FEMWATER_PRESSURE_HEAD && code != DATA_CODE_WASH_PRESSURE_HEAD) {
    commands.push_back(CMD_DATASET_EXTRACT_WATER_TABLE);
  }
}

void ETreeItemFunc::MakeActive() {
  if (!m_dataset || !m_list) return;
  // Activating the owner can lead back to this node and make it active already; the test after it
  // then ends the call.
  if (!IsCurrentObject()) {
    if (ETreeItem* owner = ptGetOwnerItem(this)) owner->MakeActive();
  }
  if (ptIsActiveItem(this)) return;
  const int mk = GetModuleKind();
  // The list comes first, because the refresh is told only the module and finds the dataset
  // through the list.
  m_list->SetActive(m_dataset);
  fnRefreshActiveFunction(false, mk);
  if (fnIsModflowSolutionFunction(m_dataset)) restoreSolutionMaterials(this);
  const bool outer = crossActivationGuard;
  if (outer) {
    // The guard is lowered for this block only and is up again before the redraw decision.
    ECrossActivation lowered;
    const ETreeItem* parent = ptGetParentItem(this);
    const std::vector<ETreeItemFunc*> companions = fnGetSolutionFunctions(parent);
    auto vector = std::find_if(companions.begin(), companions.end(),
                               [](const ETreeItemFunc* n) { return n->GetKind() == TI_VFUNC; });
    // A folder with a vector dataset shows it beside this scalar one. Otherwise a vector dataset
    // left active from another solution folder is released.
    if (vector != companions.end()) {
      if (!ptIsActiveItem(*vector)) (*vector)->MakeActive();
    } else {
      releaseFolderVector(mk, fnGetItemVectorList(this));
    }
    fnActivateFolderFlow(parent, mk);
  }
  redrawUnlessOuter(outer);
}

// Unlike the scalar version, this runs in full even when the node is already active, and it makes
// the owning object current last, after the folder's scalar and flow nodes.
void ETreeItemVFunc::MakeActive() {
  functionrec* dataset = GetDataSet();
  functionlisttype* list = GetOwnerList();
  if (!dataset || !list) return;
  const int mk = GetModuleKind();
  list->SetActive(dataset);
  fnRefreshActiveFunction(true, mk);
  const bool outer = fnCrossActivationGuard();
  if (outer) {
    ECrossActivation lowered;
    ETreeItem* parent = ptGetParentItem(this);
    fnActivateFolderScalar(parent);
    fnActivateFolderFlow(parent, mk);
  }
  if (!IsCurrentObject()) {
    if (ETreeItem* owner = ptGetOwnerItem(this)) owner->MakeActive();
  }
  redrawUnlessOuter(outer);
}

bool ETreeItemFunc::CanAccept(const ETreeItem* dragged) const {
  const ETreeItem* owner = ptGetOwnerItem(this);
  // Both nodes must have the same owner. A node without an owner accepts nothing.
  return dragged && owner && ptGetOwnerItem(dragged) == owner;
}

bool ETreeItemFunc::CanRename() const {
  if (!m_dataset || !m_list) return false;
  const int mk = GetModuleKind();
  // On 3D meshes and grids the dataset that the list holds as its second active one keeps its
  // name.
  if (mk == MK_MESH3D || mk == MK_GRID3D) return m_list->secondActive() != m_dataset;
  return true;
}

bool ETreeItemFunc::CanDelete() const {
  if (!m_dataset || !m_list) return false;
  switch (GetModuleKind()) {
    case MK_TIN:
    case MK_MESH2D:
    case MK_GRID2D:
      // These objects must keep at least one dataset: with two in the list either may go, with one
      // left it stays.
      return m_list->count() >= 2;
    case MK_MESH3D:
    case MK_GRID3D:
    case MK_MESH1D:
      return m_list->secondActive() != m_dataset;
    default:
      return true;
  }
}

void ETreeItemFunc::DeleteObject() {
  if (!m_dataset || !m_list) return;
  // The pointer is emptied before the dataset is freed, because the node lives on for a while and
  // its destructor would otherwise read the freed dataset.
  functionrec* dataset = std::exchange(m_dataset, nullptr);
  // The tree deletes this node itself once the object is gone.
  dataset->SetTreeItem(nullptr);
  fnDeleteFunction(*m_list, &dataset);
}

ETreeItem* ETreeItemFunc::Duplicate(ETreeItem* parent) {
  if (!m_dataset) return nullptr;
  const bool intoFolder = parent && parent->GetKind() == TI_SOLUTION;
  // A solution folder does not take the copy. Passing null makes fnCopyFunction put it under the
  // object that owns the node.
  functionrec* copy = fnCopyFunction(m_dataset, intoFolder ? nullptr : parent);
  if (!copy) return nullptr;
  copy->SetName("Copy of " + m_dataset->GetName());
  return dynamic_cast<ETreeItemFunc*>(copy->GetTreeItem());
}

// Only datasets with data code 0 give their id; the others, and a node without a dataset, give -1.
int ETreeItemFunc::GetObjectId() const { return m_dataset && m_dataset->dataCode == 0 ? m_dataset->id : -1; }

void ETreeItemFunc::GetOwnerCounts(int& numValues, int& numCells) const {
  numValues = numCells = 0;
  if (const ETreeItem* owner = ptGetOwnerItem(this)) owner->GetCounts(numValues, numCells);
  // An owner that does not count its values leaves the dataset's own sizes.
  if (numValues == 0 && m_dataset) {
    // Both sizes are replaced together, so a cell count from an owner that reported no values is
    // dropped as well.
    numValues = m_dataset->GetNumValues();
    numCells = m_dataset->GetNumActive();
  }
}

void ETreeItemFunc::ViewValues() {
  if (!m_dataset || !m_list || !services().editValues) return;
  // The editor lists the ids and coordinates of the current object's points: the dataset's own.
  MakeOwnerCurrent();
  int nd = 0, nc = 0;
  GetOwnerCounts(nd, nc);
  services().editValues(*m_dataset, GetValueKind(), nd, nc, false);
}

bool ETreeItemFunc::ShowProperties() {
  if (!m_dataset || !m_list || !services().showInformation) return false;
  // The dialogs it opens count, list and flag the points of the current object: the dataset's own.
  MakeOwnerCurrent();
  int nd = 0, nc = 0;
  GetOwnerCounts(nd, nc);
  // The dialog may have renamed the dataset or changed its reference time: the project has to be saved.
  if (!services().showInformation(*m_dataset, GetValueKind(), nd, nc)) return false;
  if (services().setProjectModified) services().setProjectModified();
  return true;
}

// The lists and file headers follow the current object: a TIN or scatter set other than the
// active one becomes current first, so that what is written names it.
void ETreeItemFunc::MakeOwnerCurrent() {
  if (IsCurrentObject()) return;
  // objectOwner steps over solution folders, so the object itself becomes current and not the
  // folder.
  if (ETreeItem* owner = objectOwner(this)) owner->MakeActive();
}

void ETreeItemFunc::Export() {
  if (!m_dataset || !services().exportDataSets) return;
  MakeOwnerCurrent();
  services().exportDataSets({m_dataset}, GetModuleKind());
}

// Splits each vector step into x, y and z values and makes three scalar datasets from them. All
// steps are read into memory before the first dataset is made, so a step that cannot be read
// returns false and leaves nothing behind.
bool ETreeItemFunc::CreateXYZScalars() {
  if (!m_dataset) return false;
  MakeOwnerCurrent();
  ETreeItem* parent = ptGetParentItem(this);
  // Like copies, the new datasets go under the object and not into the solution folder.
  if (parent && parent->GetKind() == TI_SOLUTION) parent = objectOwner(parent);
  functionlisttype* scalars = fnGetItemScalarList(this);
  if (!scalars) return false;
  const int mk = GetModuleKind();
  const int steps = m_dataset->GetNumTimesteps();
  EDataSetList::ScalarSteps components[3];
  std::vector<double> times;
  m_dataset->GetTimes(times);
  bool anyFlags = false;
  std::vector<std::vector<unsigned char>> flags(steps);
  for (int s = 0; s < steps; ++s) {
    std::vector<EVector3f> vectors;
    if (!m_dataset->GetVectorValues(s, vectors, flags[s]) || vectors.empty()) return false;
    // Flags in one step are enough to pass the flags of all steps on; a step without any then
    // contributes an empty entry.
    anyFlags = anyFlags || !flags[s].empty();
    for (int c = 0; c < 3; ++c) {
      std::vector<float> values(vectors.size());
      std::transform(vectors.begin(), vectors.end(), values.begin(), [c](const EVector3f& v) { return c == 0 ? v.x : c == 1 ? v.y : v.z; });
      // The range covers this step alone. Vectors (1, 2, 3) and (4, 0, 6) give 1 to 4 for X and 0
      // to 2 for Y.
      const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
      components[c].minima.push_back(*lo);
      components[c].maxima.push_back(*hi);
      components[c].values.push_back(std::move(values));
    }
  }
  static const char* const suffixes[3] = {" X", " Y", " Z"};
  EDataSetNodePool pool;
  bool made = false;
  for (int c = 0; c < 3; ++c) {
    components[c].name = m_dataset->GetName() + suffixes[c];
    components[c].refTime = m_dataset->GetRefTime();
    components[c].times = times;
    components[c].nc = m_dataset->GetNumActive();
    if (anyFlags) components[c].flags = flags;
    // The call stands before "|| made" so that it runs for all three components. The other way
    // round, the first success would skip the rest.
    made = fnNewFunctionToScalarList(scalars, mk, components[c], parent, pool.Make(false), nullptr) || made;
  }
  fnRefreshActiveFunction(false, mk);
  return made;
}

// ---------------------------------------------------------------------------------------------

EDataSetNodePool::~EDataSetNodePool() {
  // Nodes still waiting are freed together with the pool. Their pointer to it is cleared first, so
  // that they do not refer to a pool that is going away.
  for (auto& node : m_pending) node->m_pool = nullptr;
}

EDataSetNode* EDataSetNodePool::Make(bool vector) {
  return Adopt(vector ? std::make_unique<ETreeItemVFunc>(nullptr, nullptr)
                      : std::make_unique<ETreeItemFunc>(nullptr, nullptr));
}

// The pool owns the node, and the caller gets a plain pointer. It stays valid when m_pending
// grows, since only the owning pointers move.
EDataSetNode* EDataSetNodePool::Adopt(std::unique_ptr<ETreeItemFunc> node) {
  node->m_pool = this;
  m_pending.push_back(std::move(node));
  return m_pending.back().get();
}

std::unique_ptr<ETreeItem> EDataSetNodePool::Release(ETreeItemFunc* node) {
  auto it = std::find_if(m_pending.begin(), m_pending.end(), [node](const auto& p) { return p.get() == node; });
  if (it == m_pending.end()) return nullptr;
  // Ownership is moved out before the entry is erased; erasing first would delete the node. A node
  // that is not waiting in this pool gives null.
  std::unique_ptr<ETreeItem> taken = std::move(*it);
  m_pending.erase(it);
  return taken;
}

// ---------------------------------------------------------------------------------------------

bool fnIsVectorFunction(const functionrec* dataset) {
  // The kind is read from the node, so a dataset without one counts as not a vector.
  return dataset && dataset->GetTreeItem() && dataset->GetTreeItem()->GetTreeKind() == TI_VFUNC;
}

functionlisttype* fnGetItemScalarList(const ETreeItem* node) { return moduleList(node, false); }
functionlisttype* fnGetItemVectorList(const ETreeItem* node) { return moduleList(node, true); }

std::vector<ETreeItemFunc*> fnGetSolutionFunctions(const ETreeItem* folder) {
  std::vector<ETreeItemFunc*> nodes;
  if (!folder || folder->GetKind() != TI_SOLUTION) return nodes;
  // Looks at direct children only and keeps their tree order, which decides for the callers that
  // take the first fitting node.
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) {
    if (isDataSetKind(c->GetKind())) nodes.push_back(static_cast<ETreeItemFunc*>(c));
  }
  return nodes;
}

// Makes an empty dataset in the source's list, then writes header and steps to the new dataset's
// own file. The source must have a node with a list. If anything fails, the new dataset is deleted
// again, so the list ends up with a whole copy or none.
functionrec* fnCopyFunction(functionrec* source, ETreeItem* targetParent) {
  auto* node = source ? dynamic_cast<ETreeItemFunc*>(source->GetTreeItem()) : nullptr;
  functionlisttype* list = node ? node->GetOwnerList() : nullptr;
  if (!list) return nullptr;
  const bool vector = node->GetKind() != TI_FUNC;
  ETreeItem* parent = targetParent ? targetParent : objectOwner(node);
  if (!parent) return nullptr;
  int nd = 0, nc = 0;
  node->GetOwnerCounts(nd, nc);
  const int moduleKind = node->GetModuleKind();
  if (!(vector ? hasStepZero<EVector3f>(*source) : hasStepZero<float>(*source))) return nullptr;

  EDataSetNodePool pool;
  functionrec* copy = fnNewFunction(*list, pool.Make(vector), parent);
  if (!copy) return nullptr;
  bool copied = false;
  const timesteprec* currentRecord = nullptr;
  try {
    // The sizes must be set before the steps are written, because writeCopySteps takes them from
    // the copy.
    copy->SetNumValues(nd);
    copy->SetNumActive(nc);
    copy->valueKind = vector ? VALUE_KIND_VECTOR : VALUE_KIND_SCALAR;
    // The file belongs to the try block, so it is released before the copy is sorted or deleted
    // below.
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(moduleKind),
                                          copy->GetFilePath(), 4);
    // The header takes name, reference time and tag from the source but the guid from the copy, so
    // the two datasets can be told apart.
    copied = file && fniWriteDataSetHeader(vector,
                                           {nd, nc, source->GetName(), source->GetRefTime(), copy->guid,
                                            source->headerTag, fnGetOwnerGuid(moduleKind)},
                                           file.get());
    if (copied) {
      copy->headerTag = source->headerTag;
      copy->maximum = source->maximum;
      copy->minimum = source->minimum;
      copy->SetName(source->GetName());
      copy->SetRefTime(source->GetRefTime());
      copied = vector ? writeCopySteps<EVector3f>(*source, *copy, file.get(), currentRecord)
                      : writeCopySteps<float>(*source, *copy, file.get(), currentRecord);
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory on a large step is reported and then handled like any other failed
    // copy.
    utOutOfMemory("fnCopyFunction");
    copied = false;
  }
  if (!copied) {
    fnDeleteFunction(*list, &copy);
    return nullptr;
  }
  copy->SortTimesteps();
  // Set after sorting and by record, so the copy stands at the same step as the source wherever
  // sorting put it. The record is null if the source's current index matched no step.
  copy->SetCurrentTimestepRecord(currentRecord);
  return copy;
}
