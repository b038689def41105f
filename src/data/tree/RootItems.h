#pragma once
// The module roots of the explorer, one per root slot: "Display Themes", "TIN Data" ... "1D Mesh
// Data". A root is created when its slot is first asked for and deleted when it becomes empty.
// The roots of the meshes and grids stand for the one mesh or grid of the project (IsRoot).
#include <functional>
#include <memory>

#include "data/tree/TreeItem.h"

// The summary of a module's data that its root shows as its properties, by module kind; each module
// installs its own. A root without one shows nothing.
void ptSetModuleStatistics(int moduleKind, std::function<void()> show);
// Shows the statistics of the module kind; false when it has none installed.
bool gnShowModuleProperties(int moduleKind);
bool ptHasModuleProperties(int moduleKind);

// Reads a dataset file into the object of a mesh or grid root; the dataset tools install it.
using DataSetImportRoutine = void (*)(ETreeItem* item);
void ptSetDataSetImportRoutine(DataSetImportRoutine routine);
// Export... of the 2D and 3D mesh roots writes the mesh's card file; the mesh module installs it.
using MeshExportRoutine = void (*)(ETreeItem* root);
void ptSetMeshExportRoutine(MeshExportRoutine routine);
// Export... of the 2D and 3D grid roots writes the grid's card file; the grid module installs it.
void ptSetGridExportRoutine(MeshExportRoutine routine);
// The check box of the 2D and 3D mesh roots shows or hides the mesh; the mesh module installs it.
using MeshVisibilityRoutine = void (*)(int moduleKind, bool visible);
void ptSetMeshVisibilityRoutine(MeshVisibilityRoutine routine);
// The check box of the 2D and 3D grid roots is the grid's visibility: shown says whether the grid of
// the module kind is visible, set shows or hides it. The grid module installs both.
using ObjectShownQuery = bool (*)(int moduleKind);
void ptSetGridVisibilityRoutines(MeshVisibilityRoutine set, ObjectShownQuery shown);
// "Delete" on a mesh or grid root deletes the one object it stands for, by module kind; the module
// installs it. The root's node goes afterwards, so the routine must leave the node alone.
void ptSetRootObjectDeleter(int moduleKind, std::function<void()> deleteObject);

// "Export UTEXAS..." of the 2D mesh root is offered only while the answer is true (a SEEP2D
// simulation exists); the SEEP2D module installs the question. Without one it is never offered.
void ptSetUtexasExportAvailable(bool (*available)());

class ETreeItemRoot : public ETreeItemKVX {
 public:
  // The root of a slot: name, kind, tag, module kind, icon and menu as that slot's root has them.
  explicit ETreeItemRoot(int slot);

  void GetIcons(int& normal, int& active) const override { normal = active = m_icon; }
  std::string GetTypeTag() const override { return m_tag; }
  int GetModuleKind() const override { return m_moduleKind; }
  int GetRootSlot() const override { return m_slot; }
  int GetContextMenuId() const override { return m_menu; }
  // The tree's own check state of the root.
  int IsVisible() const override;
  int GetCheckState() const override { return 0; }
  bool IsCurrentObject() override { return true; }
  bool CanHaveChildren() const override { return true; }
  bool CanDelete() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return true; }
  bool IsPartOfParent() const override { return false; }
  bool ShowProperties() override;
  // A double click shows the module's summary too.
  void Open() override { ShowProperties(); }
  // Exactly the nodes this root owns.
  bool CanAccept(const ETreeItem* dragged) const override;
  // Every object of the one kind below the root, into one file (ptExportObjectsOf).
  void Export() override;

 private:
  int m_slot;
  int m_moduleKind;
  int m_icon;
  int m_menu;
  const char* m_tag;
};

// Roots that stand for a module's many objects.
class ETreeItemTinRoot : public ETreeItemRoot {
 public:
  ETreeItemTinRoot() : ETreeItemRoot(1) {}
};
class ETreeItemBhRoot : public ETreeItemRoot {
 public:
  ETreeItemBhRoot() : ETreeItemRoot(2) {}
};
class ETreeItemSolidRoot : public ETreeItemRoot {
 public:
  ETreeItemSolidRoot() : ETreeItemRoot(3) {}
};
class ETreeItem2DScatRoot : public ETreeItemRoot {
 public:
  ETreeItem2DScatRoot() : ETreeItemRoot(6) {}
};
class ETreeItem3DScatRoot : public ETreeItemRoot {
 public:
  ETreeItem3DScatRoot() : ETreeItemRoot(9) {}
};

