/*
 * Sweeps the 3D grid in index order and changes cells in place, so a cell sees what lower-numbered
 * cells got in the same pass. goiSmoothGridLayers sets up one smoothing object over the grid's
 * cells and the caller's ibound, then calls visit cell by cell until the largest change no longer
 * exceeds the tolerance or a limit is reached. visit gathers the side neighbours and takes one of
 * three paths: top layer, unassigned cell below it, or assigned cell below it. In the lower layers
 * pairRule turns the neighbours' values into one value at the cell's centre.
 */
#include "geom/solid/convert/GridLayerSmoothing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/intersect/SavedCellArrays.h"

namespace {

enum Side { E = 0, W = 1, N = 2, S = 3 };

struct neighbour {
  int index = -1;
  bool counts = false;
  double top = 0.0, bottom = 0.0, position = 0.0;
  Point3d centre;
};

struct smoothing {
  std::vector<int>& ibound;
  const GridCellArray& cells;
  int perLayer, rowLength, rowOf;  // rowOf: 0 when a row shares i, 1 when it shares j
  // Material of the assigned neighbour seen last. It outlives a visit, but an unassigned cell that
  // finds a counting neighbour has refreshed it in the same visit.
  int remembered = -1;
  bool strandShown = false;
  double largest = 0.0;

  mfcellrec& block(int c) { return goiCellModflow(*cells[static_cast<std::size_t>(c)]); }
  bool active(int c) {
    return c >= 0 && static_cast<std::size_t>(c) < ibound.size() && ibound[static_cast<std::size_t>(c)] != 0;
  }
  bool assigned(int c) { return (cells[static_cast<std::size_t>(c)]->gridFlags & GRID_CELL_PROPERTIES_SET) != 0; }
  Point3d centre(int c) {
    Point3d p;
    geGet3DCellCentroid(&p, c + 1);
    return p;
  }
  // Layers follow one another from the top, perLayer cells apart: with 12 cells per layer, cell 15
  // lies under cell 3.
  int above(int c) { return c - perLayer >= 0 ? c - perLayer : -1; }
  int below(int c) { return c + perLayer < static_cast<int>(cells.size()) ? c + perLayer : -1; }

  int sideIndex(int c, Side side) {
    const gridcellrec& cell = *cells[static_cast<std::size_t>(c)];
    // Index arithmetic alone would run from the end of one row into the next, or into another
    // layer. With rows of 4, cell 3 plus 1 is cell 4, the start of the next row, so the i, j and k
    // checks below turn it into -1.
    const int n = side == E ? c + 1 : side == W ? c - 1 : side == N ? c - rowLength : c + rowLength;
    if (n < 0 || n >= static_cast<int>(cells.size())) return -1;
    const gridcellrec& other = *cells[static_cast<std::size_t>(n)];
    if (other.k() != cell.k()) return -1;
    const bool alongRow = side == E || side == W;
    const bool sameRow = rowOf == 0 ? other.i() == cell.i() : other.j() == cell.j();
    const bool sameColumn = rowOf == 0 ? other.j() == cell.j() : other.i() == cell.i();
    return (alongRow ? sameRow : sameColumn) ? n : -1;
  }

  // Where the top of n lies between its own bottom (0) and the top of the cell above (1). Bottom
  // 0, top 4 and upper top 10 give 0.4; a top outside that range counts as the middle, 0.5.
  double relativePosition(int n) {
    const mfcellrec& b = block(n);
    const int up = above(n);
    const double ta = up >= 0 ? block(up).top : b.top;
    double tn = b.top;
    if (tn < b.bottom || tn > ta) tn = b.bottom + (ta - b.bottom) * 0.5;
    return ta == b.bottom ? 0.0 : (tn - b.bottom) / (ta - b.bottom);
  }

  // Switches the cell off in the caller's ibound, so later visits skip it and its neighbours no
  // longer use it. The message appears for the first such cell of a run.
  void strand(int c) {
    const gridcellrec& cell = *cells[static_cast<std::size_t>(c)];
    if (!strandShown)
      utMessage(MSG_WARNING, "Cell i = " + std::to_string(cell.i()) + ", j = " + std::to_string(cell.j()) + ", k = " +
                                 std::to_string(cell.k()) + " was stranded. The cell did not intersect any solids.");
    strandShown = true;
    ibound[static_cast<std::size_t>(c)] = 0;
  }

