/*
 * Lets the user edit stored x/y curves as text rows in a grid, with a plot drawn from the same
 * rows. Edits flow one way: a finished cell or table command is parsed by GetSpreadsheetData,
 * written to the curve by StoreGridInCurve and then drawn by RefreshPlot. Changing the current
 * curve runs the other way, from the store through SetupGrid into the grid, so the grid must be
 * filled before the plot is refreshed. The m_currentId, m_rowCount and m_filling members tie the
 * handlers together, the last keeping the program's own cell writes from being taken for edits.
 * xyEditSeries wraps one modal run and settles which curve id the caller gets back.
 */
#include "data/series/ui/DlgXYSeries.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "data/series/SeriesDateText.h"
#include "data/series/XYSeriesFiles.h"
#include "data/tree/Questions.h"
#include "data/tree/ui/DlgRefTime.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/PlotData.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/DateTimeText.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

enum {
  IDD_XY_SERIES = 500,
  IDC_XY_GRID = 1009,
  IDC_XY_CANVAS = 1010,
  IDC_XY_NEW = 1007,
  IDC_XY_DELETE = 1008,
  IDC_XY_IMPORT = 1004,
  IDC_XY_EXPORT = 1005,
};

constexpr unsigned kReadOnlyCell = 0x108;
// Starting row count of a growing table, heading row included.
constexpr int kGrowingRows = 1000;
// Marks a blank or unreadable cell while OnUseDates converts the rows.
constexpr double kEmptyCell = -9999.0;
constexpr const char* kSelectFromList = "Select From List";
constexpr const char* kSeriesFilter = "XY Series File (*.xys)|*.xys|";

std::string numberText(double value) { return ouFormatReal(value, -1, 15, 0); }

// "%lf" reading: the leading number of the text.
bool readNumber(const std::string& text, double& value) {
  std::string line = text;
  return ioReadDouble(line, value);
}

// Joins the two parts with exactly one slash: "/data" and "a.xys" give "/data/a.xys", and so does
// "/data/". An empty folder leaves the name as it is, so no slash turns it into a path from the
// root.
std::string chosenPath(std::string folder, const std::string& name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name;
}

}  // namespace

CDlgXyseries::CDlgXyseries(const XYEditArgs& args, QWidget* parent)
    : CDialogZELT(IDD_XY_SERIES, parent),
      m_args(args),
      m_currentId(args.curveId),
      m_grid(new CSpreadSheetZELT(this)),
      m_canvas(plNewPlotCanvas(this, IDC_XY_CANVAS)),
      m_group(new QGroupBox(this)),
      m_nameLabel(new QLabel("Curve Name:", this)),
      m_comboLabel(new QLabel("Selected Curve:", this)),
      m_nameEdit(new QLineEdit(this)),
      m_combo(new QComboBox(this)),
      m_new(new CButtonZELT("New", IDC_XY_NEW, this)),
      m_delete(new CButtonZELT("Delete", IDC_XY_DELETE, this)),
      m_import(new CButtonZELT("Import...", IDC_XY_IMPORT, this)),
      m_export(new CButtonZELT("Export...", IDC_XY_EXPORT, this)),
      m_dates(new QCheckBox("Use dates/times", this)) {
  setWindowTitle("XY Series Editor");
  // m_rowCount includes the heading row: numRows 5 gives 6 rows, a negative numRows gives 1000.
  // For a step curve the grid itself is made one row shorter than this count.
  m_rowCount = m_args.numRows < 0 ? kGrowingRows : m_args.numRows + 1;
  m_canvas->setMinimumSize(300, 200);
  m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowTableMenu(at); });
  // The signals clicked, activated and textEdited do not fire on setChecked, setCurrentIndex or
  // setText. The Fill and Update methods can therefore set these controls without running the
  // commands again.
  connect(m_new, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_import, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(m_export, &QPushButton::clicked, this, [this] { OnExport(); });
  connect(m_dates, &QCheckBox::clicked, this, [this] { OnUseDates(); });
  connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this](int entry) { OnSelectCurve(entry); });
  connect(m_nameEdit, &QLineEdit::textEdited, this, [this](const QString& text) { OnRename(text.toStdString()); });

  auto* curveBox = new QGridLayout(m_group);
  curveBox->addWidget(m_nameLabel, 0, 0);
  curveBox->addWidget(m_nameEdit, 0, 1);
  curveBox->addWidget(m_new, 0, 2);
  curveBox->addWidget(m_comboLabel, 1, 0);
  curveBox->addWidget(m_combo, 1, 1);
  curveBox->addWidget(m_delete, 1, 2);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(m_import);
  fileRow->addWidget(m_export);
  fileRow->addWidget(m_dates);
  fileRow->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(m_grid, 1);
  left->addLayout(fileRow);
  auto* right = new QVBoxLayout;
  right->addWidget(m_group);
  right->addWidget(m_canvas, 1);
  auto* panes = new QHBoxLayout;
  panes->addLayout(left, 1);
  panes->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  SetMinTrackSize(693, 375);
  resize(693, 420);
}

