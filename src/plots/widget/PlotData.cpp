/*
 * Holds a plot's values, labels and colours until Apply copies them into a chart window's model.
 * SetSize must come first: it allocates the lists and fills in defaults, and the setters drop any
 * index outside them. The mode decides whether x values exist and how many label lists there are,
 * and Apply checks each list before reading it, so one loop serves both modes.
 */
#include "plots/widget/PlotData.h"

#include "plots/widget/ChartWindow.h"
#include "wingui/draw/Colors.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

template <typename T>
bool inside(const std::vector<T>& list, int i) {
  return i >= 0 && at(i) < list.size();
}

// Date-axis settings of the chart for a reference time.
constexpr int kDateAxis = 3018, kDateFormat = 3096, kDateStyle = 3097, kDateStart = 3098, kDateBase = 3423,
              kDateMode = 3016;

}  // namespace

void EPlotData::SetSize(int nSubsets, int nPoints, int nMode) {
  // A negative count becomes zero, which leaves the lists below empty.
  subsets = nSubsets > 0 ? nSubsets : 0;
  points = nPoints > 0 ? nPoints : 0;
  mode = nMode;
  drColor c;
  drGetStandardColor(15, &c);
  const uint32_t standard = drColorToRGB(c);
  subsetLabels.assign(at(subsets), " ");
  colours.assign(at(subsets), standard);
  // Replaces the old lists, so values set before a resize are lost.
  y.assign(at(subsets), std::vector<double>(at(points), PLOT_MISSING_VALUE));
  if (mode == 0) {
    // Copying y here gives x the same shape, with each value marked missing.
    x = y;
    pointLabels.assign(at(subsets), std::vector<std::string>(at(points)));
  } else {
    x.clear();
    pointLabels.assign(1, std::vector<std::string>(at(points)));
  }
}

void EPlotData::SetXY(int subset, int point, double xv, double yv) {
  // Outside mode 0 the x lists are empty, so this returns without storing y either; SetY is the
  // call to use there.
  if (!inside(x, subset) || !inside(x[at(subset)], point)) return;
  x[at(subset)][at(point)] = xv;
  if (inside(y, subset) && inside(y[at(subset)], point)) y[at(subset)][at(point)] = yv;
}

void EPlotData::SetY(int subset, int point, double yv) {
  if (inside(y, subset) && inside(y[at(subset)], point)) y[at(subset)][at(point)] = yv;
}

void EPlotData::SetSubsetLabel(int subset, const std::string& text) {
  if (inside(subsetLabels, subset)) subsetLabels[at(subset)] = text;
}

void EPlotData::SetSubsetColor(int subset, uint32_t colour) {
  if (inside(colours, subset)) colours[at(subset)] = colour;
}

void EPlotData::SetCategoryLabel(int point, const std::string& text) {
  // Writes to the first list only, which in mode 0 belongs to subset 0.
  if (!pointLabels.empty() && inside(pointLabels.front(), point)) pointLabels.front()[at(point)] = text;
}

void EPlotData::Apply(EPlotChartWindow* window) const {
  if (!window) return;
  EPlotChart& chart = window->Chart();
  const auto clearData = [&chart] {
    chart.SetIntProperty(PLOT_NUM_POINTS, 0);
    chart.SetIntProperty(PLOT_NUM_SUBSETS, 0);
    chart.SetRealArray(PLOT_X_VALUES, {});
    chart.SetRealArray(PLOT_Y_VALUES, {});
  };
  if (subsets == 0) {
    // An empty record clears the data only of a chart that has both subsets and points.
    if (chart.GetIntProperty(PLOT_NUM_SUBSETS) != 0 && chart.GetIntProperty(PLOT_NUM_POINTS) != 0) {
      chart.SetIntCell(PLOT_LEGEND_SUBSETS, 0, -1);
      clearData();
    }
  } else if (!y.empty() && (!x.empty() || !pointLabels.empty())) {
    // Counts and values are emptied before refilling, so that a smaller record does not sit among
    // the values of a larger one.
    clearData();
    chart.SetIntProperty(PLOT_NUM_SUBSETS, subsets);
    chart.SetIntProperty(PLOT_NUM_POINTS, points);
    // The markers equal the value SetSize fills in, so points that were never set count as
    // missing.
    chart.SetRealProperty(PLOT_MISSING_X, PLOT_MISSING_VALUE);
    chart.SetRealProperty(PLOT_MISSING, PLOT_MISSING_VALUE);
    for (int i = 0; i < subsets; ++i) {
      if (!colours.empty() && inside(colours, i)) chart.SetIntCell(PLOT_SUBSET_COLOURS, i, int(colours[at(i)] & 0xFFFFFF));
      if (inside(subsetLabels, i)) chart.SetStringCell(PLOT_SUBSET_LABELS, i, subsetLabels[at(i)]);
      for (int j = 0; j < points; ++j) {
        if (inside(x, i) && inside(x[at(i)], j)) chart.SetRealCell2D(PLOT_X_VALUES, i, j, x[at(i)][at(j)]);
        // Labels go into one flat list, subset after subset: with 10 points, point 3 of subset 2
        // is cell 23. A shared list passes this check only for subset 0.
        if (inside(pointLabels, i) && inside(pointLabels[at(i)], j))
          chart.SetStringCell(PLOT_POINT_LABELS, i * points + j, pointLabels[at(i)][at(j)]);
        if (inside(y, i) && inside(y[at(i)], j)) chart.SetRealCell2D(PLOT_Y_VALUES, i, j, y[at(i)][at(j)]);
      }
    }
  }
  // Runs for an empty record too. Without a reference time the date axis is switched off, so a
  // reused chart does not keep it from an earlier record.
  if (referenceTime != PLOT_NO_TIME) {
    chart.SetIntProperty(kDateAxis, 1);
    chart.SetIntProperty(kDateFormat, 180);
    chart.SetIntProperty(kDateStyle, 8);
    chart.SetRealProperty(kDateStart, referenceTime);
    chart.SetIntProperty(kDateBase, 0);
    chart.SetIntProperty(kDateMode, 1);
  } else {
    chart.SetIntProperty(kDateAxis, 0);
  }
}
