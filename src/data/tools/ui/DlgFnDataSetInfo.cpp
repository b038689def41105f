#include "data/tools/ui/DlgFnDataSetInfo.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "data/ui/QtDates.h"
#include "uikit/ui/DialogButtons.h"
#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "data/RefTime.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/DataSetActivity.h"
#include "data/tools/InactiveValues.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/PlotHistogram.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "data/DateFormat.h"
#include "data/tree/TreeServices.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDC_USE_DATES = 2373, IDC_PROPERTIES = 1783, IDC_ALL_STATS = 2374, IDC_STATISTICS = 1784, IDC_CANVAS = 1010,
  IDC_INTERVALS = 1791, IDC_EDIT_VALUES = 239, IDC_EDIT_FLAGS = 3,
};

QString number(double value, int digits = -1, int flags = 0) {
  return QString::fromStdString(ouFormatReal(value, digits, 15, flags));
}

QTableWidgetItem* setCell(QTableWidget* table, int row, int column, const QString& text, bool editable = false) {
  auto* item = new QTableWidgetItem(text);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  table->setItem(row, column, item);
  return item;
}

// The statistics are figures to read, never to type over: their cells look like the dialog's face.
void setStatisticsCell(QTableWidget* table, int row, int column, const QString& text) {
  setCell(table, row, column, text)->setBackground(table->palette().button());
}

// A table cell without an item takes typing: the blank heading row and column get read-only ones.
void lockHeadings(QTableWidget* table) {
  for (int c = 0; c < table->columnCount(); ++c)
    if (!table->item(0, c)) setCell(table, 0, c, QString());
  for (int r = 1; r < table->rowCount(); ++r)
    if (!table->item(r, 0)) setCell(table, r, 0, QString());
}

}  // namespace

CDlgFnDataSetInfo::CDlgFnDataSetInfo(functionrec* dataset, int valueKind, int numValues, int numCells,
                                     QWidget* parent)
    : CDialogZELT(3410, parent),
      m_dataset(dataset),
      m_valueKind(valueKind),
      m_numValues(numValues),
      m_numCells(numCells),
      m_name(dataset ? dataset->GetName() : std::string()),
      m_useDates(new QCheckBox("Use dates/times", this)),
      m_allSteps(new QCheckBox("Show all time step stats.", this)),
      m_properties(new QTableWidget(8, 2, this)),
      m_statistics(new QTableWidget(9, 2, this)),
      m_intervals(new QSpinBox(this)),
      m_canvas(plNewPlotCanvas(this, IDC_CANVAS)),
      m_values(new CButtonZELT("Edit Time Step...", IDC_EDIT_VALUES, this)),
      m_activity(new CButtonZELT("Edit Inactive Flags...", IDC_EDIT_FLAGS, this)) {
  setWindowTitle("Data Set Info");
  m_nFlags |= 0x1;
  setKitControlId(m_useDates, IDC_USE_DATES);
  setKitControlId(m_allSteps, IDC_ALL_STATS);
  setKitControlId(m_properties, IDC_PROPERTIES);
  setKitControlId(m_statistics, IDC_STATISTICS);
  setKitControlId(m_intervals, IDC_INTERVALS);
  m_canvas->setMinimumSize(260, 160);
  m_view = std::make_unique<EPlotHistogram>("Histogram", IDC_CANVAS, static_cast<QWidget*>(this), IDC_CANVAS);
  for (QTableWidget* table : {m_properties, m_statistics}) {
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
  }
  const char* const properties[] = {"Name:", "Number of values:", "Number of time steps:", "Min data set value:",
                                     "Max data set value:", "First time step time:", "Last time step time:"};
  for (int r = 0; r < 7; ++r) setCell(m_properties, r + 1, 0, properties[r]);
  for (int r = 1; r < m_properties->rowCount(); ++r) setCell(m_properties, r, 1, QString());
  lockHeadings(m_properties);
  const char* const statistics[] = {"Time step number:", "Time:", "Min value:", "Max value:", "Range:",
                                     "Mean:", "Median:", "Standard deviation:"};
  for (int r = 0; r < 8; ++r) setCell(m_statistics, r + 1, 0, statistics[r]);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Data set:", this));
  left->addWidget(m_useDates);
  left->addWidget(m_properties, 1);
  left->addWidget(new QLabel("Time step:", this));
  left->addWidget(m_allSteps);
  left->addWidget(m_statistics, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Active time step histogram:", this));
  right->addWidget(m_canvas, 1);
  auto* intervals = new QHBoxLayout;
  intervals->addWidget(new QLabel("Intervals:", this));
  intervals->addWidget(m_intervals);
  right->addLayout(intervals);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addWidget(m_values);
  buttons->addWidget(m_activity);
  buttons->addStretch();
  kitAddOkCancel(buttons, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);

  connect(m_useDates, &QCheckBox::toggled, this, [this] { ApplyDates(); });
  connect(m_allSteps, &QCheckBox::toggled, this, [this] { FillStatistics(); });
  connect(m_intervals, &QSpinBox::valueChanged, this, [this] { UpdateHistogram(); });
  connect(m_values, &QPushButton::clicked, this, [this] { EditValues(); });
  connect(m_activity, &QPushButton::clicked, this, [this] { EditActivity(); });
}

CDlgFnDataSetInfo::~CDlgFnDataSetInfo() = default;

bool CDlgFnDataSetInfo::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setWindowTitle(m_valueKind == VALUE_KIND_VECTOR ? "Vector Data Set Info" : "Scalar Data Set Info");
  if (!m_dataset) return true;
  const int steps = m_dataset->GetNumTimesteps();
  setCell(m_properties, 1, 1, QString::fromStdString(m_name), fnInfoNameEditable(*m_dataset));
  setCell(m_properties, 2, 1, number(m_numValues, 0));
  setCell(m_properties, 3, 1, number(steps, 0));
  m_valuesEditable = fnInfoValuesEditable(*m_dataset);
  m_values->setText(m_valuesEditable ? "Edit Values..." : "View Values...");
  m_activity->setEnabled(m_valuesEditable && fnActivityEditable(*m_dataset, m_numValues, m_numCells));
  m_intervals->setRange(1, 100);
  m_intervals->setValue(fnHistogramSettings().intervals);
  const bool transient = steps > 1;
  m_useDates->setEnabled(transient);
  m_allSteps->setEnabled(transient);
  m_allSteps->setChecked(false);
  m_useDates->setChecked(transient && m_dataset->GetRefTime() != DATASET_NONE);
  FillStatistics();
  // The boundary labels start in a format that suits the size of the values.
  fnInitialHistogramPrecision(fnHistogramSettings(), m_dataset->minimum, m_dataset->maximum);
  UpdateHistogram();
  ApplyDates();
  return true;
}

