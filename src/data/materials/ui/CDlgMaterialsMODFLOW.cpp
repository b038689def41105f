#include "data/materials/ui/CDlgMaterialsMODFLOW.h"

#include <QVBoxLayout>
#include <memory>

#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialsWorkList.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

enum { IDD_MATERIALS_MODFLOW = 1487 };
enum Column { COL_ITEM = 0, COL_VALUE = 1, COL_UNITS = 2 };
// Units label ids of the kit's blocks: length per time, one per length; 0 none.
constexpr int kPerTime = 20100, kPerLength = 20300;

struct Row {
  const char* label;
  double modflowmatrec::*field;
  int unitsId;
};

const Row kRows[] = {
    {"Horizontal k", &modflowmatrec::horizK, kPerTime},
    {"Vertical k", &modflowmatrec::vertK, kPerTime},
    {"Horizontal anisotropy", &modflowmatrec::horizAnisotropy, 0},
    {"Vertical anisotropy (Kh/Kv)", &modflowmatrec::vertAnisotropy, 0},
    {"Specific storage", &modflowmatrec::specificStorage, kPerLength},
    {"Specific yield", &modflowmatrec::specificYield, 0},
    {"Long. disp.", &modflowmatrec::longDispersivity, 0},
    {"Porosity", &modflowmatrec::porosity, 0},
};
constexpr int kRowCount = static_cast<int>(std::size(kRows));

CGridCellFltCtrl* valueCell(const CSpreadSheetZELT& grid, int row) {
  return dynamic_cast<CGridCellFltCtrl*>(grid.GetCell(row + 1, COL_VALUE));
}

}  // namespace

CDlgMaterialsMODFLOW::CDlgMaterialsMODFLOW() : CMaterialPage(IDD_MATERIALS_MODFLOW), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("MODFLOW");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid);
  m_grid->SetColumnCount(3);
  m_grid->SetFixedRowCount(1);
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = COL_VALUE;
  kind->kind = SHEET_REAL;
  m_grid->SetColumnKind(std::move(kind));
  m_grid->SetRowCount(kRowCount + 1);
  m_grid->SetColumnWidth(COL_ITEM, 170);
  m_grid->SetColumnWidth(COL_VALUE, 100);
  m_grid->SetColumnWidth(COL_UNITS, 70);
  FillLabels();
}

void CDlgMaterialsMODFLOW::FillLabels() {
  m_grid->SetItemText(0, COL_ITEM, "Item");
  m_grid->SetItemText(0, COL_VALUE, "Value");
  m_grid->SetItemText(0, COL_UNITS, "Units");
  for (int r = 0; r < kRowCount; ++r) {
    std::string units;
    if (kRows[r].unitsId) gnGetUnitsLabel(kRows[r].unitsId, units);
    m_grid->SetItemText(r + 1, COL_ITEM, kRows[r].label);
    m_grid->SetItemText(r + 1, COL_UNITS, units);
    m_grid->SetItemState(r + 1, COL_ITEM, CELL_READONLY);
    m_grid->SetItemState(r + 1, COL_UNITS, CELL_READONLY);
  }
}

void CDlgMaterialsMODFLOW::LoadMaterial(const materialrec& m) {
  const bool real = m.name != kPlaceholderMaterialName && m.modflow;
  m_grid->setEnabled(real);
  FillLabels();
  for (int r = 0; r < kRowCount; ++r)
    if (CGridCellFltCtrl* cell = valueCell(*m_grid, r)) cell->SetData(real ? std::optional((*m.modflow).*kRows[r].field) : std::nullopt);
  m_grid->Refresh();
}

void CDlgMaterialsMODFLOW::StoreMaterial(materialrec& m) {
  if (m.name == kPlaceholderMaterialName || !m.modflow) return;
  for (int r = 0; r < kRowCount; ++r)
    if (const CGridCellFltCtrl* cell = valueCell(*m_grid, r); cell && cell->GetData())
      (*m.modflow).*kRows[r].field = *cell->GetData();
}
