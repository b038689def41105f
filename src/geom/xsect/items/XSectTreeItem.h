#pragma once
// The cross section's node in the project explorer, under the "Cross Sections" folder of its
// module root. The node and its xsectrec point at each other; before either goes away it clears the
// other's pointer, and a node without section answers every query with its neutral value.
#include "data/tree/TreeItem.h"

struct xsectrec;

class ETreeItemXSect : public ETreeItemKVX {
 public:
  explicit ETreeItemXSect(xsectrec* section);

  void SetXSect(xsectrec* section) { m_section = section; }
  xsectrec* GetXSect() const { return m_section; }

  void GetIcons(int& normal, int& active) const override { normal = active = 44; }
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TIREGXSECT"; }
  int GetContextMenuId() const override { return 695; }
  int GetMultiSelectMenuId() const override { return 695; }
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  bool IsRoot() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  void* GetObject() const override { return m_section; }

 private:
  xsectrec* m_section;
};

// Makes the section records create and detach their explorer nodes through ETreeItemXSect.
void xsInstallXSectTreeItems();
