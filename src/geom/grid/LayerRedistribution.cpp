/*
 * Gives the layers of the 3D grid new thicknesses from a list of fractions of the total. Balancing
 * the fractions, finding a default range and checking it prepare the input; the apply step then
 * changes the shared grid record in place and finishes the edit once, at the end. Fractions run
 * from the top layer down but z edges from the bottom up, and the apply step converts between the
 * two.
 */
#include "geom/grid/LayerRedistribution.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "base/Messages.h"
#include "data/GridNodes.h"
#include "geom/grid/GridEditFinish.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSlices.h"
#include "geom/mesh/ElementRecords.h"

namespace {

constexpr double kEpsilon = 2.220446e-16;
constexpr double kSmallest = 0.01;

// Less than, or equal within rounding relative to the size of the two numbers. Against zero the
// tolerance vanishes and the test is exactly a <= 0.
bool atMost(double a, double b) { return a < b || std::fabs(a - b) <= std::fabs(a + b) * kEpsilon; }

}  // namespace

void geBalanceLayerFractions(std::vector<double>& f, const std::vector<bool>& ticked, int row) {
  const int nk = static_cast<int>(f.size());
  if (row < 0 || row >= nk) return;
  if (atMost(f[row], 0.0)) f[row] = kSmallest;
  double sum = 0.0;
  int count = 0;
  for (int t = 0; t < nk; ++t)
    if (ticked[t]) sum += f[t], ++count;
  // With three rows, of which 0.5 and 0.2 are ticked, the third gets 0.3.
  double share = count < nk ? (1.0 - sum) / (nk - count) : 0.0;
  // With four rows, 0.8 and an edited 0.5 ticked, the others take 0.8 + 0.01 + 0.01 = 0.82 and the
  // edited row becomes 0.18. The edited row has to be ticked for this, since unticked rows are
  // overwritten below.
  if (sum > 1.0 || std::fabs(sum - 1.0) <= std::fabs(sum + 1.0) * kEpsilon) {
    double others = 0.0;
    for (int t = 0; t < nk; ++t)
      if (t != row) others += ticked[t] ? f[t] : kSmallest;
    f[row] = 1.0 - others;
    share = kSmallest;
  }
  for (int t = 0; t < nk; ++t)
    if (!ticked[t]) f[t] = share;
}

void geDefaultRedistributionRange(double* top, double* bottom) {
  const gridrec& g = ge3DGrid();
  if (!mfSimulationExists()) {
    *top = g.originZ + g.lengthZ;
    *bottom = g.originZ;
    return;
  }
  double high = -FLT_MAX, low = FLT_MAX;
  for (const gridcellrec* c : g.cells) {
    double t = 0.0, b = 0.0;
    if (!elIsGridCellActive(c) || !geGetCellTopBottom(c, &t, &b)) continue;
    if (!atMost(t, high)) high = t;
    if (atMost(b, low)) low = b;
  }
  *top = high, *bottom = low;
}

bool geCheckRedistributionRange(double top, double bottom) {
  if (top > bottom) return true;
  utMessage(MSG_WARNING, "Top elevation can't be smaller than the bottom elevation");
  return false;
}

bool geApplyLayerRedistribution(const layerredistribution& r) {
  gridrec& g = ge3DGrid();
  if (!g.exists()) return false;
  GridSlices grid(g, false);
  const int m = static_cast<int>(r.fractions.size());
  // The fractions are layers along z; a grid changed under the dialog, or one whose k runs along
  // another axis, has no such layers to give them to.
  if (std::abs(g.kAxis) != 3 || m != g.countZ || m != grid.count(2)) {
    utMessage(MSG_ERROR, "The layer fractions do not match the layers of the 3D grid.");
    return false;
  }
  const double T = r.useTop ? r.top : g.originZ + g.lengthZ;
  const double B = r.useBottom ? r.bottom : g.originZ;
  const double H = T - B;
  std::vector<double> edges(m + 1, 0.0);
  // The top edge is set directly rather than summed, so rounding in the fractions does not move
  // it.
  edges[m] = H;
  // Edges are offsets from the bottom, hence the reversed index: H = 10 with fractions 0.2, 0.3
  // and 0.5 gives edges 0, 5, 8 and 10.
  for (int i = 1; i < m; ++i) edges[i] = edges[i - 1] + H * r.fractions[m - i];
  // T was worked out from the old origin; moving the origin earlier would shift the default top.
  g.originZ = B;
  grid.setEdges(2, std::move(edges));
  const int ni = grid.count(0), nj = grid.count(1), nk = grid.count(2);
  // k = 1 is the top layer when k counts downward.
  const int topK = g.kAxis < 0 ? 1 : nk + 1, step = g.kAxis < 0 ? 1 : -1;
  if (g.gridType == kMeshCentred)
    for (int i = 1; i <= ni + 1; ++i)
      for (int j = 1; j <= nj + 1; ++j) {
        gridnoderec* topNode = grid.node(i, j, topK);
        gridnoderec* bottomNode = grid.node(i, j, topK + step * m);
        // Each node column keeps its own top and bottom unless a fixed one is given. Both are read
        // before the loop, which overwrites them.
        const double t = r.useTop ? r.top : topNode->z();
        const double h = t - (r.useBottom ? r.bottom : bottomNode->z());
        double v = t;
        for (int s = 0; s < m; ++s) {
          grid.node(i, j, topK + step * s)->setZ(v);
          v -= h * r.fractions[s];
          grid.node(i, j, topK + step * (s + 1))->setZ(v);
        }
      }
  if (mfSimulationExists())
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        // The outer elevations of the column are likewise read before its blocks change.
        double t = 0.0, b = 0.0, unused = 0.0;
        geGetCellTopBottom(grid.cell(i, j, 1), &t, &unused);
        geGetCellTopBottom(grid.cell(i, j, nk), &unused, &b);
        if (r.useTop) t = r.top;
        if (r.useBottom) b = r.bottom;
        const double h = t - b;
        double v = t;
        for (int k = 1; k <= m; ++k) {
          mfcellrec* block = fdiModflowCellRecord(grid.cell(i, j, k));
          if (!block) continue;
          block->top = v;
          v -= h * r.fractions[k - 1];
          block->bottom = v;
        }
      }
  geFinishGridGeometryEdit(false);
  return true;
}
