/*
 * Lets the user edit the recharge and evapotranspiration concentrations of the selected cells as
 * one table. mtCellArealSourceSinkDialog builds the table, hands the dialog its times and flags,
 * and runs it; OnOK writes the working table back to the simulation. Column names steer the code:
 * the endings " RCH", " ET" and " TS" tell the filter, the hiding of series columns and the series
 * editor which column is which, so a renamed column would no longer be recognised. Series made
 * while editing live in a temporary list that is deleted when the dialog ends.
 */
#include "models/mt3d/ui/CDlgArealSourceSink.h"

#include <algorithm>
#include <string>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/series/ui/DlgXYSeries.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/ArealCellSources.h"
#include "models/mt3d/simulation/CellPointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDD_AREAL_SOURCE_SINK = 4505, IDC_FILTER = 2880 };
enum { kShowAll = 0, kShowRecharge = 1, kShowEt = 2 };
constexpr const char* kTempCurves = "Temp MT3D Dialog Curves";
constexpr int kFilterHeight = 24, kMargin = 7;

// The length test must come first: the subtraction is unsigned and would wrap around for a text
// shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The species whose value column carries the name.
int speciesOfColumn(const std::string& name) {
  // The whole name is compared, so a species called "A" does not claim the column "A B RCH". The
  // result counts from 0, or is -1 when no species fits.
  for (int s = 0; s < static_cast<int>(mtSpecies().size()); ++s) {
    const std::string& species = mtSpecies()[static_cast<std::size_t>(s)].name;
    if (name == species + " RCH" || name == species + " ET") return s;
  }
  return -1;
}

}  // namespace

CDlgArealSourceSink::CDlgArealSourceSink(const EAttTable* table, QWidget* parent)
    : CDlgTable(table, IDD_AREAL_SOURCE_SINK, parent), m_filter(new CComboBoxZELT(IDC_FILTER, this)) {
  // The filter sits above the grid.
  m_filter->setGeometry(kMargin, kMargin, 220, kFilterHeight);
  // The grid moves down by 24 + 7 = 31 and loses the same height, so its bottom edge stays where
  // it was.
  Grid()->setGeometry(Grid()->x(), Grid()->y() + kFilterHeight + kMargin, Grid()->width(),
                      Grid()->height() - kFilterHeight - kMargin);
  connect(m_filter, qOverload<int>(&QComboBox::activated), this, [this] { ApplyColumnFilter(); });
}

bool CDlgArealSourceSink::OnInitDialog() {
  const bool result = CDlgTable::OnInitDialog();
  m_filter->clear();
  for (const char* text : {"Show All Data", "Show Recharge Data", "Show Evapotranspiration Data"}) m_filter->AddString(text);
  // With a single kind there is nothing to choose: the filter shows that kind and is disabled, and
  // ApplyColumnFilter returns at once.
  if (hasRecharge && hasEvapotranspiration) {
    m_filter->setCurrentIndex(kShowAll);
  } else {
    m_filter->setCurrentIndex(hasRecharge ? kShowRecharge : kShowEt);
    m_filter->setEnabled(false);
  }
  // The filter shows its longest choice whole, and the dialog is at least as wide as the filter.
  m_filter->resize(std::max(m_filter->width(), m_filter->sizeHint().width()), kFilterHeight);
  // A filter 220 wide at x 7 needs a dialog width of 7 + 220 + 7 = 234. The dialog is only ever
  // widened here.
  const int needed = m_filter->x() + m_filter->width() + kMargin;
  if (width() < needed) resize(needed, height());
  return result;
}

void CDlgArealSourceSink::OnColumnsBuilt() { HideTimeSeriesColumns(); }

void CDlgArealSourceSink::HideTimeSeriesColumns() {
  if (!hasTimeSeries) return;
  const EAttTable& table = *GetWorkingTable();
  // A series column directly follows its value column, as "X RCH TS" follows "X RCH". Width 0
  // hides it while it stays in the table, where EditXYSeries looks it up by position.
  for (int c = 1; c < table.GetNumColumns(); ++c)
    if (table.GetColumnName(c) == table.GetColumnName(c - 1) + " TS") Grid()->SetColumnWidth(c, 0);
}

