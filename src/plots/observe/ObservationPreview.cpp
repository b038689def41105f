// The sample data with which the plot wizard's preview shows each observation kind's look.
#include "plots/observe/EPlotObserve.h"
#include "plots/widget/PlotData.h"
#include "wingui/draw/Attributes.h"

namespace {

struct Sample {
  int subset;
  std::vector<plPoint2> points;
};

// A point's position in its sample becomes its point index, so the order in the tables below is
// the order along the curve.
void put(EPlotData& data, const std::vector<Sample>& samples) {
  for (const Sample& s : samples)
    for (std::size_t i = 0; i < s.points.size(); ++i) data.SetXY(s.subset, int(i), s.points[i].x, s.points[i].y);
}

// The position in the list is the subset number: {7, 14, 15} colours subsets 0, 1 and 2.
void colour(EPlotData& data, std::initializer_list<int> standardColours) {
  int subset = 0;
  for (int c : standardColours) data.SetSubsetColor(subset++, drGetStandardColorPacked(c));
}

// One point in each of the six subsets.
std::vector<Sample> singles(std::initializer_list<plPoint2> points) {
  std::vector<Sample> samples;
  // The size is taken before the push, so the first point gets subset 0, the next subset 1, and so
  // on.
  for (const plPoint2& p : points) samples.push_back({int(samples.size()), {p}});
  return samples;
}

}  // namespace

void EPlotObserve::SetFonts() {
  EPlot::SetFonts();
  SetIntProperty(2621, 0);
  SetIntProperty(3200, 0);
  SetIntProperty(2435, 0);
  BuildMenu(0);
  EPlotData data;
  // Room for six subsets of up to ten points. The curve kinds fill only two or three of them, and
  // the summary kind sets its own smaller size below.
  data.SetSize(6, 10, 0);
  if (typeName == "Plot Computed" || typeName == "Plot Computed_WT") {
    put(data, singles({{1010, 1010}, {1020, 1018}, {1025, 1025}, {1026, 1028}, {1030, 1027}, {1033, 1026}}));
    colour(data, {1, 1, 1, 1, 1, 1});
  } else if (typeName == "Plot Residual" || typeName == "Plot Residual_WT") {
    // The values lie on both sides of zero, as residuals do, whereas the computed sample above
    // keeps close to the line where both coordinates are equal.
    put(data, singles({{1010, -0.5}, {1018, 2}, {1025, 0}, {1028, -2}, {1027, 3}, {1026, 7}}));
    colour(data, {1, 1, 1, 1, 1, 1});
  } else if (typeName == "Plot Simulation") {
    put(data, {{0, {{1, 27}, {2, 24}, {3, 18}, {4, 15}, {5, 17}, {6, 14}}},
               {1, {{1, 30}, {2, 27}, {3, 21}, {4, 17}, {5, 18}, {6, 17}}},
               {2, {{1, 34}, {2, 31}, {3, 28}, {4, 21}, {5, 19}, {6, 21}}}});
    colour(data, {7, 14, 15});
  } else if (typeName == "Plot Timestep") {
    put(data, {{0, {{0, 4}, {1, 1}, {2, 0}, {3, 0.7}, {4, 0.7}, {5, 1}}},
               {1, {{0, 3}, {1, 0.5}, {2, 0}, {3, 0.5}, {4, 0.5}, {5, 0.7}}},
               {2, {{0, 5}, {1, 2}, {2, 0}, {3, 1}, {4, 1}, {5, 1.3}}}});
    colour(data, {7, 14, 15});
  } else if (typeName == "Plot Summary") {
    data.SetSize(3, 1, 0);
    put(data, singles({{-13.23, -13.23}, {15.18, 15.18}, {22.96, 22.96}}));
  } else if (typeName == "Plot Timeseries") {
    put(data, {{0, {{0, 11}, {50, 13}, {100, 16}, {150, 18}, {200, 20}, {250, 21}}},
               {1, {{0, 11.5}, {50, 12.5}, {100, 14}, {150, 15.5}, {200, 16.5}, {250, 17}}}});
    colour(data, {7, 14});
    // The range reaches ten units beyond the sample times 0 to 250 at either end. AdjustZoom takes
    // the time axis of this kind from these two members.
    timeRangeMax = 260;
    timeRangeMin = -10;
  }
  data.Apply(ChartWindow());
}
