/*
 * Edits the iso-surface options and the iso values in a dialog and, on OK, writes the values into
 * the shared iso records. The table is the working store: a value row shows its iso value as the
 * upper bound and repeats it as the lower bound of the next row, and readValues reads the rows
 * back into m_values. Changes to the count, the colour range or a cell lay out, recolour or
 * reorder the rows. OnOK clears the existing surfaces, stores the new values and flags surfaces
 * and caps for rebuilding, but builds nothing itself.
 */
#include "geom/iso/ui/CDlgIsoSurfaceOpts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "data/DataSet.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Colors.h"

namespace {

enum {
  IDD_ISO_SURFACE_OPTIONS = 4283,
  IDC_DEFAULT = 8,
  IDC_COUNT = 9,
  IDC_FACES = 11,
  IDC_RANGE_MIN = 13,
  IDC_RANGE_MAX = 14,
  IDC_DATASET = 24,
  IDC_TIME = 25,
  IDC_MINIMUM = 27,
  IDC_MAXIMUM = 28,
  IDC_CROSS_SECTION = 30,
  IDC_SPECIFIED_RANGE = 36,
  IDC_EDGE_REMOVAL = 213,
  IDC_FEATURE_ANGLE = 214,
  IDC_VISIBLE_ONLY = 216,
  IDC_TABLE = 2110,
  IDC_EDGES = 2185,
};
// Column 0 holds the row number and row 0 the headings. For a count of 3, rows 1 to 3 hold the iso
// values in the upper column and row 4 is the band above the last value.
constexpr int kLowerColumn = 1, kUpperColumn = 2, kColourColumn = 3, kFillColumn = 4;
constexpr int kColourWidth = 45;

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Small magnitudes in exponent form.
std::string datasetNumber(double value) { return formatted(std::fabs(value) < 0.001 ? "%.5E" : "%.5f", value); }

std::string tableNumber(double value) { return ouFormatReal(value, -1, 15, 0); }

// Red goes in the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 0x0080FF.
// The casts widen green and blue before they are shifted.
GridColor packed(const drColor& c) {
  return c.red | static_cast<GridColor>(c.green) << 8 | static_cast<GridColor>(c.blue) << 16;
}

void setColumnKind(CSpreadSheetZELT* table, int column, int kind) {
  auto k = std::make_unique<SpreadSheetCellKind>();
  k->column = column;
  k->kind = kind;
  table->SetColumnKind(std::move(k));
}

bool fillBetween(CSpreadSheetZELT* table, int row) {
  // The cast gives null for a cell of another kind, which then reads as not filled.
  auto* box = dynamic_cast<CGridCellCheckbox*>(table->GetCell(row, kFillColumn));
  return box && box->GetData() != 0;
}

void setFillBetween(CSpreadSheetZELT* table, int row, bool on) {
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(table->GetCell(row, kFillColumn))) box->SetData(on ? 1 : 0);
}

}  // namespace

