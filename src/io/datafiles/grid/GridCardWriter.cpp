/*
 * Writes the 2D or the 3D grid as a text file of cards: grid type, axis directions, origin and
 * rotation, then DIM with the boundary positions, then sections of one integer per cell. Both
 * writers return false before opening a file when there is no grid, and otherwise return what
 * closing the file gives. The helpers append to the open file, so the order of the calls is the
 * order of the cards. Cell sections are left out when they would hold nothing but the ordinary
 * state.
 */
#include "io/datafiles/grid/GridCardFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/text/FormatReal.h"
#include "core/files/CardFiles.h"
#include "data/DataSetRange.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"

namespace {

constexpr int kValuesPerLine = 110;

std::string axisText(int code) {
  // The size of the code picks the letter and its sign the direction, so -2 gives "-y"; a size
  // other than 1 or 2 falls through to z.
  const char letter = std::abs(code) == 1 ? 'x' : std::abs(code) == 2 ? 'y' : 'z';
  return std::string(1, code < 0 ? '-' : '+') + letter;
}

void writeLines(std::FILE* f, const std::vector<double>& lines) {
  for (double v : lines) std::fprintf(f, "%s\n", daFormatCardReal(v).c_str());
}

// " %d" per cell in id order, a line break after every 110th value and after the last.
template <typename Value>
void writeSection(std::FILE* f, const char* name, const gridrec& g, Value value) {
  std::fprintf(f, "%s\n", name);
  const int n = static_cast<int>(g.cells.size());
  for (int c = 0; c < n; ++c) {
    std::fprintf(f, " %d", value(*g.cells[c]));
    // One test covers both breaks, so 220 cells end after values 110 and 220 with no blank line,
    // and 250 cells break after 110, 220 and 250.
    if ((c + 1) % kValuesPerLine == 0 || c + 1 == n) std::fputc('\n', f);
  }
}

void writeCells(std::FILE* f, gridrec& g, bool withMaterials) {
  if (withMaterials) {
    // Needs at least one cell, since front() of an empty list is undefined.
    const int first = g.cells.front()->material;
    const bool shared = std::all_of(g.cells.begin(), g.cells.end(), [first](const gridcellrec* c) { return c->material == first; });
    // One DMAT card stands for the whole section when the cells share a material.
    if (shared)
      std::fprintf(f, "DMAT %d\n", first);
    else
      writeSection(f, "MAT", g, [](const gridcellrec& c) { return c.material; });
  }
  const bool someInactive = std::any_of(g.cells.begin(), g.cells.end(), [&g](const gridcellrec* c) {
    return !g.IsCellActive(static_cast<int>(c->id()));
  });
  // Without this section no cell was inactive; once one is, all cells are listed, 1 for active and
  // 0 for inactive.
  if (someInactive)
    writeSection(f, "ACTIVE", g,
                 [&g](const gridcellrec& c) { return g.IsCellActive(static_cast<int>(c.id())) ? 1 : 0; });
  const bool someHidden = std::any_of(g.cells.begin(), g.cells.end(),
                                      [](const gridcellrec* c) { return (c->gridFlags & GRID_CELL_VISIBLE) == 0; });
  // The flag is written as 2 for a visible cell and 0 for a hidden one.
  if (someHidden) writeSection(f, "HIDDEN", g, [](const gridcellrec& c) { return (c.gridFlags & GRID_CELL_VISIBLE) ? 2 : 0; });
}

// A 2D grid in plan carries its elevation in the origin's z. An upright one stands where its origin
// puts it across its plane, so that coordinate is written as it is and reads back as its elevation.
void writeOrigin(std::FILE* f, const gridrec& g, bool is2D) {
  double xyz[3] = {g.originX, g.originY, g.originZ};
  // With axis codes of size 1 to 3, a sum of 3 means x with y, the plan view; x with z gives 4 and
  // y with z gives 5.
  if (is2D && std::abs(g.iAxis) + std::abs(g.jAxis) == 3) xyz[2] = g.elevation;
  std::fprintf(f, "ORIGIN %s %s %s\n", daFormatCardReal(xyz[0]).c_str(), daFormatCardReal(xyz[1]).c_str(),
               daFormatCardReal(xyz[2]).c_str());
}

// Layer boundaries whose nodes are not all level (within the data tolerance) with the first one.
void writeWarpedLayers(std::FILE* f, const gridrec& g) {
  const int nx = g.countX + 1, ny = g.countY + 1;
  for (int pz = 0; pz <= g.countZ; ++pz) {
    // The node lookup takes no grid, so g must be the 3D grid itself; its counts alone bound the
    // positions.
    const double first = geGet3DNodeAtPositions(0, 0, pz)->z();
    bool flat = true;
    for (int px = 0; px < nx && flat; ++px)
      for (int py = 0; py < ny && flat; ++py) flat = std::fabs(geGet3DNodeAtPositions(px, py, pz)->z() - first) <= fnGetDataTolerance();
    if (flat) continue;
    std::fprintf(f, "LAY %d\n", pz);
    for (int px = 0; px < nx; ++px)
      for (int py = 0; py < ny; ++py) std::fprintf(f, "%s\n", daFormatCardReal(geGet3DNodeAtPositions(px, py, pz)->z()).c_str());
  }
}

}  // namespace

