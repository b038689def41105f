#pragma once
// The explorer nodes of scalar and vector datasets. A node shows its dataset, never owns it (the
// dataset list does), makes it active on a click, keeps the companion datasets of a solution folder
// in step, and refuses to rename or delete the datasets an object cannot live without.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataSetNode.h"
#include "data/tree/TreeItem.h"

class functionlisttype;
class functionrec;
class EAttTable;

// Menu resources and commands of the dataset nodes.
enum DataSetItemCommand {
  CMD_DATASET_DELETE = 38306, CMD_DATASET_DUPLICATE = 38307, CMD_DATASET_RENAME = 38308,
  CMD_DATASET_PROPERTIES = 38309, CMD_DATASET_VIEW_VALUES = 38310, CMD_DATASET_EXPORT = 38312,
  CMD_DATASET_EXPORT_UTEXAS = 38636, CMD_DATASET_CREATE_XYZ = 38683, CMD_DATASET_CREATE_VECTOR = 38685,
  CMD_DATASET_EXTRACT_WATER_TABLE = 38700, CMD_SOLUTION_DELETE = 37355,
};
constexpr int MENU_DATASETS = 660;
constexpr int MENU_DATASETS_SELECTION = 729;

// Data codes the solution readers give datasets that have commands of their own.
enum DataSetItemDataCode {
  DATA_CODE_SEEP2D_PORE_PRESSURE = 4, DATA_CODE_FEMWATER_PRESSURE_HEAD = 12, DATA_CODE_WASH_PRESSURE_HEAD = 20,
};

// The name a node shows when its dataset has gone.
inline constexpr const char* DATASET_ITEM_NO_DATASET = "I pity the fool...";

// What the nodes need of the layers above the dataset code. The owning subsystems install the
// hooks; an empty hook does nothing (a dialog hook then answers false).
struct DataSetItemServices {
  // Refreshes the object of a module kind from its active scalar (vector false) or vector dataset.
  std::function<void(bool vector, int moduleKind)> refreshActive;
  // What follows every refresh once the object took the new values (fnAddActiveRefreshFollower).
  std::vector<void (*)(bool vector, int moduleKind)> followActive;
  std::function<void()> requestRedraw;
  // The coordinate bar reads the selection's values anew (after an active dataset changed).
  std::function<void()> refreshCoordinateBar;
  std::function<void()> setProjectModified;
  // Drops the contour labels placed on every object, so that edited values are labelled afresh.
  std::function<void()> discardContourLabels;
  // Marks the shown value labels of a module kind's object for rebuilding, after values were typed in.
  std::function<void(int moduleKind)> relabelEditedValues;
  // The value editor on a dataset (values typed in only when editable); value kind 1000 or 2000.
  // Answers the dataset after OK, which replaces the one given when values were written (that one
  // is deleted then), and null on Cancel.
  std::function<functionrec*(functionrec& dataset, int valueKind, int numValues, int numCells, bool editable)>
      editValues;
  // Brings the object of a module kind in line with values just edited in one of its datasets.
  std::function<void(functionrec& dataset, int moduleKind)> applyEditedValues;
  // The information dialog on a dataset; true on OK.
  std::function<bool(functionrec& dataset, int valueKind, int numValues, int numCells)> showInformation;
  // The activity editor on a scalar dataset; answers as the value editor does.
  std::function<functionrec*(functionrec& dataset, int numValues, int numCells)> editActivity;
  std::function<void(const std::vector<functionrec*>& datasets, int moduleKind)> exportDataSets;
  // The flow-values dialog on a cell-by-cell flow table.
  std::function<void(const EAttTable& table)> showCcfTable;
  // The Properties sheet over read-only (name, value) rows under a title; true on OK.
  std::function<bool(const std::vector<std::pair<std::string, double>>& rows, const std::string& title)>
      showStatistics;
};
void fnSetDataSetItemServices(DataSetItemServices services);
const DataSetItemServices& fnGetDataSetItemServices();
// Puts a module's own refresh in front of the refresh installed so far: it answers true for the
// module kinds it serves, and the others go on as before.
void fnAddActiveRefresh(std::function<bool(bool vector, int moduleKind)> refresh);
// Adds what is to follow every refresh of every module kind, after the kind's own refresh, whichever
// module was installed first; a follower added twice runs once.
void fnAddActiveRefreshFollower(void (*follower)(bool vector, int moduleKind));
// Applies the active scalar (vector false) or vector dataset of a module kind to its objects after
// their geometry or their active dataset changed; the kind's own service does the work.
void fnRefreshActiveFunction(bool vector, int moduleKind);
// After a file was opened: every module kind's active scalar, then vector, dataset reaches its objects.
void fnRefreshAllActiveFunctions();

class EDataSetNodePool;

class ETreeItemFunc : public ETreeItemKVX, public EDataSetNode {
 public:
  ETreeItemFunc(functionrec* dataset, functionlisttype* list, int kind = 1);
  ~ETreeItemFunc() override;

  functionrec* GetDataSet() const { return m_dataset; }