CDlgXyseries::~CDlgXyseries() = default;

// Looks the curve up by id on each call instead of keeping a pointer, because curves are deleted,
// imported and restored while the dialog runs. Gives null when no curve has the id, which the
// callers have to check.
CTimeSeriesCurve* CDlgXyseries::Current() const { return xyGlobalDatabase().FindCurve(m_currentId); }

bool CDlgXyseries::ListMode() const { return m_args.listName != XY_NO_LIST; }

// In a step curve each y holds from its x up to the next x, so the last point only closes the last
// interval. That is why such a curve shows one table row fewer. False without a current curve.
bool CDlgXyseries::IsStep() const {
  const CTimeSeriesCurve* curve = Current();
  return curve && (curve->flags & XY_STEP_CURVE);
}

bool CDlgXyseries::IsDateTime() const {
  const CTimeSeriesCurve* curve = Current();
  return curve && curve->isDateTime;
}

bool CDlgXyseries::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The snapshot has to be taken before ApplyDefaultX, which already changes the stored curve;
  // otherwise Cancel would bring back the changed values.
  m_snapshot.Clear();
  m_snapshot.Assign(xyGlobalDatabase());
  if ((m_args.options & XY_EDIT_FIXED_X) && !m_args.defaultX.empty()) ApplyDefaultX();
  // The grid comes first, since RefreshPlot at the end draws what the cells hold and not what the
  // store holds.
  SetupGrid(true, true);
  CreatePlot();
  FillCurveCombo();
  UpdateNameEdit();
  m_import->setEnabled(!IsStep());
  m_export->setEnabled(!IsStep());
  UpdateCheck();
  if (ListMode()) m_delete->setEnabled(Current() != nullptr);
  LayoutControls();
  RefreshPlot();
  return true;
}

void CDlgXyseries::LayoutControls() {
  // The layouts give the room of a hidden control to the table and the plot beside it.
  m_group->setVisible(ListMode());
  m_dates->setVisible(m_args.options & XY_EDIT_DATES);
}

// Puts the current curve on the default x values and matches y by position, without interpolation.
// Missing y values repeat the last one: four default x and y of 5, 7 give 5, 7, 7, 7. A curve
// without points gets zeros, and surplus y values are dropped.
void CDlgXyseries::ApplyDefaultX() {
  CTimeSeriesCurve* curve = Current();
  if (!curve) return;
  const std::size_t n = m_args.defaultX.size();
  std::vector<double> y(n, 0.0);
  const std::size_t kept = std::min(n, curve->yValues.size());
  for (std::size_t i = 0; i < n; ++i) y[i] = i < kept ? curve->yValues[i] : (kept ? curve->yValues[kept - 1] : 0.0);
  curve->ReplaceValues(static_cast<int>(n), m_args.defaultX.data(), y.data());
}

void CDlgXyseries::NumberRows() {
  for (int row = 1; row < m_grid->GetRowCount(); ++row) m_grid->SetItemText(row, 0, std::to_string(row));
}