bool daWrite2DGridFile(const std::string& path) {
  gridrec& g = ge2DGrid();
  if (!g.exists()) return false;
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return false;
  std::FILE* f = file.get();
  std::fprintf(f, "GRID2D\nTYPE %d\nIJ %s %s\n", g.gridType, axisText(g.iAxis).c_str(), axisText(g.jAxis).c_str());
  writeOrigin(f, g, true);
  std::fprintf(f, "ROTZ %g\n", g.rotation);
  const int a = std::abs(g.iAxis), b = std::abs(g.jAxis);
  const int counts[3] = {g.countX, g.countY, g.countZ};
  const std::vector<double>* lines[3] = {&g.edgesX, &g.edgesY, &g.edgesZ};
  // Boundaries go out in x, y, z order, not I, J order: axes 2 and 1 give indexes 0 and 1, so x
  // comes first. A code of 0 would index before the arrays.
  const int first = std::min(a, b) - 1, second = std::max(a, b) - 1;
  std::fprintf(f, "DIM %d %d\n", counts[first] + 1, counts[second] + 1);
  writeLines(f, *lines[first]);
  writeLines(f, *lines[second]);
  writeCells(f, g, true);
  // A full disk shows only when the buffered cards reach it: the file is not taken as written.
  return daCloseCardFileOrReport(file, path);
}

bool daWrite3DGridFile(const std::string& path) {
  gridrec& g = ge3DGrid();
  if (!g.exists()) return false;
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return false;
  std::FILE* f = file.get();
  std::fprintf(f, "GRID3D\nTYPE %d\nIJK %s %s %s\nNUMBERING %d\n", g.gridType, axisText(g.iAxis).c_str(),
               axisText(g.jAxis).c_str(), axisText(g.kAxis).c_str(), g.numbering);
  writeOrigin(f, g, false);
  std::fprintf(f, "ROTZ  %g\n", g.rotation);
  std::fprintf(f, "DIM %d %d %d\n", g.countX + 1, g.countY + 1, g.countZ + 1);
  writeLines(f, g.edgesX);
  writeLines(f, g.edgesY);
  writeLines(f, g.edgesZ);
  const bool cellCentred = g.gridType == kCellCentred;
  if (cellCentred) writeWarpedLayers(f, g);
  // Materials are written for cell-centred grids alone; the active and hidden sections apply to
  // both types.
  writeCells(f, g, cellCentred);
  return daCloseCardFileOrReport(file, path);
}