void CDlgFnDataSetInfo::FillStatistics() {
  if (!m_dataset) return;
  utWaitCursor(1);
  m_dataset->valueKind = m_valueKind;
  m_stats = fnComputeStepStatistics(*m_dataset, m_valueKind == VALUE_KIND_VECTOR);
  utWaitCursor(0);
  setCell(m_properties, 4, 1, number(m_dataset->minimum));
  setCell(m_properties, 5, 1, number(m_dataset->maximum));
  const int current = std::max(m_dataset->GetCurrentTimestep(), 0);
  std::vector<int> shown;
  if (m_allSteps->isChecked()) {
    for (int s = 0; s < m_dataset->GetNumTimesteps(); ++s) shown.push_back(s);
  } else {
    shown.push_back(current);
  }
  m_statistics->setColumnCount(static_cast<int>(shown.size()) + 1);
  lockHeadings(m_statistics);
  // Every refill starts from blank figures: statistics that cannot be computed show nothing.
  for (int c = 1; c < m_statistics->columnCount(); ++c)
    for (int r = 1; r < m_statistics->rowCount(); ++r) setStatisticsCell(m_statistics, r, c, QString());
  for (std::size_t c = 0; c < shown.size() && !m_stats.means.empty(); ++c) {
    const int s = shown[c];
    const int column = static_cast<int>(c) + 1;
    const double lo = m_dataset->GetTimestepMin(s), hi = m_dataset->GetTimestepMax(s);
    setStatisticsCell(m_statistics, 1, column, number(s, 0));
    setStatisticsCell(m_statistics, 3, column, number(lo));
    setStatisticsCell(m_statistics, 4, column, number(hi));
    setStatisticsCell(m_statistics, 5, column, number(hi - lo));
    // A step whose values are all inactive has no mean, median or deviation: its cells stay empty.
    const int entry = m_stats.EntryOf(s);
    const auto at = static_cast<std::size_t>(entry);
    setStatisticsCell(m_statistics, 6, column, entry < 0 ? QString() : number(m_stats.means[at]));
    setStatisticsCell(m_statistics, 7, column, entry < 0 ? QString() : number(m_stats.medians[at]));
    setStatisticsCell(m_statistics, 8, column, entry < 0 ? QString() : number(m_stats.deviations[at]));
  }
  m_activity->setEnabled(m_valuesEditable && fnActivityEditable(*m_dataset, m_numValues, m_numCells));
  // The step shown decides whether the program applies its inactive values, as the activity editor's OK does.
  const auto currentStep = static_cast<std::size_t>(current);
  fnInactiveValues().use = currentStep < m_stats.hasActivity.size() && m_stats.hasActivity[currentStep] != 0;
  ApplyDates();
  UpdateHistogram();
}

