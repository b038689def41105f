/*
 * Edits the point sources and sinks of the selected grid cells, one species at a time, with a
 * second grid for NAPL sources in SEAM3D models. The constructor gathers the cells' data into
 * sources, indexed by type, cell, species and stress period, and fillGrid shows the part belonging
 * to the current species. Edits go back into that table as they are made, so changing species
 * loses nothing, while NAPL values stay in their grid until OnOK. OnOK writes both to the cells.
 * Time series under edit live in a temporary curve list, which is emptied at each refill and after
 * the dialog has closed.
 */
#include "models/mt3d/ui/CDlgPointSourceSink.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <utility>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/series/ui/DlgXYSeries.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/ui/SheetCells.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDD_POINT_SOURCE_SINK = 4511, IDC_SPECIES = 9, IDC_GRID = 1067, IDC_NAPL_GRID = 1785, IDC_NAPL_BOX = 2970,
  IDC_GRID_BOX = 2971,
};
enum { kUnitsConcentration = 20450, kUnitsPerTime = 20250, kUnitsMassPerTime = 20800 };

// The editor's series are made in this list, so that they can be deleted together by its name.
constexpr const char* kTempCurves = "Temp MT3D Dialog Curves";
constexpr const char* kConstant = "<constant>";
constexpr const char* kTransient = "<transient>";
// Indexed by source type, so the order must follow the kPointSource constants.
constexpr const char* kTypeTitles[kNumPointSourceTypes] = {"Constant head", "Well", "River", "General head",
                                                           "Specified conc.", "Mass-loading"};
// The "All" row's colour.
constexpr GridColor kAllRowColor = gridRgb(255, 255, 160);
// Series cells: no series made yet for a constant (-1) or a transient (-2) value.
constexpr int kNoSeriesConstant = -1, kNoSeriesTransient = -2;

std::string unitsText(int id) {
  std::string text;
  gnGetUnitsLabel(id, text);
  return text;
}

std::string real(double v) { return ouFormatReal(v, -1, 15, 0); }

bool isConstantHead(int type) { return type == kPointSourceConstantHead; }
bool isFlowHead(int type) {
  return type == kPointSourceWell || type == kPointSourceRiver || type == kPointSourceGeneralHead;
}

// Gives null when the cell is missing or of another kind, which the callers test for.
CGridCellFltXYCrv* curveCell(CSpreadSheetZELT* grid, int row, int column) {
  return dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(row, column));
}

// Sets the kind of a whole column; the options are the choices a curve cell offers.
void setKind(CSpreadSheetZELT* grid, int column, int kind, std::vector<std::string> options = {}) {
  auto k = std::make_unique<SpreadSheetCellKind>();
  k->column = column;
  k->kind = kind;
  k->options = std::move(options);
  grid->SetColumnKind(std::move(k));
}

}  // namespace

CDlgPointSourceSink::CDlgPointSourceSink(std::vector<gridcellrec*> cells, QWidget* parent)
    : CDialogZELT(IDD_POINT_SOURCE_SINK, parent),
      m_cells(std::move(cells)),
      m_grid(new CSpreadSheetZELT(this)),
      m_naplGrid(new CSpreadSheetZELT(this)),
      m_gridBox(new QGroupBox("Point sources/sinks", this)),
      m_naplBox(new QGroupBox("NAPL sources", this)),
      m_species(new QListWidget(this)) {
  setWindowTitle("Point Source/Sink BC");
  const mtsimulationrec& sim = mtSimulation();
  cellCount = static_cast<int>(m_cells.size());
  periodCount = mtGetNumStressPeriods();
  // NAPL rows need both the SEAM3D flavour and its npl package. Without them naplRows stays empty,
  // so code that indexes it must test naplMode first.
  naplMode = sim.flavour == kSeam3d && sim.packages[mtpkg::npl] ? 1 : 0;
  for (const EMtSpecies& s : mtSpecies()) speciesNames.push_back(s.name + (s.mobile ? " (mobile)" : ""));
  if (naplMode)
    for (gridcellrec* cell : m_cells) {
      const mtcellrec* t = mtCellRecord(cell);
      if (t && t->napl)
        naplRows.push_back({1, (*t->napl)[1], (*t->napl)[0]});
      else
        naplRows.push_back({});
    }
  periodTimes = mtGetStressPeriodTimes();
  for (gridcellrec* cell : m_cells) cellIds.push_back(static_cast<int>(cell->id()));
  // The table is the dialog's working data; the cells are not written before OnOK, so Cancel has
  // nothing to undo.
  sources = mtGatherCellSources(m_cells, static_cast<int>(speciesNames.size()), periodCount);

  setKitControlId(m_species, IDC_SPECIES);
  setKitControlId(m_grid, IDC_GRID);
  setKitControlId(m_naplGrid, IDC_NAPL_GRID);
  setKitControlId(m_gridBox, IDC_GRID_BOX);
  setKitControlId(m_naplBox, IDC_NAPL_BOX);
  m_species->setMaximumHeight(90);
  auto* upper = new QVBoxLayout(m_gridBox);
  upper->addWidget(m_grid);
  auto* lower = new QVBoxLayout(m_naplBox);
  lower->addWidget(m_naplGrid);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_species);
  layout->addWidget(m_gridBox, 1);
  layout->addWidget(m_naplBox, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_species, &QListWidget::currentRowChanged, this, [this](int row) { OnSpeciesChange(row); });
  resize(900, 480);
}

