#pragma once
// "3D Grid Cell Properties": the material of the selected 3D grid cells. The model pages (MODFLOW,
// transport) join as tabs when their simulations exist; without them the tab area is hidden.
#include <vector>

#include "uikit/ui/DialogZELT.h"

struct gridcellrec;
class CButtonZELT;
class CComboBoxZELT;
class CPropertyPageZELT;
class CStaticZELT;
class QTabWidget;

class CDlgCellProperties : public CDialogZELT {
 public:
  explicit CDlgCellProperties(bool startOnTransportPage, QWidget* parent = nullptr);

  bool keepMaterials = false;    // OK leaves the cells' materials as they are
  bool materialTouched = false;  // the user picked an entry of the list
  bool startOnTransportPage = false;

  void OnEditMaterials();
  void OnMaterialChange();
  void HideTabs();
  void OnOK() override;
  const std::vector<gridcellrec*>& Cells() const { return m_cells; }

 protected:
  bool OnInitDialog() override;

 private:
  void fillMaterials();
  void showCellsAndMaterial();

  std::vector<gridcellrec*> m_cells;
  std::vector<CPropertyPageZELT*> m_pages;  // MODFLOW, then transport, as their simulations exist
  QTabWidget* m_tabs;
  CStaticZELT* m_indexLabel;
  CStaticZELT* m_ids;
  CButtonZELT* m_editMaterials;
  CComboBoxZELT* m_materials;
};

// The active material set belongs to a material-set simulation, whose sets keep their ids.
bool fdiActiveMaterialSetInSimulation();

// MODFLOW/MODPATH/MT3D > "Cell Properties...": runs the dialog and marks the grid and the model
// displays changed after OK.
void fdiEditCellProperties(bool startOnTransportPage);
