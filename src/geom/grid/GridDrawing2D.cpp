#include "geom/grid/GridDrawing2D.h"

#include <map>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/ColorFill.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "platform/BusyState.h"
#include "wingui/draw/DrawMath.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kPointMarker = 1;
constexpr int kEscapePollCells = 256;
// From this size on the faces take long enough to draw that the window shows their progress; the
// cell edges show theirs from a tenth of it, as they did when they were drawn from the zone lists.
constexpr std::size_t kProgressCells = 100000;
constexpr std::size_t kEdgeProgressCells = 10000;

// The neighbour direction across each side (corner n to corner n + 1) of a cell's corners (i, j),
// (i + 1, j), (i + 1, j + 1), (i, j + 1): j - 1, i + 1, j + 1, i - 1.
constexpr int kAcrossSide[4] = {3, 0, 2, 1};

bool isActive(const gridcellrec* cell) { return ge2DGrid().IsCellActive(static_cast<int>(cell->id())); }
bool isVisible(const gridcellrec* cell) { return (cell->gridFlags & GRID_CELL_VISIBLE) != 0; }
int zoneOf(const gridcellrec* cell) { return isActive(cell) ? cell->material : kInactiveZone; }

// The visible cells of each zone, in cell order; the first half of the edges' progress.
std::map<int, std::vector<const gridcellrec*>> visibleCellsByZone(EProgress& progress) {
  std::map<int, std::vector<const gridcellrec*>> zones;
  std::vector<const gridcellrec*>* last = nullptr;
  int lastZone = 0;
  const double cells = double(ge2DGrid().cells.size());
  double seen = 0.0;
  for (const gridcellrec* cell : ge2DGrid().cells) {
    progress.Update(++seen / (2.0 * cells));
    if (!isVisible(cell)) continue;
    const int zone = zoneOf(cell);
    if (!last || zone != lastZone) last = &zones[zone], lastZone = zone;
    last->push_back(cell);
  }
  return zones;
}

// The sides of one cell of the zone that no earlier visible cell of the zone shares.
void drawCellSides(const gridcellrec* cell, int zone) {
  int corners[4];
  geGet2DCellNodeIds(static_cast<int>(cell->id()), corners);
  for (int side = 0; side < 4; ++side) {
    const gridcellrec* across = geGet2DCellNeighbor(cell, kAcrossSide[side]);
    if (across && across->id() < cell->id() && isVisible(across) && zoneOf(across) == zone) continue;
    Point3d from, to;
    geGet2DNodeLocation(&from, corners[side]);
    geGet2DNodeLocation(&to, corners[(side + 1) % 4]);
    dpDrawLine(from, to);
  }
}

// The pattern texture in force across the faces: one is made only when a cell's material differs
// from the previous cell's, so a grid of one material makes one.
struct FacePattern {
  const materialrec* material = nullptr;
  bool on = false;
};
FacePattern facePattern;

// The colour in force across the faces, given again only when a cell's differs from the previous
// cell's: given inside the run of faces, the compiled list kept it at every corner.
struct FaceColour {
  bool given = false;
  drColor colour;
};
FaceColour faceColour;

void giveFaceColour(const drColor& c) {
  const drColor& last = faceColour.colour;
  if (faceColour.given && last.red == c.red && last.green == c.green && last.blue == c.blue && last.alpha == c.alpha)
    return;
  dpSetColor(c);
  faceColour = {true, c};
}

void selectFacePattern(const materialrec* m) {
  if (m == facePattern.material) return;
  if (facePattern.on) drEndTexture2D();
  facePattern = {m, m && m->pattern > 0};
  // A pattern's texture and its end leave the colour as they like.
  faceColour.given = false;
  if (facePattern.on) drDrawBitmap(m->pattern, m->color, mlGetMaterialPatternScale());
}

// A cell's four corners, each with its node's value, and their normals with the face's last.
void cellFace(const gridcellrec* cell, double corners[16], Point3d normals[5]) {
  const gridrec& g = ge2DGrid();
  int ids[4];
  geGet2DCellNodeIds(static_cast<int>(cell->id()), ids);
  normals[4] = g.CellNormal(cell);
  for (int c = 0; c < 4; ++c) {
    const gridnoderec* node = g.nodes[ids[c] - 1];
    Point3d p;
    geGet2DNodeLocation(&p, ids[c]);
    corners[4 * c] = p.x, corners[4 * c + 1] = p.y, corners[4 * c + 2] = p.z;
    corners[4 * c + 3] = node->scalar();
    // Without shading keys every corner takes the face's normal.
    if (g.nodeNormalKeys.empty()) normals[c] = normals[4];
    else drAngleKeyToNormal(g.GetNodeNormalKey(node), &normals[c]);
  }
}