bool CDlgPointSourceSink::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  {
    // Selecting the first species would otherwise signal OnSpeciesChange, which fills the grid
    // before buildGrid has given it rows and columns.
    const QSignalBlocker block(m_species);
    for (const std::string& name : speciesNames) m_species->addItem(QString::fromStdString(name));
    if (!speciesNames.empty()) m_species->setCurrentRow(0);
  }
  m_species->setEnabled(!speciesNames.empty() && mtSimulation().packages[mtpkg::ssm]);
  // The order matters: filling needs the columns and cell kinds, and applyEnabling reads the ticks
  // that filling has set, including those of the NAPL grid.
  buildGrid();
  fillGrid();
  if (naplMode) {
    buildNaplGrid();
  } else {
    // The upper grid takes the room of the hidden one.
    m_naplBox->hide();
  }
  applyEnabling();
  return result;
}

void CDlgPointSourceSink::buildGrid() {
  // Column 0 holds the cell ID, and then every type has three columns: tick, value and series
  // number. Six types make 19 columns.
  const int columns = 1 + 3 * kNumPointSourceTypes;
  m_grid->SetColumnCount(columns);
  m_grid->SetRowCount(kFirstCellRow + cellCount);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  setKind(m_grid, 0, SHEET_INT);
  std::vector<std::string> choices{kConstant};
  // With a single stress period a value cannot vary in time, so the transient choice is left out.
  if (periodCount > 1) choices.emplace_back(kTransient);
  m_grid->SetItemText(0, 0, "Cell ID");
  m_grid->SetItemText(kAllRow, 0, "All");
  for (int type = 0; type < kNumPointSourceTypes; ++type) {
    const std::string title = std::string(kTypeTitles[type]) + "\n" +
                              unitsText(type == kPointSourceMassLoading ? kUnitsMassPerTime : kUnitsConcentration);
    setKind(m_grid, checkColumn(type), SHEET_CHECKBOX);
    setKind(m_grid, valueColumn(type), SHEET_CURVE, choices);
    setKind(m_grid, seriesColumn(type), SHEET_INT);
    m_grid->SetItemText(0, valueColumn(type), title);
    m_grid->SetItemText(0, seriesColumn(type), title + " TS");
    m_grid->SetColumnWidth(checkColumn(type), 18);
    m_grid->SetColumnWidth(valueColumn(type), 110);
    // Zero width hides the column. It is storage for the number of the series that belongs to the
    // value cell beside it.
    m_grid->SetColumnWidth(seriesColumn(type), 0);
  }
  for (int c = 1; c < columns; ++c)
    if (CGridCell* cell = m_grid->GetCell(kAllRow, c)) cell->SetBackColor(kAllRowColor);
  // Two text lines high, because the titles carry their units on a second line.
  m_grid->setRowHeight(0, 2 * m_grid->GetDefaultRowHeight());
}

