/*
 * Turns the vertical list of solid crossings of one grid column into cell elevations, activity and
 * materials. Two consecutive records bound an interval filled by the upper record's solidBelow.
 * Boundary matching numbers the records with layers, merges thin intervals until the numbering
 * settles, and then cuts each interval into cells. The overlay route instead divides the column
 * evenly and afterwards assigns materials or averaged properties to the cells. Matching and both
 * overlays consume a non-empty list, while subdividing leaves it for the overlay that follows.
 */
#include "geom/solid/convert/ColumnLayering.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/intersect/SavedCellArrays.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/records/Solid.h"

namespace {

// Adding perLayer to a cell index moves one layer down the same column. With perLayer 20, column 3
// has layer 1 at index 3 and layer 3 at index 43.
struct gridshape {
  int layers = 0;
  int perLayer = 0;
  int cells = 0;
};

gridshape shape() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return {nk, ni * nj, static_cast<int>(ge3DGrid().cells.size())};
}

// There is no bounds check here; callers compare the index with the cell count first.
gridcellrec& cellAt(int index) { return *ge3DGrid().cells[static_cast<std::size_t>(index)]; }

const modflowmatrec* properties(int materialId) {
  const materialrec* material = mlGetMaterialById(materialId);
  return material ? material->modflow.get() : nullptr;
}

std::string materialName(int materialId) {
  const materialrec* material = mlGetMaterialById(materialId);
  return material ? material->name : std::string();
}

void copySolidMaterial(int index, const solidrec* solid) {
  gridcellrec& cell = cellAt(index);
  cell.material = solid->material;
  if (const modflowmatrec* p = properties(solid->material))
    goiSetCellProperties(index, p->horizK, p->vertK, p->specificStorage, p->specificYield);
  cell.gridFlags |= GRID_CELL_PROPERTIES_SET;
}

void setTopBottom(int index, double top, double bottom) {
  mfcellrec& block = goiCellModflow(cellAt(index));
  block.top = top, block.bottom = bottom;
}

double centreZ(int index) {
  const mfcellrec& block = goiCellModflow(cellAt(index));
  return 0.5 * (block.top + block.bottom);
}

// The first interval (R, R->next) with R.z > z >= next.z, or null.
const solidintersectrec* intervalAround(const solidintersectlist& list, double z) {
  // A z that lies exactly on the boundary between two intervals belongs to the upper one, so a
  // cell centre there gets a single answer.
  for (const solidintersectrec* r = list.head; r && r->next; r = r->next)
    if (r->z > z && z >= r->next->z) return r;
  return nullptr;
}

// Needs r->next to be non-null. It keeps the tail and the count right, so that later code can rely
// on list.tail as the lowest crossing.
void removeNextOf(solidintersectlist& list, solidintersectrec* r) {
  solidintersectrec* gone = r->next;
  r->next = gone->next;
  if (list.tail == gone) list.tail = r;
  delete gone;
  --list.count;
}

// The thicknesses of the n layers of an interval of height h; when the interval is the column's last,
// layers too thin for the solid are given up from the bottom (N's layer number follows).
std::vector<double> layerThicknesses(const solidrec& solid, double h, int n, bool last, int& bottomLayer) {
  const double minimum = solid.minCellThickness;
  if (!solid.useTopCellBias) {
    // Even split. With h = 10, n = 4 and a minimum of 3, 2.5 is too thin, so n becomes 3 and each
    // layer 3.33; bottomLayer rises by one layer in the grid, that is, its number drops by 1. If
    // even one layer is too thin, the result is empty.
    double t = h / n;
    if (last)
      while (n > 0 && t < minimum) {
        --n, --bottomLayer;
        t = n > 0 ? h / n : 0.0;
      }
    return std::vector<double>(static_cast<std::size_t>(std::max(n, 0)), t);
  }
  const double bias = solid.topCellBias;
  // The top layer takes the share bias of h and the other n - 1 split the rest, so n must be at
  // least 2. With h = 10, bias 0.4 and n = 4 the layers are 4, 2, 2, 2; a minimum of 3 in the last
  // interval reduces them to 4, 3, 3.
  double t = (1.0 - bias) * h / (n - 1);
  if (last) {
    // When the biased top layer itself is too thin, the whole interval becomes one layer and the
    // other n - 1 are given up.
    if (bias * h < minimum) {
      bottomLayer -= n - 1;
      return {h};
    }
    while (n > 1 && t < minimum) {
      --n, --bottomLayer;
      t = n > 1 ? (1.0 - bias) * h / (n - 1) : 0.0;
    }
    // With no layers left to share the remainder, the single one must take all of h, not just its
    // biased part.
    if (n == 1) return {h};
  }
  std::vector<double> thicknesses(static_cast<std::size_t>(n), t);
  thicknesses[0] = bias * h;
  return thicknesses;
}

