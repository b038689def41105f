/*
 * Spreads one value per cell to the nodes and edge middles of each contour plane, then passes the
 * shown cells as triangles to the colour fill or the contour line list. The display entries call
 * the tracer, which loads the display values, has the corner and midside arrays made unless the
 * grid marks them as built, and walks the planes. The display values and the two arrays are shared
 * globals, so the values must be loaded before any interpolation and may be freed only after the
 * last cell is traced. Mesh-centred grids branch off to their own tracer and share only the list
 * handling here.
 */
#include "geom/grid/LayerContours.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/progress/Progress.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "display/ColorFill.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourLines.h"
#include "geom/grid/CellGradientFit.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourAlongLayer.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContourElevations.h"
#include "geom/grid/LayerContourPlanes.h"
#include "geom/grid/LayerContourScatter.h"
#include "geom/grid/LayerContourWaterTable.h"
#include "geom/grid/MeshCentredLayerContours.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/WaterTableSnap.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"

namespace {

// Dataset kinds whose layer contours stop at the water table: heads and species concentrations.
constexpr int kDataCodeHeads = 8;
constexpr int kDataCodeSpecies = 11;

// Working data of one plane, held per cell and not per node. The slopes are taken along the two
// plane coordinates; a cell that takes no part keeps slopes of zero, yet its centroid is filled in
// all the same.
struct planegradients {
  std::vector<double> gu, gv;  // by (p - 1) * nb + q - 1
  std::vector<Point3d> centroids;
};

// The active cells with a value in the 5 x 5 window of the plane around cell (p, q), itself left
// out, with their offsets from its centroid in plane coordinates.
std::vector<cellneighbour> gdiFindNeighborCells(const contourplane& plane, const planegradients& g, int p, int q,
                                                bool allValued) {
  double u0, v0;
  gdiPlaneCoordinates(plane, g.centroids[static_cast<size_t>(p - 1) * plane.nb + q - 1], u0, v0);
  std::vector<cellneighbour> around;
  for (int dp = -2; dp <= 2; ++dp)
    for (int dq = -2; dq <= 2; ++dq) {
      const int pp = p + dp, qq = q + dq;
      // The window is clipped at the border of the plane: around cell (1, 1) only p and q from 1
      // to 3 remain, which leaves at most 8 neighbours instead of 24.
      if ((dp == 0 && dq == 0) || pp < 1 || pp > plane.na || qq < 1 || qq > plane.nb) continue;
      const int other = plane.cellId(pp, qq);
      if (!gdiCellTakesPart(other, allValued)) continue;
      cellneighbour n;
      double u, v;
      gdiPlaneCoordinates(plane, g.centroids[static_cast<size_t>(pp - 1) * plane.nb + qq - 1], u, v);
      n.du = u - u0, n.dv = v - v0;
      // Cell ids count from 1, the value array from 0.
      n.value = gdDisplayValues.values[other - 1];
      n.distance2 = n.du * n.du + n.dv * n.dv;
      around.push_back(n);
    }
  return around;
}

// Fits one gradient per cell that takes part, from its own value and those of its neighbours.
// Cells are stored row by row: with nb = 5, cell (2, 3) sits at 1 * 5 + 3 - 1 = 7.
planegradients computeGradients(const contourplane& plane, bool allValued) {
  planegradients g;
  const size_t cells = static_cast<size_t>(plane.na) * plane.nb;
  g.gu.assign(cells, 0.0);
  g.gv.assign(cells, 0.0);
  g.centroids.assign(cells, Point3d{});
  for (int p = 1; p <= plane.na; ++p)
    for (int q = 1; q <= plane.nb; ++q)
      geGet3DCellCentroid(&g.centroids[(p - 1) * plane.nb + q - 1], plane.cellId(p, q));
  // This needs a second pass, because a fit reads centroids up to two rows ahead of its own cell;
  // all of them must be in place before the first fit.
  for (int p = 1; p <= plane.na; ++p)
    for (int q = 1; q <= plane.nb; ++q) {
      const int id = plane.cellId(p, q);
      if (!gdiCellTakesPart(id, allValued)) continue;
      const size_t at = static_cast<size_t>(p - 1) * plane.nb + q - 1;
      gdiFitCellGradient(gdDisplayValues.values[id - 1], gdiFindNeighborCells(plane, g, p, q, allValued), g.gu[at],
                         g.gv[at]);
    }
  return g;
}

// The mean of the cells' values extrapolated to the point with their gradients, each weighted by
// the inverse squared distance from its centroid; 0 without a cell.
float extrapolatedMean(const contourplane& plane, const planegradients& g, const Point3d& at,
                       const std::vector<std::pair<int, int>>& cells, bool allValued) {
  double weighted = 0.0, total = 0.0, u, v;
  gdiPlaneCoordinates(plane, at, u, v);
  for (const auto& [p, q] : cells) {
    // The callers name neighbours without looking at the border, so positions outside the plane
    // are dropped here. A node at the plane's corner thus averages one cell, a node on its side
    // two.
    if (p < 1 || p > plane.na || q < 1 || q > plane.nb) continue;
    const int id = plane.cellId(p, q);
    if (!gdiCellTakesPart(id, allValued)) continue;
    const size_t k = static_cast<size_t>(p - 1) * plane.nb + q - 1;
    const Point3d& c = g.centroids[k];
    // The weight uses the distance in space, while the extrapolation below uses offsets in plane
    // coordinates, the ones the gradients were fitted in.
    const double d2 = (at.x - c.x) * (at.x - c.x) + (at.y - c.y) * (at.y - c.y) + (at.z - c.z) * (at.z - c.z);
    double cu, cv;
    gdiPlaneCoordinates(plane, c, cu, cv);
    // The floor keeps the division finite when the point lies on a centroid; the huge weight then
    // lets that cell's own value decide the mean.
    const double w = 1.0 / std::max(d2, 1e-30);
    // If two cells at distances 1 and 2 carry 10 and 20 to the point, their weights are 1 and 0.25
    // and the mean is 15 / 1.25 = 12.
    weighted += w * (gdDisplayValues.values[id - 1] + g.gu[k] * (u - cu) + g.gv[k] * (v - cv));
    total += w;
  }
  return total > 0.0 ? static_cast<float>(weighted / total) : 0.0f;
}

// The value at plane node (p, q): the mean over the up to four cells that share it.
float gdiCornerValue(const contourplane& plane, const planegradients& g, int p, int q, bool allValued) {
  // Node (p, q) is the low corner of cell (p, q), so the cells around it have p - 1 or p on one
  // axis and q - 1 or q on the other.
  return extrapolatedMean(plane, g, gdiPlanePoint(plane, p, q), {{p - 1, q - 1}, {p - 1, q}, {p, q - 1}, {p, q}},
                          allValued);
}

// The value at the middle of edge e of cell (p, q): the mean over the cell and the one across.
float gdiMidsideValue(const contourplane& plane, const planegradients& g, int p, int q, int e, bool allValued) {
  // Steps to the cell across each edge, in the edge order of gdiCellMidsideIndices. On the border
  // there is no such cell, and the cell's own extrapolation is the result.
  static const int across[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  return extrapolatedMean(plane, g, gdiMidsidePoint(plane, p, q, e), {{p, q}, {p + across[e][0], q + across[e][1]}},
                          allValued);
}

}  // namespace

// Works plane by plane into the shared arrays. Corner and midside values both draw on the
// gradients, which are therefore computed first and are dropped when their plane is done.
void gdiAutoInterpLayerContourInfo(bool allValued) {
  layercontourrec& arrays = gdLayerContours;
  if (gdiFillUniformLayerContourValues() || gdDisplayValues.values.empty()) return;
  const std::vector<contourplane> planes = gdiLayerContourPlanes();
  long long cells = 0;
  // The product is widened before multiplying, so that a large plane does not overflow an int.
  for (const contourplane& plane : planes) cells += static_cast<long long>(plane.na) * plane.nb;
  // Planes of up to 100 cells are done before a progress display would be seen.
  EProgress progress;
  const bool large = cells > 100;
  const auto phase = [&](size_t plane, int step, const char* message) {
    if (!large) return;
    progress.SetMessage(message);
    // Each plane counts as three equal steps: step 2 of the second of four planes shows (1 + 2/3)
    // / 4, about 0.42.
    progress.Update((static_cast<double>(plane) + step / 3.0) / static_cast<double>(planes.size()));
  };
  if (large) progress.Begin("Generating Layer Contour Information (computing gradients)", 0.1);
  for (size_t n = 0; n < planes.size(); ++n) {
    const contourplane& plane = planes[n];
    phase(n, 0, "Generating Layer Contour Information (computing gradients)");
    const planegradients g = computeGradients(plane, allValued);
    phase(n, 1, "Generating Layer Contour Information (computing corner values)");
    gdiForEachPlaneCorner(
        plane, [&](int p, int q, size_t index) { arrays.corners[index] = gdiCornerValue(plane, g, p, q, allValued); });
    phase(n, 2, "Generating Layer Contour Information (computing midside values)");
    // An inner edge belongs to two cells. Whichever of them is passed in, the same two cells are
    // averaged.
    gdiForEachUnsetMidside(plane, allValued, [&](int p, int q, int e, size_t index) {
      arrays.midsides[index] = gdiMidsideValue(plane, g, p, q, e, allValued);
    });
  }
}

namespace {

// One trace serves both kinds of display: a prepared colour fill takes the triangle, otherwise it
// is contoured into the grid's line list, which must exist by then.
void contourTriangle(const Point3d& a, const Point3d& b, const Point3d& c, float fa, float fb, float fc) {
  if (!cnIsColorFillPrepared()) {
    cnContourTriangleFloat(ge3DGrid().contourList.get(), a, b, c, fa, fb, fc);
    return;
  }
  // Each vertex takes four numbers: x, y, z and the value.
  const double vertices[12] = {a.x, a.y, a.z, fa, b.x, b.y, b.z, fb, c.x, c.y, c.z, fc};
  cnAddFillPolygon(3, vertices, nullptr, 0);
}

// The cell cut into four quads about its corners, each split along its closer diagonal.
void traceCell(const contourplane& plane, int p, int q, float v) {
  const layercontourrec& arrays = gdLayerContours;
  // The corners go round the cell, and cornerValue below follows the same order; a change to one
  // needs the same change in the other.
  const Point3d corner[4] = {gdiPlanePoint(plane, p, q), gdiPlanePoint(plane, p + 1, q),
                             gdiPlanePoint(plane, p + 1, q + 1), gdiPlanePoint(plane, p, q + 1)};
  const float cornerValue[4] = {arrays.corners[plane.cornerBase + gdiNodeSliceIndex(p, q, plane.nb)],
                                arrays.corners[plane.cornerBase + gdiNodeSliceIndex(p + 1, q, plane.nb)],
                                arrays.corners[plane.cornerBase + gdiNodeSliceIndex(p + 1, q + 1, plane.nb)],
                                arrays.corners[plane.cornerBase + gdiNodeSliceIndex(p, q + 1, plane.nb)]};
  int edges[4];
  gdiCellMidsideIndices(p, q, plane.nb, edges);
  // Sides P0P1, P1P2, P2P3, P3P0 are the left, top, right and bottom edges.
  static const int side[4] = {1, 3, 2, 0};
  Point3d mid[4];
  float midValue[4];
  for (int s = 0; s < 4; ++s) {
    mid[s] = gdiMidsidePoint(plane, p, q, side[s]);
    midValue[s] = arrays.midsides[plane.midsideBase + edges[side[s]]];
  }
  Point3d centre;
  geGet3DCellCentroid(&centre, plane.cellId(p, q));
  for (int k = 0; k < 4; ++k) {
    // Quad k lies between the middle of the side before corner k, the corner, the middle of the
    // side after it and the cell centre. For k = 0 these are sides 3 and 0.
    const int m1 = (k + 3) % 4, m2 = k;
    // The diagonal whose ends differ less in value becomes the cut. With midsides 4 and 5, corner
    // 2 and centre 8 the differences are 1 and 6, so the cut runs from midside to midside; a tie
    // goes the same way. The centre takes the cell's own value v, not an interpolated one.
    if (std::fabs(midValue[m2] - midValue[m1]) <= std::fabs(cornerValue[k] - v)) {
      contourTriangle(mid[m1], corner[k], mid[m2], midValue[m1], cornerValue[k], midValue[m2]);
      contourTriangle(mid[m1], mid[m2], centre, midValue[m1], midValue[m2], v);
    } else {
      contourTriangle(corner[k], mid[m2], centre, cornerValue[k], midValue[m2], v);
      contourTriangle(mid[m1], corner[k], centre, midValue[m1], cornerValue[k], v);
    }
  }
}

// Whether the world axis of the code points towards the viewer.
bool axisFacesViewer(int axisCode) {
  // The sign of the code is dropped: for 3 and for -3 it is the positive z axis that is tested.
  const int axis = std::abs(axisCode);
  Point3d normal{axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0, axis == 3 ? 1.0 : 0.0};
  maWorldToViewPoint(normal, false);
  return normal.z > 0.0;
}

void freeContourLists() { gdClearGridDisplayData(kClearGridContourLists); }

}  // namespace

// A row has nb + 1 nodes, one more than it has cells: with nb = 4, node (2, 3) has index 1 * 5 + 2
// = 7.
int gdiNodeSliceIndex(int p, int q, int nb) { return (p - 1) * (nb + 1) + q - 1; }

void gdiCellMidsideIndices(int p, int q, int nb, int indices[4]) {
  // Each row of cells takes 2 * nb + 1 indices, first its nb bottom edges, then its nb + 1 side
  // edges. With nb = 3, cell (2, 1) gets 7, 10, 11 and 14; 14 is also the bottom edge of cell (3,
  // 1) and 11 the left edge of cell (2, 2), so neighbours share one stored value.
  const int b = (2 * nb + 1) * (p - 1) + (q - 1);
  indices[0] = b;
  indices[1] = b + nb;
  indices[2] = b + nb + 1;
  indices[3] = b + 2 * nb + 1;
}

bool gdiComputeLayerContourInfo(bool allCellsValued) {
  gridrec& g = ge3DGrid();
  // Cleared ahead of the early return, so that an earlier refusal does not stay in the status bar
  // once the values are current.
  userInterface().clearStatusBarMessage();
  if (g.layerContoursBuilt) return true;
  // The reset has to come before the schemes below, which fill the arrays anew.
  gdResetLayerContourArrays();
  const bool ortho = orGetOrthoMode() != 0;
  const bool sectionView = maGetViewMode() != 2;
  const functionrec* active = g.scalarData.GetActive(false);
  const bool truncate = gdLayerContourOpts.truncate && active != g.scalarData.secondActive();
  if (ortho && sectionView && gdIsTrueLayerDisplay() && gdModflowDisp.waterTable.IsOn())
    gdiWaterTableLayerContourInfo();
  // The first scheme that fits is used: the elevation scheme when the second active function is
  // the one shown in a section view, then the gradient scheme, and the 3D scheme only in an ortho
  // view.
  if (sectionView && active && active == g.scalarData.secondActive()) {
    gdiElevationLayerContourInfo();
  } else if (gdLayerContourOpts.autoInterpolate) {
    gdiAutoInterpLayerContourInfo(allCellsValued);
  } else if (!ortho) {
    userInterface().setStatusBarMessage("Layer contours can't be shown in general mode if not auto-interpolating.", 0);
    // The built flag is still unset on this path, so the next call tries again, for instance after
    // the view has changed.
    return false;
  } else if (!gdiCompute3DGridLayerContourInfo(allCellsValued)) {
    return false;
  }
  // Applies only to column and row slices of a grid whose i runs against y, j along x and k
  // against z.
  if (ortho && orGetViewDirection() != kOrthoLayer && g.iAxis == -2 && g.jAxis == 1 && g.kAxis == -3)
    gdiAlongLayerContourInfo(allCellsValued);
  // Values carried along a gradient can leave the range of the data: if the display maximum is 10,
  // a cell of 9 with a slope of 2 gives 11 one unit away, and the clamp brings it back to 10.
  if (gdLayerContourOpts.autoInterpolate && truncate) {
    const float low = gdDisplayValues.minimum, high = gdDisplayValues.maximum;
    for (float& c : gdLayerContours.corners) c = std::clamp(c, low, high);
    for (float& m : gdLayerContours.midsides) m = std::clamp(m, low, high);
  }
  g.layerContoursBuilt = 1;
  return true;
}

bool gdiTraceLayerContours(unsigned char* abort) {
  gridrec& g = ge3DGrid();
  datasourcerec& source = gdLayerContourOpts.source;
  const bool allValued = source.source == kSourceDataset;
  // An array only the top layer holds is contoured over all of layer 1, hidden cells included.
  const bool topLayerArray = gdIsTopLayerArraySource(source);
  // Heads and concentrations in a true-layer section are drawn up to the water table, not the tops.
  const functionrec* active = g.scalarData.GetActive(false);
  const bool snap = gdIsTrueLayerDisplay() && orGetOrthoMode() && maGetViewMode() != 2 &&
                    gdModflowDisp.waterTable.IsOn() && allValued && active &&
                    (active->dataCode == kDataCodeHeads || active->dataCode == kDataCodeSpecies);
  if (snap) gdSnapTopLayerToWaterTable(1);
  // The returns below go through this, so that the display arrays are freed and a snapped top
  // layer is put back. A new early return has to do the same.
  const auto finish = [snap](bool traced) {
    gdiFree3DDataArrays();
    if (snap) gdSnapTopLayerToWaterTable(0);
    return traced;
  };
  if (!gdiInitialize3DDataArrays(&source)) {
    *abort = 1;
    return finish(false);
  }
  // A refusal leaves *abort as it was, so the line entry takes it for a finished trace without
  // lines.
  if (!gdiComputeLayerContourInfo(allValued)) return finish(false);
  std::vector<contourplane> planes = gdiLayerContourPlanes();
  // Later planes can cover earlier ones, so the order of the layers depends on the side they are
  // seen from.
  if (!orGetOrthoMode() && axisFacesViewer(g.kAxis)) std::reverse(planes.begin(), planes.end());
  for (const contourplane& plane : planes) {
    // Escape is looked for once per row, not per cell; the inner loop tests only the flag, so the
    // row in which it is seen is not traced.
    for (int p = 1; p <= plane.na && !*abort; ++p) {
      *abort = ouEscapePressed() != 0;
      for (int q = 1; q <= plane.nb && !*abort; ++q) {
        const int id = plane.cellId(p, q);
        const gridcellrec* cell = g.cells[id - 1];
        const bool shown = elIsGridCellActive(cell) && (cell->gridFlags & GRID_CELL_VISIBLE);
        if (!gdiCellHasValue(id, allValued) || !(shown || (topLayerArray && cell->k() == 1))) continue;
        traceCell(plane, p, q, gdDisplayValues.values[id - 1]);
      }
    }
    if (*abort) break;
  }
  // A trace stopped by Escape also returns true; callers tell it from a complete one by *abort.
  return finish(true);
}

// The caller passes *abort in as zero: unlike the line entry, this one does not reset it, and the
// tracing loops do nothing while it is set.
void gdDisplay3DGridLayerFilledContours(unsigned char* abort) {
  if (ge3DGrid().gridType == kCellCentred)
    gdiTraceLayerContours(abort);
  else
    gdiTraceMeshCenteredLayerContours(abort);
}

bool gdDisplay3DGridLayerLinearContours(unsigned char* abort) {
  gridrec& g = ge3DGrid();
  *abort = 0;
  // Lines are traced only when the grid has no list; later calls just draw the one it holds.
  if (!g.contourList) {
    if (!cnNewContourListRecord(g.contourList)) return false;
    if (g.gridType == kCellCentred)
      gdiTraceLayerContours(abort);
    else
      gdiTraceMeshCenteredLayerContours(abort);
    if (*abort) {
      // A list that exists is taken as complete, so a half-traced one must go, or the next draw
      // would show it as it is.
      freeContourLists();
      return false;
    }
    cnSortContours(g.contourList.get(), 0.0, 0.0);
  }
  // The labels are made along the lines the first time they are drawn.
  ContourLabelList labels(g.contourLabels);
  cnDrawContourLines(g.contourList.get(), &labels);
  return true;
}

bool gdiGetLayerContourDataRange(double& maximum, double& minimum) {
  // The limits start out inverted, so that the first value replaces both. They stay that way when
  // the result is false, so test the result before using them.
  maximum = -DBL_MAX;
  minimum = DBL_MAX;
  if (!gdiInitialize3DDataArrays(&gdLayerContourOpts.source)) return false;
  const gridrec& g = ge3DGrid();
  bool any = false;
  for (size_t n = 0; n < gdDisplayValues.values.size() && n < g.cells.size(); ++n) {
    // Without flags each value counts; with them, a zero flag leaves its cell out.
    if (!gdDisplayValues.flags.empty() && !gdDisplayValues.flags[n]) continue;
    if (!elIsGridCellActive(g.cells[n])) continue;
    maximum = std::max<double>(maximum, gdDisplayValues.values[n]);
    minimum = std::min<double>(minimum, gdDisplayValues.values[n]);
    any = true;
  }
  gdiFree3DDataArrays();
  return any;
}