void CDlgPointSourceSink::buildNaplGrid() {
  m_naplGrid->SetColumnCount(4);
  m_naplGrid->SetRowCount(kFirstCellRow + cellCount);
  m_naplGrid->SetFixedRowCount(1);
  m_naplGrid->SetFixedColumnCount(1);
  setKind(m_naplGrid, 0, SHEET_INT);
  setKind(m_naplGrid, kNaplUsed, SHEET_CHECKBOX);
  setKind(m_naplGrid, kNaplInitialConc, SHEET_REAL);
  setKind(m_naplGrid, kNaplRate, SHEET_REAL);
  m_naplGrid->SetItemText(0, 0, "Cell ID");
  m_naplGrid->SetItemText(0, kNaplUsed, "NAPL");
  m_naplGrid->SetItemText(0, kNaplInitialConc, "Initial conc.");
  m_naplGrid->SetItemText(0, kNaplRate, "Rate dissolved\n" + unitsText(kUnitsPerTime));
  m_naplGrid->SetItemText(kAllRow, 0, "All");
  m_naplGrid->SetColumnWidth(kNaplInitialConc, 80);
  m_naplGrid->SetColumnWidth(kNaplRate, 100);
  m_naplGrid->setRowHeight(0, 2 * m_naplGrid->GetDefaultRowHeight());
  for (int c = 1; c < 4; ++c)
    if (CGridCell* cell = m_naplGrid->GetCell(kAllRow, c)) cell->SetBackColor(kAllRowColor);
  // The cell rows are filled here once. Unlike the upper grid, this one does not depend on the
  // species and is not refilled when that changes.
  for (int r = 0; r < cellCount; ++r) {
    const int row = kFirstCellRow + r;
    const mtnaplrowrec& napl = naplRows[static_cast<std::size_t>(r)];
    m_naplGrid->SetItemText(row, 0, std::to_string(cellIds[static_cast<std::size_t>(r)]));
    setChecked(m_naplGrid, row, kNaplUsed, napl.used != 0);
    m_naplGrid->SetItemText(row, kNaplInitialConc, real(napl.initialConc));
    m_naplGrid->SetItemText(row, kNaplRate, real(napl.rate));
  }
  m_naplGrid->Refresh();
}

void CDlgPointSourceSink::fillGrid() {
  // Deletes the series behind the numbers in the hidden columns. Those numbers are rewritten below
  // with the negative markers, so none is left pointing at a deleted series.
  xyDeleteSeriesInList(kTempCurves);
  for (int type = 0; type < kNumPointSourceTypes; ++type) {
    if (CGridCellFltXYCrv* all = curveCell(m_grid, kAllRow, valueColumn(type))) {
      all->SetMode(CURVE_CONSTANT);
      all->SetConstant(0.0);
    }
    for (int r = 0; r < cellCount; ++r) {
      const int row = kFirstCellRow + r;
      mtcellsourcerec& source = sources[static_cast<std::size_t>(type)][static_cast<std::size_t>(r)];
      const bool hasSpecies = speciesIndex < static_cast<int>(source.series.size());
      // Stands in when the table holds no series for this species: a single default value for the
      // type.
      const std::vector<double> none(1, mtDefaultPointSourceValue(type));
      const std::vector<double>& series = hasSpecies ? source.series[static_cast<std::size_t>(speciesIndex)] : none;
      // The flag is kept per cell and type, not per species, so it has to be worked out again from
      // the values of the species now shown.
      source.transient = mtIsSeriesTransient(series, periodCount) ? 1 : 0;
      if (CGridCellFltXYCrv* cell = curveCell(m_grid, row, valueColumn(type))) {
        cell->SetMode(source.transient ? CURVE_TRANSIENT : CURVE_CONSTANT);
        if (!source.transient) cell->SetConstant(series.front());
      }
      // Either marker is negative and means that no series exists yet; editSeries makes one from
      // the table when it is needed.
      m_grid->SetItemText(row, seriesColumn(type),
                          std::to_string(source.transient ? kNoSeriesTransient : kNoSeriesConstant));
      setChecked(m_grid, row, checkColumn(type), source.used != 0);
    }
  }
  for (int r = 0; r < cellCount; ++r)
    m_grid->SetItemText(kFirstCellRow + r, 0, std::to_string(cellIds[static_cast<std::size_t>(r)]));
  m_grid->Refresh();
}

bool CDlgPointSourceSink::checked(CSpreadSheetZELT* grid, int row, int column) const {
  // A cell that is missing or is not a check box counts as unticked.
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(grid->GetCell(row, column));
  return box && box->GetData() != 0;
}

void CDlgPointSourceSink::setChecked(CSpreadSheetZELT* grid, int row, int column, bool on) {
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(row, column))) box->SetData(on ? 1 : 0);
}

