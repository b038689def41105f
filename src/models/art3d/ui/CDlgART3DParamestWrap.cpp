/*
 * Follows a parameter estimation by parsing each line of solver output and sending it to the
 * table, the plot or the text list. Values fill the current iteration's row one column at a time,
 * and a Run line closes that iteration with its objective and moves on to the next. m_iteration
 * starts at 1 and doubles as the table row, since row 0 holds the headings.
 */
#include "models/art3d/ui/CDlgART3DParamestWrap.h"

#include <QCheckBox>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "models/art3d/Art3dRunLines.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_ART3D_ESTIMATION = 4296, IDC_TABLE = 2145, IDC_LIST = 2147, IDC_ITERATION = 2148, IDC_PLOT = 2150,
  IDC_ELAPSED = 2270, IDC_ABORT_CLOSE = 1, kElapsedTimer = 221,
};
constexpr int kPageLines = 9;
constexpr int kPlotPoints = 20;

std::string fourDigits(double value) { return ouFormatReal(value, 4, 8, 0); }

}  // namespace

CDlgART3DParamestWrap::CDlgART3DParamestWrap(const std::string& executable, const std::string& simulationFile,
                                             QWidget* parent)
    : CDlgART3DRun(IDD_ART3D_ESTIMATION, false, executable, simulationFile, IDC_ABORT_CLOSE, IDC_LIST, parent),
      m_heads(artVariedParameterHeads(true)),
      m_table(new CGridCtrl(this)),
      m_iterationText(NewLabel(IDC_ITERATION)) {
  setWindowTitle("ART3D Parameter Estimation Run");
  setKitControlId(m_table, IDC_TABLE);
  // The objective's heading goes last, so m_heads.size() is also the number of its column. Two
  // varied parameters give three headings and four columns: 0 for the iteration label, 1 and 2 for
  // the values, 3 for the error.
  m_heads.emplace_back("Error");
  const int columns = static_cast<int>(m_heads.size()) + 1;
  m_table->SetColumnCount(columns);
  m_table->SetRowCount(1);
  m_table->SetFixedRowCount(1);
  m_table->SetFixedColumnCount(1);
  for (int c = 1; c < columns; ++c) m_table->StoreItemText(0, c, m_heads[c - 1]);
  m_table->Refresh();
  m_table->resizeColumnToContents(0);

  QWidget* canvas = plNewPlotCanvas(this, IDC_PLOT);
  canvas->setMinimumHeight(160);
  m_plot = NewPlotByType("Plot Realtime", "", IDC_PLOT, IDD_ART3D_ESTIMATION, this);
  // The dialog works without a plot, so its settings and later its points are skipped when none
  // was made.
  if (m_plot) {
    m_plot->SetXAxisTitle("Iteration");
    m_plot->SetYAxisTitle("Error");
    m_plot->SetNumPoints(kPlotPoints);
    m_plot->SetIntProperty(3644, 1);
    m_plot->SetDoubleProperty(3645, 1.0);
    m_plot->SetDoubleProperty(3646, 1.0);
    m_plot->SetIntProperty(2435, 0);
  }
  m_remaining->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(canvas, 1);
  layout->addWidget(m_table, 1);
  auto* iteration = new QHBoxLayout;
  iteration->addWidget(new QLabel("Iteration:", this));
  iteration->addWidget(m_iterationText, 1);
  iteration->addWidget(m_elapsed, 1);
  layout->addLayout(iteration);
  layout->addWidget(m_lines, 1);
  AddClosingRows(layout);
  resize(560, 620);
}

// Defined here rather than in the header, where EPlot is only declared: destroying the unique_ptr
// needs the complete type.
CDlgART3DParamestWrap::~CDlgART3DParamestWrap() = default;

// The cast gives null both for a missing plot and for one of another type.
EPlotRealtime* CDlgART3DParamestWrap::Plot() const { return dynamic_cast<EPlotRealtime*>(m_plot.get()); }

bool CDlgART3DParamestWrap::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_button->setText("Abort");
  // Set up by hand with an elapsed time only, as the number of iterations is not known beforehand;
  // the remaining-time label is hidden for the same reason.
  m_progress.Init();
  m_progress.owner = this;
  m_progress.SetTotalElapsedId(IDC_ELAPSED);
  m_progress.SetElapsedTimer(kElapsedTimer, 1000);
  m_progress.Start();
  StartChild();
  return true;
}

// Columns and rows come from the solver's output: a column outside the table, or an iteration
// whose row was never opened, is dropped.
void CDlgART3DParamestWrap::SetValue(int column, double value) {
  const int lastColumn = static_cast<int>(m_heads.size());
  if (column < 1 || column > lastColumn) return;
  // Column 1 opens the iteration's row. In iteration 1 the row count becomes 2, which makes row 1
  // writable; a repeated column 1 overwrites the same row.
  if (column == 1) {
    m_table->SetRowCount(m_iteration + 1);
    m_table->SetItemText(m_iteration, 0, "Iteration #" + std::to_string(m_iteration));
  }
  if (m_iteration >= m_table->GetRowCount()) return;
  m_table->SetItemText(m_iteration, column, fourDigits(value));
  m_table->SetItemState(m_iteration, column, CELL_READONLY);
  m_table->resizeColumnToContents(column - 1);
}

void CDlgART3DParamestWrap::CompleteIteration(double objective) {
  const int lastColumn = static_cast<int>(m_heads.size());
  // Without an opened row the table is left alone, but the label and the plot still receive the
  // iteration.
  if (m_iteration < m_table->GetRowCount()) {
    m_table->SetItemText(m_iteration, lastColumn, fourDigits(objective));
    m_table->SetItemState(m_iteration, lastColumn, CELL_READONLY);
  }
  m_iterationText->setText(QString::number(m_iteration));
  if (EPlotRealtime* plot = Plot()) plot->AddPoint(m_iteration, objective);
  // Advanced last, because the row, the label and the plot point above all use the number of the
  // iteration just finished.
  ++m_iteration;
}

void CDlgART3DParamestWrap::OnOutputLine(const std::string& text) {
  const Art3dEstimationLine line = artParseEstimationLine(text);
  switch (line.kind) {
    case Art3dEstimationLine::Value: SetValue(line.column, line.value); break;
    case Art3dEstimationLine::Run: CompleteIteration(line.value); break;
    case Art3dEstimationLine::Listed:
      for (const std::string& listed : line.texts) ListLine(listed, kPageLines);
      break;
    case Art3dEstimationLine::Prompt:
    case Art3dEstimationLine::Dropped: break;
  }
}