// m_dataset is the active dataset of the chosen model and may be null; the methods that use it
// test for that and fall back to placeholders or fixed numbers.
CDlgIsoSurfaceOpts::CDlgIsoSurfaceOpts(const isooptionsrec& options, int module, QWidget* parent)
    : CDialogZELT(IDD_ISO_SURFACE_OPTIONS, parent),
      m_options(options),
      m_module(module),
      m_dataset(module == kIsoModuleGrid ? ge3DGrid().scalarData.GetActive(false)
                                         : me3DMesh().nodes.scalarDataSets.GetActive(false)),
      m_count(new CEditZELTInt(IDC_COUNT, this)),
      m_crossSection(new CToggleBoxZELT("Define as Cross-section", IDC_CROSS_SECTION, this)),
      m_edgeRemoval(new CToggleBoxZELT("Interior edge removal", IDC_EDGE_REMOVAL, this)),
      m_featureAngle(new CEditZELTFloat(IDC_FEATURE_ANGLE, this)),
      m_visibleOnly(new CToggleBoxZELT("Compute for visible region only", IDC_VISIBLE_ONLY, this)),
      m_edges(new CToggleBoxZELT("Iso-surface edges", IDC_EDGES, this)),
      m_faces(new CToggleBoxZELT("Iso-surface faces", IDC_FACES, this)),
      m_specifiedRange(new CToggleBoxZELT("Contour specified range", IDC_SPECIFIED_RANGE, this)),
      m_rangeMin(new CEditZELTFloat(IDC_RANGE_MIN, this)),
      m_rangeMax(new CEditZELTFloat(IDC_RANGE_MAX, this)),
      m_table(new CSpreadSheetZELT(this)) {
  const isomodulestate& s = isIsoState;
  // The values come from the iso records, the options giving only their number. They wait in
  // m_values until OnInitDialog has made the table rows.
  for (int n = 0; n < m_options.numValues && n < kMaxIsoSurfaces && s.allocated; ++n)
    m_values.push_back(s.surfaces[n]->value);
  setWindowTitle("Iso-surface Options");
  setSizeGripEnabled(true);
  setKitControlId(m_table, IDC_TABLE);

  auto* data = new QGroupBox("Data set", this);
  auto* dataLayout = new QFormLayout(data);
  dataLayout->addRow(new QLabel("Name:", data), kitLabel("", IDC_DATASET, data));
  dataLayout->addRow(new QLabel("Time:", data), kitLabel("", IDC_TIME, data));
  dataLayout->addRow(new QLabel("Minimum:", data), kitLabel("", IDC_MINIMUM, data));
  dataLayout->addRow(new QLabel("Maximum:", data), kitLabel("", IDC_MAXIMUM, data));
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel("Number of iso-surfaces:", this));
  count->addWidget(m_count);
  auto* defaults = new QPushButton("Default", this);
  setKitControlId(defaults, IDC_DEFAULT);
  count->addWidget(defaults);
  auto* left = new QVBoxLayout;
  left->addWidget(data);
  left->addLayout(count);
  left->addWidget(m_table, 1);

  auto* optionsBox = new QGroupBox("Options", this);
  auto* optionsLayout = new QVBoxLayout(optionsBox);
  optionsLayout->addWidget(m_crossSection);
  optionsLayout->addWidget(m_edgeRemoval);
  auto* angle = new QFormLayout;
  angle->addRow(new QLabel("Feature angle:", optionsBox), m_featureAngle);
  optionsLayout->addLayout(angle);
  optionsLayout->addWidget(m_visibleOnly);
  optionsLayout->addWidget(m_edges);
  optionsLayout->addWidget(m_faces);
  optionsLayout->addWidget(m_specifiedRange);
  auto* range = new QFormLayout;
  range->addRow(new QLabel("Minimum value:", optionsBox), m_rangeMin);
  range->addRow(new QLabel("Maximum value:", optionsBox), m_rangeMax);
  optionsLayout->addLayout(range);
  optionsLayout->addStretch(1);

  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addWidget(optionsBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Qt sends clicked and editingFinished for the user's actions, not for setChecked or text set by
  // code, so filling the controls in OnInitDialog doesn't run these handlers.
  connect(defaults, &QPushButton::clicked, this, [this] { OnDefault(); });
  connect(m_count, &QLineEdit::editingFinished, this, [this] { OnCount(); });
  connect(m_edgeRemoval, &QCheckBox::clicked, this, [this] { OnEdgeRemoval(); });
  connect(m_specifiedRange, &QCheckBox::clicked, this, [this] { OnSpecifiedRange(); });
  connect(m_rangeMin, &QLineEdit::editingFinished, this, [this] { OnRangeMinimum(); });
  connect(m_rangeMax, &QLineEdit::editingFinished, this, [this] { OnRangeMaximum(); });
}

bool CDlgIsoSurfaceOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  if (m_dataset) {
    const int step = m_dataset->GetCurrentTimestep();
    dlgSetItemText(this, IDC_DATASET, QString::fromStdString(m_dataset->GetName()));
    dlgSetItemText(this, IDC_TIME, QString::fromStdString(formatted("%.5f", m_dataset->GetTime(step))));
    dlgSetItemText(this, IDC_MINIMUM, QString::fromStdString(datasetNumber(m_dataset->GetTimestepMin(step))));
    dlgSetItemText(this, IDC_MAXIMUM, QString::fromStdString(datasetNumber(m_dataset->GetTimestepMax(step))));
  } else {
    for (int id : {IDC_DATASET, IDC_TIME, IDC_MINIMUM, IDC_MAXIMUM}) dlgSetItemText(this, id, " ? ");
  }
  m_count->SetIntRange(1, kMaxIsoSurfaces);
  // A count of 0, which OnOK sets when no cell held a number, is shown as 1.
  m_count->SetInt(std::clamp(m_options.numValues, 1, kMaxIsoSurfaces));
  m_featureAngle->SetDoubleRange(0.0, 90.0);
  m_featureAngle->SetDouble(m_options.featureAngle, -1);
  m_crossSection->setChecked(m_options.defineAsCrossSection != 0);
  m_edgeRemoval->setChecked(m_options.interiorEdgeRemoval != 0);
  m_visibleOnly->setChecked(m_options.visibleRegionOnly != 0);
  m_edges->setChecked(m_options.edges.IsOn() != 0);
  m_faces->setChecked(m_options.faces.IsOn() != 0);
  m_specifiedRange->setChecked(m_options.specifiedRange != 0);
  m_rangeMin->SetDouble(m_options.rangeMin, -1);
  m_rangeMax->SetDouble(m_options.rangeMax, -1);

  m_table->SetColumnCount(5);
  m_table->SetFixedRowCount(1);
  m_table->SetFixedColumnCount(1);
  m_table->SetItemText(0, kLowerColumn, "Lower Value");
  m_table->SetItemText(0, kUpperColumn, "Upper Value");
  m_table->SetItemText(0, kColourColumn, "Color");
  m_table->SetItemText(0, kFillColumn, "Fill Between");
  m_table->SetColumnWidth(kColourColumn, kColourWidth);
  // Must be set before layOutRows, which otherwise returns at once and leaves the table without
  // rows.
  m_initialised = true;
  layOutRows();
  const isomodulestate& s = isIsoState;
  const int n = static_cast<int>(m_values.size());
  // Row i shows value i - 1 and the state of cap i - 1, which closes the band below that value.
  // OnOK uses the same pairing.
  for (int i = 1; i <= n && i < m_table->GetRowCount(); ++i) {
    showValue(i, m_values[i - 1]);
    if (s.allocated) setFillBetween(m_table, i, s.caps[i - 1]->exists != 0);
  }
  // n values bound n + 1 bands, so the closing row takes cap n.
  if (s.allocated && n + 1 < m_table->GetRowCount()) setFillBetween(m_table, n + 1, s.caps[n]->exists != 0);
  // Called directly, since setting the check boxes above ran no handler: the fields that depend on
  // them still need enabling or disabling.
  OnEdgeRemoval();
  OnSpecifiedRange();
  return true;
}

void CDlgIsoSurfaceOpts::layOutRows() {
  if (!m_initialised) return;
  const int c = m_count->GetInt();
  // The table needs a heading row, c value rows and a closing row, so a count of 3 makes 5 rows.
  m_table->SetRowCount(c + 2);
  setColumnKind(m_table, kColourColumn, SHEET_COLOR_PICKER);
  setColumnKind(m_table, kFillColumn, SHEET_CHECKBOX);
  for (int row = 1; row <= c + 1; ++row) {
    m_table->SetItemText(row, 0, std::to_string(row));
    m_table->SetItemState(row, kLowerColumn, CELL_READONLY);
    m_table->SetItemState(row, kColourColumn, CELL_READONLY);
    // Only the upper bounds of the first c rows can be edited. The lower bounds follow them
    // through showValue, and the last upper bound comes from the dataset.
    m_table->SetItemState(row, kUpperColumn, row <= c ? 0u : static_cast<unsigned>(CELL_READONLY));
  }
  // A row that becomes the last editable one starts empty.
  if (c > m_rowCount && m_rowCount > 0) m_table->SetItemText(c, kUpperColumn, "");
  // After the count shrinks, this row may have been a value row; without a dataset its old value
  // would otherwise stay as the last upper bound.
  m_table->SetItemText(c + 1, kUpperColumn, "");
  if (m_dataset) {
    const int step = m_dataset->GetCurrentTimestep();
    m_table->SetItemText(1, kLowerColumn, tableNumber(m_dataset->GetTimestepMin(step)));
    m_table->SetItemText(c + 1, kUpperColumn, tableNumber(m_dataset->GetTimestepMax(step)));
  }
  // Stored last, because the test above compares the new count with the former one.
  m_rowCount = c;
  m_table->Refresh();
}

