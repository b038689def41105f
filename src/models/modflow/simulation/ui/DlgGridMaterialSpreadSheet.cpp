/*
 * Edits the material ids of the grid cells in the inherited array sheet and shows a read-only
 * legend of the materials with it. Both OnInitDialog and OnOK let the base class do its work first
 * and then add what concerns materials: the view-only state and the legend on opening, new
 * materials on acceptance.
 */
#include "models/modflow/simulation/ui/DlgGridMaterialSpreadSheet.h"

#include <QGridLayout>
#include <QLabel>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_MATERIAL_SHEET = 266, IDC_MATERIAL_LEGEND = 1784 };

// The active material set lies in a material-set simulation folder: its ids are shown, not changed.
bool materialSetOfSimulation() {
  // With no active set, or a set without a parent, the answer is false and the ids stay editable.
  const ETreeItem *set = ptGetActiveMaterialSetItem();
  const ETreeItem *parent = set ? ptGetParentItem(set) : nullptr;
  return parent && parent->GetKind() == TI_3DGRIDMATSIM;
}

}  // namespace

ArrayEditRequest CDlgGridMaterialSpreadSheet::materialRequest(const mfintarray3d &ids, int layer) {
  ArrayEditRequest r;
  r.title = "Materials";
  r.units = "REMOVE";
  r.layer = layer;
  r.integer = true;
  r.integers = ids;
  return r;
}

CDlgGridMaterialSpreadSheet::CDlgGridMaterialSpreadSheet(ArrayEditRequest &request, QWidget *parent)
    : CDlgMf2kSpreadSheet(request, IDD_MATERIAL_SHEET, parent) {
  // The legend is created empty here; OnInitDialog finds it again by its control id and fills it.
  auto *legend = new CSpreadSheetZELT(this);
  setKitControlId(legend, IDC_MATERIAL_LEGEND);
  extraArea()->addWidget(new QLabel("Material ID Legend", this), 0, 0);
  extraArea()->addWidget(legend, 1, 0);
  // The legend and the sheet share the height the dialog gains.
  setExtraAreaStretch(1);
}

bool CDlgGridMaterialSpreadSheet::OnInitDialog() {
  CDlgMf2kSpreadSheet::OnInitDialog();
  setWindowTitle("Material ID Editor");
  if (materialSetOfSimulation()) setViewOnly();
  auto *legend = static_cast<CSpreadSheetZELT *>(kitDialogItem(this, IDC_MATERIAL_LEGEND));
  const std::vector<materialrec> &materials = mlGetMaterials();
  legend->SetColumnCount(2);
  // One row more than there are materials, for the headings: three materials make four rows, with
  // the first material in row 1.
  legend->SetRowCount(static_cast<int>(materials.size()) + 1);
  legend->SetFixedRowCount(1);
  legend->SetItemText(0, 0, "Material");
  legend->SetItemText(0, 1, "Id");
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    legend->SetItemText(row, 0, materials[i].name);
    legend->SetItemText(row, 1, std::to_string(materials[i].id));
    // The flag is added to the state the cell already has, so its other bits survive.
    for (int c = 0; c < 2; ++c) legend->SetItemState(row, c, legend->GetItemState(row, c) | CELL_READONLY);
  }
  legend->resizeColumnsToContents();
  legend->Refresh();
  return true;
}

void CDlgGridMaterialSpreadSheet::OnOK() {
  CDlgMf2kSpreadSheet::OnOK();
  // If the base class did not accept the edit, no materials are created for it. Ids of 0 or below
  // are passed over in the loop.
  if (result() != Accepted) return;
  // An id typed into the sheet brings its material into the list.
  for (const auto &layer : m_request.integers)
    for (const auto &column : layer)
      for (int id : column)
        if (id > 0) mlEnsureMaterial(id);
}
