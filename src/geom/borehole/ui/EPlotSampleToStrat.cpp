#include "geom/borehole/ui/EPlotSampleToStrat.h"

#include <QMouseEvent>
#include <cmath>

namespace {

constexpr int kPickPixels = 6;
constexpr double kSelectedOnly = -999.0;

}  // namespace

EPlotSampleToStrat::EPlotSampleToStrat(int plotId, QWidget* parent) : CPlotWidget(0, plotId, parent) {
  EPlotChart chart;
  chart.showLegend = false;
  chart.yTitle = "Elevation";
  chart.series.resize(kFirstLineSeries);
  SetData(chart);
}

void EPlotSampleToStrat::SetProfile(const std::vector<double>& values, const std::vector<double>& elevations,
                                    const std::vector<double>* filteredValues,
                                    const std::vector<double>* filteredElevations) {
  EPlotChart chart = Data();
  chart.series[0] = plSeries{.name = "samples", .x = values, .y = elevations, .colour = 0x000000};
  chart.series[1] = plSeries{.name = "filtered", .x = {}, .y = {}, .colour = 0x0000FF};
  if (filteredValues && filteredElevations) {
    chart.series[1].x = *filteredValues;
    chart.series[1].y = *filteredElevations;
  }
  m_top = elevations.empty() ? 0.0 : elevations.front();
  m_bottom = elevations.empty() ? 0.0 : elevations.back();
  for (size_t s = kFirstLineSeries; s < chart.series.size(); ++s) chart.series[s].y = {m_top, m_bottom};
  SetData(chart);
}

void EPlotSampleToStrat::SetContactLines(const std::vector<ContactLine>& lines, int currentRow) {
  EPlotChart chart = Data();
  chart.series.resize(kFirstLineSeries);
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool current = static_cast<int>(i) + 1 == currentRow;
    chart.series.push_back(plSeries{.name = "contact",
                                    .x = {lines[i].value, lines[i].value},
                                    .y = {m_top, m_bottom},
                                    .colour = lines[i].colour,
                                    .points = current,
                                    .pointSize = 8});
  }
  SetData(chart);
}

int EPlotSampleToStrat::lineRowAt(int x) const {
  const plChartLayout layout = Layout();
  const EPlotChart& chart = Data();
  for (size_t s = kFirstLineSeries; s < chart.series.size(); ++s) {
    if (chart.series[s].x.empty()) continue;
    if (std::abs(layout.xMap.toPixel(chart.series[s].x.front()) - x) <= kPickPixels)
      return static_cast<int>(s) - kFirstLineSeries + 1;
  }
  return 0;
}

void EPlotSampleToStrat::mousePressEvent(QMouseEvent* event) {
  m_draggedRow = event->button() == Qt::LeftButton ? lineRowAt(event->position().toPoint().x()) : 0;
  if (m_draggedRow == 0) return CPlotWidget::mousePressEvent(event);
  if (m_lineHandler) m_lineHandler(m_draggedRow, kSelectedOnly);
}

void EPlotSampleToStrat::mouseMoveEvent(QMouseEvent* event) {
  if (m_draggedRow == 0 || !m_lineHandler) return CPlotWidget::mouseMoveEvent(event);
  m_lineHandler(m_draggedRow, Layout().xMap.toValue(event->position().x()));
}

void EPlotSampleToStrat::mouseReleaseEvent(QMouseEvent* event) {
  m_draggedRow = 0;
  CPlotWidget::mouseReleaseEvent(event);
}