// Roots that stand for the project's one mesh or grid: they own its datasets.
class ETreeItemMeshRoot : public ETreeItemRoot {
 public:
  using ETreeItemRoot::ETreeItemRoot;
  bool IsRoot() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return false; }
  bool KeepsChildChecks() const override { return true; }
  void SetVisible(int checkState, bool redraw) override;
  void ImportDataset() override;
  void Export() override;
  void DeleteObject() override;
};
class ETreeItem2dMeshRoot : public ETreeItemMeshRoot {
 public:
  ETreeItem2dMeshRoot() : ETreeItemMeshRoot(4) {}
  void GetMainMenuCommands(std::vector<int>& commands, int) const override;
};
class ETreeItem3dMeshRoot : public ETreeItemMeshRoot {
 public:
  ETreeItem3dMeshRoot() : ETreeItemMeshRoot(7) {}
};
class ETreeItemGridRoot : public ETreeItemRoot {
 public:
  using ETreeItemRoot::ETreeItemRoot;
  bool IsRoot() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return false; }
  void OnChildRemoved(ETreeItem*) override {}
  int GetCheckState() const override;
  void SetVisible(int checkState, bool redraw) override;
  void ImportDataset() override;
  void Export() override;
  void DeleteObject() override;
};
class ETreeItem2dGridRoot : public ETreeItemGridRoot {
 public:
  ETreeItem2dGridRoot() : ETreeItemGridRoot(5) {}
};
class ETreeItem3dGridRoot : public ETreeItemGridRoot {
 public:
  ETreeItem3dGridRoot() : ETreeItemGridRoot(8) {}
  bool KeepsChildChecks() const override { return true; }
};
class ETreeItem1DMeshRoot : public ETreeItemRoot {
 public:
  ETreeItem1DMeshRoot() : ETreeItemRoot(15) {}
  bool IsRoot() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return false; }
  void SetVisible(int checkState, bool redraw) override;
  void GetMainMenuCommands(std::vector<int>& commands, int) const override { commands.push_back(38312); }
  void DeleteObject() override;
};

class ETreeItemMapRoot : public ETreeItemRoot {
 public:
  ETreeItemMapRoot() : ETreeItemRoot(10) {}
  void OnChildRemoved(ETreeItem*) override {}
  // No check box, except while the coverage display switch rebuilds the coverages' boxes.
  int GetCheckState() const override;
  int IsVisible() const override;
};
// Raised by the coverage display switch while it rebuilds the coverages' check boxes.
void ptSetMapCheckFlag(bool on);

class ETreeItemGISRoot : public ETreeItemRoot {
 public:
  ETreeItemGISRoot() : ETreeItemRoot(11) {}
  void OnChildRemoved(ETreeItem*) override {}
  void GetMainMenuCommands(std::vector<int>& commands, int) const override;
};
class ETreeItemImageRoot : public ETreeItemRoot {
 public:
  ETreeItemImageRoot() : ETreeItemRoot(12) {}
  int GetCheckState() const override { return IsVisible(); }
  bool CanRename() const override { return false; }
};
class ETreeItemCADRoot : public ETreeItemRoot {
 public:
  ETreeItemCADRoot() : ETreeItemRoot(13) {}
  // The check box is the drawing's display: ticking it shows the drawing with its shown layers.
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  bool KeepsChildChecks() const override { return true; }
  void DeleteObject() override;
  bool IsPlain() const override { return true; }
};
class ETreeItemDisplayTemplatesRoot : public ETreeItemRoot {
 public:
  ETreeItemDisplayTemplatesRoot() : ETreeItemRoot(0) {}
  int GetCheckState() const override { return -1; }
};

// A new root of the class of the slot; null for slot 14 and slots outside 0..15.
std::unique_ptr<ETreeItem> ptNewRootItem(int slot);
