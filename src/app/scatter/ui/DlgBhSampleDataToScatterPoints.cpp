/*
 * Lets the user choose a dataset and a filter for turning borehole samples into scatter points,
 * and previews the result one borehole at a time. Picking a borehole or another dataset reloads
 * the samples through showBorehole, which ends in apply; a changed filter option goes through
 * readOptions to apply directly. That method filters the loaded samples, plots both series and has
 * the narrow strip beside the plot repainted. The strip takes its rows from the plot's scaling, so
 * the plot must be given its contents first. OK writes the filter and the convert mode back to the
 * caller's choice.
 */
#include "app/scatter/ui/DlgBhSampleDataToScatterPoints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/ui/SampleFilterControls.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "plots/widget/ui/PlotWidget.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"
#include "uikit/ui/ListBoxZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_SAMPLE_DATA_TO_SCATTER = 1156,
  IDC_BOREHOLES = 1041,
  IDC_DATA_SET = 11,
  IDC_CONVERT_ALL = 45,
  IDC_CONVERT_SELECTED = 46,
  IDC_AVERAGING = 41,
  IDC_SKIPPING = 42,
  IDC_DEVIATIONS = 3018,
  IDC_POINTS_TO_AVERAGE = 52,
  IDC_POINTS_TO_SKIP = 61,
  IDC_ANGLE_DEVIATIONS = 70,
  IDC_MINIMUM_ANGLE = 1876,
  IDC_VALUE_DEVIATIONS = 75,
  IDC_MAXIMUM_DEVIATION = 34,
  IDC_SAMPLE_COUNT = 56,
  IDC_SCATTER_COUNT = 58,
  IDC_PLOT = 1038,
  IDC_POINT_STRIP = 18,
  IDC_AVERAGE_SPIN = 53,
  IDC_SKIP_SPIN = 62,
  IDC_ANGLE_SPIN = 73,
  IDC_DEVIATION_SPIN = 78,
};

// The ids are matched by position to the members of SampleFilterControlIds, so their order counts;
// two swapped ids of the same type would still compile.
constexpr SampleFilterControlIds kFilterIds{IDC_AVERAGING,         IDC_SKIPPING,         IDC_DEVIATIONS,
                                            IDC_POINTS_TO_AVERAGE, IDC_POINTS_TO_SKIP,   IDC_ANGLE_DEVIATIONS,
                                            IDC_MINIMUM_ANGLE,     IDC_VALUE_DEVIATIONS, IDC_MAXIMUM_DEVIATION,
                                            IDC_AVERAGE_SPIN,      IDC_SKIP_SPIN,        IDC_ANGLE_SPIN,
                                            IDC_DEVIATION_SPIN};
constexpr int kStripSymbolSize = 8;

// Walks the linked list, so the index is the row in the list box, which is filled in the same
// order. An index past the end gives null: with three boreholes, index 3 does.
boreholerec* boreholeAt(int index) {
  boreholerec* b = bhGetBoreholeList();
  for (; b && index > 0; --index) b = b->next;
  return b;
}

}  // namespace

CDlgBhSampleDataToScatterPoints::CDlgBhSampleDataToScatterPoints(SampleConversionChoice& choice, QWidget* parent)
    : CDialogZELT(IDD_SAMPLE_DATA_TO_SCATTER, parent),
      m_choice(choice),
      m_options(choice.filter),
      m_applied(choice.filter),
      m_convertMode(choice.dataSetChoice),
      m_boreholes(new CListBoxZELT(IDC_BOREHOLES, this)),
      m_canvas(plNewPlotCanvas(this, IDC_PLOT)),
      m_plot(std::make_unique<EPlot>(PLOT_KIND_XY, "", IDC_PLOT, static_cast<QWidget*>(this), IDC_PLOT)) {
  setWindowTitle("Sample Data -> Scatter Points");
  // The flag is set in both copies, so it does not by itself make readOptions see a changed
  // option.
  m_options.enabled = m_applied.enabled = 1;  // this dialog always filters
  if (m_choice.dataSet) m_step = m_choice.dataSet->GetCurrentTimestep();
  if (const boreholerec* first = bhGetBoreholeList()) m_sampleCount = m_scatterCount = first->SampleCount();
  buildControls();
}