double CDlgIsoSurfaceOpts::colourFraction(double value) const {
  // Gives the place of a value on the colour ramp. In a range of 0 to 20, the value 5 gives 0.25
  // and 30 is held at 1. The specified range goes before the dataset's; with neither, or with both
  // ends equal, the result is 0, which also avoids a division by zero.
  double low = 0.0, high = 0.0;
  if (m_specifiedRange->isChecked()) {
    low = m_rangeMin->GetDouble();
    high = m_rangeMax->GetDouble();
  } else if (m_dataset) {
    const int step = m_dataset->GetCurrentTimestep();
    low = m_dataset->GetTimestepMin(step);
    high = m_dataset->GetTimestepMax(step);
  } else {
    return 0.0;
  }
  return high == low ? 0.0 : std::clamp((value - low) / (high - low), 0.0, 1.0);
}

void CDlgIsoSurfaceOpts::showValue(int row, double value) {
  m_table->SetItemText(row, kUpperColumn, tableNumber(value));
  // The value also begins the next band, so both cells must change together; OnOK reads the last
  // cap's lower bound from this copy.
  if (row + 1 < m_table->GetRowCount()) m_table->SetItemText(row + 1, kLowerColumn, tableNumber(value));
  drColor colour;
  drRampColor(colourFraction(value), &colour);
  if (auto* cell = dynamic_cast<CGridCellColorCtrl*>(m_table->GetCell(row, kColourColumn)))
    cell->SetData(packed(colour));
}

void CDlgIsoSurfaceOpts::recolour() {
  for (int row = 1; row <= m_rowCount; ++row) {
    double value = 0.0;
    // A row whose cell doesn't read as a number is passed over and keeps its colour.
    if (scanDouble(m_table->GetItemText(row, kUpperColumn), value) == ScanResult::Converted) showValue(row, value);
  }
  m_table->Refresh();
}

void CDlgIsoSurfaceOpts::readValues(bool sorted) {
  m_values.clear();
  for (int row = 1; row <= m_rowCount; ++row) {
    double value = 0.0;
    // Rows that don't read as numbers are skipped, so m_values can be shorter than m_rowCount, and
    // its index k need not belong to row k + 1.
    if (scanDouble(m_table->GetItemText(row, kUpperColumn), value) == ScanResult::Converted) m_values.push_back(value);
  }
  if (sorted) std::sort(m_values.begin(), m_values.end());
}

void CDlgIsoSurfaceOpts::OnDefault() {
  const int c = m_count->GetInt();
  // These bounds serve when there is no dataset to take a range from.
  double low = 0.0, high = 10.0;
  if (m_dataset) {
    const int step = m_dataset->GetCurrentTimestep();
    low = m_dataset->GetTimestepMin(step);
    high = m_dataset->GetTimestepMax(step);
  }
  // The count field may have been changed since the last layout; the rows must exist before values
  // are written to them.
  if (c != m_rowCount) layOutRows();
  const auto values = isEvenlySpacedIsoValues(low, high, c);
  for (int k = 1; k <= c; ++k) showValue(k, values[k - 1]);
  readValues(false);
  m_table->Refresh();
}

void CDlgIsoSurfaceOpts::OnCount() {
  // editingFinished also arrives when the field merely loses focus, so an unchanged count leaves
  // the table alone.
  if (m_count->GetInt() != m_rowCount) layOutRows();
}

void CDlgIsoSurfaceOpts::OnEdgeRemoval() { m_featureAngle->setEnabled(m_edgeRemoval->isChecked()); }

void CDlgIsoSurfaceOpts::OnSpecifiedRange() {
  const bool on = m_specifiedRange->isChecked();
  m_rangeMin->setEnabled(on);
  m_rangeMax->setEnabled(on);
  // The check box decides which range colourFraction measures against, so the colours change even
  // though the values don't.
  recolour();
}

void CDlgIsoSurfaceOpts::OnRangeMinimum() {
  m_options.rangeMin = m_rangeMin->GetDouble();
  // Keeps the range from becoming empty or reversed: with a maximum of 3, a new minimum of 5 moves
  // the maximum to 6.
  if (m_rangeMax->GetDouble() <= m_options.rangeMin) {
    m_options.rangeMax = m_options.rangeMin + 1.0;
    m_rangeMax->SetDouble(m_options.rangeMax, -1);
  }
  recolour();
}

void CDlgIsoSurfaceOpts::OnRangeMaximum() {
  m_options.rangeMax = m_rangeMax->GetDouble();
  // The same rule from the other end: with a minimum of 4, a new maximum of 2 moves the minimum to
  // 1.
  if (m_rangeMin->GetDouble() >= m_options.rangeMax) {
    m_options.rangeMin = m_options.rangeMax - 1.0;
    m_rangeMin->SetDouble(m_options.rangeMin, -1);
  }
  recolour();
}

