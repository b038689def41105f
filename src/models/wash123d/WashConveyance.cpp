// The conveyance curves of the 1D channel: depth against area, wetted perimeter and top width, from
// the cross-section profiles of the river nodes.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "base/geom/Distances.h"
#include "base/geom/Point3d.h"
#include "base/geom/Polygons.h"
#include "models/wash123d/WashSimulation.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr const char* kConveyanceList = "Conveyance curves";
// Stands in for a top width of exactly zero, as when the water just touches a single lowest point.
constexpr double kNoWidth = 1e-9;

// Where the water line cuts the profile, with the index of the profile point that starts the cut
// segment.
struct Crossing {
  Point3d at;
  std::size_t segment;
};

struct Level {
  double area = 0.0, perimeter = 0.0, topWidth = 0.0;
};

// Measures the wetted section at one water elevation. The profile must start and end above the
// water, so that crossings come in pairs, one entering the water and one leaving it. For walls at
// height 3 around (0,2), (2,0), (4,2) and water at 1, the cuts are (1,1) and (3,1): top width 2,
// area 1, perimeter about 2.83.
Level measureLevel(const std::vector<Point3d>& profile, double water) {
  Level level;
  std::vector<Crossing> crossings;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const Point3d& a = profile[i];
    const Point3d& b = profile[i + 1];
    const bool wetA = water >= a.y, wetB = water >= b.y;
    if (!wetA && !wetB) continue;
    if (wetA && wetB) {
      level.perimeter += gmDistance2D(a, b);
      continue;
    }
    // Exactly one end is wet here, so the two heights differ and the division cannot be by zero.
    const Point3d crossing{a.x + (b.x - a.x) * (water - a.y) / (b.y - a.y), water, 0.0};
    crossings.push_back({crossing, i});
    level.perimeter += gmDistance2D(wetA ? a : b, crossing);
  }
  // Each pair bounds one pool, so a profile with a ridge above the water adds up several separate
  // pools.
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
    const Crossing& first = crossings[k];
    const Crossing& second = crossings[k + 1];
    level.topWidth += gmDistance2D(first.at, second.at);
    std::vector<Point3d> polygon{first.at};
    // Adds the profile points lying under water between the two cuts, which together with the cuts
    // outline the pool.
    for (std::size_t i = first.segment + 1; i <= second.segment; ++i) polygon.push_back(profile[i]);
    polygon.push_back(second.at);
    level.area += std::fabs(gmPolygonArea(polygon.data(), static_cast<int>(polygon.size())));
  }
  if (level.topWidth == 0.0) level.topWidth = kNoWidth;
  return level;
}

}  // namespace

// Samples the profile at evenly spaced depths above its lowest point and stores three curves over
// depth. An unusable profile returns early with the outputs untouched, so the caller must set them
// beforehand. The top width handed back belongs to the deepest level measured.
void EWsSimulation::MakeConveyanceCurves(int profileId, int& areaCurve, int& perimeterCurve, int& topWidthCurve,
                                         double& topWidth) const {
  std::vector<double> x, y;
  xyGetXValues(profileId, x);
  xyGetYValues(profileId, y);
  if (!xySeriesExists(profileId) || x.empty() || x.size() != y.size()) return;
  const auto [xmin, xmax] = std::minmax_element(x.begin(), x.end());
  const auto [ymin, ymax] = std::minmax_element(y.begin(), y.end());
  if (*xmin == *xmax || *ymin == *ymax) return;
  // Walls one unit above the highest point close the channel at both ends.
  std::vector<Point3d> profile{{x.front(), *ymax + 1.0, 0.0}};
  for (std::size_t i = 0; i < x.size(); ++i) profile.push_back({x[i], y[i], 0.0});
  profile.push_back({x.back(), *ymax + 1.0, 0.0});
  const double range = *ymax - *ymin;
  const double step = conveyanceByDivisions ? range / conveyanceDivisions : conveyanceDepthIncrement;
  // No divisions, or an increment that is not a positive depth, gives no levels to measure.
  if (!(step > 0.0) || !std::isfinite(step)) return;
  const double count = conveyanceByDivisions ? conveyanceDivisions : range / conveyanceDepthIncrement;
  // The extra one is the level at depth 0. A range of 10 in 5 divisions gives 6 levels, 0 to 10;
  // with an increment of 3 it gives 4 levels, 0, 3, 6 and 9, and the top is not sampled.
  const int levels = static_cast<int>(count + 1);
  std::vector<double> depths, areas, perimeters, widths;
  for (int k = 0; k < levels; ++k) {
    const double depth = k * step;
    const Level level = measureLevel(profile, *ymin + depth);
    depths.push_back(depth);
    areas.push_back(level.area);
    perimeters.push_back(level.perimeter);
    widths.push_back(level.topWidth);
  }
  if (depths.empty()) return;
  areaCurve = xyNewSeries(kConveyanceList, depths, areas, "DVA");
  perimeterCurve = xyNewSeries(kConveyanceList, depths, perimeters, "DVP");
  topWidthCurve = xyNewSeries(kConveyanceList, depths, widths, "DVT");
  topWidth = widths.back();
}

// Replaces the profile ids of each cross-section entry with the ids of its area, perimeter and top
// width curves, in that order, and appends a conveyance entry with the same id carrying the width.
// The lists must therefore hold profile ids on entry.
bool EWsSimulation::BuildConveyanceCurves(EWsBcKinds<EWs1DBcEntry>& lists) const {
  if (!lists.HasKind(WS1D_CONVEYANCE)) return true;
  // Made afresh at every save, so that the store does not gather the curves of earlier saves.
  xyDeleteSeriesInList(kConveyanceList);
  for (EWs1DBcEntry& entry : lists.Entries(WS1D_CROSS_SECTIONS)) {
    // An id of -1 remains where an entry has no profile or its single profile gives no curves.
    int curves[3] = {-1, -1, -1};
    double width = 0.0;
    const std::vector<std::int32_t>& profiles = entry.curveIdList;
    if (profiles.size() == 1) {
      MakeConveyanceCurves(profiles[0], curves[0], curves[1], curves[2], width);
    } else if (profiles.size() >= 2) {
      int up[3] = {-1, -1, -1}, down[3] = {-1, -1, -1};
      double upWidth = 0.0, downWidth = 0.0;
      MakeConveyanceCurves(profiles[0], up[0], up[1], up[2], upWidth);
      MakeConveyanceCurves(profiles[1], down[0], down[1], down[2], downWidth);
      // The weight of the second profile: with widths 8 and 12, a weight of 0.25 gives 9. At
      // exactly 0 or 1 the curves of one profile are used directly, without interpolation.
      const double w = entry.value;
      for (int i = 0; i < 3; ++i)
        curves[i] = w == 0.0 ? up[i] : w == 1.0 ? down[i] : xyInterpolateSeries(up[i], down[i], kConveyanceList, w);
      width = (1.0 - w) * upWidth + w * downWidth;
    }
    entry.curveIdList.assign(std::begin(curves), std::end(curves));
    EWs1DBcEntry conveyance;
    conveyance.value = width;
    conveyance.id = entry.id;
    lists.Append(WS1D_CONVEYANCE, conveyance);
  }
  return true;
}