void CDlgPointSourceSink::applyEnabling() {
  const mtsimulationrec& sim = mtSimulation();
  // Mass loading is offered for MT3DMS alone, and only with species defined and the ssm package in
  // use.
  const bool massLoading = sim.flavour == kMt3dms && !speciesNames.empty() && sim.packages[mtpkg::ssm];
  for (int r = 0; r < cellCount; ++r) {
    const int row = kFirstCellRow + r;
    // Constant head excludes well, river and general head in the same cell, and the other way
    // round. Ticking Well, for example, disables the Constant head box of that row but leaves
    // Specified conc. available. The "All" row is not part of this loop.
    bool constantHead = checked(m_grid, row, checkColumn(kPointSourceConstantHead));
    bool flowHead = false;
    for (int type = 0; type < kNumPointSourceTypes; ++type)
      if (isFlowHead(type)) flowHead = flowHead || checked(m_grid, row, checkColumn(type));
    for (int type = 0; type < kNumPointSourceTypes; ++type) {
      // Without species (a NAPL-only opening) a source would have no concentration to hold.
      bool on = !speciesNames.empty();
      if (type == kPointSourceMassLoading) on = on && massLoading;
      if (isFlowHead(type) && constantHead) on = false;
      if (isConstantHead(type) && flowHead) on = false;
      mtiSetSheetCellEnabled(m_grid, row, checkColumn(type), on);
      // A value can be edited only where its own box is ticked. This also decides which rows a
      // value or series entered in the "All" row reaches.
      mtiSetSheetCellEnabled(m_grid, row, valueColumn(type),
                             !speciesNames.empty() && checked(m_grid, row, checkColumn(type)));
    }
  }
  if (naplMode)
    for (int r = 0; r < cellCount; ++r) {
      const int row = kFirstCellRow + r;
      const bool on = checked(m_naplGrid, row, kNaplUsed);
      mtiSetSheetCellEnabled(m_naplGrid, row, kNaplInitialConc, on);
      mtiSetSheetCellEnabled(m_naplGrid, row, kNaplRate, on);
    }
  m_grid->Refresh();
  m_naplGrid->Refresh();
}

// Grid rows, not cell indexes, whose cell in this column is enabled. The "All" row is never among
// them.
std::vector<int> CDlgPointSourceSink::enabledCellRows(CSpreadSheetZELT* grid, int column) const {
  std::vector<int> rows;
  for (int r = 0; r < cellCount; ++r)
    if (!(grid->GetItemState(kFirstCellRow + r, column) & CELL_DISABLED)) rows.push_back(kFirstCellRow + r);
  return rows;
}

void CDlgPointSourceSink::OnSpeciesChange(int index) {
  // The list reports -1 when it has no current row.
  if (index < 0 || index >= static_cast<int>(speciesNames.size())) return;
  speciesIndex = index;
  fillGrid();
  applyEnabling();
}

int CDlgPointSourceSink::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Leaves out the title row; the "All" row and the cell rows go on.
  if (row < kAllRow) return 0;
  if (grid == m_naplGrid) {
    if (code == GRID_CELL_CHANGED && column == kNaplUsed) onCheckChanged(m_naplGrid, row, column);
    // This reaches both NAPL value columns; the tick column has its own branch above.
    if (code == GRID_END_EDIT && column != kNaplUsed) onNaplValueEdited(row, column);
    return 0;
  }
  if (grid != m_grid || column < 1) return 0;
  // The three columns of a type lead to the same number: columns 4, 5 and 6 all give 1, the type
  // titled Well.
  const int type = (column - 1) / 3;
  if (column == checkColumn(type) && code == GRID_CELL_CHANGED) {
    onCheckChanged(m_grid, row, column);
  } else if (column == valueColumn(type)) {
    const CGridCellFltXYCrv* cell = curveCell(m_grid, row, column);
    // The series editor is queued so that it opens after the grid has finished with this
    // notification, not from inside it. Row and type are captured by value because the call runs
    // later.
    if (code == GRID_CELL_CHANGED && cell && cell->GetMode() == CURVE_TRANSIENT)
      QMetaObject::invokeMethod(this, [this, row, type] { editSeries(row, type); }, Qt::QueuedConnection);
    else if (code == GRID_END_EDIT)
      onValueEdited(row, type);
  }
  return 0;
}

void CDlgPointSourceSink::onCheckChanged(CSpreadSheetZELT* grid, int row, int column) {
  if (row == kAllRow) {
    const bool on = checked(grid, kAllRow, column);
    // Disabled boxes keep their state: ticking Well in the "All" row passes over cells with a
    // ticked constant head, whose Well box is disabled.
    for (int r : enabledCellRows(grid, column)) setChecked(grid, r, column, on);
  }
  // Another species shown refills the grid from the table, so a tick is kept there at once.
  if (grid == m_grid) storeTicks();
  applyEnabling();
}