// With rebuild, sets the column kinds, row count, titles and widths, which depend on whether the
// curve is dated or a step curve; with fill, writes the current curve's points into the cells.
// OnUseDates rebuilds without filling because it writes converted texts itself. m_filling is false
// on return, so a caller that goes on writing cells must set it again.
void CDlgXyseries::SetupGrid(bool rebuild, bool fill) {
  m_filling = true;
  const CTimeSeriesCurve* curve = Current();
  const bool dated = IsDateTime();
  if (rebuild) {
    m_grid->SetRowCount(1);
    m_grid->SetColumnCount(3);
    m_grid->SetFixedRowCount(1);
    m_grid->SetFixedColumnCount(1);
    for (int column = 1; column <= 2; ++column) {
      auto kind = std::make_unique<SpreadSheetCellKind>();
      kind->column = column;
      kind->kind = column == 1 && dated ? SHEET_TIME : SHEET_REAL;
      kind->withTime = true;
      kind->text = "";
      m_grid->SetColumnKind(std::move(kind));
    }
    // A growing table leaves half as much room again as the longest curve that can be picked, so
    // that switching curves within the list finds enough rows. A longest curve of 800 points gives
    // 1200 rows, while one of 600 gives 900 and the count stays at 1000. It is not lowered here.
    if (m_args.numRows < 0) {
      int largest = curve ? curve->NumPoints() : 0;
      if (ListMode()) {
        xyGlobalDatabase().GetCrvsInList(m_args.listName, m_listIds);
        for (int id : m_listIds) largest = std::max(largest, xyGetNumPoints(id));
      }
      m_rowCount = std::max(m_rowCount, static_cast<int>(1.5 * largest));
    }
    m_grid->SetRowCount(m_rowCount - (IsStep() ? 1 : 0));
    std::string xTitle = m_args.xTitle;
    // Plain numbers are elapsed times in the current units, so the heading names the unit;
    // calendar dates need none.
    if ((m_args.options & XY_EDIT_DATES) && !dated) {
      char units[256] = "";
      gnGetCurrentUnits(units);
      xTitle += std::string(" (") + units + ")";
    }
    m_grid->SetItemText(0, 0, "");
    m_grid->SetItemText(0, 1, xTitle);
    m_grid->SetItemText(0, 2, m_args.yTitle);
    NumberRows();
    if (m_args.options & XY_EDIT_FIXED_X)
      for (int row = 1; row < m_grid->GetRowCount(); ++row)
        m_grid->SetItemState(row, 1, m_grid->GetItemState(row, 1) | kReadOnlyCell);
    m_grid->SetColumnWidth(0, 40);
    m_grid->SetColumnWidth(1, dated ? 145 : 95);
    m_grid->SetColumnWidth(2, 95);
  }
  if (fill) {
    // Runs over all data rows, not just the curve's points, so that texts of a longer curve shown
    // before are blanked.
    for (int row = 1; row < m_grid->GetRowCount(); ++row) {
      const int point = row - 1;
      const bool has = curve && point < curve->NumPoints();
      const double x = has ? curve->xValues[point] : 0.0;
      m_grid->SetItemText(row, 1, has ? (dated ? xyFormatDateText(x) : numberText(x)) : "");
      m_grid->SetItemText(row, 2, has ? numberText(curve->yValues[point]) : "");
    }
    if (!curve && !ListMode() && rebuild) {
      m_grid->SetItemText(1, 1, "0");
      m_grid->SetItemText(1, 2, "0");
    }
  }
  // Editing is shut off only in list mode with no curve chosen, where StoreGridInCurve would have
  // nothing to write to.
  EnableEditing(!(ListMode() && !curve));
  m_grid->Refresh();
  m_filling = false;
}

void CDlgXyseries::EnableEditing(bool enable) {
  m_grid->setEnabled(enable);
  m_dates->setEnabled(enable);
}

