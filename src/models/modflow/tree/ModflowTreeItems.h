#pragma once
// The MODFLOW nodes of the project tree: "MODFLOW" under the 3D grid root, a node per package in
// use, and under a package a node per input array. An array node turns its array into a scalar
// dataset of the 3D grid on demand, rebuilt once the array is marked out of date; the node of a
// dataset the simulation keeps itself (the zone-budget ids) shows it the same way.
#include <functional>
#include <string>

#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "data/tools/items/DataSetItems.h"

class ETreeItemModflow : public ETreeItemKVX {
 public:
  ETreeItemModflow() : ETreeItemKVX(49) {}

  void GetIcons(int& normal, int& active) const override { normal = active = 64; }
  std::string GetName() const override { return "MODFLOW"; }
  std::string GetTypeTag() const override { return "TIMODFLOW"; }
  int GetContextMenuId() const override { return 671; }
  int GetDefaultParentSlot() const override;
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  bool CanHaveChildren() const override { return true; }
  bool KeepsParentCheck() const override { return true; }
  bool IsPartOfParent() const override { return false; }
  bool CanDelete() const override { return true; }
  // Offers to save unsaved model changes; Cancel keeps the simulation and its nodes.
  bool ConfirmDelete() override;
  // Deletes the simulation.
  void DeleteObject() override;
};

// The layer a package or array dialog opens on: the one shown in an ortho view along the layers,
// else 1.
int mfPropertiesLayer();

// A package's properties routine: it takes the layer the node's dialog opens on.
using PackageProperties = std::function<void(int layer)>;

class ETreeItemPackages : public ETreeItemKVX {
 public:
  ETreeItemPackages(const std::string& name, PackageProperties properties);

  void GetIcons(int& normal, int& active) const override { normal = active = 67; }
  std::string GetTypeTag() const override { return "TIPACK"; }
  void Open() override { ShowProperties(); }
  int GetContextMenuId() const override { return 672; }
  bool CanHaveChildren() const override { return true; }
  bool IsPartOfParent() const override { return false; }
  bool ShowProperties() override;

 private:
  PackageProperties m_properties;
};

// What the MODFLOW dataset nodes share: the array id they show, whether their dataset is out of
// date with the simulation, and a dataset of the 3D grid's own list made from the simulation, so that
// a click shows it as the grid's active dataset.
class EModflowArrayNode : public ETreeItemFunc {
 public:
  EModflowArrayNode(int arrayId, int kind);
  int GetArrayId() const { return m_arrayId; }
  bool IsOutOfDate() const { return m_outOfDate; }
  void SetOutOfDate(bool outOfDate) { m_outOfDate = outOfDate; }
  // Makes the dataset from the simulation when it is missing or out of date.
  virtual void BuildDataset() = 0;

  std::string GetName() const override;
  bool CanRename() const override { return false; }
  bool CanDelete() const override { return false; }
  // Rebuilds the dataset unless it is the grid's active one, the node is the active node and the
  // dataset is up to date; then makes it the grid's active dataset.
  void MakeActive() override;
  void Edit() override;
  // "View Values..." opens the dataset through Edit, built first when it is missing.
  void ViewValues() override { Edit(); }

 protected:
  // Replaces the node's dataset in the grid's list by one of the steps, keeping it active (and the
  // grid showing its values) when the old one was.
  void StoreDataSet(EDataSetList::ScalarSteps& steps);
  // One step of the cells' integers of the array; activity flags from the array's activity array
  // when asked, the range over its active cells either way.
  void StoreIntegerArray(bool activityFlags);

 private:
  int m_arrayId;
  bool m_outOfDate = true;
};

class ETreeItemArray : public EModflowArrayNode {
 public:
  explicit ETreeItemArray(int arrayId) : EModflowArrayNode(arrayId, 51) {}

  void GetIcons(int& normal, int& active) const override;
  std::string GetTypeTag() const override { return "TIARRAY"; }
  void Open() override { ShowProperties(); }
  int GetContextMenuId() const override { return 673; }
  bool CanHaveChildren() const override { return false; }
  bool IsPlain() const override { return true; }
  bool ShowProperties() override;
  void BuildDataset() override;

 protected:
  bool ParentIsNamed(const std::string& name) const;
};

// The recharge and ET arrays (ids -6, -8, -10, -11), one dataset step per stress period.
class ETreeItemRCHaETArray : public ETreeItemArray {
 public:
  using ETreeItemArray::ETreeItemArray;
  bool ShowProperties() override;
  void BuildDataset() override;
};

// A dataset the simulation keeps in its own dataset list, such as the zone-budget ids: the node shows
// a copy of it in the 3D grid's list, made again once the simulation's dataset changed.
class ETreeItemDataSetMF : public EModflowArrayNode {
 public:
  explicit ETreeItemDataSetMF(int arrayId) : EModflowArrayNode(arrayId, TI_FUNCMF) {}
  std::string GetTypeTag() const override { return "TIFUNCMF"; }
  // Its place under "MODFLOW" is the simulation's: nothing is dropped on it.
  bool CanAccept(const ETreeItem*) const override { return false; }
  // Rename and Delete leave the menu: the simulation cannot do without its dataset.
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  // The model's array editor on the ids, as the array nodes open theirs; true. Edited ids are shown
  // at once when the node is active.
  bool ShowProperties() override;
  // The ids of every cell, without activity flags.
  void BuildDataset() override { StoreIntegerArray(false); }
};

// The editors the package and array nodes open, by their owners; an editor not installed does nothing.
struct ModflowItemEditors {
  std::function<void(int layer)> globalOptions, lpf, huf, bcf;
  std::function<void(int arrayId)> recharge, et;
};
void mfSetModflowItemEditors(ModflowItemEditors editors);
// The editors in force, so that an owner can set its own and keep the others'.
const ModflowItemEditors& mfModflowItemEditors();

// The package dialogs the nodes open, on a layer; the recharge and ET dialogs with the array id.
void mfEditGlobalOptions(int layer);
void mfEditLpfPackage(int layer);
void mfEditHufPackage(int layer);
void mfEditBcfPackage(int layer);
void mfEditRechargePackage(int arrayId);
void mfEditEtPackage(int arrayId);
// The cell sheet of the HUF units (the cells' material ids) at the properties layer.
void mfEditHufCellSheet(int code);
