#pragma once
// The "Mesh->3D Tets" dialog: the top and bottom elevation datasets of the 2D mesh, and either a
// constant number of layers or layers distributed by depth with a maximum layer thickness per
// material (one table row per material of the 2D mesh).
#include <map>
#include <string>
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CSpinButtonCtrlZELT;
class CSpreadSheetZELT;
class functionrec;
struct MeshTo3DTetsChoices;

class CMeshTo3DTets : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CMeshTo3DTets(QWidget* parent = nullptr);

  int m_layering = 0;  // 0 constant number of layers, 1 layers distributed by depth
  int m_layers = 1;
  functionrec* m_top = nullptr;
  functionrec* m_bottom = nullptr;
  std::map<int, int> m_materialRows;     // table row (0 for the first material row) to material id
  std::map<int, double> m_maxThickness;  // by material id
  std::vector<std::string> m_datasetNames;

  void OnLayeringChanged();
  void OnTopChanged();
  void OnBottomChanged();
  // A finished edit of a thickness cell stores the number typed; every edit is accepted.
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  CSpreadSheetZELT* Sheet() const { return m_sheet; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CComboBoxZELT* m_topCombo;
  CComboBoxZELT* m_bottomCombo;
  CSpinButtonCtrlZELT* m_spin;
  CSpreadSheetZELT* m_sheet;
};

// Runs the dialog over the 2D mesh's node datasets; false on Cancel. The mesh commands call it
// through meSetMeshTo3DTetsDialog.
bool meRunMeshTo3DTetsDialog(MeshTo3DTetsChoices& choices);
