/*
 * Opens a modeless grid of a shapefile's attributes and fills it during initialisation.
 * giShowAttributeTableWindow makes the table object on its own stack and lends it to the window,
 * whose OnInitDialog runs Fill and then drops the pointer. Field names set the columns, and the
 * shape list supplies the rows.
 */
#include "gis/shapefile/ui/CDlgGenericAttributeTable.h"

#include "base/Messages.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogItems.h"
#include "wingui/os/ui/QtDesktop.h"

CDlgGenericAttributeTable::CDlgGenericAttributeTable(EShapefile& shapefile, EGenericDbase& table, QWidget* parent)
    : CDlgAttributeGrid(parent), m_shapefile(&shapefile), m_table(&table) {}

bool CDlgGenericAttributeTable::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  Fill(true);
  // The table object lives in the caller's stack frame, so the pointer is dropped here; a later
  // Fill stops at its null test and leaves the grid as it is.
  m_table = nullptr;
  return true;
}

void CDlgGenericAttributeTable::Fill(bool refresh) {
  if (!refresh || !m_shapefile || !m_table) return;
  CSpreadSheetZELT* sheet = Sheet();
  sheet->SetRowCount(0);
  sheet->SetColumnCount(0);
  utWaitCursor(1);
  const std::vector<std::string> names = m_table->GetFieldNames();
  const int records = m_table->GetRecordCount();
  if (names.empty()) {
    utWaitCursor(0);
    dlgShowItem(this, IDC_ATTRIBUTES_STATUS, 0);
    return;
  }
  LayOutTable(names, records);
  // Rows are positions in the shape list, which runs from the file's last record to its first.
  int row = 1;
  for (const ArcShape* shape = m_shapefile->GetShapeList(); shape && row <= records; shape = shape->next, ++row) {
    const std::vector<std::string> texts = m_table->GetRecordTexts(*shape);
    // Column 0 holds the row numbers, so texts[0] goes to column 1; texts beyond the named fields
    // are skipped.
    for (std::size_t c = 0; c < texts.size() && c < names.size(); ++c)
      sheet->SetItemText(row, static_cast<int>(c) + 1, texts[c]);
  }
  ShowRecordCount(records);
  utWaitCursor(0);
}

void giShowAttributeTableWindow(EShapefile& shapefile) {
  EShapefileDbase table(shapefile);
  auto* window = new CDlgGenericAttributeTable(shapefile, table, ouQtMainWindow());
  window->show();
  // Everything shown was read while the window initialised; the table object goes now.
}
