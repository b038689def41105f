#pragma once
// "Boundary Conditions": creates, names, retypes and deletes the ADH boundary conditions, ties each
// to a set of the kind its type needs and to the series that drive it, and shows the chosen set on
// the 3D mesh. It edits copies of the simulation's lists; the command stores them on OK.
#include <string>
#include <vector>

#include "models/adh/AdhCards.h"
#include "models/adh/AdhSimulation.h"
#include "uikit/ui/DialogZELT.h"

class CButtonXYSeries;
class CComboBoxZELT;
class CEditZELT;
class CEditZELTFloat;
class CListBoxZELT;
class QLabel;
class QPushButton;

enum {
  IDD_ADH_BOUNDARY_CONDITIONS = 3188, IDC_ADH_BC_LIST = 4, IDC_ADH_BC_NAME = 125, IDC_ADH_BC_NEW = 124,
  IDC_ADH_BC_DELETE = 8, IDC_ADH_BC_TYPE = 10, IDC_ADH_BC_SET_LABEL = 11, IDC_ADH_BC_SET = 12,
  IDC_ADH_BC_CONSTITUENT_LABEL = 13, IDC_ADH_BC_CONSTITUENT = 14, IDC_ADH_BC_ROUGHNESS_LABEL = 15,
  IDC_ADH_BC_ROUGHNESS = 16, IDC_ADH_BC_SERIES1_LABEL = 17, IDC_ADH_BC_SERIES1 = 3166,
  IDC_ADH_BC_SERIES2_LABEL = 19, IDC_ADH_BC_SERIES2 = 3168, IDC_ADH_BC_SERIES3_LABEL = 21,
  IDC_ADH_BC_SERIES3 = 3167,
};

class CDlgADHBoundaryConditions : public CDialogZELT {
 public:
  CDlgADHBoundaryConditions(const adhsimrec& sim, QWidget* parent = nullptr);

  // The working copies; after OK they hold the result.
  std::vector<adhnodesetrec> nodeSets;
  std::vector<adhfacesetrec> faceSets;
  std::vector<adhedgesetrec> edgeSets;
  std::vector<adhbcrec> bcs;

  // The type of an entry of the type list, and the entry of a type (-1 when the list has none).
  int TypeAtEntry(int entry) const;
  int EntryOfType(int type) const;

  void OnSelchangeBcList();
  void OnSelchangeType();
  void OnSelchangeSet();
  void OnNew();
  void OnDelete();
  void OnKillfocusName();
  void OnChangeRoughness();
  void OnSeriesX() { OnSeries(0); }
  void OnSeriesY() { OnSeries(1); }
  void OnSeriesZ() { OnSeries(2); }
  void OnSeries(int row);

 protected:
  bool OnInitDialog() override;

 private:
  adhbcrec* selected();
  int setCount(adhsetkind kind) const;
  int setId(adhsetkind kind, int index) const;
  std::string setName(adhsetkind kind, int index) const;
  int setIndexOfId(adhsetkind kind, int id) const;
  void fillSetList(adhsetkind kind);
  void fillBcList(int select);
  void ShowType(int type);
  void UpdateValueControls();
  void removeHighlight();
  void highlight(adhsetkind kind, int index);
  void assignSet(adhbcrec& bc, adhsetkind kind, int index);

  bool m_groundwater;
  adhsetkind m_kind = AD_NODE_SET;
  CListBoxZELT* m_bcList;
  CEditZELT* m_name;
  QPushButton* m_delete;
  CComboBoxZELT* m_type;
  QLabel* m_setLabel;
  CComboBoxZELT* m_set;
  CEditZELTFloat* m_roughness;
  CButtonXYSeries* m_series[3];
};

// ADH > Boundary Conditions...: the dialog on copies, stored on OK and every ADH symbol redrawn.
void adBoundaryConditionsCommand();