void CDlgArealSourceSink::ApplyColumnFilter() {
  if (!hasRecharge || !hasEvapotranspiration) return;
  const EAttTable& table = *GetWorkingTable();
  const int choice = m_filter->currentIndex();
  for (int c = 1; c < table.GetNumColumns(); ++c) {
    const std::string name = table.GetColumnName(c);
    // Skipped so that the series columns keep the zero width they were given when the columns were
    // built.
    if (endsWith(name, " TS")) continue;
    const bool hidden = (choice == kShowRecharge && endsWith(name, " ET")) || (choice == kShowEt && endsWith(name, " RCH"));
    // Columns with neither ending are shown under every choice. A column coming back from width 0
    // gets a real width first and is then fitted to its contents.
    Grid()->SetColumnWidth(c, hidden ? 0 : 80);
    if (!hidden) Grid()->resizeColumnToContents(c);
  }
  Grid()->Refresh();
}

bool CDlgArealSourceSink::EditXYSeries(int& id, int column, int tableRow) {
  const EAttTable& table = *GetWorkingTable();
  const std::string name = table.GetColumnName(column);
  // The kind is read from the series column to the right, so column must be the value column and
  // have a right-hand neighbour.
  const bool recharge = endsWith(table.GetColumnName(column + 1), " RCH TS");
  const int periods = static_cast<int>(times.size()) - 1;
  // A negative id means there is no series yet. The new one starts with the cell's present values
  // by period, or with zeros when the row or its Cell ID is not valid.
  if (id < 0) {
    std::vector<double> values(times.size(), 0.0);
    int cellId = 0;
    const GridCellArray& cells = ge3DGrid().cells;
    if (tableRow >= 0 && table.GetIntValueByName(tableRow, "Cell ID", cellId) && cellId >= 1 &&
        static_cast<std::size_t>(cellId) <= cells.size()) {
      // Cell IDs count from 1 and the list from 0, and the cell's i and j are lowered by one in
      // the same way.
      const gridcellrec& cell = *cells[static_cast<std::size_t>(cellId - 1)];
      mtGetCellConcentrationsByPeriod(values.data(), recharge ? kRechargeConcentration : kEtConcentration, cell.j() - 1,
                                      cell.i() - 1, speciesOfColumn(name));
    }
    // The caller's id is set here, before the editor opens, so it keeps the new series even when
    // the edit is cancelled.
    id = xyNewSeries(kTempCurves, times, values, recharge ? "recharge" : "evapotranspiration");
    xySetSeriesFlags(id, 4 | 1, 1);
    xySetDateTimeFlag(id, datedTimes);
  }
  return xyEditSeries(XY_NO_LIST, &id, 5, "Time", recharge ? "Recharge" : "Evapotranspiration", periods + 1, nullptr,
                      nullptr) == 1;
}

void CDlgArealSourceSink::OnOK() {
  mtarealtableflags flags;
  flags.hasRecharge = hasRecharge != 0;
  flags.hasEvapotranspiration = hasEvapotranspiration != 0;
  flags.hasTimeSeries = hasTimeSeries != 0;
  // Storing comes before the temporary series are deleted, since the table may refer to them. The
  // selection is fetched anew and has to be the one the table was built from.
  mtStoreArealSourceTable(*GetWorkingTable(), seGetSelectedGridCells(), flags);
  CDlgTable::OnOK();
  xyDeleteSeriesInList(kTempCurves);
}

void mtCellArealSourceSinkDialog() {
  const mfgriddata* flow = mfGetGridData();
  if (!flow || (!flow->rechargeInUse && !flow->evtInUse)) {
    utMessage(MSG_WARNING,
              "The Recharge Package or Evapotranspiration Package must be turned on to edit the Areal Sources/Sinks.");
    return;
  }
  const mtarealtableflags flags = mtGetArealTableFlags();
  const std::vector<gridcellrec*> cells = seGetSelectedGridCells();
  const EAttTable table = mtBuildArealSourceTable(cells, flags);
  CDlgArealSourceSink dialog(&table);
  // Times and flags must be in place before DoModal, because OnInitDialog sets up the filter from
  // the flags.
  dialog.times = mtGetArealSeriesTimes(dialog.datedTimes);
  dialog.hasRecharge = flags.hasRecharge;
  dialog.hasEvapotranspiration = flags.hasEvapotranspiration;
  dialog.hasTimeSeries = flags.hasTimeSeries;
  if (dialog.DoModal() == 1) {
    gdMt3dDisp.gdSetMt3dDisplayDirty(true);
    drRequestRedraw(0);
    setProjectModifiedFlags(PM_TRANSPORT, 1);
  }
  // Covers Cancel, which does not pass through OnOK.
  xyDeleteSeriesInList(kTempCurves);
}