// Collects the rows in which both cells can be read. Other rows are skipped and do not end the
// reading, so rows (1, 5), (2, blank), (3, 6) give the two points (1, 5) and (3, 6). The x text is
// parsed as a date or a number according to the current curve, so the cells must already match its
// isDateTime flag.
int CDlgXyseries::GetSpreadsheetData(std::vector<double>& x, std::vector<double>& y) const {
  x.clear();
  y.clear();
  const bool dated = IsDateTime();
  try {
    for (int row = 1; row < m_grid->GetRowCount(); ++row) {
      const std::string xText = m_grid->GetItemText(row, 1), yText = m_grid->GetItemText(row, 2);
      double xValue = 0.0, yValue = 0.0;
      if (xText.empty() || yText.empty() || !readNumber(yText, yValue)) continue;
      if (dated) {
        const std::optional<double> date = xyParseDateText(xText);
        if (!date) continue;
        xValue = *date;
      } else if (!readNumber(xText, xValue)) {
        continue;
      }
      x.push_back(xValue);
      y.push_back(yValue);
    }
    const CTimeSeriesCurve* curve = Current();
    // Adds back the closing point that a step curve's table leaves out. Its x comes from the
    // stored curve and its y repeats the last row. With numRows 3 and stored x of 0, 10, 20 the
    // table has two data rows; reading them gives 0 and 10, and 20 is taken from xValues[2].
    if (IsStep() && !y.empty()) {
      const std::size_t next = x.size();
      x.push_back(curve && next < curve->xValues.size() ? curve->xValues[next] : 0.0);
      y.push_back(y.back());
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("CDlgXyseries::GetSpreadsheetData");
    return 3;
  }
  return x.empty() ? 2 : 1;
}

// Replaces all points of the current curve by those in the grid. A table without a complete row
// empties the curve, whereas running out of memory leaves the stored points alone, because the
// vectors may then be only partly filled.
void CDlgXyseries::StoreGridInCurve() {
  CTimeSeriesCurve* curve = Current();
  if (!curve) return;
  std::vector<double> x, y;
  if (GetSpreadsheetData(x, y) == 3) return;
  curve->ReplaceValues(static_cast<int>(x.size()), x.data(), y.data());
}

void CDlgXyseries::CreatePlot() {
  m_plot = NewPlotByType("Generic", "", IDC_XY_CANVAS, IDD_XY_SERIES, static_cast<QWidget*>(this));
  if (!m_plot) return;
  m_plot->SetXAxisTitle(m_args.xTitle);
  m_plot->SetYAxisTitle(m_args.yTitle);
  m_plot->SetIntProperty(2435, 0);
  m_plot->SetMenuItems(-13);
}

// Draws from the grid's texts, so it can follow any cell change without reading the store's
// points. When there is nothing to plot, data without points still go to the chart, so that the
// curve drawn before does not stay.
void CDlgXyseries::RefreshPlot() {
  if (!m_plot) return;
  std::vector<double> x, y;
  EPlotData data;
  if (GetSpreadsheetData(x, y) == 1) {
    const int n = static_cast<int>(x.size());
    // Turns n step points into 2n - 2 corners, two for each interval. Points (0, 1), (10, 2), (20,
    // 2) become (0, 1), (10, 1), (10, 2), (20, 2), which is flat up to 10 and then jumps.
    if (IsStep() && n >= 2) {
      data.SetSize(1, 2 * n - 2, 0);
      for (int i = 0; i + 1 < n; ++i) {
        data.SetXY(0, 2 * i, x[i], y[i]);
        data.SetXY(0, 2 * i + 1, x[i + 1], y[i]);
      }
    } else {
      data.SetSize(1, n, 0);
      for (int i = 0; i < n; ++i) data.SetXY(0, i, x[i], y[i]);
    }
    if (IsDateTime()) data.referenceTime = x.front();
  }
  data.Apply(m_plot->ChartWindow());
  m_plot->Redraw();
}

// Keeps the box entries in the same order as m_listIds, which lets OnSelectCurve turn an entry
// into an id. When the current curve is not in the list, a prompt takes entry 0 and moves every
// curve down by one.
void CDlgXyseries::FillCurveCombo() {
  if (!ListMode()) return;
  xyGlobalDatabase().SortByName();
  xyGlobalDatabase().GetCrvsInList(m_args.listName, m_listIds);
  const QSignalBlocker quiet(m_combo);
  m_combo->clear();
  const auto at = std::find(m_listIds.begin(), m_listIds.end(), m_currentId);
  const bool listed = at != m_listIds.end();
  if (!listed) m_combo->addItem(kSelectFromList);
  for (int id : m_listIds) m_combo->addItem(QString::fromStdString(xyGetSeriesName(id)));
  m_combo->setCurrentIndex(listed ? static_cast<int>(at - m_listIds.begin()) : 0);
  m_combo->setEnabled(!m_listIds.empty());
}

void CDlgXyseries::UpdateNameEdit() {
  const QSignalBlocker quiet(m_nameEdit);
  const CTimeSeriesCurve* curve = Current();
  m_nameEdit->setText(curve ? QString::fromStdString(curve->name) : QString());
  m_nameEdit->setEnabled(curve != nullptr);
}

void CDlgXyseries::UpdateCheck() { m_dates->setChecked(IsDateTime()); }

// Undoes the shift made by the prompt entry: with the prompt shown, entry 2 is m_listIds[1], and
// entry 0 gives -1 and changes nothing. This must be worked out before m_currentId changes, as the
// old id decides whether the prompt is there. The curve being left needs no storing, since
// finished edits are already in the store.
void CDlgXyseries::OnSelectCurve(int entry) {
  const bool listed = std::find(m_listIds.begin(), m_listIds.end(), m_currentId) != m_listIds.end();
  const int index = listed ? entry : entry - 1;
  if (index < 0 || index >= static_cast<int>(m_listIds.size())) return;
  m_currentId = m_listIds[static_cast<std::size_t>(index)];
  FillCurveCombo();
  UpdateNameEdit();
  // The columns are rebuilt only under options that allow dated curves, since the next curve may
  // need the other kind of x column.
  SetupGrid((m_args.options & (XY_EDIT_DATES | XY_EDIT_NEW_DATED)) != 0, true);
  RefreshPlot();
  UpdateCheck();
}

// Refills the box, as a new name can change the sort order, but leaves the name field alone:
// setting its text while the user types would move the cursor.
void CDlgXyseries::OnRename(const std::string& name) {
  if (CTimeSeriesCurve* curve = Current()) curve->name = name;
  FillCurveCombo();
}

void CDlgXyseries::OnNew() {
  const bool hadCurrent = Current() != nullptr;
  EnableEditing(true);
  m_delete->setEnabled(true);
  CTimeSeriesCurve* curve = xyGlobalDatabase().AddCurve(m_args.listName, 0, nullptr, nullptr);
  if (!curve) return;
  curve->isDateTime = (m_args.options & XY_EDIT_NEW_DATED) != 0;
  // The counter rises until no other curve of the store has the name.
  const auto taken = [curve](const std::string& name) {
    for (const auto& c : xyGlobalDatabase().Curves())
      if (c.get() != curve && c->name == name) return true;
    return false;
  };
  do curve->name = "Curve " + std::to_string(++m_newCounter);
  while (taken(curve->name));
  // Has to precede ApplyDefaultX and the refills below, which all work on the current curve.
  m_currentId = curve->id;
  if ((m_args.options & XY_EDIT_FIXED_X) && !m_args.defaultX.empty()) ApplyDefaultX();
  FillCurveCombo();
  UpdateNameEdit();
  SetupGrid((m_args.options & XY_EDIT_DATES) || !hadCurrent, true);
  RefreshPlot();
  UpdateCheck();
}

void CDlgXyseries::OnDelete() {
  const CTimeSeriesCurve* curve = Current();
  if (!curve) return;
  const auto at = std::find(m_listIds.begin(), m_listIds.end(), m_currentId);
  // The place in the list is noted before the curve goes, so that its successor can be chosen.
  // Deleting 7 from 4, 7, 9 selects 9; deleting 9 selects 7, the new last one. An emptied list
  // gives -1, and editing is then disabled.
  const std::size_t position = at == m_listIds.end() ? 0 : static_cast<std::size_t>(at - m_listIds.begin());
  xyGlobalDatabase().DeleteCurve(curve);
  xyGlobalDatabase().GetCrvsInList(m_args.listName, m_listIds);
  m_currentId = m_listIds.empty() ? -1 : m_listIds[std::min(position, m_listIds.size() - 1)];
  m_grid->ClearSelection();
  EnableEditing(Current() != nullptr);
  m_delete->setEnabled(Current() != nullptr);
  FillCurveCombo();
  UpdateNameEdit();
  SetupGrid((m_args.options & XY_EDIT_DATES) != 0, true);
  RefreshPlot();
  UpdateCheck();
}

void CDlgXyseries::OnImport() {
  std::string folder, name;
  if (!ouGetOpenFileName("Open File", folder, name, kSeriesFilter, 0, "xys", false, false) || name.empty()) return;
  const std::string path = chosenPath(folder, name);
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utReportFileOpenError(path);
    return;
  }
  std::vector<int> ids;
  utWaitCursor(1);
  const bool read = xyGlobalDatabase().ReadXys(file, m_args.listName, &ids, false, false);
  utWaitCursor(0);
  std::fclose(file);
  if (!read || ids.empty()) return;
  // Without a list the dialog holds a single curve, so the first imported curve takes the place of
  // the current one and further curves from the file are removed. The current id changes with
  // this, which is why xyEditSeries asks the dialog for it after OK.
  if (!ListMode()) {
    if (const CTimeSeriesCurve* previous = Current()) xyGlobalDatabase().DeleteCurve(previous);
    for (std::size_t i = 1; i < ids.size(); ++i) xyGlobalDatabase().DeleteCurve(xyGlobalDatabase().FindCurve(ids[i]));
  }
  m_currentId = ids.front();
  EnableEditing(true);
  m_delete->setEnabled(true);
  FillCurveCombo();
  UpdateNameEdit();
  SetupGrid(true, true);
  RefreshPlot();
  UpdateCheck();
}