  // --- EDataSetNode
  int GetTreeKind() const override { return GetKind(); }
  int GetModuleKind() const override { return ETreeItem::GetModuleKind(); }
  void Activate() override;
  std::string Rename(const std::string& text) override;
  void SetDataSet(functionrec* dataset) override { m_dataset = dataset; }
  void SetOwnerList(functionlisttype* list) override { m_list = list; }
  functionlisttype* GetOwnerList() const override { return m_list; }
  bool InsertUnder(ETreeItem* parent) override;
  void RemoveFromTree() override;
  std::string GetPath() const override;
  std::string GetParentName() const override;
  ETreeItem* GetParentItem() const override;

  // --- ETreeItem
  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override;
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TIFUNC"; }
  void Open() override { ShowProperties(); }
  int GetContextMenuId() const override { return MENU_DATASETS; }
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  int GetMultiSelectMenuId() const override { return MENU_DATASETS_SELECTION; }
  void MakeActive() override;
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanRename() const override;
  bool CanDelete() const override;
  void DeleteObject() override;
  ETreeItem* Duplicate(ETreeItem* parent) override;
  int GetObjectId() const override;
  bool ShowProperties() override;
  void Export() override;
  void* GetObject() const override { return m_dataset; }

  // Value kind of the node's dataset: 1000 scalar, 2000 vector.
  int GetValueKind() const { return GetKind() == 2 ? 2000 : 1000; }
  // The dataset value editor, showing the values only.
  virtual void ViewValues();
  // Three scalar datasets "<name> X", " Y" and " Z" from a vector dataset; false when none was made.
  virtual bool CreateXYZScalars();

 private:
  friend class EDataSetNodePool;
  friend functionrec* fnCopyFunction(functionrec* source, ETreeItem* targetParent);
  // The dataset's object's counts (values, activity flags), asked of the owner node.
  void GetOwnerCounts(int& numValues, int& numCells) const;
  // Makes the TIN or scatter set the dataset belongs to the current one.
  void MakeOwnerCurrent();

  functionrec* m_dataset;
  functionlisttype* m_list;
  EDataSetNodePool* m_pool = nullptr;  // holds the node until the tree takes it
  bool m_naming = false;               // a rename is being stored: the dataset is told by its caller
};

class ETreeItemVFunc : public ETreeItemFunc {
 public:
  ETreeItemVFunc(functionrec* dataset, functionlisttype* list) : ETreeItemFunc(dataset, list, 2) {}
  std::string GetTypeTag() const override { return "TIVFUNC"; }
  void MakeActive() override;
};

// Makes dataset nodes for the dataset creators and keeps each one until the tree takes it
// (InsertUnder); nodes the tree never took die with the pool.
class EDataSetNodePool {
 public:
  EDataSetNodePool() = default;
  EDataSetNodePool(const EDataSetNodePool&) = delete;
  EDataSetNodePool& operator=(const EDataSetNodePool&) = delete;
  ~EDataSetNodePool();

  EDataSetNode* Make(bool vector);
  // Keeps a node of a derived class the same way.
  EDataSetNode* Adopt(std::unique_ptr<ETreeItemFunc> node);
  DataSetNodeMaker Maker() {
    return [this](bool vector) { return Make(vector); };
  }
  std::unique_ptr<ETreeItem> Release(ETreeItemFunc* node);

 private:
  std::vector<std::unique_ptr<ETreeItemFunc>> m_pending;
};

// True when the dataset's node is a vector node.
bool fnIsVectorFunction(const functionrec* dataset);
// The scalar (vector) dataset list of the current object of the node's module kind; null for kinds
// without datasets or when no such object exists.
functionlisttype* fnGetItemScalarList(const ETreeItem* node);
functionlisttype* fnGetItemVectorList(const ETreeItem* node);
// The dataset nodes directly inside a solution folder, in sibling order; none for other nodes.
std::vector<ETreeItemFunc*> fnGetSolutionFunctions(const ETreeItem* folder);

// Copies every step of the source into a new dataset of its list, with its node under the target
// parent (null: the source node's owner node). Null, leaving no copy, when the source has no node or
// list, has no parent to go to, or a step cannot be read or written.
functionrec* fnCopyFunction(functionrec* source, ETreeItem* targetParent);

// The guard that keeps an activation from propagating to the companions it activates itself: true
// while no activation runs. An outer activation lowers it for its lifetime.
bool fnCrossActivationGuard();
class ECrossActivation {
 public:
  ECrossActivation();
  ~ECrossActivation();
  ECrossActivation(const ECrossActivation&) = delete;
  ECrossActivation& operator=(const ECrossActivation&) = delete;
};

// Inside a solution folder: activates the folder's remembered active child, else its first scalar
// dataset node.
void fnActivateFolderScalar(ETreeItem* folder);
// Activating a solution folder: when the object's active scalar dataset belongs to a solution of the
// same model, the folder's dataset that matches it takes over at the same time; otherwise as above.
void fnActivateSolutionFolder(ETreeItem* folder);
// Activates the first flow node of a solution folder; without one no flow record of the 3D grid stays
// current when the module kind is the 3D grid's (other objects have none and leave it).
void fnActivateFolderFlow(const ETreeItem* folder, int moduleKind);