void deactivate(std::vector<int>& ibound, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < ibound.size()) ibound[static_cast<std::size_t>(index)] = 0;
}

}  // namespace

void goiSetCellProperties(int cell, double horizK, double vertK, double specificStorage, double specificYield) {
  goiSetCellProperty(cell, CELL_HORIZ_K, horizK);
  goiSetCellProperty(cell, CELL_VERT_K, vertK);
  goiSetCellProperty(cell, CELL_SPECIFIC_STORAGE, specificStorage);
  goiSetCellProperty(cell, CELL_SPECIFIC_YIELD, specificYield);
}

bool goiAssignIntersectionLayers(solidintersectlist& list, int& count) {
  count = 0;
  solidintersectrec* first = list.head;
  if (!first) return false;
  // The first crossing starts at the top layer of the solid under it, so the layers above that
  // solid can be switched off later.
  first->layer = first->solidBelow ? first->solidBelow->beginLayer : 1;
  // The lowest layer number not yet passed; it moves down with each record.
  int free = first->layer + 1;
  count = 1;
  for (solidintersectrec* r = first->next; r; r = r->next, ++count) {
    const solidrec* above = r->solidAbove;
    const solidrec* below = r->solidBelow;
    const int aboveEnd = above ? above->endLayer : free - 1;
    if (!below) {
      r->layer = aboveEnd + 1;
    } else {
      // c1 follows the upper solid's range, c2 precedes the lower solid's and c3 follows it; none
      // is less than free. With free = 2, ranges 1-3 and 5-8 give c1 = c2 = 4, so the record goes
      // to layer 5 and the upper solid fills the one-layer gap. Ranges 1-3 and 6-8 give c1 = 4, c2
      // = 5, c3 = 9, so it goes to 4. Ranges 1-9 and 3-5 give c1 = 10 beyond c3 = 6, so the lower
      // solid's own start, 3, is used.
      const int c1 = std::max(aboveEnd + 1, free), c2 = std::max(below->beginLayer - 1, free);
      const int c3 = std::max(below->endLayer + 1, free);
      r->layer = c1 == c2 || c1 > c3 ? std::max(below->beginLayer, free) : c1;
    }
    free = r->layer + 1;
  }
  return true;
}

bool goiMergeThinIntervals(solidintersectlist& list, int& count) {
  for (solidintersectrec* r = list.head; r && r->next; r = r->next) {
    solidintersectrec* n = r->next;
    if (!r->solidBelow) continue;
    // Thickness per layer: an interval from 10 to 9 numbered from layer 2 to 4 has a mean of 0.5.
    const double mean = (r->z - n->z) / (n->layer - r->layer);
    if (!(mean < r->solidBelow->minCellThickness)) continue;
    // The only interval of the column is kept however thin, since merging it would leave nothing.
    if (r == list.head && !n->next) break;
    const bool bottom = !n->next;
    // The solid below the thin interval now begins at r->z. For the lowest interval r moves down
    // to n->z instead, so the interval above reaches the column's bottom.
    r->solidBelow = n->solidBelow;
    if (bottom) r->z = n->z;
    removeNextOf(list, r);
    // Only one merge per call, because the layer numbers no longer fit the changed list; the
    // caller renumbers and calls again.
    break;
  }
  for (solidintersectrec *prev = nullptr, *r = list.head; r;) {
    // A record with the same solid on both sides is no boundary. Null on both sides does not count
    // as a match, so such a record stays.
    if (r->solidAbove && r->solidAbove == r->solidBelow) {
      solidintersectrec* next = r->next;
      if (prev) {
        removeNextOf(list, prev);
      } else {
        list.head = next;
        if (list.tail == r) list.tail = nullptr;
        delete r;
        --list.count;
      }
      r = next;
      continue;
    }
    prev = r;
    r = r->next;
  }
  count = 0;
  for (solidintersectrec* r = list.head; r; r = r->next) ++count;
  list.count = count;
  // One record bounds no interval, so a column needs at least two.
  if (count >= 2) return true;
  goiFreeIntersectList(list);
  count = 0;
  return false;
}