void CDlgXyseries::OnExport() {
  if (!Current()) return;
  std::string folder, name = "table.xys";
  if (!ouGetSaveFileName("Save File", folder, name, kSeriesFilter, 0, "xys", false, true) || name.empty()) return;
  const std::string path = chosenPath(folder, name);
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    utReportFileOpenError(path);
    return;
  }
  xyWriteSeries(file, XY_WRITE_ONE, m_currentId);
  std::fclose(file);
}

// Converts the x column between elapsed numbers and calendar dates and keeps each row in its
// place, even half-filled ones. The texts are read under the old kind first, then the flag is
// switched, the columns are rebuilt and the converted texts are written. Storing comes last,
// because GetSpreadsheetData parses by the new flag.
void CDlgXyseries::OnUseDates() {
  CTimeSeriesCurve* curve = Current();
  if (!curve) return;
  const bool wasDated = curve->isDateTime;
  std::vector<std::pair<double, double>> rows;
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    double x = kEmptyCell, y = kEmptyCell;
    const std::string xText = m_grid->GetItemText(row, 1);
    if (wasDated) {
      if (const std::optional<double> date = xyParseDateText(xText)) x = *date;
    } else if (!xText.empty() && !readNumber(xText, x)) {
      x = kEmptyCell;
    }
    if (!readNumber(m_grid->GetItemText(row, 2), y)) y = kEmptyCell;
    rows.emplace_back(x, y);
  }
  curve->isDateTime = m_dates->isChecked();
  if (curve->isDateTime == wasDated) return;
  SetupGrid(true, false);
  const int units = gnGetCurrentUnits(nullptr);
  bool haveBase = false;
  EDate base{0.0, true};
  m_filling = true;
  for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 < m_grid->GetRowCount(); ++i) {
    const int row = static_cast<int>(i) + 1;
    auto [x, y] = rows[i];
    std::string xText;
    if (x != kEmptyCell) {
      // The base is fixed once, at the first row with an x, so the user is asked at most one time
      // and not at all when the x column is blank. In the other direction, with days as the unit,
      // 10 and 12 January become 0 and 2.
      if (!haveBase) {
        // Number to date: the user picks the date of x = 0; date to number: the first date is 0.
        if (wasDated) {
          base = EDate{x, true};
        } else {
          utChooseReferenceTime(base);
        }
        haveBase = true;
      }
      if (wasDated) {
        double time = 0.0;
        fnTimeBetweenDates(base, EDate{x, true}, time, units);
        xText = numberText(time);
      } else {
        EDate date;
        fnAddTimeToDate(base, date, x, units);
        xText = xyFormatDateText(date.days);
      }
    }
    m_grid->SetItemText(row, 1, xText);
    m_grid->SetItemText(row, 2, y == kEmptyCell ? "" : numberText(y));
  }
  m_filling = false;
  m_grid->Refresh();
  StoreGridInCurve();
  RefreshPlot();
}

