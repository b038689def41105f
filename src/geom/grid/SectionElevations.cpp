#include "geom/grid/SectionElevations.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"

namespace {

using Elevation = std::optional<double>;

// One section: the view direction, the fixed row (row view) or column (column view) clamped to the
// grid, the node's layer k and its clamped cell layer kc.
struct Section {
  int direction, fixed, k, kc, nk, count;

  gridcellrec* cell(int p, int layer) const {
    if (p < 1 || p > count || layer < 1) return nullptr;
    return direction == kOrthoColumn ? geGet3DCell(p, fixed, layer) : geGet3DCell(fixed, p, layer);
  }
  double centre(int p) const {
    const int id = static_cast<int>(cell(p, kc)->id());
    return direction == kOrthoColumn ? geGet3DCellCentreLocalY(id) : geGet3DCellCentreLocalX(id);
  }
  // The cell's top, or its bottom for a node below the last layer; an inactive cell gives the
  // bottom of an active cell above it.
  Elevation lineValue(int p, bool testActivity) const {
    gridcellrec* c = cell(p, kc);
    if (!c) return std::nullopt;
    double top = 0.0, bottom = 0.0;
    if (!testActivity || ge3DGrid().IsCellActive(static_cast<int>(c->id()))) {
      if (!geGetCellTopBottom(c, &top, &bottom)) return std::nullopt;
      return c->k() < k ? bottom : top;
    }
    gridcellrec* above = k <= nk && k != 1 ? cell(p, kc - 1) : nullptr;
    if (!above || !ge3DGrid().IsCellActive(static_cast<int>(above->id())) || !geGetCellTopBottom(above, &top, &bottom))
      return std::nullopt;
    return bottom;
  }
};

double line(double a, double va, double b, double vb, double at) { return a == b ? va : va + (vb - va) * (at - a) / (b - a); }

// From the cells before (n - 1) and after (n) node n: interpolated, or extrapolated from one side
// through the next cell beyond it, or that one value.
Elevation fromCells(const Section& s, int n, double at, bool testActivity) {
  const Elevation before = s.lineValue(n - 1, testActivity), after = s.lineValue(n, testActivity);
  if (before && after) return line(s.centre(n - 1), *before, s.centre(n), *after, at);
  if (before) {
    const Elevation beyond = s.lineValue(n - 2, testActivity);
    return beyond ? line(s.centre(n - 2), *beyond, s.centre(n - 1), *before, at) : *before;
  }
  if (after) {
    const Elevation beyond = s.lineValue(n + 1, testActivity);
    return beyond ? line(s.centre(n), *after, s.centre(n + 1), *beyond, at) : *after;
  }
  return std::nullopt;
}

bool exceeds(double a, double b) { return a - b > FLT_EPSILON * std::max(std::fabs(a), std::fabs(b)); }

Elevation sectionElevation(int i, int j, int k, bool outer) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const int direction = orGetViewDirection();
  const bool column = direction == kOrthoColumn;
  const Section s{direction, column ? std::clamp(j, 1, nj) : std::clamp(i, 1, ni), k, std::min(k, nk), nk,
                  column ? ni : nj};
  const int n = column ? i : j;
  const double at = column ? geGet3DNodeLocalY(i, j, k) : geGet3DNodeLocalX(i, j, k);
  Elevation z = fromCells(s, n, at, true);
  if (!outer) return z;
  if (!z) z = fromCells(s, n, at, false);
  if (!z) z = geGet3DNode(i, j, k)->z();
  const double thickness = fdiModflowMinimumThickness();
  const Elevation above = k > 1 ? sectionElevation(i, j, k - 1, false) : std::nullopt;
  const Elevation below = k <= nk ? sectionElevation(i, j, k + 1, false) : std::nullopt;
  if (above && exceeds(*z, *above)) z = *above - thickness;
  if (below && exceeds(*below, *z)) z = *below + thickness;
  return z;
}

}  // namespace

double tlGetSectionNodeElevation(int i, int j, int k) {
  const int direction = orGetViewDirection();
  if (direction != kOrthoRow && direction != kOrthoColumn) return geGet3DNode(i, j, k)->z();
  return *sectionElevation(i, j, k, true);
}
