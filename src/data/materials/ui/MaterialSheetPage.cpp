/*
 * Shows a model's properties as a three-column sheet built from row descriptions, whose accessors
 * find each value in a material. Row 0 holds the headings, so description r sits in sheet row r +
 * 1. Values travel between cells and material through the accessors, and an edit that leaves a
 * value cell empty is replaced when it ends.
 */
#include "data/materials/ui/MaterialSheetPage.h"

#include <QApplication>
#include <QPalette>
#include <QVBoxLayout>
#include <memory>

#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialsWorkList.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

enum MaterialSheetPageColumn { COL_ITEM = 0, COL_VALUE = 1, COL_UNITS = 2 };

// Takes the index of a description, not a sheet row. The result is null when the cell is not a
// number cell, so callers have to test it.
CGridCellFltCtrl* valueCell(const CSpreadSheetZELT& grid, int row) {
  return dynamic_cast<CGridCellFltCtrl*>(grid.GetCell(row + 1, COL_VALUE));
}

}  // namespace

CMaterialSheetPage::CMaterialSheetPage(int templateId, const char* title, std::vector<MaterialSheetRow> rows)
    : CMaterialPage(templateId), m_rows(std::move(rows)), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid);
  m_grid->SetColumnCount(3);
  m_grid->SetFixedRowCount(1);
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = COL_VALUE;
  kind->kind = SHEET_REAL;
  m_grid->SetColumnKind(std::move(kind));
  m_grid->SetRowCount(static_cast<int>(m_rows.size()) + 1);
  m_grid->SetColumnWidth(COL_ITEM, 170);
  m_grid->SetColumnWidth(COL_VALUE, 100);
  m_grid->SetColumnWidth(COL_UNITS, 70);
  FillLabels();
}

void CMaterialSheetPage::FillLabels() {
  // The read-only Item and Units cells stand out from the editable values in the dialog's face colour.
  const QColor face = QApplication::palette().color(QPalette::Button);
  const GridColor readOnlyBack = gridRgb(face.red(), face.green(), face.blue());
  m_grid->SetItemText(0, COL_ITEM, "Item");
  m_grid->SetItemText(0, COL_VALUE, "Value");
  m_grid->SetItemText(0, COL_UNITS, "Units");
  for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
    std::string units;
    if (m_rows[r].unitsId) gnGetUnitsLabel(m_rows[r].unitsId, units);
    m_grid->SetItemText(r + 1, COL_ITEM, m_rows[r].label);
    m_grid->SetItemText(r + 1, COL_UNITS, units);
    m_grid->SetItemState(r + 1, COL_ITEM, CELL_READONLY);
    m_grid->SetItemState(r + 1, COL_UNITS, CELL_READONLY);
    for (int column : {COL_ITEM, COL_UNITS})
      if (CGridCell* cell = m_grid->GetCell(r + 1, column)) cell->SetBackColor(readOnlyBack);
  }
}

void CMaterialSheetPage::LoadMaterial(const materialrec& m) {
  // The rows only read through the accessors.
  auto& material = const_cast<materialrec&>(m);
  // The first row's accessor speaks for the whole sheet. If it finds a value, the other rows are
  // dereferenced below without a test, so all rows of a page must depend on the same record.
  const bool real = m.name != kPlaceholderMaterialName && !m_rows.empty() && m_rows.front().value(material);
  m_grid->setEnabled(real);
  FillLabels();
  // Without a real material the cells are emptied, so the previous material's numbers do not stay
  // on view.
  for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
    if (CGridCellFltCtrl* cell = valueCell(*m_grid, r))
      cell->SetData(real ? std::optional(*m_rows[r].value(material)) : std::nullopt);
  m_grid->Refresh();
}

void CMaterialSheetPage::StoreMaterial(materialrec& m) {
  if (m.name == kPlaceholderMaterialName) return;
  // An empty cell leaves the material's value as it was instead of storing a zero, and a row whose
  // accessor gives null is skipped.
  for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
    if (double* value = m_rows[r].value(m))
      if (const CGridCellFltCtrl* cell = valueCell(*m_grid, r); cell && cell->GetData()) *value = *cell->GetData();
}

int CMaterialSheetPage::OnGridNotify(QWidget*, int code, int row, int column) {
  // Only value cells below the heading row matter here; sheet row 1 belongs to description 0,
  // hence the row - 1 below.
  if (column != COL_VALUE || row < 1) return 0;
  CGridCellFltCtrl* cell = valueCell(*m_grid, row - 1);
  if (!cell) return 0;
  // The value is remembered as an edit begins, so that clearing the cell can be undone as it ends:
  // a cell that held 0.35 gets 0.35 back, and one that was empty from the start gets 0.
  if (code == GRID_BEGIN_EDIT) m_editStart = cell->GetData();
  if (code == GRID_END_EDIT && !cell->GetData()) cell->SetData(m_editStart.value_or(0.0));
  return 0;
}