int CDlgIsoSurfaceOpts::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code == GRID_BEGIN_EDIT) {
    // Kept so that an entry rejected at the end of the edit can be put back.
    m_editText = m_table->GetItemText(row, column);
    return 0;
  }
  if (code != GRID_END_EDIT) return 0;
  double value = 0.0;
  if (m_dataset && scanDouble(m_table->GetItemText(row, column), value) == ScanResult::Converted) {
    const int step = m_dataset->GetCurrentTimestep();
    // A number outside the range of the current time step gives way to the former text. Text that
    // isn't a number passes this test and is dropped by readValues.
    if (value > m_dataset->GetTimestepMax(step) || value < m_dataset->GetTimestepMin(step))
      m_table->SetItemText(row, column, m_editText);
  }
  // Sorting moves an edited value to its proper row: 1, 9, 5 becomes 1, 5, 9. Showing the values
  // again also brings the lower bounds and colours into line.
  readValues(true);
  for (int i = 1; i <= static_cast<int>(m_values.size()); ++i) showValue(i, m_values[i - 1]);
  m_table->Refresh();
  return 0;
}

void CDlgIsoSurfaceOpts::OnOK() {
  const int c = m_count->GetInt();
  m_options.numValues = c;
  m_options.featureAngle = m_featureAngle->GetDouble();
  m_options.defineAsCrossSection = m_crossSection->isChecked() ? 1 : 0;
  m_options.interiorEdgeRemoval = m_edgeRemoval->isChecked() ? 1 : 0;
  m_options.visibleRegionOnly = m_visibleOnly->isChecked() ? 1 : 0;
  m_options.edges.SetOn(m_edges->isChecked() ? 1 : 0);
  m_options.faces.SetOn(m_faces->isChecked() ? 1 : 0);
  m_options.specifiedRange = m_specifiedRange->isChecked() ? 1 : 0;
  m_options.rangeMin = m_rangeMin->GetDouble();
  m_options.rangeMax = m_rangeMax->GetDouble();
  CDialogZELT::OnOK();
  // Clearing comes before the writes below, so it can't undo the new values and flags.
  isClearIsoSurfaces();
  isomodulestate& s = isIsoState;
  if (!s.allocated) return;
  // Read in row order, unsorted, so that the surface values follow the same order as the cap
  // bounds, which are taken straight from the cells below.
  readValues(false);
  const int n = std::min(static_cast<int>(m_values.size()), kMaxIsoSurfaces);
  for (int i = 0; i < n; ++i) {
    s.surfaces[i]->value = m_values[i];
    s.surfaces[i]->rebuild = 1;
    s.caps[i]->rebuild = 1;
  }
  // The loop flags caps 0 to n - 1; n surfaces have one band more, the one after the last value.
  s.caps[n]->rebuild = 1;
  // Replaces the count from the field with the number of values actually read, so that blank rows
  // aren't counted as surfaces.
  m_options.numValues = n;
  const int lastRow = m_rowCount + 1;
  double bound = kIsoUnset;
  scanDouble(m_table->GetItemText(1, kUpperColumn), bound);
  s.caps[0]->upper = bound;
  s.caps[0]->exists = fillBetween(m_table, 1) ? 1 : 0;
  // Cap r lies between the values of rows r and r + 1, and its check box is in row r + 1. With n =
  // 3, cap 1 takes rows 1 and 2, and cap 2 takes rows 2 and 3.
  for (int r = 1; r <= n - 1; ++r) {
    isocaprec& cap = *s.caps[r];
    scanDouble(m_table->GetItemText(r, kUpperColumn), cap.lower);
    scanDouble(m_table->GetItemText(r + 1, kUpperColumn), cap.upper);
    cap.exists = fillBetween(m_table, r + 1) ? 1 : 0;
  }
  // The closing band is given only a lower bound, as the first is given only an upper one. With no
  // values at all it is cap 1, because cap 0 has already been filled from row 1.
  isocaprec& last = *s.caps[n == 0 ? 1 : n];
  scanDouble(m_table->GetItemText(lastRow, kLowerColumn), last.lower);
  last.exists = fillBetween(m_table, lastRow) ? 1 : 0;
}