void CDlgFnDataSetInfo::ApplyDates() {
  if (!m_dataset) return;
  const int steps = m_dataset->GetNumTimesteps();
  const bool dates = m_useDates->isChecked();
  const double ref = m_dataset->GetRefTime();
  // The reference date is today at midnight for a dataset that has none yet.
  EDate start{ref, true};
  if (ref == DATASET_NONE) start = fnDateFromQt(QDateTime(QDate::currentDate(), QTime(0, 0)));
  // One date box while dates are shown, so that a typed date outlasts the refills of the statistics;
  // one no longer wanted goes at once (before the dialog's loop, a later deletion waits for its end).
  if (dates && !m_refDate) {
    m_refDate = new QDateTimeEdit(fnQtDateTime(EDate{start.days + FirstStepSpan(), true}), m_properties);
    // The box holds whole seconds: what it first shows is kept, so that OK moves the reference time
    // by what the user changed and by nothing else.
    m_dateStart = start.days;
    m_dateShown = m_refDate->dateTime();
    m_properties->setCellWidget(6, 1, m_refDate);
  } else if (!dates && m_refDate) {
    m_properties->removeCellWidget(6, 1);
    delete m_refDate;
    m_refDate = nullptr;
  }
  if (m_refDate) {
    m_refDate->setEnabled(m_valuesEditable);
  } else {
    setCell(m_properties, 6, 1, steps > 0 ? number(m_dataset->GetTime(0), -1, FORMAT_SINGLE) : QString());
  }
  auto stepText = [&](int s) {
    if (!dates) return number(m_dataset->GetTime(s), -1, FORMAT_SINGLE);
    // A step's date is the reference date plus its time in the current time units.
    const EDate at{start.days + fnTimeSpanFromCurrentUnits(m_dataset->GetTime(s)), true};
    return QString::fromStdString(utFormatDateTime(at, DT_DATE | DT_TIME));
  };
  setCell(m_properties, 7, 1, steps > 0 ? stepText(steps - 1) : number(DATASET_NONE, -1, FORMAT_SINGLE));
  for (int c = 1; c < m_statistics->columnCount(); ++c) {
    const QTableWidgetItem* step = m_statistics->item(1, c);
    if (step && !step->text().isEmpty()) setStatisticsCell(m_statistics, 2, c, stepText(step->text().toInt()));
  }
}

double CDlgFnDataSetInfo::DateMoved() const {
  // By the calendar and the clock, as the dates are kept: a change of daylight saving time between
  // the two dates does not count.
  const QDateTime typed = m_refDate->dateTime();
  return m_dateShown.date().daysTo(typed.date()) + m_dateShown.time().msecsTo(typed.time()) / 86400000.0;
}

double CDlgFnDataSetInfo::FirstStepSpan() const {
  return m_dataset->GetNumTimesteps() > 0 ? fnTimeSpanFromCurrentUnits(m_dataset->GetTime(0)) : 0.0;
}

