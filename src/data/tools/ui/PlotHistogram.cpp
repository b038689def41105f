#include "data/tools/ui/PlotHistogram.h"

#include <QPainter>
#include <cmath>

#include "data/tools/DataSetDialogs.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/ui/DlgHistogramPrec.h"

EPlotHistogram::EPlotHistogram(int kind, const std::string& title, int plotId, int dialogId, QWidget* parent)
    : CPlotWidget(kind, plotId, parent), m_title(title), m_dialogId(dialogId) {
  SetNoticeHandler([this](int code) {
    if (code == kPlotNoticeDoubleClick || code == kPlotNoticeContextMenu) OnXAxisOption();
  });
}

void EPlotHistogram::SetHistogram(const Histogram& histogram, const std::string& yTitle) {
  m_boundaries = histogram.edges;
  Relabel();
  SetData(fnHistogramChartData(histogram, m_title, yTitle));
}

void EPlotHistogram::Relabel() {
  const HistogramSettings& s = fnHistogramSettings();
  m_labels = fnHistogramBoundaryLabels(m_boundaries, s.precisionOption, s.precision);
}

bool EPlotHistogram::OnXAxisOption() {
  CDlgHistogramPrec dialog(fnHistogramSettings(), this);
  if (dialog.DoModal() != 1) return false;
  Relabel();
  update();
  return true;
}

void EPlotHistogram::paintEvent(QPaintEvent* event) {
  CPlotWidget::paintEvent(event);
  if (m_labels.empty()) return;
  // The chart's own x labels count intervals; the boundary values take their band instead.
  QPainter p(this);
  const QFontMetrics fm = p.fontMetrics();
  const plChartLayout layout = Layout();
  const int top = layout.plot.bottom() + kPlotTickLength + 2;
  p.fillRect(QRect(0, top, width(), fm.height()), Qt::white);
  p.setPen(Qt::black);
  // Every k-th boundary, so that neighbouring labels never overlap.
  int widest = 0;
  for (const std::string& label : m_labels) widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(label)));
  const double spacing = m_labels.size() > 1 ? layout.xMap.toPixel(1.0) - layout.xMap.toPixel(0.0) : widest + 4.0;
  const int every = std::max(1, static_cast<int>(std::ceil((widest + 4.0) / std::max(1.0, spacing))));
  for (std::size_t i = 0; i < m_labels.size(); i += every) {
    const int px = static_cast<int>(std::lround(layout.xMap.toPixel(static_cast<double>(i))));
    const QString label = QString::fromStdString(m_labels[i]);
    const int w = fm.horizontalAdvance(label);
    p.drawText(QRect(px - w / 2 - 1, top, w + 2, fm.height()), Qt::AlignCenter, label);
  }
}