void CDlgBhSampleDataToScatterPoints::buildControls() {
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(m_boreholes);
  auto* datasetButton = new CButtonZELT("Data Set =", IDC_DATA_SET, this);
  left->addWidget(datasetButton);
  left->addWidget(new CRadioButtonZELT("Convert all data sets", IDC_CONVERT_ALL, this));
  left->addWidget(new CRadioButtonZELT("Convert only the selected data set", IDC_CONVERT_SELECTED, this));
  auto* filtering = new QGroupBox("Filtering", this);
  const std::vector<QAbstractButton*> choices =
      bhAddSampleFilterControls(new QGridLayout(filtering), filtering, kFilterIds, "Max dev. %:",
                                [this] { readOptions(); });
  left->addWidget(filtering);
  left->addWidget(kitLabelledField(this, "Number of sample pts:", new CStaticZELT(IDC_SAMPLE_COUNT, this)));
  left->addWidget(kitLabelledField(this, "Number of scatter pts:", new CStaticZELT(IDC_SCATTER_COUNT, this)));
  layout->addLayout(left);
  auto* right = new QVBoxLayout;
  auto* pictures = new QHBoxLayout;
  m_canvas->setMinimumSize(320, 320);
  pictures->addWidget(m_canvas, 1);
  auto* strip = new CCanvasWindowZELT(IDC_POINT_STRIP, this);
  strip->setFixedWidth(24);
  pictures->addWidget(strip);
  right->addLayout(pictures, 1);
  right->addLayout(kitHelpOkCancelRow(this));
  layout->addLayout(right, 1);

  connect(datasetButton, &QPushButton::clicked, this, [this] { chooseDataset(); });
  for (QAbstractButton* button : choices) connect(button, &QAbstractButton::clicked, this, [this] { readOptions(); });
  // The cast is unchecked: these four ids must belong to line edits, and the controls must already
  // have been added when this loop runs.
  for (int id : {IDC_POINTS_TO_AVERAGE, IDC_POINTS_TO_SKIP, IDC_MINIMUM_ANGLE, IDC_MAXIMUM_DEVIATION})
    connect(static_cast<QLineEdit*>(kitDialogItem(this, id)), &QLineEdit::editingFinished, this,
            [this] { readOptions(); });
  // Qt reports row -1 when no row is current; that and the borehole already shown are ignored.
  connect(m_boreholes, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != m_boreholeIndex) showBorehole(row);
  });
}

void CDlgBhSampleDataToScatterPoints::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_CONVERT_ALL, m_convertMode);
  bhExchangeSampleFilterOptions(dx, kFilterIds, m_options);
}

bool CDlgBhSampleDataToScatterPoints::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  {
    // Filling the list and setting its row would otherwise emit currentRowChanged; the borehole is
    // shown once, by the explicit call after this block.
    const QSignalBlocker block(m_boreholes);
    for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next)
      m_boreholes->addItem(QString::fromStdString(b->name));
    m_boreholes->setCurrentRow(m_boreholeIndex);
  }
  showBorehole(m_boreholeIndex);
  setDatasetButtonText();
  return true;
}

void CDlgBhSampleDataToScatterPoints::setDatasetButtonText() {
  const std::string name = m_choice.dataSet ? m_choice.dataSet->GetName() : "";
  dlgSetItemText(this, IDC_DATA_SET, QString::fromStdString("Data Set = " + name));
}

// Loads the samples of one borehole and refreshes all that depends on them. The elevations come
// from the sample points and the values from the chosen dataset at the current time step. A
// missing borehole is treated like one without samples.
void CDlgBhSampleDataToScatterPoints::showBorehole(int index) {
  m_boreholeIndex = index;
  const boreholerec* b = boreholeAt(index);
  m_sampleCount = b ? b->SampleCount() : 0;
  dlgSetItemInt(this, IDC_SAMPLE_COUNT, m_sampleCount);
  m_elevations.clear();
  if (b)
    for (const Point3d& p : b->samplePoints) m_elevations.push_back(p.z);
  bhSetSampleFilterCountRanges(this, kFilterIds, m_sampleCount);
  m_values.clear();
  if (b && m_choice.dataSet && m_sampleCount > 0) bhGetArrayFromBoreholeDataset(b, m_choice.dataSet, m_values, m_step);
  // Makes values and elevations equally long, as the filter and the plot pair them by index.
  // Without a dataset, a borehole with ten samples gets ten zeros.
  m_values.resize(m_elevations.size());
  updateEnabling();
  // The rest of the method is for a borehole without samples: the filter choices are disabled, the
  // count is 0 and the plot is emptied.
  if (m_sampleCount > 0) return apply();
  for (int id : {IDC_AVERAGING, IDC_SKIPPING, IDC_DEVIATIONS}) dlgEnableItem(this, id, false);
  m_scatterCount = 0;
  // The empty elevations also make OnCanvasDraw leave the strip blank.
  m_filteredValues.clear(), m_filteredElevations.clear();
  dlgSetItemText(this, IDC_SCATTER_COUNT, "0");
  EPlotChart empty;
  empty.showLegend = false;
  m_plot->ShowContents(empty);
}