void CDlgPointSourceSink::storeTicks() {
  // A tick belongs to the cell and type, so it is shared by all species, unlike the values.
  for (int type = 0; type < kNumPointSourceTypes; ++type)
    for (int r = 0; r < cellCount; ++r)
      sources[static_cast<std::size_t>(type)][static_cast<std::size_t>(r)].used =
          checked(m_grid, kFirstCellRow + r, checkColumn(type)) ? 1 : 0;
}

// Takes a cell row, not the "All" row, whose index would fall outside the table. Nothing happens
// when the table has no series for the current species.
void CDlgPointSourceSink::setConstant(int row, int type, double value) {
  mtcellsourcerec& source = sources[static_cast<std::size_t>(type)][static_cast<std::size_t>(row - kFirstCellRow)];
  if (speciesIndex >= static_cast<int>(source.series.size())) return;
  std::vector<double>& series = source.series[static_cast<std::size_t>(speciesIndex)];
  // One value is written to the first periodCount entries, the same span that mtIsSeriesTransient
  // is given in fillGrid.
  for (int p = 0; p < periodCount && p < static_cast<int>(series.size()); ++p) series[static_cast<std::size_t>(p)] = value;
  source.transient = 0;
  if (CGridCellFltXYCrv* cell = curveCell(m_grid, row, valueColumn(type))) {
    cell->SetMode(CURVE_CONSTANT);
    cell->SetConstant(value);
  }
  // Forgets the cell's series number, so a later change to transient starts from the constant now
  // in the table and not from the old curve.
  m_grid->SetItemText(row, seriesColumn(type), std::to_string(kNoSeriesConstant));
}

void CDlgPointSourceSink::onValueEdited(int row, int type) {
  CGridCellFltXYCrv* cell = curveCell(m_grid, row, valueColumn(type));
  // A transient cell takes its values from the series editor, so the end of a text edit is ignored
  // there.
  if (!cell || cell->GetMode() != CURVE_CONSTANT) return;
  const std::string text = m_grid->GetItemText(row, valueColumn(type));
  double value = 0.0;
  const bool typed = scanDouble(text, value) == ScanResult::Converted;
  if (row == kAllRow) {
    if (!typed) {
      cell->SetConstant(0.0);
    } else {
      cell->SetConstant(value);
      // Goes to the rows whose value cell is enabled. A transient value among them becomes
      // constant too.
      for (int r : enabledCellRows(m_grid, valueColumn(type))) setConstant(r, type, value);
    }
  } else if (typed) {
    setConstant(row, type, value);
  } else {
    const mtcellsourcerec& source =
        sources[static_cast<std::size_t>(type)][static_cast<std::size_t>(row - kFirstCellRow)];
    // Text that is not a number is replaced by the first value the table still holds.
    if (speciesIndex < static_cast<int>(source.series.size()))
      cell->SetConstant(source.series[static_cast<std::size_t>(speciesIndex)].front());
  }
  m_grid->Refresh();
}

void CDlgPointSourceSink::onNaplValueEdited(int row, int column) {
  double value = 0.0;
  // An ordinary row needs nothing here, as OnOK reads its text from the grid. A number in the
  // "All" row is copied to the enabled rows.
  if (row != kAllRow || scanDouble(m_naplGrid->GetItemText(row, column), value) != ScanResult::Converted) return;
  for (int r : enabledCellRows(m_naplGrid, column)) m_naplGrid->SetItemText(r, column, real(value));
  m_naplGrid->Refresh();
}

