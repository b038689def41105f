/*
 * Draws the values as a histogram and redraws it when the number of intervals changes. Both the
 * opening of the dialog and a change in the edit go through OnCanvasDraw, which reads the edit,
 * computes the histogram and corrects the edit if fewer intervals came out.
 */
#include "models/modflow/runs/ui/CDlgStoHist.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "data/tools/ui/PlotHistogram.h"
#include "models/modflow/runs/HistogramIntervals.h"
#include "plots/widget/ChartModel.h"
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
  // The plot finds its canvas by the control id under this dialog, so the canvas is created first.
  m_plot = std::make_unique<EPlotHistogram>("Histogram", 1010, static_cast<QWidget*>(this), IDC_STO_HIST_CANVAS);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Number of Intervals:", this));
  setKitControlId(m_edit, IDC_STO_HIST_INTERVALS);
  m_edit->setRange(1, kMaxHistogramIntervals);  // the edit never shows more intervals than are drawn
  m_edit->setKeyboardTracking(false);  // the value counts once the edit is left
  row->addWidget(m_edit);
  row->addStretch();
  layout->addLayout(row);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_edit, &QSpinBox::valueChanged, this, [this] { OnCanvasDraw(); });
}

// Defined here because the header only declares EPlotHistogram, and the unique_ptr needs the full
// type to delete it.
CDlgStoHist::~CDlgStoHist() = default;

bool CDlgStoHist::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  for (int property : {2435, 2621, 3200}) m_plot->SetIntProperty(property, 0);
  m_plot->SetTitle("Stochastic Simulation");
  m_plot->SetSubTitle(m_name);
  m_plot->SetXAxisTitle(m_log ? "Stochastic Values (LOG of actual values)" : "Stochastic Values");
  {
    // Blocked so that setting the start value does not draw; the call below draws once, even when
    // the value is unchanged.
    const QSignalBlocker quiet(m_edit);
    m_edit->setValue(m_intervals);
  }
  OnCanvasDraw();
  return true;
}

void CDlgStoHist::OnCanvasDraw() {
  m_intervals = m_edit->value();
  m_histogram = stoComputeHistogram(m_values, m_intervals);
  // A single count for a larger request, say 10, means that only one interval was made. The edit
  // is set to 1 to agree with the plot, with its signal blocked so that this method is not entered
  // again.
  if (m_histogram.counts.size() == 1 && m_intervals != 1) {
    m_intervals = 1;
    const QSignalBlocker quiet(m_edit);
    m_edit->setValue(1);
  }
  // The histogram is set first, and the labels below are then written over its points.
  m_plot->SetHistogram(m_histogram, "Frequency");
  // The edges are labelled with two decimals, whatever the data-set histograms use.
  for (size_t i = 0; i < m_histogram.edges.size(); ++i)
    m_plot->SetStringCell(PLOT_POINT_LABELS, static_cast<int>(i), ouFormatReal(m_histogram.edges[i], 2, 15, 0));
  m_plot->Redraw();
}