void CDlgBhSampleDataToScatterPoints::apply() {
  // A local copy goes to the filter, so m_sampleCount stays the number of unfiltered samples.
  int count = m_sampleCount;
  bhNewFilter(m_values, m_elevations, m_filteredValues, m_filteredElevations, count, m_options, true);
  EPlotChart chart;
  chart.showLegend = false;
  chart.title = m_boreholes->currentItem() ? m_boreholes->currentItem()->text().toStdString() : "";
  chart.series.push_back(plSeries{.name = "samples", .x = m_values, .y = m_elevations, .colour = 0x000000});
  chart.series.push_back(
      plSeries{.name = "scatter", .x = m_filteredValues, .y = m_filteredElevations, .colour = 0x0000FF});
  m_plot->ShowContents(chart);
  // The strip is a separate canvas and has to be asked to repaint; it draws the elevations just
  // filtered.
  if (QWidget* strip = kitDialogItem(this, IDC_POINT_STRIP)) strip->update();
  m_scatterCount = static_cast<int>(m_filteredValues.size());
  dlgSetItemInt(this, IDC_SCATTER_COUNT, m_scatterCount);
}

void CDlgBhSampleDataToScatterPoints::readOptions() {
  UpdateData(true);
  // Qt's editingFinished also comes when a field merely loses the focus, so unchanged options are
  // not filtered and plotted again.
  if (m_options == m_applied) return;
  m_applied = m_options;
  if (m_sampleCount > 0) apply();
  updateEnabling();
}

void CDlgBhSampleDataToScatterPoints::updateEnabling() {
  bhEnableSampleFilterControls(this, kFilterIds, m_sampleCount > 0);
}

// Makes the dialog's own dataset active in the sample data list while the selection dialog is
// open, then restores the one that was active before. The preview thus leaves the list's active
// dataset as it found it, provided there was one.
void CDlgBhSampleDataToScatterPoints::chooseDataset() {
  functionlisttype& list = bhGetSampleDataSets();
  functionrec* remembered = list.GetActive(true);
  if (m_choice.dataSet) list.SetActive(m_choice.dataSet);
  const int numValues = bhCountSamplePoints(bhGetBoreholeList());
  CDlgFnSelectDataset select(ptGetBoreholeDataFolder(), false, false, numValues, numValues, m_choice.dataSet, this);
  select.m_step = m_step;
  const bool chosen = select.DoModal() == 1 && select.m_dataset;
  // Must be read before the restoring below. After Cancel this is the list's active dataset,
  // normally the one made active above, so the comparison that follows finds no change and
  // returns.
  functionrec* dataset = chosen ? select.m_dataset : list.GetActive(true);
  if (chosen) m_step = select.m_step;
  if (remembered) list.SetActive(remembered);
  if (dataset == m_choice.dataSet) return;
  m_choice.dataSet = dataset;
  setDatasetButtonText();
  showBorehole(m_boreholeIndex);
}

void CDlgBhSampleDataToScatterPoints::OnCanvasDraw(int controlId, int width, int height, QPainter* painter,
                                                   CCanvasWindowZELT*) {
  // Both canvases get the white ground; everything after the next test belongs to the strip alone.
  painter->fillRect(0, 0, width, height, Qt::white);
  const auto* chart = dynamic_cast<const CPlotWidget*>(m_plot->ChartWindow());
  if (controlId != IDC_POINT_STRIP || !chart || m_elevations.empty() || m_filteredElevations.empty()) return;
  // Level with the plot: the first and last sample's rows through the plot's scaling.
  const plChartLayout layout = chart->Layout();
  const double firstRow = layout.yMap.toPixel(m_elevations.front());
  const double lastRow = layout.yMap.toPixel(m_elevations.back());
  const double top = m_filteredElevations.front(), bottom = m_filteredElevations.back();
  painter->setBrush(Qt::red);
  painter->setPen(Qt::black);
  for (double z : m_filteredElevations) {
    // Places a point by its share of the way from the first to the last filtered elevation. With
    // top 100, bottom 60 and z 90 the share is 0.25; between rows 40 and 240 that gives row 90.
    // When the two ends are equal, as with a single point, 0.5 avoids a division by zero and puts
    // it midway.
    const double fraction = top != bottom ? (top - z) / (top - bottom) : 0.5;
    const int row = static_cast<int>(firstRow + fraction * (lastRow - firstRow));
    painter->drawEllipse(QPoint(width / 2, row), kStripSymbolSize / 2, kStripSymbolSize / 2);
  }
}

void CDlgBhSampleDataToScatterPoints::OnOK() {
  // Reads the controls once more, so the choice gets what they hold at the moment of OK.
  UpdateData(true);
  m_choice.filter = m_options;
  m_choice.dataSetChoice = m_convertMode;
  CDialogZELT::OnOK();
}

// True on OK alone. The dialog writes into the caller's object, which must outlive this call.
bool scRunSampleConversionDialog(SampleConversionChoice& choice) {
  CDlgBhSampleDataToScatterPoints dialog(choice, QApplication::activeWindow());
  return dialog.DoModal() == 1;
}
