/*
 * Checks the grid geometry, starting heads and layer thicknesses, and whether the output package
 * is switched on. mfiCheckBasic reads the check grid once and passes it to each test, and the
 * tests add numeric codes to the error list. Results are gathered in two flags: warned decides
 * whether -1 is added and erred whether -2 is. The layer tests go through mfiCheckByLayer, which
 * takes a code for single cells and another for a layer.
 */
#include <cmath>
#include <cstdlib>

#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// 2^-23: the rounding of single-precision elevations.
const double kRounding = std::ldexp(1.0, -23);
// Just above 1.5, so that a ratio of exactly one half more passes: 100 to 150 is accepted, 100 to
// 151 is reported.
constexpr double kSizeJump = 1.50001;

// The size of cell (i, j, k) along the axis the code names (1 or -1 x, 2 or -2 y, else z).
double sizeAlong(int axisCode, int i, int j, int k) {
  double size[3] = {0.0, 0.0, 0.0};
  geGet3DCellSize(i, j, k, &size[0], &size[1], &size[2]);
  // The sign gives only the direction of the axis and has no bearing on the size.
  const int axis = std::abs(axisCode);
  return size[axis == 1 ? 0 : axis == 2 ? 1 : 2];
}

// Code 56 (j) or 57 (k) for every cell whose size along its index jumps by more than half.
bool checkSizeJumps(mcErrorList& list, const mfCheckGrid& g, bool alongJ) {
  const gridrec& grid = ge3DGrid();
  const int n = alongJ ? g.nj : g.nk;
  bool found = false;
  double previous = 0.0;
  for (int m = 1; m <= n; ++m) {
    // Walks a single line of cells, with the other two indices held at 1.
    const int j = alongJ ? m : 1, k = alongJ ? 1 : m;
    const double size = sizeAlong(alongJ ? grid.jAxis : grid.kAxis, 1, j, k);
    // Tests growth and shrinkage alike. The first cell has no neighbour before it, and previous is
    // still 0.0 there. The cell reported is the later of the two.
    if (m > 1 && (size > kSizeJump * previous || previous > kSizeJump * size)) {
      mcAddError(list, alongJ ? 56 : 57, g.CellId(1, j, k));
      found = true;
    }
    previous = size;
  }
  return found;
}

bool unconfinedBottom(const mfCheckGrid& g, int k) { return g.LayerType(k) == 1 || g.LayerType(k) == 3; }

// Code 37 for each layer whose active cells all start at a zero head.
bool checkStartingHeads(mcErrorList& list, const mfCheckGrid& g) {
  bool found = false;
  for (int k = 1; k <= g.nk; ++k) {
    int active = 0, zero = 0;
    for (int j = 1; j <= g.nj; ++j)
      for (int i = 1; i <= g.ni; ++i) {
        const int id = g.CellId(i, j, k);
        if (id < 1 || !g.Active(id)) continue;
        ++active;
        zero += mfiIsZero(g.Cell(id).startingHead) ? 1 : 0;
      }
    // A layer without active cells is not reported, though its counts are equal too.
    if (active > 0 && zero == active) mcAddError(list, 37, k), found = true;
  }
  return found;
}

}  // namespace

void mfiCheckBasic(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -3);
  const mfCheckGrid g = mfiReadCheckGrid();
  if (!g.complete) {
    mcAddError(list, -2);
    return;
  }
  auto typeOneOrThree = [&g](int k) { return unconfinedBottom(g, k); };
  bool erred = false;
  // The test for codes 25 and 26 sits in this block, so suppressed warnings skip it as well,
  // although its result counts towards erred.
  if (!options.suppressWarnings) {
    bool warned = checkStartingHeads(list, g);
    warned |= mfiCheckByLayer(list, g, typeOneOrThree, 27, 28, [](const mfcellrec& c) { return mfiIsZero(c.bottom); });
    // Tops are tested in layer 1 whatever its type, and below it only in layers of type 2 or 3.
    warned |= mfiCheckByLayer(
        list, g, [&g](int k) { return k == 1 || g.LayerType(k) == 2 || g.LayerType(k) == 3; }, 23, 24,
        [](const mfcellrec& c) { return mfiIsZero(c.top); });
    warned |= checkSizeJumps(list, g, true);
    warned |= checkSizeJumps(list, g, false);
    if (!warned) mcAddError(list, -1);
    // Every cell with IBOUND not 0 counts, so a layer holding constant-head cells never collapses.
    erred |= mfiCheckByLayer(
        list, g, typeOneOrThree,
        [&g](int id) {
          const mfcellrec& c = g.Cell(id);
          return c.ibound > 0 && g.EffectiveBottom(id) > c.startingHead ? 25 : 0;
        },
        [](const std::vector<mcErrorRecord>&) { return 26; });
  }
  // Takes the cells with a negative IBOUND, which the test above passes over. Each gets its own
  // code 32, never a layer code, and this runs even with warnings suppressed.
  for (int k = 1; k <= g.nk; ++k) {
    if (!unconfinedBottom(g, k)) continue;
    for (int j = 1; j <= g.nj; ++j)
      for (int i = 1; i <= g.ni; ++i) {
        const int id = g.CellId(i, j, k);
        if (id < 1 || g.Cell(id).ibound >= 0) continue;
        if (g.EffectiveBottom(id) > g.Cell(id).startingHead) mcAddError(list, 32, id), erred = true;
      }
  }
  const double minimum = mfGetMinLayerThickness();
  erred |= mfiCheckByLayer(
      list, g, nullptr,
      [&g, minimum](int id) {
        const double top = g.Cell(id).top, bottom = g.Cell(id).bottom;
        int code = 0;
        // The tolerance grows with the elevations. With top 1000 and bottom 1000.0001 the excess
        // of 0.0001 is below 2000 x 2^-23, about 0.00024, so the cell is not inverted. Its
        // thickness still goes to the second test, where a minimum of 0.01 gives code 81.
        if (bottom - top > std::fabs((top + bottom) * kRounding))
          code = 811;
        else if (minimum - (top - bottom) > std::fabs((top - bottom + minimum) * kRounding))
          code = 81;
        if (code) mcSetNoLayerErrors(0);
        return code;
      },
      [](const std::vector<mcErrorRecord>& cells) {
        // A single inverted cell turns the code of the whole layer into 821.
        for (const mcErrorRecord& r : cells)
          if (r.code == 811) return 821;
        return 82;
      });
  if (!erred) mcAddError(list, -2);
}

void mfiCheckOutput(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -4);
  if (!options.suppressWarnings) {
    const mfbasicrec* basic = mfPackages().basic.get();
    // Without a basic package record the output counts as off, which gives 29.
    const bool on = basic && basic->iunit[mfIunitSlots().out1] != 0;
    mcAddError(list, on ? -1 : 29);
  }
  mcAddError(list, -2);
}
