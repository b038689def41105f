#pragma once
// "View Sets": one page per set kind (node, edge, face) to browse, rename and delete the ADH sets of
// the 3D mesh, the chosen set shown on the mesh (node and face sets as the selection, an edge set as
// the edge highlight). The pages change the simulation at once; OK and Cancel only close.
#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/PropertyPageZELT.h"

class CEditZELT;
class CListBoxZELT;
class CTabDialogZELT;
class QLabel;
class QPushButton;

enum {
  IDD_ADH_VIEW_SETS = 3184, IDC_ADH_VIEW_TABS = 3184, IDC_ADH_SETS_LABEL = 4, IDC_ADH_NODE_SET_LIST = 3173,
  IDC_ADH_SET_LIST = 3, IDC_ADH_NAME_LABEL = 6, IDC_ADH_SET_NAME = 7, IDC_ADH_COUNT_LABEL = 13,
  IDC_ADH_SET_COUNT = 9, IDC_ADH_DELETE_SET = 17,
};

// What the three pages share; each kind says how many sets it has, how to show and take away one.
class CDlgADHViewSetsPage : public CPropertyPageZELT {
 public:
  CDlgADHViewSetsPage(const char* title, const char* listLabel, const char* countLabel, const char* noneText,
                      int listId);
  CListBoxZELT* List() const { return m_list; }

 protected:
  bool OnInitDialog() override;
  // The kind's sets.
  virtual int SetCount() const = 0;
  virtual std::string SetName(int index) const = 0;
  virtual void RenameSet(int index, const std::string& name) = 0;
  virtual int MemberCount(int index) const = 0;
  // Opening: the position to select (-1 none) and the set to show; may highlight.
  virtual void ChooseOnOpening(int& selected, int& shown) = 0;
  // The highlight of a set chosen in the list; the one taken off before a deletion; after it.
  virtual void Highlight(int index) = 0;
  virtual void BeforeDelete(int index) {}
  virtual void DeleteSet(int index) = 0;
  virtual void AfterDelete() {}

  void OnSelchangeSetList();
  void OnDelete();
  void OnKillfocusName();

 private:
  void fillList();
  void showSet(int index);

  std::string m_noneText;
  CListBoxZELT* m_list;
  CEditZELT* m_name;
  QLabel* m_count;
  QPushButton* m_delete;
};

class CDlgADHNodesViewSets : public CDlgADHViewSetsPage {
 public:
  CDlgADHNodesViewSets();

 protected:
  int SetCount() const override;
  std::string SetName(int index) const override;
  void RenameSet(int index, const std::string& name) override;
  int MemberCount(int index) const override;
  void ChooseOnOpening(int& selected, int& shown) override;
  void Highlight(int index) override;
  void DeleteSet(int index) override;
  void AfterDelete() override;
};

class CDlgADHEdgesViewSets : public CDlgADHViewSetsPage {
 public:
  CDlgADHEdgesViewSets();

 protected:
  int SetCount() const override;
  std::string SetName(int index) const override;
  void RenameSet(int index, const std::string& name) override;
  int MemberCount(int index) const override;
  void ChooseOnOpening(int& selected, int& shown) override;
  void Highlight(int index) override;
  void BeforeDelete(int index) override;
  void DeleteSet(int index) override;
};

class CDlgADHFacesViewSets : public CDlgADHViewSetsPage {
 public:
  CDlgADHFacesViewSets();

 protected:
  int SetCount() const override;
  std::string SetName(int index) const override;
  void RenameSet(int index, const std::string& name) override;
  int MemberCount(int index) const override;
  void ChooseOnOpening(int& selected, int& shown) override;
  void Highlight(int index) override;
  void DeleteSet(int index) override;
  void AfterDelete() override;
};

class CDlgADHViewSets : public CDialogZELT {
 public:
  // The page shown first follows the current tool: faces, node strings (edges), else nodes.
  explicit CDlgADHViewSets(QWidget* parent = nullptr);
  CTabDialogZELT* Tabs() const { return m_tabs; }

 private:
  CTabDialogZELT* m_tabs;
};
