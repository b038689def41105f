#pragma once
// The materials editor ("Material Properties"): the materials in a list with their ids, the list
// operations, the current material's colour and fill pattern, its model pages, and the global
// options of the material legend and the pattern scale. It edits a private copy of the list.
#include <string>
#include <vector>

#include "data/materials/MaterialsWorkList.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;
class CButtonZELT;
class CColorButtonPattern;
class CEditZELTInt;
class CModelTabs;

enum MaterialsEditorControl {
  IDC_MATERIALS_LIST = 1000,
  IDC_MATERIAL_NEW = 124,
  IDC_MATERIAL_DELETE = 17,
  IDC_MATERIAL_COPY = 1003,
  IDC_MATERIAL_MOVE_UP = 1004,
  IDC_MATERIAL_MOVE_DOWN = 1005,
  IDC_MATERIAL_COLOR = 1007,
  IDC_MATERIAL_LEGEND = 1008,
  IDC_MATERIAL_PATTERN_SCALE = 2921,
  IDC_MATERIAL_TABS = 1010,
};

class CDlgMaterialsEditor : public CDialogZELT {
 public:
  // request: the page to open on (mlEditMaterials).
  explicit CDlgMaterialsEditor(int request, QWidget* parent = nullptr);

  MaterialsWorkList& WorkList() { return m_list; }
  // The row selected when OK was pressed, -1 for none.
  int SelectedRowAtOk() const { return m_selectedAtOk; }
  bool LegendOn() const { return m_legendOn; }
  int PatternScale() const { return m_patternScale; }

  void OnNew();
  void OnDelete();
  void OnCopy();
  void OnMoveUp();
  void OnMoveDown();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void AddRow(const materialrec& m);
  void SetRow(int row, const materialrec& m);
  void SelectRow(int row);
  // The rows after a material was added at index, or moved from one row to another.
  void ShowAdded(int index);
  void ShowMoved(int from, int to);
  void OnRowSelected();
  void OnNameEdited(QTreeWidgetItem* item, int column);
  void StoreCurrent();
  void LoadCurrent();
  void UpdateButtons();
  std::vector<std::string> RowNames() const;

  MaterialsWorkList m_list;
  QTreeWidget* m_rows;
  CButtonZELT *m_new, *m_delete, *m_copy, *m_moveUp, *m_moveDown;
  CColorButtonPattern* m_color;
  QCheckBox* m_legend;
  CEditZELTInt* m_patternScaleEdit;
  CModelTabs* m_tabs;
  bool m_filling = false;
  int m_selectedAtOk = -1;
  bool m_legendOn = false;
  int m_patternScale = 0;
};

// Runs the editor; on OK the edited list replaces the global list, the project counts as modified
// and every material-coloured display is rebuilt. True on OK.
bool mlEditMaterials(int request);