void CDlgFnDataSetInfo::UpdateHistogram() {
  if (!m_dataset) return;
  const int step = std::max(m_dataset->GetCurrentTimestep(), 0);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (m_valueKind == VALUE_KIND_VECTOR) {
    std::vector<EVector3f> vectors;
    m_dataset->GetVectorValues(step, vectors, flags);
    for (const EVector3f& v : vectors) values.push_back(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
  } else {
    m_dataset->GetScalarValues(step, values, flags);
  }
  if (values.size() > static_cast<std::size_t>(m_numValues) && m_numValues > 0) values.resize(m_numValues);
  m_histogram = fnComputeHistogram(values, m_dataset->GetTimestepMin(step), m_dataset->GetTimestepMax(step),
                                   m_intervals->value());
  const bool single = m_histogram.collapsed;
  m_intervals->setEnabled(!single);
  if (single && m_intervals->value() != 1) {
    const QSignalBlocker quiet(m_intervals);
    m_intervals->setValue(1);
  }
  m_view->SetHistogram(m_histogram, "Frequency");
}

void CDlgFnDataSetInfo::EditValues() {
  const auto& edit = fnGetDataSetItemServices().editValues;
  if (!m_dataset || !edit) return;
  if (!TakeEditedDataSet(edit(*m_dataset, m_valueKind, m_numValues, m_numCells, m_valuesEditable))) return;
  // Only scalar values can be elevations: a vector step read as scalars gives its components.
  if (m_valueKind == VALUE_KIND_VECTOR) return;
  const auto& apply = fnGetDataSetItemServices().applyEditedValues;
  const ETreeItemFunc* node = dynamic_cast<const ETreeItemFunc*>(m_dataset->GetTreeItem());
  if (apply && node) apply(*m_dataset, node->GetModuleKind());
}

void CDlgFnDataSetInfo::EditActivity() {
  const auto& edit = fnGetDataSetItemServices().editActivity;
  if (!m_dataset || !edit) return;
  if (!TakeEditedDataSet(edit(*m_dataset, m_numValues, m_numCells))) return;
  // The object's active points, cells and drawing follow the new flags at once, even when this
  // dialog is then cancelled.
  const ETreeItemFunc* node = dynamic_cast<const ETreeItemFunc*>(m_dataset->GetTreeItem());
  if (node) fnRefreshActiveFunction(false, node->GetModuleKind());
}

bool CDlgFnDataSetInfo::TakeEditedDataSet(functionrec* edited) {
  // An editor that wrote its edits has replaced the dataset; the old one no longer exists.
  if (!edited || edited == m_dataset) return false;
  // A name typed over the old one is kept for OK; an untouched cell shows the new dataset's name.
  const QTableWidgetItem* cell = m_properties->item(1, 1);
  const bool untouched = !cell || cell->text().toStdString() == m_name;
  m_dataset = edited;
  m_name = m_dataset->GetName();
  if (untouched) setCell(m_properties, 1, 1, QString::fromStdString(m_name), fnInfoNameEditable(*m_dataset));
  FillStatistics();
  if (const auto& modified = fnGetDataSetItemServices().setProjectModified) modified();
  return true;
}

void CDlgFnDataSetInfo::OnOK() {
  if (!m_dataset) {
    CDialogZELT::OnOK();
    return;
  }
  fnHistogramSettings().intervals = m_intervals->value();
  const DataSetItemServices& services = fnGetDataSetItemServices();
  const ETreeItemFunc* node = dynamic_cast<const ETreeItemFunc*>(m_dataset->GetTreeItem());
  if (node) fnRefreshActiveFunction(m_valueKind == VALUE_KIND_VECTOR, node->GetModuleKind());
  QTableWidgetItem* cell = m_properties->item(1, 1);
  std::string name = cell ? cell->text().toStdString() : std::string();
  std::string message;
  switch (fnCheckInfoName(name, message)) {
    case NAME_EMPTY:
      utMessage(MSG_WARNING, message);
      m_properties->setFocus();
      return;
    case NAME_INVALID:
      utMessage(MSG_WARNING, message);
      if (cell) cell->setText(QString());
      return;
    case NAME_CLEANED:
      utMessage(MSG_WARNING, message);
      if (cell) cell->setText(QString::fromStdString(name));
      break;
    case NAME_OK:
      break;
  }
  // The date shown is the first step's: the reference time moves as far as that date was moved.
  m_dataset->SetRefTime(m_useDates->isChecked() && m_refDate ? m_dateStart + DateMoved() : DATASET_NONE);
  m_dataset->SetName(name);
  m_name = m_dataset->GetName();
  ptRefillTimeStepWindow();
  if (services.requestRedraw) services.requestRedraw();
  CDialogZELT::OnOK();
}

void fnInstallDataSetInfoDialog() {
  DataSetItemServices services = fnGetDataSetItemServices();
  services.showInformation = [](functionrec& dataset, int valueKind, int numValues, int numCells) {
    CDlgFnDataSetInfo dialog(&dataset, valueKind, numValues, numCells);
    return dialog.DoModal() == 1;
  };
  fnSetDataSetItemServices(std::move(services));
}
