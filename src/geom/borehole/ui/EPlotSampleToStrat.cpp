/*
 * Plots a borehole's samples against elevation with vertical contact lines that can be picked and
 * dragged. Series 0 holds the samples, series 1 the filtered samples, and the series from
 * kFirstLineSeries on hold one contact line each. Rows are counted from 1, with 0 meaning no line.
 * OnClick remembers the picked row, and CanMovePoint reports its new value to the line handler
 * instead of moving the line itself.
 */
#include "geom/borehole/ui/EPlotSampleToStrat.h"

#include <cmath>

namespace {

constexpr int kPickPixels = 6;
// Passed to the line handler in place of a value when a line was only picked; the handler must
// test for it before using the number as a position.
constexpr double kSelectedOnly = -999.0;

}  // namespace

EPlotSampleToStrat::EPlotSampleToStrat(int plotId, void* parentWindow, int controlId)
    : EPlot(PLOT_KIND_XY, "", plotId, parentWindow, controlId) {
  InitChart();
}

EPlotSampleToStrat::~EPlotSampleToStrat() = default;

bool EPlotSampleToStrat::InitChart() {
  EPlotChart* chart = Chart();
  if (!chart) return false;
  Legend().SetLocation(false, -1);
  SetYAxisTitle("Elevation");
  // Reserves the leading series, so contact lines can be appended behind them even before a
  // profile is set.
  chart->series.resize(kFirstLineSeries);
  return true;
}

void EPlotSampleToStrat::SetProfile(const std::vector<double>& values, const std::vector<double>& elevations,
                                    const std::vector<double>* filteredValues,
                                    const std::vector<double>* filteredElevations) {
  EPlotChart* chart = Chart();
  if (!chart) return;
  // Grows the list if needed but never shrinks it, so existing contact lines survive a change of
  // profile.
  chart->series.resize(std::max<std::size_t>(chart->series.size(), kFirstLineSeries));
  chart->series[0] = plSeries{.name = "samples", .x = values, .y = elevations, .colour = 0x000000};
  chart->series[1] = plSeries{.name = "filtered", .x = {}, .y = {}, .colour = 0x0000FF};
  // Both vectors are needed; with either one missing the filtered series stays empty.
  if (filteredValues && filteredElevations) {
    chart->series[1].x = *filteredValues;
    chart->series[1].y = *filteredElevations;
  }
  // Expects elevations ordered from top to bottom. For 100, 95, 80 the contact lines run from 100
  // to 80.
  m_top = elevations.empty() ? 0.0 : elevations.front();
  m_bottom = elevations.empty() ? 0.0 : elevations.back();
  // Existing lines keep their values and are only stretched to the new profile's extent.
  for (std::size_t s = kFirstLineSeries; s < chart->series.size(); ++s) chart->series[s].y = {m_top, m_bottom};
  Redraw();
}

void EPlotSampleToStrat::SetContactLines(const std::vector<ContactLine>& lines, int currentRow) {
  EPlotChart* chart = Chart();
  if (!chart) return;
  // Drops all old contact lines but keeps the sample series, so the list passed in replaces the
  // earlier one completely.
  chart->series.resize(kFirstLineSeries);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The row counts from 1 and the index from 0: row 2 marks lines[1], and row 0 marks none.
    const bool current = static_cast<int>(i) + 1 == currentRow;
    chart->series.push_back(plSeries{.name = "contact",
                                     .x = {lines[i].value, lines[i].value},
                                     .y = {m_top, m_bottom},
                                     .colour = lines[i].colour,
                                     .points = current,
                                     .pointSize = 8});
  }
  Redraw();
}

// Returns the first line in row order within the tolerance, or 0 if there is none.
int EPlotSampleToStrat::LineRowAt(double x, double tolerance) const {
  const EPlotChart* chart = Chart();
  if (!chart) return 0;
  for (std::size_t s = kFirstLineSeries; s < chart->series.size(); ++s) {
    // Calling front() on an empty vector is undefined, so a series without points is skipped.
    if (chart->series[s].x.empty()) continue;
    if (std::abs(chart->series[s].x.front() - x) <= tolerance) return static_cast<int>(s) - kFirstLineSeries + 1;
  }
  return 0;
}

void EPlotSampleToStrat::OnClick(int, int, double x, double, bool* drag, bool* line) {
  *line = false;
  // The pick distance is a few pixels, whatever the axis range.
  const std::vector<int> mouse = GetIntArray(PLOT_MOUSE);
  // Two pixel positions six apart are converted to graph values, and their distance becomes the
  // tolerance. On an axis covering 300 units in 600 pixels that is 3 units. Without a mouse
  // position both stay equal, so only an exact hit counts.
  double x0 = x, x1 = x, y = 0.0;
  if (mouse.size() >= 2) {
    PixelToGraph(mouse[0], mouse[1], &x0, &y);
    PixelToGraph(mouse[0] + kPickPixels, mouse[1], &x1, &y);
  }
  // A miss stores 0, which also keeps CanMovePoint from moving the line picked earlier.
  m_draggedRow = LineRowAt(x, std::abs(x1 - x0));
  *drag = m_draggedRow != 0;
  if (m_draggedRow != 0 && m_lineHandler) m_lineHandler(m_draggedRow, kSelectedOnly);
}

// Refuses the plot's own point movement on both axes and passes on only the x value, since a
// contact line is vertical and both its ends must move together.
bool EPlotSampleToStrat::CanMovePoint(int, int, double, double, const plPoint2& current, bool* moveX, bool* moveY) {
  *moveX = *moveY = false;
  if (m_draggedRow != 0 && m_lineHandler) m_lineHandler(m_draggedRow, current.x);
  return false;
}