// One visible cell filled, its colour given only when it differs from the previous face's.
void drawCellFace(const gridcellrec* cell) {
  const materialrec* m = mlGetMaterialById(cell->material);
  selectFacePattern(m);
  if (isActive(cell)) {
    giveFaceColour(m ? m->color : drColor{});
  } else {
    dpSetDispAtt(gd2DGridDisp.inactiveCell);
    faceColour.given = false;
  }
  double corners[16];
  Point3d normals[5];
  cellFace(cell, corners, normals);
  dpDrawPolygon(4, corners, normals, 0, nullptr, 1, 1);
}

// The fill takes its colours from the values, and keeps the faces for its passes when it has several.
void fillCellFace(const gridcellrec* cell) {
  double corners[16];
  Point3d normals[5];
  cellFace(cell, corners, normals);
  cnAddFillPolygon(4, corners, normals, 0);
}

}  // namespace

void gdDrawPointMarker(double x, double y, double z) { dpDrawPoint(x, y, z, kPointMarker); }

void gdDrawAll2DNodes() {
  const grid2ddisprec& o = gd2DGridDisp;
  for (const gridnoderec* node : ge2DGrid().nodes) {
    if (!(node->flags & GRID_NODE_SHOWN)) continue;
    const bool active = node->flags & GRID_NODE_ACTIVE;
    if (!active && !o.inactiveCell.IsOn()) continue;
    dpSetDispAtt(active ? static_cast<const EDispAtt&>(o.node) : o.inactiveCell);
    Point3d p;
    geGet2DNodeLocation(&p, node->id());
    gdDrawPointMarker(p.x, p.y, p.z);
  }
}

void gdiDraw2DCellBoundaryEdges(const gridcellrec* cell) {
  int corners[4];
  geGet2DCellNodeIds(static_cast<int>(cell->id()), corners);
  for (int side = 0; side < 4; ++side) {
    const gridcellrec* across = geGet2DCellNeighbor(cell, kAcrossSide[side]);
    if (across && isActive(across)) continue;
    Point3d from, to;
    geGet2DNodeLocation(&from, corners[side]);
    geGet2DNodeLocation(&to, corners[(side + 1) % 4]);
    dpDrawLine(from, to);
  }
}

void gdDrawAll2DGridBoundary() {
  for (const gridcellrec* cell : ge2DGrid().cells)
    if (isActive(cell)) gdiDraw2DCellBoundaryEdges(cell);
}

void gdDrawAll2DCellFaces(bool* abort) {
  *abort = false;
  facePattern = {};
  faceColour = {};
  const bool inactiveShown = gd2DGridDisp.inactiveCell.IsOn() != 0;
  const bool filling = cnIsColorFillPrepared();
  const std::size_t cells = ge2DGrid().cells.size();
  EProgress progress;
  if (cells >= kProgressCells) progress.Begin("Building display lists", 0.01);
  int drawn = 0;
  for (const gridcellrec* cell : ge2DGrid().cells) {
    // Escape is polled every few hundred cells, cheap against the faces themselves.
    if (++drawn % kEscapePollCells == 0) *abort = ouEscapePressed() != 0;
    progress.Update(double(drawn) / double(cells));
    if (*abort) break;
    if (!(cell->gridFlags & GRID_CELL_VISIBLE)) continue;
    if (filling) {
      if (isActive(cell)) fillCellFace(cell);
    } else if (isActive(cell) || inactiveShown) {
      drawCellFace(cell);
    }
  }
  if (facePattern.on) drEndTexture2D();
  facePattern = {};
}

bool gdDisplay2DGridCells() {
  gridrec& g = ge2DGrid();
  const grid2ddisprec& o = gd2DGridDisp;
  const std::size_t cells = g.cells.size();
  EProgress progress;
  if (cells >= kEdgeProgressCells) progress.Begin("Building display lists", 0.01);
  if (!g.boundaryListsCurrent) gdBuildAll2DGridZones();
  const std::map<int, std::vector<const gridcellrec*>> zones = visibleCellsByZone(progress);
  std::size_t drawn = 0;
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get()) {
    const auto zone = zones.find(z->id);
    if (!z->visible || zone == zones.end()) continue;
    const bool inactiveZone = z->id == kInactiveZone;
    const EDispAttLine& att = inactiveZone ? o.inactiveCell : o.cell;
    if (!att.IsOn()) continue;
    dpSetDispAtt(att);
    if (!inactiveZone &&
        (o.cellEdgeColoring == kCellEdgesMaterial || (o.cellEdgeColoring == kCellEdgesAuto && !o.cellMaterials.IsOn()))) {
      const materialrec* m = mlGetMaterialById(z->id);
      dpSetColor(m ? m->color : drColor{});
    }
    for (const gridcellrec* cell : zone->second) {
      if (++drawn % kEscapePollCells == 0 && ouEscapePressed()) return true;
      progress.Update(0.5 + double(drawn) / (2.0 * double(cells)));
      drawCellSides(cell, z->id);
    }
  }
  return false;
}
