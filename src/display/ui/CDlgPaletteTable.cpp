/*
 * Fills a grid from the palette at a list index, corrects a typed number when its cell edit ends,
 * and rebuilds the palette's parallel value and colour arrays from the grid on OK. Grid row r
 * stands for array index r - 1, and row 0 carries the headings. Edits live in the grid alone until
 * OnOK, the one place here that writes to the palette.
 */
#include "display/ui/CDlgPaletteTable.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <string>

#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "display/PaletteRamps.h"
#include "display/Palettes.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_PALETTE_TABLE = 3356, IDC_TABLE = 40, IDC_RANGE = 1015 };
enum { kNumberColumn = 0, kColorColumn = 1, kValueColumn = 2 };
constexpr int kRows = 999;  // the header row and entries 1 to 998
constexpr GridColor kWhite = 0xFFFFFF;

// The grid keeps values as this text and OnOK reads them back from it, so its precision is what
// the palette gets.
std::string fourDecimals(double value) { return ouFormatReal(value, 4, 15, 0); }

// The cell's first token as a number; false when it holds none. "nan" reads as a real but has no
// place on the palette's scale, so it counts as text.
bool cellNumber(const std::string& text, double& value) {
  std::string line = text;
  return ioReadDouble(line, value) && !std::isnan(value);
}

}  // namespace

CDlgPaletteTable::CDlgPaletteTable(int paletteIndex, QWidget* parent)
    : CDialogZELT(IDD_PALETTE_TABLE, parent), m_paletteIndex(paletteIndex), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Color Table");
  setKitControlId(m_grid, IDC_TABLE);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Edit Colors", this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(m_grid);
  layout->addWidget(group);
  auto* range = new QLabel(this);
  setKitControlId(range, IDC_RANGE);
  layout->addWidget(range);
  layout->addLayout(kitHelpOkCancelRow(this));
  resize(320, 420);
}

// Looked up by index at each use, so callers test for null each time.
paletterec* CDlgPaletteTable::editedPalette() const { return paGetPalette(m_paletteIndex); }

bool CDlgPaletteTable::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const paletterec* p = editedPalette();
  if (!p) return false;
  m_grid->SetRowCount(kRows);
  m_grid->SetColumnCount(3);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = kColorColumn;
  kind->kind = SHEET_COLOR_PICKER;
  kind->color = static_cast<int>(kWhite);
  m_grid->SetColumnKind(std::move(kind));
  m_grid->SetItemText(0, kColorColumn, "Color");
  m_grid->SetItemText(0, kValueColumn, "Value");
  for (int row = 1; row < kRows; ++row) {
    m_grid->SetItemText(row, kNumberColumn, std::to_string(row));
    // With 3 entries, row 3 shows index 2 and row 4 onwards is white with an empty value; i is
    // used only where entry is true.
    const bool entry = row <= p->count();
    const size_t i = static_cast<size_t>(row - 1);
    if (auto* cell = dynamic_cast<CGridCellColorCtrl*>(m_grid->GetCell(row, kColorColumn)))
      cell->SetData(entry ? drColorToRGB(p->colors[i]) : kWhite);
    m_grid->SetItemText(row, kValueColumn, entry ? fourDecimals(p->values[i]) : "");
  }
  m_grid->SetColumnWidth(kNumberColumn, 30);
  const std::string range = p->useValues ? "Range of values (" + fourDecimals(p->minimum) + " to " +
                                               fourDecimals(p->maximum) + ")"
                                         : "Range of values (0.0 to 1.0)";
  dlgSetItemText(this, IDC_RANGE, QString::fromStdString(range));
  m_grid->Refresh();
  return true;
}

// Acts only on a finished edit in the value column. On a 0 to 1 scale a typed 1.5 is brought back
// to 1; text that is no number stays as typed, and OnOK then leaves that row out.
int CDlgPaletteTable::OnGridNotify(QWidget*, int code, int row, int column) {
  const paletterec* p = editedPalette();
  if (code != GRID_END_EDIT || column != kValueColumn || !p) return 0;
  double value = 0.0;
  if (cellNumber(m_grid->GetItemText(row, column), value))
    m_grid->SetItemText(row, column, fourDecimals(paClampToPaletteRange(*p, value)));
  return 0;
}

void CDlgPaletteTable::OnOK() {
  if (paletterec* p = editedPalette()) {
    p->values.clear();
    p->colors.clear();
    for (int row = 1; row < kRows; ++row) {
      double value = 0.0;
      // A row without a number drops its colour too, and later rows close the gap: numbers in rows
      // 1, 2 and 4 give indexes 0, 1 and 2.
      if (!cellNumber(m_grid->GetItemText(row, kValueColumn), value)) continue;
      drColor color;
      if (auto* cell = dynamic_cast<CGridCellColorCtrl*>(m_grid->GetCell(row, kColorColumn)))
        drSetColorValue(&color, cell->GetData());
      color.alpha = 0;
      // Both arrays grow together, which keeps value i paired with colour i.
      p->values.push_back(value);
      p->colors.push_back(color);
    }
    // Rows may be typed in any order, so sorting waits until every pair is in.
    paSortPaletteEntries(*p);
  }
  CDialogZELT::OnOK();
}