bool goiMatchLayersToSolids(solidintersectlist& list, int column, std::vector<int>& ibound) {
  if (!list.head) return false;
  // Each repeat follows the removal of at least one record, so the loop ends. Equal counts mean
  // that the layer numbers just assigned belong to the list as it stands.
  for (;;) {
    int before = 0, after = 0;
    goiAssignIntersectionLayers(list, before);
    if (!goiMergeThinIntervals(list, after)) return false;
    if (after == before) break;
  }
  // Interval sizes come from differences of layer numbers, so a number used twice stops the
  // conversion of this column.
  std::set<int> layers;
  for (const solidintersectrec* r = list.head; r; r = r->next)
    if (!layers.insert(r->layer).second) {
      utMessage(MSG_WARNING, "Error in layer assignments to solids. Aborting.");
      goiFreeIntersectList(list);
      return false;
    }
  const gridshape g = shape();
  int i = column;
  // Switches off the layers above the first crossing and leaves i at the first cell under it. The
  // lowest of these cells gets its bottom at the crossing, so it meets the active cell below.
  for (int k = 1; k < list.head->layer; ++k, i += g.perLayer) {
    if (static_cast<std::size_t>(i) >= ibound.size()) break;
    deactivate(ibound, i);
    if (k == list.head->layer - 1 && i < g.cells) goiCellModflow(cellAt(i)).bottom = list.head->z;
  }
  for (solidintersectrec* r = list.head; r->next; r = r->next) {
    solidintersectrec* n = r->next;
    const solidrec* solid = r->solidBelow;
    // A record names the layer whose top it marks, so the last interval may end one past the grid:
    // with 5 layers, a record at layer 6 is the bottom of layer 5.
    if (n->layer > g.layers + 1 || !solid) continue;
    const double top = r->z, bottom = n->z;
    const int layersIn = n->layer - r->layer;
    if (layersIn <= 1) {
      if (i >= g.cells) {
        utMessage(MSG_WARNING, "The Solids->Modflow command tried to access a non-existent cell.");
        continue;
      }
      setTopBottom(i, top, bottom);
      cellAt(i).gridFlags |= GRID_CELL_TOP_FIXED;
      copySolidMaterial(i, solid);
      i += g.perLayer;
      continue;
    }
    // n->layer is passed by reference: when the last interval gives up layers, the last record's
    // number drops and the closing loop switches those layers off.
    const std::vector<double> thicknesses = layerThicknesses(*solid, top - bottom, layersIn, !n->next, n->layer);
    double z = top;
    for (std::size_t s = 0; s < thicknesses.size() && i < g.cells; ++s, i += g.perLayer) {
      const double cellTop = z;
      z -= thicknesses[s];
      setTopBottom(i, cellTop, z);
      // Only the interval's first cell has its top on a solid boundary; the tops below it come
      // from the split.
      if (s == 0) cellAt(i).gridFlags |= GRID_CELL_TOP_FIXED;
      copySolidMaterial(i, solid);
    }
  }
  const solidintersectrec* last = list.tail ? list.tail : list.head;
  // The layers from the last record down lie under the solids; they become inactive and their tops
  // are put at the lowest crossing.
  for (int k = last->layer; k <= g.layers; ++k) {
    const int index = column + (k - 1) * g.perLayer;
    if (static_cast<std::size_t>(index) >= ibound.size()) break;
    deactivate(ibound, index);
    if (index < g.cells) goiCellModflow(cellAt(index)).top = last->z;
  }
  goiFreeIntersectList(list);
  return true;
}

bool goiSubdivideColumn(solidintersectlist& list, int column, std::vector<int>& ibound, double minThickness) {
  if (!list.head) return false;
  const double top = list.head->z, bottom = list.tail->z;
  // Truncation keeps each layer at least minThickness thick: a height of 10 with a minimum of 3
  // gives 3 layers of 3.33. Where the grid has fewer layers than n, the column is split over the
  // grid's layers instead.
  const int n = static_cast<int>((top - bottom) / minThickness);
  if (n == 0) {
    utMessage(MSG_WARNING, "The minimun layer thickness is greater than the height of the solid");
    return false;
  }
  const gridshape g = shape();
  const double t = (top - bottom) / std::min(n, g.layers);
  double z = top;
  int k = 1;
  for (; k <= std::min(n, g.layers); ++k) {
    const int index = column + (k - 1) * g.perLayer;
    if (index >= g.cells) break;
    cellAt(index).gridFlags |= GRID_CELL_TOP_FIXED;
    const double cellTop = z;
    z -= t;
    setTopBottom(index, cellTop, z);
  }
  if (n < g.layers) {
    // The index of layer n + 1, the first unused one; its top is made to meet the lowest active
    // cell.
    const int next = column + n * g.perLayer;
    if (next < g.cells) goiCellModflow(cellAt(next)).top = z;
  }
  for (k = n + 1; k <= g.layers; ++k) deactivate(ibound, column + (k - 1) * g.perLayer);
  return true;
}