void CDlgPointSourceSink::editSeries(int row, int type) {
  // The "All" row edits one series for the rows with an enabled value cell; another row edits its
  // own.
  const std::vector<int> rows = row == kAllRow ? enabledCellRows(m_grid, valueColumn(type)) : std::vector<int>{row};
  if (row == kAllRow)
    for (int r : rows)
      if (CGridCellFltXYCrv* cell = curveCell(m_grid, r, valueColumn(type))) cell->SetMode(CURVE_TRANSIENT);
  const std::string yTitle = type == kPointSourceMassLoading ? "Mass loading rate" : "Concentration";
  const int points = periodCount + 1;
  int id = kNoSeriesConstant;
  std::string idText = m_grid->GetItemText(row, seriesColumn(type));
  // The "All" row keeps the negative start value and so gets a new series on each edit. A cell row
  // reopens the series it already has.
  if (row != kAllRow) id = std::atoi(idText.c_str());
  if (id < 0) {
    // A cell row without a series starts from its stored values, the "All" row from zeros.
    std::vector<double> y(static_cast<std::size_t>(points), 0.0);
    if (row != kAllRow) {
      const mtcellsourcerec& source =
          sources[static_cast<std::size_t>(type)][static_cast<std::size_t>(row - kFirstCellRow)];
      if (speciesIndex < static_cast<int>(source.series.size())) y = source.series[static_cast<std::size_t>(speciesIndex)];
    }
    // The values are brought to the same number as the period times, padded with zeros or cut, so
    // that each time has one.
    y.resize(periodTimes.size(), 0.0);
    id = xyNewSeries(kTempCurves, periodTimes, y, yTitle);
    xySetSeriesFlags(id, 4 | 1, 1);
  }
  // Unless the editor is confirmed and leaves a valid series number, the table keeps its values.
  if (xyEditSeries(XY_NO_LIST, &id, 5, "Time", yTitle, points, nullptr, nullptr) != 1 || id < 0) return;
  std::vector<double> y;
  xyGetYValues(id, y);
  for (int r : rows) {
    mtcellsourcerec& source = sources[static_cast<std::size_t>(type)][static_cast<std::size_t>(r - kFirstCellRow)];
    if (speciesIndex >= static_cast<int>(source.series.size())) continue;
    std::vector<double>& series = source.series[static_cast<std::size_t>(speciesIndex)];
    // Copies as many values as both sides hold, so the table's series keeps its length.
    for (std::size_t p = 0; p < series.size() && p < y.size(); ++p) series[p] = y[p];
    source.transient = 1;
    int own = id;
    // From the "All" row each cell gets its own copy, so that editing one cell later does not
    // change the others. The series it had before is deleted first.
    if (row == kAllRow) {
      int old = std::atoi(m_grid->GetItemText(r, seriesColumn(type)).c_str());
      if (old >= 0) xyDeleteSeries(old);
      own = xyCopySeries(id);
    }
    m_grid->SetItemText(r, seriesColumn(type), std::to_string(own));
  }
  m_grid->Refresh();
}

void CDlgPointSourceSink::OnOK() {
  if (naplMode) {
    for (int r = 0; r < cellCount; ++r) {
      const int row = kFirstCellRow + r;
      mtnaplrowrec& napl = naplRows[static_cast<std::size_t>(r)];
      napl.used = checked(m_naplGrid, row, kNaplUsed) ? 1 : 0;
      // NAPL cells are read from the grid only now; the edits made there were not put in naplRows
      // before.
      scanDouble(m_naplGrid->GetItemText(row, kNaplInitialConc), napl.initialConc);
      scanDouble(m_naplGrid->GetItemText(row, kNaplRate), napl.rate);
      mtcellrec* t = mtCellRecord(m_cells[static_cast<std::size_t>(r)]);
      // A cell without a transport record is passed over, since there is nowhere to store the
      // values.
      if (!t) continue;
      if (napl.used)
        t->napl = std::array<double, 2>{napl.initialConc, napl.rate};
      else
        t->napl.reset();
    }
  }
  // Brings the ticks up to date before the table is stored; the values are already in it from
  // setConstant and editSeries.
  storeTicks();
  mtStoreCellSources(m_cells, sources, mtGetNumSpecies());
  // The display is marked as out of date before the redraw is requested, so that the redraw takes
  // in the new sources.
  gdMt3dDisp.gdSetMt3dDisplayDirty(true);
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_TRANSPORT, 1);
  CDialogZELT::OnOK();
}

void mtCellPointSourceSinkDialog() {
  // A SEAM3D model with its npl package may open the dialog without species, to edit the NAPL rows
  // alone. The other cases need at least one species, or the warning is shown.
  const mtsimulationrec& sim = mtSimulation();
  const bool hasSpecies = mtGetNumSpecies() > 0;
  const bool mayOpen = sim.flavour == kSeam3d ? sim.packages[mtpkg::npl] || (mtSeam3DDefineSpecies() && hasSpecies)
                                               : hasSpecies;
  if (!mayOpen) {
    utMessage(MSG_WARNING,
              "You must define species before you can assign the concentrations to a point source/sink.");
    return;
  }
  {
    // The block destroys the dialog, and with it the cells that hold series numbers, before the
    // temporary curves are deleted below. That happens after OK and after Cancel alike.
    CDlgPointSourceSink dialog(seGetSelectedGridCells());
    dialog.DoModal();
  }
  xyDeleteSeriesInList(kTempCurves);
}
