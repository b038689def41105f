#pragma once
// Folders of the explorer: the user's folders, the stochastic-run folders and three fixed folders
// (the borehole "Data Sets", "Cross Sections" and "HUF Data").
#include <memory>

#include "data/tree/TreeItem.h"

class functionlisttype;

// A folder the user makes and names; its check box follows its parent's.
class ETreeItemFolder : public ETreeItemKVX {
 public:
  explicit ETreeItemFolder(int checkValue);

  void GetIcons(int& normal, int& active) const override { normal = active = 23; }
  std::string GetTypeTag() const override { return "TIFOLDER"; }
  // None when the parent shows no box or owns its children (IsRoot); else the check value.
  int GetCheckState() const override;
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void BuildContextMenu(std::vector<std::string>& texts) override;
  void DoContextAction(const std::string& text) override;

 private:
  int m_checkValue;
};

class ETreeItemSTOFolder : public ETreeItemKVX {
 public:
  ETreeItemSTOFolder() : ETreeItemKVX(52) {}

  void GetIcons(int& normal, int& active) const override { normal = active = 68; }
  std::string GetTypeTag() const override { return "TISTOFOLDER"; }
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void BuildContextMenu(std::vector<std::string>& texts) override;
  void DoContextAction(const std::string& text) override;
};

// The borehole "Data Sets" folder; it lives under the borehole root (ptGetBoreholeDataFolder).
class ETreeItemBhDataFolder : public ETreeItemKVX {
 public:
  ETreeItemBhDataFolder();

  void GetIcons(int& normal, int& active) const override { normal = active = 23; }
  std::string GetTypeTag() const override { return "TIBRHOLEDATAFOLDER"; }
  int GetContextMenuId() const override { return 688; }
  int GetDefaultParentSlot() const override { return 2; }
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return true; }
};

// A "Cross Sections" folder below an object.
class ETreeItemXSectFolder : public ETreeItemKVX {
 public:
  ETreeItemXSectFolder();

  void GetIcons(int& normal, int& active) const override { normal = active = 59; }
  std::string GetTypeTag() const override { return "TIREGXSECTFOLDER"; }
  int GetContextMenuId() const override { return 696; }
  int GetMultiSelectMenuId() const override { return 696; }
  int GetCheckState() const override { return 0; }
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  bool KeepsParentCheck() const override { return true; }
  bool IsPartOfParent() const override { return false; }
  bool DeleteParentWhenEmpty() const override { return true; }
};

// The 3D grid's "HUF Data" folder with its dataset list.
class ETreeItemHufFolder : public ETreeItemKVX {
 public:
  explicit ETreeItemHufFolder(std::unique_ptr<functionlisttype> datasets);
  ~ETreeItemHufFolder() override;

  void GetIcons(int& normal, int& active) const override { normal = active = 63; }
  std::string GetTypeTag() const override { return "TIHUFDATAFOLDER"; }
  int GetContextMenuId() const override { return 665; }
  bool CanHaveChildren() const override { return true; }
  void* GetObject() const override { return m_datasets.get(); }

 private:
  std::unique_ptr<functionlisttype> m_datasets;
};

// A new folder "New Folder" (then "New Folder (2)", "(3)" ...) under the parent; with edit, it is
// shown, selected and its label opened for typing. Null when it cannot be inserted.
ETreeItem* ptNewFolder(ETreeItem* parent, bool edit);