bool goiOverlayMaterials(solidintersectlist& list, int column) {
  const gridshape g = shape();
  for (int k = 1; k <= g.layers; ++k) {
    const int index = column + (k - 1) * g.perLayer;
    if (index >= g.cells) break;
    // The elevations must already be set, since the centre comes from the cell's top and bottom. A
    // cell whose centre is in no solid keeps its material.
    const solidintersectrec* r = intervalAround(list, centreZ(index));
    if (r && r->solidBelow) copySolidMaterial(index, r->solidBelow);
  }
  goiFreeIntersectList(list);
  return true;
}

namespace {

// Running sums over the slices of one cell: kh holds thickness times horizontal k, v holds
// thickness over vertical k, and ss and sy are already weighted by the share of the cell height.
struct equivalentsums {
  double kh = 0.0, ss = 0.0, sy = 0.0, v = 0.0;
};

// Adds a slice of thickness s of the solid's material; false when its vertical k is 0.
bool addSlice(equivalentsums& sums, const solidrec* solid, double s, double h) {
  const modflowmatrec* p = solid ? properties(solid->material) : nullptr;
  // A slice without a solid or flow properties adds nothing, though its thickness still counts in
  // the cell height h.
  if (!p) return true;
  // Tested before anything is added, because vertK is a divisor below.
  if (p->vertK == 0.0) return false;
  sums.kh += s * p->horizK;
  sums.sy += s * p->specificYield / h;
  sums.ss += s * p->specificStorage / h;
  sums.v += s / p->vertK;
  return true;
}

}  // namespace

bool goiOverlayEquivalentK(solidintersectlist& list, int column) {
  const double tol = goiGetSolidTriangleIndex().tolerance;
  const gridshape g = shape();
  bool ok = true;
  for (int k = 1; k <= g.layers && ok; ++k) {
    const int index = column + (k - 1) * g.perLayer;
    // The column ends at its first inactive cell, so active cells further down are not reached.
    if (index >= g.cells || !elIsGridCellActive(&cellAt(index))) break;
    const mfcellrec& block = goiCellModflow(cellAt(index));
    const double top = block.top, bottom = block.bottom, h = top - bottom;
    double upper = top;
    equivalentsums sums;
    bool inside = false;
    for (const solidintersectrec* r = list.head; r && ok; r = r->next) {
      // Only crossings strictly inside the cell cut it. The tolerance scales with the elevations,
      // so a crossing that nearly coincides with the cell's top or bottom makes no sliver.
      if (!(top - r->z > std::fabs((r->z + top) * tol) && r->z - bottom > std::fabs((r->z + bottom) * tol))) continue;
      inside = true;
      // Crossings come from the top down, so each slice runs from the previous cut to this one and
      // is filled by the solid above this crossing.
      const double s = upper - r->z;
      upper = r->z;
      if (!addSlice(sums, r->solidAbove, s, h)) {
        utMessage(MSG_WARNING, "Material '" + materialName(r->solidAbove->material) + "' assigned to Solid '" +
                                   r->solidAbove->name +
                                   "' has a vertical hydraulic conductivity value of zero. Aborting Solids->MODFLOW "
                                   "command.");
        ok = false;
        break;
      }
      const solidintersectrec* n = r->next;
      // When the next crossing is at or below the cell's bottom, this is the last cut, and the
      // solid below it fills the remainder.
      if (n && n->z - bottom <= std::fabs((n->z + bottom) * tol) && !addSlice(sums, r->solidBelow, upper - bottom, h)) {
        utMessage(MSG_WARNING, "Material '" + materialName(r->solidBelow->material) + "' assigned to Solid '" +
                                   r->solidBelow->name +
                                   "' has a vertical hydraulic conductivity value of zero. Aborting.");
        ok = false;
      }
    }
    if (!ok) break;
    if (inside) {
      // Horizontal k is the arithmetic mean, vertical k the harmonic one. With h = 10, a slice of
      // 4 with vertical k 2 and one of 6 with 1 give v = 2 + 6 = 8, so vertical k is 1.25.
      goiSetCellProperties(index, sums.kh / h, h / sums.v, sums.ss, sums.sy);
      cellAt(index).gridFlags |= GRID_CELL_PROPERTIES_SET;
    } else if (const solidintersectrec* r = intervalAround(list, 0.5 * (top + bottom)); r && r->solidBelow) {
      // No crossing cuts this cell, so it takes the properties of the solid around its centre
      // unweighted; its material id is left as it was.
      if (const modflowmatrec* p = properties(r->solidBelow->material)) {
        goiSetCellProperties(index, p->horizK, p->vertK, p->specificStorage, p->specificYield);
        cellAt(index).gridFlags |= GRID_CELL_PROPERTIES_SET;
      }
    }
  }
  // The list is freed after a failure too; cells finished before it keep their new properties.
  goiFreeIntersectList(list);
  return ok;
}