// Offers a starting x when editing begins in an empty x cell past the curve's points, and stores
// and redraws when an edit ends. Returns at once while m_filling is set, as the half-written cells
// would otherwise be stored as the curve.
int CDlgXyseries::OnGridNotify(QWidget*, int code, int row, int column) {
  if (m_filling) return 0;
  const CTimeSeriesCurve* curve = Current();
  if (code == GRID_BEGIN_EDIT && column == 1 && m_grid->GetItemText(row, 1).empty() &&
      (!curve || row - 1 >= curve->NumPoints())) {
    std::string above;
    // Takes the nearest filled x above: with 10 in row 3 and row 4 blank, editing row 5 starts
    // from 10. A dated table with nothing above starts from today, floor dropping the time of day.
    for (int r = row - 1; r >= 1 && above.empty(); --r) above = m_grid->GetItemText(r, 1);
    if (above.empty() && IsDateTime()) above = xyFormatDateText(std::floor(currentGridDateTime()));
    if (!above.empty()) {
      m_filling = true;
      m_grid->SetItemText(row, 1, above);
      m_filling = false;
    }
  } else if (code == GRID_END_EDIT) {
    StoreGridInCurve();
    RefreshPlot();
    // Adds rows before the user reaches the end: with 1000 rows, finishing an edit in row 991
    // raises the count to 1100.
    if (m_args.numRows < 0 && row > m_rowCount - 10) {
      m_rowCount += 100;
      m_grid->SetRowCount(m_rowCount - (IsStep() ? 1 : 0));
      NumberRows();
    }
  }
  return 0;
}

