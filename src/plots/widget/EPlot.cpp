#include "plots/widget/EPlot.h"

void EPlot::SetNumPoints(int n) {
  const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
  for (plSeries& s : series) {
    s.x.resize(count, 0.0);
    s.y.resize(count, 0.0);
  }
}

void EPlot::SetIntProperty(int property, int value) {
  switch (property) {
    case PLOT_NUM_POINTS:
      return SetNumPoints(value);
    case PLOT_X_SCALE:
      fixedX = value == PLOT_MANUAL_SCALE;
      break;
    case PLOT_Y_SCALE:
      fixedY = value == PLOT_MANUAL_SCALE;
      break;
    default:
      break;
  }
  m_intProperties[property] = value;
}

int EPlot::GetIntProperty(int property) const {
  if (property == PLOT_NUM_POINTS) return series.empty() ? 0 : static_cast<int>(series.front().x.size());
  const auto it = m_intProperties.find(property);
  return it == m_intProperties.end() ? 0 : it->second;
}

void EPlot::SetRealProperty(int property, double value) {
  switch (property) {
    case PLOT_X_MIN:
      xMin = value;
      break;
    case PLOT_X_MAX:
      xMax = value;
      break;
    case PLOT_Y_MIN:
      yMin = value;
      break;
    case PLOT_Y_MAX:
      yMax = value;
      break;
    default:
      break;
  }
}

void EPlot::SetSeriesProperty(int seriesIndex, int value) {
  if (seriesIndex < 0 || seriesIndex >= static_cast<int>(series.size())) return;
  plSeries& s = series[static_cast<std::size_t>(seriesIndex)];
  s.lines = value == 0;
  s.points = value != 0;
}

void EPlot::Redraw() const {
  if (m_view.view) m_view.view->RepaintPlot();
}
