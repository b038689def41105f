#pragma once
// The explorer nodes of borehole cross sections: one ETreeItemBhXSect per section inside the
// "Cross Sections" folder (ETreeItemBhXSectFolder) under the borehole root. A node points at its
// record and the record at its node; whoever goes first clears the other's pointer.
#include <functional>

#include "data/tree/TreeItem.h"

struct bhxsectrec;

class ETreeItemBhXSect : public ETreeItemKVX {
 public:
  explicit ETreeItemBhXSect(bhxsectrec* record);
  // The record stays.
  ~ETreeItemBhXSect() override;

  void SetRecord(bhxsectrec* record) { m_record = record; }
  bhxsectrec* GetRecord() const { return m_record; }

  void GetIcons(int& normal, int& active) const override { normal = active = 44; }
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TIXSECT"; }
  // Opens the Cross Section Editor on the record.
  void Open() override;
  int GetContextMenuId() const override { return 554; }
  int GetMultiSelectMenuId() const override { return 555; }
  int GetDefaultParentSlot() const override { return 2; }
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanHaveChildren() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;
  ETreeItem* Duplicate(ETreeItem*) override { return nullptr; }
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  void* GetObject() const override { return m_record; }

 private:
  bhxsectrec* m_record;
};

class ETreeItemBhXSectFolder : public ETreeItemKVX {
 public:
  ETreeItemBhXSectFolder();

  void GetIcons(int& normal, int& active) const override { normal = active = 59; }
  std::string GetTypeTag() const override { return "TIBHXSECTFOLDER"; }
  int GetContextMenuId() const override { return 688; }
  int GetDefaultParentSlot() const override { return 2; }
  bool IsRoot() const override { return true; }
  bool IsPartOfParent() const override { return false; }
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return true; }
  // The cross-section checker over every section; true when it found nothing.
  bool CheckCrossSections() const;
};

// The record of a node, or null.
bhxsectrec* bxGetItemXSect(const ETreeItem* item);
// The "Cross Sections" folder anywhere below the borehole root, made under it (with the root) when
// missing.
ETreeItem* bxGetXSectFolder();
// A new node for the record under the folder; the node is returned, the record is not changed.
ETreeItem* bxInsertTreeItem(bhxsectrec& record);
// Makes the node forget its record before the node is deleted.
void bxDetachTreeItem(ETreeItem* item);
// The Cross Section Editor as the nodes open it; installed with the dialog.
void bxSetXSectEditorRunner(std::function<void(bhxsectrec* record)> runner);
void bxEditXSect(bhxsectrec* record);