// Gives the data rows that hold a selected cell, or the focus row when none is selected; the
// heading row is left out. The result is sorted and free of duplicates, which the binary searches
// in InsertRows, DeleteRows and ClearContents depend on.
std::vector<int> CDlgXyseries::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
    if (index.row() >= 1) rows.push_back(index.row());
  if (rows.empty() && m_grid->GetFocusRow() >= 1) rows.push_back(m_grid->GetFocusRow());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void CDlgXyseries::ShowTableMenu(const QPoint& at) {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  QMenu menu(this);
  const bool one = rows.size() == 1;
  menu.addAction("Cu&t", this, [this, rows] {
    CopyCells();
    ClearContents(rows);
  });
  menu.addAction("&Copy", this, [this] { CopyCells(); });
  menu.addAction("&Paste", this, [this] {
    m_grid->PasteText(QApplication::clipboard()->text().toStdString());
    AfterTableCommand();
  });
  menu.addSeparator();
  // A table with a fixed number of rows offers neither command, since both change the row count.
  if (m_args.numRows < 0) {
    menu.addAction(one ? "&Insert Row" : "&Insert Rows", this, [this, rows] { InsertRows(rows); });
    menu.addAction(one ? "&Delete Row" : "&Delete Rows", this, [this, rows] { DeleteRows(rows); });
  }
  menu.addAction("Clear Co&ntents", this, [this, rows] { ClearContents(rows); });
  menu.exec(m_grid->viewport()->mapToGlobal(at));
}

void CDlgXyseries::CopyCells() const { m_grid->CopySelectedCells(); }

// Expects sorted rows. With texts A, B, C and rows 2 and 3 selected, the new order is A, blank, B,
// blank, C. All texts are gathered before any cell is written, so none is overwritten before it
// has been read.
void CDlgXyseries::InsertRows(const std::vector<int>& rows) {
  // Texts move down from the last row up, one empty row before each selected row.
  std::vector<std::pair<std::string, std::string>> texts;
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    if (std::binary_search(rows.begin(), rows.end(), row)) texts.emplace_back();
    texts.emplace_back(m_grid->GetItemText(row, 1), m_grid->GetItemText(row, 2));
  }
  m_rowCount = std::max(m_rowCount, static_cast<int>(texts.size()) + 1);
  m_grid->SetRowCount(m_rowCount - (IsStep() ? 1 : 0));
  m_filling = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    m_grid->SetItemText(static_cast<int>(i) + 1, 1, texts[i].first);
    m_grid->SetItemText(static_cast<int>(i) + 1, 2, texts[i].second);
  }
  m_filling = false;
  AfterTableCommand();
}