  void visit(int c);
};

// The value at c from the counting neighbours, by the first pair rule that applies; false for none.
bool pairRule(const neighbour nb[4], const Point3d& at, double (*value)(const neighbour&), double& out) {
  auto line = [&](Side p, Side q) {
    return goiInterpolateAlongLine(value(nb[p]), value(nb[q]), nb[p].centre, nb[q].centre, at);
  };
  const bool e = nb[E].counts, w = nb[W].counts, n = nb[N].counts, s = nb[S].counts;
  // Opposite pairs come before corner pairs, and a single neighbour is used when it stands alone.
  // With E, N and S counting, the N-S line decides and E is ignored.
  if (e && w && n && s)
    out = 0.5 * (line(S, N) + line(W, E));
  else if (n && s)
    out = line(S, N);
  else if (w && e)
    out = line(E, W);
  else if (w && s)
    out = line(S, W);
  else if (w && n)
    out = line(N, W);
  else if (w)
    out = value(nb[W]);
  else if (e && s)
    out = line(S, E);
  else if (n && e)
    out = line(N, E);
  else if (n)
    out = value(nb[N]);
  else if (e)
    out = value(nb[E]);
  else if (s)
    out = value(nb[S]);
  else
    return false;
  return true;
}

double topOf(const neighbour& n) { return n.top; }
double bottomOf(const neighbour& n) { return n.bottom; }
double positionOf(const neighbour& n) { return n.position; }

void smoothing::visit(int c) {
  gridcellrec& cell = *cells[static_cast<std::size_t>(c)];
  const bool fixedTop = (cell.gridFlags & GRID_CELL_TOP_FIXED) != 0;
  if (!active(c) || fixedTop) return;
  const bool own = assigned(c);
  const bool firstLayer = cell.k() == 1;
  neighbour nb[4];
  for (Side side : {E, W, N, S}) {
    neighbour& n = nb[side];
    n.index = sideIndex(c, side);
    if (n.index < 0 || !active(n.index)) continue;
    if (assigned(n.index)) {
      const gridcellrec& other = *cells[static_cast<std::size_t>(n.index)];
      remembered = other.material;
      for (int slot = CELL_HORIZ_K; slot <= CELL_SPECIFIC_YIELD; ++slot)
        goiSetCellProperty(c, slot, goiCellProperty(n.index, slot));
    }
    // Top-layer cells and unassigned cells learn from assigned neighbours only; an assigned cell
    // lower down uses any active neighbour. A visit never sets the assigned flag, so filled cells
    // do not become sources for other unassigned cells.
    const bool counts = firstLayer || !own ? assigned(n.index) : true;
    if (!counts) continue;
    n.counts = true;
    n.top = block(n.index).top, n.bottom = block(n.index).bottom;
    n.centre = centre(n.index);
    if (!firstLayer && own) n.position = relativePosition(n.index);
  }
  mfcellrec& b = block(c);
  const int up = above(c), down = below(c);
  if (firstLayer) {
    int count = 0;
    double tops = 0.0, bottoms = 0.0;
    for (const neighbour& n : nb)
      if (n.counts) ++count, tops += n.top, bottoms += n.bottom;
    if (count == 0) return strand(c);
    b.top = tops / count;
    // The bottom is averaged where no active cell lies below; otherwise the cell below governs
    // that face and the bottom stays.
    if (down < 0 || !active(down)) {
      b.bottom = bottoms / count;
      if (down >= 0) block(down).top = b.bottom;
    }
    if (!own) cell.material = remembered;
    return;
  }
  const Point3d at = centre(c);
  if (!own) {
    double top = 0.0, bottom = 0.0;
    if (!pairRule(nb, at, bottomOf, bottom)) return strand(c);
    pairRule(nb, at, topOf, top);
    b.top = top, b.bottom = bottom;
    // The layers above and below share these faces, so their elevations must follow.
    if (up >= 0) block(up).bottom = top;
    if (down >= 0) block(down).top = bottom;
    cell.material = remembered;
    return;
  }
  double r = 0.0;
  if (!pairRule(nb, at, positionOf, r)) return strand(c);
  const double ta = up >= 0 ? block(up).top : b.top;
  // Scales the position back into this column: bottom 0, upper top 10 and r 0.4 give a top of 4.
  const double newTop = b.bottom + (ta - b.bottom) * r;
  if (up >= 0 && active(up)) block(up).bottom = newTop;
  // Tops set in the other two paths do not enter the convergence test.
  largest = std::max(largest, std::fabs(newTop - b.top));
  b.top = newTop;
}

}  // namespace

double goiInterpolateAlongLine(double vp, double vq, const Point3d& p, const Point3d& q, const Point3d& at) {
  if (vq == vp) return vq;
  // The share of the way is the plain plan distance from p over the span: values 10 and 20, span
  // 100 and a distance of 25 give 12.5.
  const double span = std::hypot(q.x - p.x, q.y - p.y);
  if (span == 0.0) return vp;
  return vp + (vq - vp) * std::hypot(at.x - p.x, at.y - p.y) / span;
}

void goiSmoothGridLayers(std::vector<int>& ibound, double tolerance, int maxIterations) {
  gridrec& grid = ge3DGrid();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // When j runs fastest, consecutive cells share i and a row has nj cells; otherwise they share j
  // and a row has ni.
  const bool jFastest = grid.numbering == 0;
  smoothing run{ibound, grid.cells, ni * nj, jFastest ? nj : ni, jFastest ? 0 : 1};
  // Starts huge so that the first iteration passes the tolerance test.
  run.largest = 3.4028234663852886e38;
  EProgress progress;
  const int cellCount = static_cast<int>(grid.cells.size());
  bool stop = false;
  for (int iteration = 1; !stop && run.largest > tolerance && iteration <= maxIterations; ++iteration) {
    run.largest = 0.0;
    const std::string text = "Smoothing Iteration " + std::to_string(iteration);
    progress.Begin(text.c_str(), 0.01);
    for (int c = 0; c < cellCount; ++c) {
      if (utEscapePressed()) {
        stop = true;
        break;
      }
      // A cell without an ibound entry ends the whole run; changes made so far stay.
      if (static_cast<std::size_t>(c) >= ibound.size()) {
        stop = true;
        break;
      }
      run.visit(c);
      progress.Update(static_cast<double>(c) / cellCount);
    }
  }
  progress.End();
}
