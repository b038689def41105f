#pragma once
// The MODFLOW nodes of the project tree: "MODFLOW" under the 3D grid root, a node per package in
// use, and under a package a node per input array. An array node turns its array into a scalar
// dataset of the 3D grid on demand, rebuilt once the array is marked out of date.
#include <functional>
#include <string>

#include "data/DataSetList.h"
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

// What the MODFLOW dataset nodes share: the array id they show and whether their dataset is out of
// date with the array.
class EModflowArrayNode {
 public:
  explicit EModflowArrayNode(int arrayId) : m_arrayId(arrayId) {}
  virtual ~EModflowArrayNode() = default;
  int GetArrayId() const { return m_arrayId; }
  bool IsOutOfDate() const { return m_outOfDate; }
  void SetOutOfDate(bool outOfDate) { m_outOfDate = outOfDate; }
  // Makes the dataset from the array when it is missing or out of date.
  virtual void BuildDataset() = 0;

 private:
  int m_arrayId;
  bool m_outOfDate = true;
};

class ETreeItemArray : public ETreeItemFunc, public EModflowArrayNode {
 public:
  explicit ETreeItemArray(int arrayId);

  void GetIcons(int& normal, int& active) const override;
  std::string GetName() const override;
  std::string GetTypeTag() const override { return "TIARRAY"; }
  void Open() override { ShowProperties(); }
  int GetContextMenuId() const override { return 673; }
  bool CanHaveChildren() const override { return false; }
  bool IsPlain() const override { return true; }
  bool CanRename() const override { return false; }
  bool CanDelete() const override { return false; }
  void MakeActive() override;
  void Edit() override;
  // "View Values..." of an array opens its dataset through Edit, built first when it is missing.
  void ViewValues() override { Edit(); }
  bool ShowProperties() override;
  void BuildDataset() override;

 protected:
  // Replaces the node's dataset by one of the steps, keeping it active when the old one was.
  void StoreDataSet(EDataSetList::ScalarSteps& steps);
  bool ParentIsNamed(const std::string& name) const;
};

// The recharge and ET arrays (ids -6, -8, -10, -11), one dataset step per stress period.
class ETreeItemRCHaETArray : public ETreeItemArray {
 public:
  using ETreeItemArray::ETreeItemArray;
  bool ShowProperties() override;
  void BuildDataset() override;
};

// A dataset of the simulation's own dataset list, such as the zone-budget ids.
class ETreeItemDataSetMF : public ETreeItemFunc, public EModflowArrayNode {
 public:
  ETreeItemDataSetMF(int arrayId, functionlisttype* list);
  std::string GetTypeTag() const override { return "TIFUNCMF"; }
  bool CanRename() const override { return false; }
  bool CanDelete() const override { return false; }
  // Rename and Delete leave the menu: the simulation cannot do without its dataset.
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  // The model's array editor on the ids, as the array nodes open theirs; true.
  bool ShowProperties() override;
  // The dataset holds its own values: it is never rebuilt from an array.
  void BuildDataset() override { SetOutOfDate(false); }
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