// Gathers the rows that stay and writes them back without gaps. The grid shrinks by the number of
// deleted rows, and AfterTableCommand takes over the smaller count.
void CDlgXyseries::DeleteRows(const std::vector<int>& rows) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (int row = 1; row < m_grid->GetRowCount(); ++row)
    if (!std::binary_search(rows.begin(), rows.end(), row))
      texts.emplace_back(m_grid->GetItemText(row, 1), m_grid->GetItemText(row, 2));
  m_grid->SetRowCount(static_cast<int>(texts.size()) + 1);
  m_filling = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    m_grid->SetItemText(static_cast<int>(i) + 1, 1, texts[i].first);
    m_grid->SetItemText(static_cast<int>(i) + 1, 2, texts[i].second);
  }
  m_filling = false;
  m_grid->ClearSelection();
  AfterTableCommand();
}

// Blanks only the selected cells, not whole rows, and spares the row numbers in column 0.
void CDlgXyseries::ClearContents(const std::vector<int>& rows) {
  m_filling = true;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
    if (std::binary_search(rows.begin(), rows.end(), index.row()) && index.column() >= 1)
      m_grid->SetItemText(index.row(), index.column(), "");
  m_filling = false;
  AfterTableCommand();
}

// Does what OnGridNotify does after a single edit, since the table commands write their cells with
// m_filling set. The row count is read back from the grid, with the step curve's missing row
// added: a step grid of 999 rows gives 1000.
void CDlgXyseries::AfterTableCommand() {
  StoreGridInCurve();
  RefreshPlot();
  m_rowCount = m_grid->GetRowCount() + (IsStep() ? 1 : 0);
  NumberRows();
  m_grid->Refresh();
}

// Stores the cells once more, then asks the validator about every curve of the list, or about the
// single one. On refusal the dialog stays open and the store keeps the edits. Without a curve the
// validator is called with a count of 0.
void CDlgXyseries::OnOK() {
  StoreGridInCurve();
  if (m_args.validator) {
    std::vector<int> ids;
    if (ListMode())
      xyGlobalDatabase().GetCrvsInList(m_args.listName, ids);
    else if (Current())
      ids.push_back(m_currentId);
    if (!m_args.validator(static_cast<int>(ids.size()), ids.data())) return;
  }
  CDialogZELT::OnOK();
}

// Puts the whole store back, not just the current curve, because new, deleted, renamed and
// imported curves have to be undone too.
void CDlgXyseries::OnCancel() {
  xyGlobalDatabase().Clear();
  xyGlobalDatabase().Assign(m_snapshot);
  CDialogZELT::OnCancel();
}

int xyEditSeries(const std::string& listName, int* id, int options, const std::string& xTitle,
                 const std::string& yTitle, int numRows, XYSeriesValidator validator,
                 const std::vector<double>* defaultX) {
  if (!id) return 0;
  XYEditArgs args{listName, *id, options, xTitle, yTitle, numRows, validator, defaultX ? *defaultX : std::vector<double>()};
  return ouCallInGuiThread([&args, id] {
    CTimeSeriesDatabase& database = xyGlobalDatabase();
    int made = -1;
    const bool listMode = args.listName != XY_NO_LIST;
    // List mode makes a curve whenever the given id is not found; without a list only -1 asks for
    // one. The new id goes into args so that the dialog opens on that curve.
    if ((listMode && !database.FindCurve(args.curveId)) || (!listMode && args.curveId == -1)) {
      const CTimeSeriesCurve* curve = database.AddCurve(listMode ? args.listName : XY_NO_LIST, 0, nullptr, nullptr);
      made = curve ? curve->id : -1;
      args.curveId = made;
    }
    CDlgXyseries dialog(args);
    // A curve made above is already in the dialog's snapshot, so Cancel restores it with the rest
    // and it has to be deleted here. The caller's id is left unchanged on this path.
    if (dialog.DoModal() != 1) {
      if (made != -1) xyDeleteSeries(made);
      return 0;
    }
    *id = xyGetNumPoints(dialog.CurrentId()) > 0 ? dialog.CurrentId() : -1;
    return 1;
  });
}
