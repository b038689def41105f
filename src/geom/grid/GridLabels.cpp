/*
 * Draws cell and node numbers, i, j, k indices, node markers and scalar values on the 3D grid.
 * Outside the ortho view, all but the scalar values walk the triangles of the material zones'
 * surfaces and use a byte per item to avoid repeats; in ortho view they go to the items of the
 * current slice. The scalar values loop over the grid's own cells or nodes, or over the slice's
 * nodes, between setting up and freeing the data arrays.
 */
#include "geom/grid/GridLabels.h"

#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "display/NumberFormat.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/OrthoSliceNodes.h"
#include "geom/grid/OrthoView.h"

namespace {

constexpr int kNodeMarker = 1;

void label(const std::string& text, const Point3d& at, const EDispAttFontKVX& att) {
  dpDrawTextRotated(text, at, nullptr, nullptr, att.font, 0, 0);
}

std::string indices(int i, int j, int k) {
  return "(" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) + ")";
}

std::string nodeIndices(const gridnoderec& node) {
  const GridIndices at = geGetNodeIndices(ge3DGrid(), node);
  return indices(at.i, at.j, at.k);
}

Point3d centroid(const gridcellrec& c) {
  Point3d p;
  geGet3DCellCentroid(&p, static_cast<int>(c.id()));
  return p;
}

Point3d location(const gridnoderec& n) {
  Point3d p;
  geGet3DNodeLocation(&p, n.id());
  return p;
}

bool ortho() { return orGetOrthoMode() == 1; }

// Zones on the drawn surface; the inactive cells' zone only while inactive cells are drawn, and
// never for node markers.
bool zoneLabelled(const materialzone& z, bool markers) {
  // A zone without a triangle list has nothing to label, and testing the pointer here lets the
  // callers dereference it.
  if (!z.visible || !z.trilist) return false;
  return z.id != kInactiveZone || (!markers && gd3DGridDisp.inactiveCell.IsOn());
}

// One byte per item; false (reported under the routine's name) when it cannot be had.
bool labelledOnce(std::vector<unsigned char>& done, size_t count, const char* routine) {
  try {
    done.assign(count, 0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  return true;
}

// Calls labelCell once for each cell with a triangle in a labelled zone. One cell can own several
// triangles, so its byte is set at the first and the rest are passed over; nothing is drawn when
// the bytes cannot be had.
template <class LabelCell>
void surfaceCells(const char* routine, LabelCell labelCell) {
  gridrec& g = ge3DGrid();
  std::vector<unsigned char> done;
  if (!labelledOnce(done, g.cells.size(), routine)) return;
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get()) {
    if (!zoneLabelled(*z, false)) continue;
    for (const auto& [triangle, id] : z->trilist->idMap) {
      // Ids start at 1 and the arrays at 0, so an id outside 1..size is skipped before either
      // array is indexed.
      if (id < 1 || static_cast<size_t>(id) > done.size() || done[id - 1]) continue;
      done[id - 1] = 1;
      labelCell(*g.cells[id - 1]);
    }
  }
}

// The corners of the surface faces: the three corners of a triangle are read before any is
// labelled.
template <class LabelNode>
void surfaceNodes(const char* routine, bool markers, LabelNode labelNode) {
  gridrec& g = ge3DGrid();
  std::vector<unsigned char> done;
  if (!labelledOnce(done, g.nodes.size(), routine)) return;
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get()) {
    if (!zoneLabelled(*z, markers)) continue;
    const trilistrec& list = *z->trilist;
    for (const auto& [triangle, cellId] : list.idMap) {
      const trianglerec& t = list.triangles[triangle];
      int ids[3];
      bool fresh[3];
      for (int c = 0; c < 3; ++c) {
        ids[c] = list.elementIds[t.corner[c]];
        // The three tests finish before any byte is set, so a triangle naming one node at two
        // corners labels it at both, while later triangles skip it.
        fresh[c] = ids[c] >= 1 && static_cast<size_t>(ids[c]) <= done.size() && !done[ids[c] - 1];
      }
      for (int c = 0; c < 3; ++c) {
        if (!fresh[c]) continue;
        done[ids[c] - 1] = 1;
        // The label goes to the surface's own point, not to a location looked up from the node;
        // points and elementIds share the corner's index.
        labelNode(*g.nodes[ids[c] - 1], list.points[t.corner[c]]);
      }
    }
  }
}

bool activeAndShown(const gridcellrec& c) {
  return (c.gridFlags & GRID_CELL_VISIBLE) && ge3DGrid().IsCellActive(static_cast<int>(c.id()));
}

bool nodeActiveAndShown(const gridnoderec& n) {
  return (n.flags & GRID_NODE_ACTIVE) && (n.flags & GRID_NODE_SHOWN);
}

// The cell's own index across the view direction.
int indexAcross(const gridcellrec& c, int direction) {
  // A direction that is neither layer nor column is treated as a row view, so i is compared.
  return direction == kOrthoLayer ? c.k() : direction == kOrthoColumn ? c.j() : c.i();
}

std::vector<gridnoderec*> sliceNodes() {
  std::vector<gridnoderec*> nodes;
  gdiGetOrthoSliceNodes(nodes, kCurrentOrthoSlice, kCurrentOrthoDirection);
  return nodes;
}

}  // namespace

