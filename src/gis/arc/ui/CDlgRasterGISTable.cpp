/*
 * Shows a raster layer's attribute table in a spreadsheet grid. aoShowRasterTableWindow checks for
 * a table before showing the window; initialisation checks again and then fills the grid from one
 * read of the whole table.
 */
#include "gis/arc/ui/CDlgRasterGISTable.h"

#include "base/Messages.h"
#include "gis/arc/RasterAttributeTable.h"
#include "gis/map/GisLayer.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

CDlgRasterGISTable::CDlgRasterGISTable(std::shared_ptr<aoLayer> layer, QWidget* parent)
    : CDlgAttributeGrid(parent), m_layer(std::move(layer)) {}

bool CDlgRasterGISTable::HasAttributeTable() const { return m_layer && aoHasRasterAttributeTable(*m_layer); }

bool CDlgRasterGISTable::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  if (!HasAttributeTable()) {
    EndDialog(0);
    return false;
  }
  FillTable(true);
  return true;
}

void CDlgRasterGISTable::FillTable(bool refill) {
  if (!refill || !m_layer) return;
  CSpreadSheetZELT* sheet = Sheet();
  // The grid is emptied before reading, so a failed or fieldless read leaves it empty.
  sheet->SetRowCount(0);
  sheet->SetColumnCount(0);
  utWaitCursor(1);
  aoRasterTable table;
  if (!aoReadRasterAttributeTable(*m_layer, table) || table.fields.empty()) {
    utWaitCursor(0);
    return;
  }
  const int records = static_cast<int>(table.rows.size());
  LayOutTable(table.fields, records);
  // Records and fields count from 0 but go to sheet cells from 1, so the first value lands in row
  // 1, column 1.
  for (int r = 0; r < records; ++r)
    for (std::size_t c = 0; c < table.rows[r].size(); ++c)
      sheet->SetItemText(r + 1, static_cast<int>(c) + 1, table.rows[r][c]);
  ShowRecordCount(records);
  utWaitCursor(0);
}

void aoShowRasterTableWindow(std::shared_ptr<aoLayer> layer) {
  auto* window = new CDlgRasterGISTable(std::move(layer));
  if (!window->HasAttributeTable()) {
    // A window that is not shown is not closed either, so it must be deleted here.
    delete window;
    return;
  }
  window->show();
}
