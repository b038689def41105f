#pragma once
// The explorer nodes of the 3D grid's material sets: a set shows one scalar dataset (one material id
// per cell) owned by the dataset list of its folder; the material-set folder and the simulation
// folders below it own those lists. Activating a set writes its ids into the grid's cells.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"

class functionlisttype;
class functionrec;

// Menu resources of the three node classes.
constexpr int MENU_MATERIAL_SETS = 667, MENU_MAT_SETS_FOLDER = 674, MENU_MAT_SIMS = 675;

// The information dialog on a set; true on OK. The dialog layer installs it.
using MaterialSetInfoDialog = std::function<bool(functionrec& set, bool editable)>;
void mlSetMaterialSetInfoDialog(MaterialSetInfoDialog dialog);

// A set node is a dataset node of its own kind: its list is that of its nearest folder.
class ETreeItemMatSet : public ETreeItemFunc {
 public:
  ETreeItemMatSet();

  // --- EDataSetNode
  functionlisttype* GetOwnerList() const override;

  // --- ETreeItem
  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = 10, active = 21; }
  std::string GetTypeTag() const override { return "TI3DGRIDMATSET"; }
  int GetContextMenuId() const override { return MENU_MATERIAL_SETS; }
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override {}
  int GetMultiSelectMenuId() const override { return -1; }
  void MakeActive() override;
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool CanRename() const override;
  bool CanDelete() const override;
  void DeleteObject() override;
  ETreeItem* Duplicate(ETreeItem* parent) override;
  bool ShowProperties() override;
  void Export() override {}
};

class ETreeItemMatFolder : public ETreeItemKVX {
 public:
  ETreeItemMatFolder();
  ~ETreeItemMatFolder() override;

  functionlisttype& GetDataSets() const { return *m_datasets; }

  void GetIcons(int& normal, int& active) const override { normal = active = 62; }
  std::string GetTypeTag() const override { return "TI3DGRIDMATFOLDER"; }
  int GetContextMenuId() const override { return MENU_MAT_SETS_FOLDER; }
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPartOfParent() const override { return false; }
  bool CanDelete() const override;
  // Deletes every set of the folder's own list with its file.
  void DeleteObject() override;
  void* GetObject() const override { return m_datasets.get(); }

 protected:
  explicit ETreeItemMatFolder(int kind);

 private:
  std::unique_ptr<functionlisttype> m_datasets;
};

// A folder of the realizations of one stochastic simulation.
class ETreeItemMatSim : public ETreeItemMatFolder {
 public:
  ETreeItemMatSim();

  void GetIcons(int& normal, int& active) const override { normal = active = 24; }
  std::string GetTypeTag() const override { return "TI3DGRIDMATSIM"; }
  int GetContextMenuId() const override { return MENU_MAT_SIMS; }
  bool CanDelete() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return true; }
};

// The folder or simulation folder whose list holds the datasets of sets placed at the item: the item
// itself when it is one, else the nearest one above it (a folder the user made below the material
// sets holds sets too). Null outside the material sets.
ETreeItemMatFolder* mlGetMaterialSetFolder(ETreeItem* item);

// A set node held by the pool until the tree takes it.
EDataSetNode* mlMakeMaterialSetNode(EDataSetNodePool& pool);
