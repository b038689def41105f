/*
 * Edits the cell shading options on copies of gdCellShadingOpts and writes them back when the
 * dialog is accepted. fillTable carries m_ranges into the table and readTable carries typed values
 * and colours back, so entries must be read before the table is refilled for a new mode or count.
 * The table has two layouts: computed ranges show one value per row, entered ranges a start and an
 * end. m_filling is set while the controls are being filled and makes the change handlers return
 * at once.
 */
#include "geom/grid/ui/CDlgCellShadingOpts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "base/Messages.h"
#include "base/text/ScanNumber.h"
#include "core/drawing/ui/DispAttExchange.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/ReservedTables.h"
#include "geom/grid/ui/GridDataSourceGroup.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_CELL_SHADING = 4284,
  IDC_LEGEND = 18,
  IDC_LEGEND_TEXT = 2486,
  IDC_AUTO_COMPUTE = 21,
  IDC_NUM_RANGES = 24,
  IDC_TABLE = 1009,
  IDC_RANGE_COUNT = 2130,
  IDC_RANGES = 2393,
  IDC_HINT = 2462,
};
// Columns of the table: the row number, the colour, then the value or the start and end values.
constexpr int kHeaderColumn = 0, kColourColumn = 1, kStartColumn = 2, kEndColumn = 3;
// Row 0 holds the headings, so range j (from 0) stands in table row j + 1.
constexpr int kFirstRow = 1;

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Red goes into the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 0x0080FF.
// readTable turns the sheet's colour back with drSetColorFromRGB.
GridColor packed(const drColor& c) {
  return c.red | static_cast<GridColor>(c.green) << 8 | static_cast<GridColor>(c.blue) << 16;
}

}  // namespace

// The source and the legend are copied before the controls are made, since those members are
// declared first. The ranges are copied in the body through Assign.
CDlgCellShadingOpts::CDlgCellShadingOpts(QWidget* parent)
    : CDialogZELT(IDD_CELL_SHADING, parent),
      m_source(gdCellShadingOpts.source),
      m_legendAtt(gdCellShadingOpts.legend),
      m_data(new CGridDataSourceGroup(m_source, false, this)),
      m_autoCompute(new CToggleBoxZELT("Auto-compute", IDC_AUTO_COMPUTE, this)),
      m_numRanges(new CEditZELTInt(IDC_NUM_RANGES, this)),
      m_table(new CSpreadSheetZELT(this)) {
  m_ranges.Assign(gdCellShadingOpts.ranges);
  if (m_source.stressPeriod < 1) m_source.stressPeriod = 1;
  setWindowTitle("Cell Shading Options");
  setSizeGripEnabled(true);
  setKitControlId(m_table, IDC_TABLE);

  auto* legend = new QHBoxLayout;
  legend->addWidget(new CToggleBoxZELT("Show legend", IDC_LEGEND, this));
  auto* legendText = new CColorButtonText(IDC_LEGEND_TEXT, this);
  legendText->m_strSample = "123";
  legend->addWidget(legendText);
  m_data->Layout()->addLayout(legend);

  auto* ranges = new QGroupBox("Ranges", this);
  setKitControlId(ranges, IDC_RANGES);
  auto* rangeLayout = new QVBoxLayout(ranges);
  rangeLayout->addWidget(m_autoCompute);
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel("Number of ranges:", ranges));
  count->addWidget(m_numRanges);
  count->addWidget(kitLabel("", IDC_RANGE_COUNT, ranges));
  rangeLayout->addLayout(count);
  rangeLayout->addWidget(kitLabel("Enter values in ascending order.", IDC_HINT, ranges));
  rangeLayout->addWidget(m_table, 1);

  auto* columns = new QHBoxLayout;
  columns->addWidget(m_data);
  columns->addWidget(ranges, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  m_data->onChanged = [this] { fillTable(); };
  connect(m_autoCompute, &QCheckBox::clicked, this, [this] { OnAutoCompute(); });
  connect(m_numRanges, &QLineEdit::editingFinished, this, [this] { OnNumberOfRanges(); });
}

bool CDlgCellShadingOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_filling = true;
  m_numRanges->SetIntRange(1, kMaxShadeRanges);
  // At least one range is shown, so a stored count of 0 appears as 1.
  m_numRanges->SetInt(m_ranges.numRanges < 1 ? 1 : m_ranges.numRanges);
  m_autoCompute->setChecked(m_ranges.autoCompute != 0);
  m_filling = false;
  m_data->Init();
  fillTable();
  return true;
}

// One attribute record serves two controls: the text button and the "Show legend" toggle.
void CDlgCellShadingOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  DDX_DispAttFont(dx, IDC_LEGEND_TEXT, IDC_LEGEND, m_legendAtt);
}