void gdDisplayAll3DCellNumbers() {
  const EDispAttFontKVX& att = gd3DGridDisp.cellNumber;
  const auto number = [&att](const gridcellrec& c) { label(std::to_string(c.id()), centroid(c), att); };
  // The surface walk goes by the zones' visibility; the slice loop has no zones to go by, so it
  // tests each cell's own flags.
  if (!ortho()) return surfaceCells("gdDisplayAll3DCellNumbers", number);
  for (const gridcellrec* c : ge3DGrid().cells)
    if (activeAndShown(*c) && orCellInSlice(static_cast<int>(c->id()))) number(*c);
}

void gdDisplayAll3DNodeNumbers() {
  const EDispAttFontKVX& att = gd3DGridDisp.nodeNumber;
  if (!ortho()) {
    return surfaceNodes("gdDisplayAll3DNodeNumbers", false,
                        [&att](const gridnoderec& n, const Point3d& at) { label(std::to_string(n.id()), at, att); });
  }
  for (const gridnoderec* n : sliceNodes())
    if (nodeActiveAndShown(*n)) label(std::to_string(n->id()), location(*n), att);
}

void gdDisplayAll3DOrientationIndices() {
  if (ge3DGrid().gridType == kCellCentred) gdiDisplayAllCellCentered3DOrientationIndices();
  else gdiDisplayAllMeshCentered3DOrientationIndices();
}

void gdiDisplayAllCellCentered3DOrientationIndices() {
  const EDispAttFontKVX& att = gd3DGridDisp.ijkIndicesFill;
  const auto indexLabel = [&att](const gridcellrec& c) { label(indices(c.i(), c.j(), c.k()), centroid(c), att); };
  if (!ortho()) return surfaceCells("gdiDisplayAllCellCentered3DOrientationIndices", indexLabel);
  const int direction = orGetViewDirection(), slice = orGetCurrentSlice();
  for (const gridcellrec* c : ge3DGrid().cells)
    if (activeAndShown(*c) && indexAcross(*c, direction) == slice) indexLabel(*c);
}

void gdiDisplayAllMeshCentered3DOrientationIndices() {
  const EDispAttFontKVX& att = gd3DGridDisp.ijkIndicesFill;
  if (!ortho()) {
    return surfaceNodes("gdiDisplayAllMeshCentered3DOrientationIndices", false,
                        [&att](const gridnoderec& n, const Point3d& at) { label(nodeIndices(n), at, att); });
  }
  // The slice's nodes get their indices without the test of active and shown flags that the
  // numbers and markers make.
  for (const gridnoderec* n : sliceNodes()) label(nodeIndices(*n), location(*n), att);
}

void gdDisplayAllMeshCentered3DCellNodes() {
  // Set once for all markers, since the point call carries no attribute.
  dpSetDispAtt(gd3DGridDisp.node);
  const auto marker = [](const Point3d& at) { dpDrawPoint(at.x, at.y, at.z, kNodeMarker); };
  if (!ortho()) {
    return surfaceNodes("gdDisplayAllMeshCentered3DCellNodes", true,
                        [&marker](const gridnoderec&, const Point3d& at) { marker(at); });
  }
  for (const gridnoderec* n : sliceNodes())
    if (nodeActiveAndShown(*n)) marker(location(*n));
}

void gdDisplayAll3DScalarValues() {
  // Leaving before the data arrays are set up keeps set-up and freeing paired; the branches below
  // all reach the freeing call at the end.
  if (gdDisplayValues.values.empty()) return;
  gdiInitialize3DDataArrays(&gdLayerContourOpts.source);
  const EDispAttFontKVX& att = gd3DGridDisp.scalarValue;
  dpSetDispAtt(att);
  const gridrec& g = ge3DGrid();
  const std::vector<float>& values = gdDisplayValues.values;
  const bool inSlice = ortho();
  const int direction = orGetViewDirection(), slice = orGetCurrentSlice();
  if (g.gridType == kCellCentred) {
    for (const gridcellrec* c : g.cells) {
      // The value of a cell is at its id - 1, and a cell beyond the end of the list gets no label:
      // with 100 values, cell 101 is skipped.
      if (!activeAndShown(*c) || c->id() > values.size() || (inSlice && indexAcross(*c, direction) != slice)) continue;
      label(dpFormatNumberText(values[c->id() - 1], att), centroid(*c), att);
    }
  } else if (inSlice) {
    for (const gridnoderec* n : sliceNodes())
      if (nodeActiveAndShown(*n)) label(dpFormatNumberText(n->scalar(), att), location(*n), att);
  } else {
    // Without a slice, inactive nodes can be labelled too, but only while inactive cells are
    // drawn; nodes not flagged as shown are left out in either case.
    const bool inactiveShown = gd3DGridDisp.inactiveCell.IsOn() != 0;
    for (const gridnoderec* n : g.nodes)
      if ((n->flags & GRID_NODE_SHOWN) && ((n->flags & GRID_NODE_ACTIVE) || inactiveShown))
        label(dpFormatNumberText(n->scalar(), att), location(*n), att);
  }
  gdiFree3DDataArrays();
}
