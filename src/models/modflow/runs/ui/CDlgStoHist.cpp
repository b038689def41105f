#include "models/modflow/runs/ui/CDlgStoHist.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/tools/ui/PlotHistogram.h"
#include "models/modflow/runs/HistogramIntervals.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

CDlgStoHist::CDlgStoHist(const std::vector<double>& values, int intervals, const std::string& name, bool logValues,
                         QWidget* parent)
    : CDialogZELT(IDD_STO_HISTOGRAM, parent),
      m_values(values),
      m_intervals(intervals),
      m_name(name),
      m_log(logValues),
      m_edit(new QSpinBox(this)) {
  setWindowTitle("Stochastic Histogram");
  auto* layout = new QVBoxLayout(this);
  QWidget* canvas = plNewPlotCanvas(this, IDC_STO_HIST_CANVAS);
  canvas->setMinimumSize(360, 240);
  layout->addWidget(canvas, 1);
  m_plot = std::make_unique<EPlotHistogram>("Histogram", 1010, static_cast<QWidget*>(this), IDC_STO_HIST_CANVAS);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Number of Intervals:", this));
  setKitControlId(m_edit, IDC_STO_HIST_INTERVALS);
  m_edit->setRange(1, 1000);
  m_edit->setKeyboardTracking(false);  // the value counts once the edit is left
  row->addWidget(m_edit);
  row->addStretch();
  layout->addLayout(row);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_edit, &QSpinBox::valueChanged, this, [this] { OnCanvasDraw(); });
}

CDlgStoHist::~CDlgStoHist() = default;

bool CDlgStoHist::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_plot->SetTitle("Stochastic Simulation");
  m_plot->SetSubTitle(m_name);
  m_plot->SetXAxisTitle(m_log ? "Stochastic Values (LOG of actual values)" : "Stochastic Values");
  {
    const QSignalBlocker quiet(m_edit);
    m_edit->setValue(m_intervals);
  }
  OnCanvasDraw();
  return true;
}

void CDlgStoHist::OnCanvasDraw() {
  m_intervals = m_edit->value();
  m_histogram = stoComputeHistogram(m_values, m_intervals);
  if (m_histogram.counts.size() == 1 && m_intervals != 1) {
    m_intervals = 1;
    const QSignalBlocker quiet(m_edit);
    m_edit->setValue(1);
  }
  m_plot->SetHistogram(m_histogram, "Frequency");
}