// Rebuilds the table for the current mode. In automatic mode the ranges are computed anew and
// their count is only displayed; otherwise the count comes from the edit box. Text typed since the
// last readTable is overwritten from m_ranges.
void CDlgCellShadingOpts::fillTable() {
  m_filling = true;
  const bool automatic = m_autoCompute->isChecked();
  m_ranges.autoCompute = automatic ? 1 : 0;
  dlgShowItem(this, IDC_NUM_RANGES, !automatic);
  dlgShowItem(this, IDC_RANGE_COUNT, automatic);
  dlgEnableItem(this, IDC_HINT, !automatic);
  if (automatic)
    gdiAutoComputeShadeRanges(m_ranges);
  else
    m_ranges.numRanges = m_numRanges->GetInt();
  const int n = m_ranges.numRanges;
  dlgSetItemText(this, IDC_RANGE_COUNT, QString::number(n));
  // The fourth column exists only for entered ranges, and readTable tells the layouts apart by
  // this count.
  m_table->SetColumnCount(automatic ? 3 : 4);
  m_table->SetRowCount(kFirstRow + n);
  m_table->SetFixedRowCount(kFirstRow);
  m_table->SetFixedColumnCount(1);
  auto colourKind = std::make_unique<SpreadSheetCellKind>();
  colourKind->column = kColourColumn;
  colourKind->kind = SHEET_COLOR_PICKER;
  // The colour kind is set before the rows are filled, because the loop below looks for colour
  // picker cells in this column.
  m_table->SetColumnKind(std::move(colourKind));
  m_table->SetItemText(0, kColourColumn, "Color");
  m_table->SetItemText(0, kStartColumn, automatic ? "Value" : "Start Value");
  if (!automatic) m_table->SetItemText(0, kEndColumn, "End Value");
  for (int j = 0; j < n; ++j) {
    const int r = kFirstRow + j;
    m_table->SetItemText(r, kHeaderColumn, std::to_string(j + 1));
    if (auto* cell = dynamic_cast<CGridCellColorCtrl*>(m_table->GetCell(r, kColourColumn))) {
      cell->SetData(packed(m_ranges.colors[j]));
    }
    m_table->SetItemText(r, kStartColumn, formatted("%lf", m_ranges.cutoffs[j]));
    // Only the first start is typed; every other start is the end above it.
    m_table->SetItemState(r, kStartColumn, automatic || j > 0 ? static_cast<unsigned>(CELL_READONLY) : 0u);
    if (automatic) continue;
    // n entered ranges use n + 1 cutoffs, neighbours sharing one. With cutoffs 0, 10 and 25, the
    // two rows read 0 to 10 and 10 to 25.
    m_table->SetItemText(r, kEndColumn, formatted("%lf", m_ranges.cutoffs[j + 1]));
  }
  m_table->Refresh();
  m_filling = false;
}

// Takes cutoffs and colours from the table into m_ranges. The automatic layout has no end column,
// so there it returns and leaves m_ranges alone.
void CDlgCellShadingOpts::readTable() {
  const int rows = m_table->GetRowCount() - kFirstRow;
  if (m_table->GetColumnCount() <= kEndColumn || rows < 1) return;
  scanDouble(m_table->GetItemText(kFirstRow, kStartColumn), m_ranges.cutoffs[0]);
  // Row j, counted from 1, gives cutoff j and colour j - 1. The later starts are not read, as they
  // only repeat the end above.
  for (int j = 1; j <= rows && j <= kMaxShadeRanges; ++j) {
    const int r = kFirstRow + j - 1;
    scanDouble(m_table->GetItemText(r, kEndColumn), m_ranges.cutoffs[j]);
    if (auto* cell = dynamic_cast<CGridCellColorCtrl*>(m_table->GetCell(r, kColourColumn))) {
      drSetColorFromRGB(&m_ranges.colors[j - 1], cell->GetData());
    }
  }
  // The count comes from the edit box and may differ from the rows just read. If the box went from
  // 5 to 3, five rows are read but three are kept in use.
  m_ranges.numRanges = m_numRanges->GetInt();
}

void CDlgCellShadingOpts::OnAutoCompute() {
  if (m_filling) return;
  // When the box has just been checked, the table still has the layout for entered ranges, so the
  // typed values can be read before fillTable replaces it. When it is unchecked, there is nothing
  // typed to read, and the computed cutoffs become the starting values.
  if (m_autoCompute->isChecked()) readTable();
  fillTable();
}

// Qt emits editingFinished on Enter and when the field loses focus. Reading before refilling keeps
// the typed values when the number of rows changes.
void CDlgCellShadingOpts::OnNumberOfRanges() {
  if (m_filling || m_autoCompute->isChecked()) return;
  readTable();
  fillTable();
}

int CDlgCellShadingOpts::OnGridNotify(QWidget*, int code, int row, int column) {
  // An end value is the next row's start.
  if (code != GRID_END_EDIT || m_filling || column != kEndColumn) return 0;
  // The last row has no row below it to update. Typing 25 as the end of range 2 puts 25 into the
  // read-only start of range 3.
  if (row + 1 < m_table->GetRowCount()) {
    m_table->SetItemText(row + 1, kStartColumn, m_table->GetItemText(row, kEndColumn));
    m_table->Refresh();
  }
  return 0;
}

// Checks the order of the cutoffs before anything is stored. A wrong order is reported and the
// dialog stays open, with gdCellShadingOpts unchanged.
void CDlgCellShadingOpts::OnOK() {
  if (!m_autoCompute->isChecked()) {
    readTable();
    m_ranges.discrete = 0;
  }
  const bool discrete = m_ranges.autoCompute && m_ranges.discrete;
  // Discrete ranges have one value each, others need a closing end value too. With 4 ranges, the
  // loop compares 3 neighbouring pairs when discrete and 4 otherwise. Equal neighbours pass, and
  // the second bound keeps the index at or below kMaxShadeRanges.
  const int cutoffs = discrete ? m_ranges.numRanges : m_ranges.numRanges + 1;
  for (int j = 0; j + 1 < cutoffs && j + 1 <= kMaxShadeRanges; ++j)
    if (m_ranges.cutoffs[j] > m_ranges.cutoffs[j + 1]) {
      utMessage(MSG_ERROR, "Cutoff values must be listed in order.");
      return;
    }
  // The stress period is taken from the group before m_source is copied into the options below.
  m_data->TakeStressPeriod();
  CDialogZELT::OnOK();
  // The shared options are written only if the base class really ended the dialog with OK.
  if (result() != IDC_KIT_OK) return;
  cellshadingrec& o = gdCellShadingOpts;
  o.ranges.Assign(m_ranges);
  o.source = m_source;
  o.legend = m_legendAtt;
  o.legend.SetDirty(1);
}
