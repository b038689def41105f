/*
 * Keeps which plane of the 3D grid is shown and answers what drawing and selection ask about it.
 * The state is a mode, a view direction, a current slice and one remembered slice per direction. A
 * change of slice files the old number first, stores the new one and ends in oriSliceChanged,
 * which drops the display data that depended on it. The grid's signed axis codes tie this to
 * space: the magnitude gives the axis and so the view angles, the sign the sense of stepping and
 * searching and, on a mesh-centred grid, how slice and cell numbers convert.
 */
#include "geom/grid/OrthoView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/shell/CurrentModule.h"
#include "core/shell/FrameBars.h"
#include "core/view/ViewRecord.h"
#include "data/GridNodes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "wingui/draw/Projection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Bits of a cell's gridFlags; they are tested with & so that other bits of the field do not
// matter.
constexpr unsigned char kOrthoViewCellVisible = 0x02;
constexpr unsigned char kCellSelected = 0x04;

// Zero is the general mode. orIsOrthoActive and orCanStep ask for exactly 1, while
// dpSetOrthoOverlay and orGetToolPaletteVariant react to any nonzero value.
int orthoMode = 0;
int currentSlice = 1;
// Indexed by direction - 1; -1 means that no slice is remembered.
int rememberedSlices[3] = {-1, -1, -1};

// The clamp keeps the index inside the array: direction 0 lands on the layer entry, 7 on the
// column entry. The reference lets callers overwrite the entry.
int& remembered(int direction) { return rememberedSlices[std::clamp(direction, 1, 3) - 1]; }

bool isMeshCentred() { return ge3DGrid().gridType == kMeshCentred; }

// The index of a record held constant by the direction.
int indexAlong(const GridIndices& at, int direction) {
  return direction == kOrthoLayer ? at.k : direction == kOrthoColumn ? at.j : at.i;
}

int indexAlong(const gridcellrec& cell, int direction) {
  return indexAlong(geGetCellIndices(ge3DGrid(), static_cast<int>(cell.id())), direction);
}

int indexAlong(const gridnoderec& node, int direction) {
  return indexAlong(geGetNodeIndices(ge3DGrid(), node), direction);
}

// Whether the mesh-centred slice and cell numbers differ by one for this axis code.
bool shifted(int axis) { return (std::abs(axis) != 2 && axis > 0) || (std::abs(axis) == 2 && axis <= 0); }

// The tolerance scales with the angles, about 0.00002 degrees near 90. Two exact zeros match
// because equality counts. Nothing is wrapped, so 0 and 360 differ.
bool anglesMatch(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * 1.1920929e-7; }

// The index walk of a direction: upwards for the codes 2, -3 and -1, downwards otherwise.
bool walksUp(int axis) { return axis == 2 || axis == -3 || axis == -1; }

void markGridDisplaysDirty() { ge3DGrid().displayDirty = ~0u; }

// A function-local static, so the default is in place at the first use, whichever of the installer
// and the step functions comes first.
std::function<void()>& sliceStepUnselect() {
  static std::function<void()> unselect = geClear3DCellSelection;
  return unselect;
}

}  // namespace

EOrthoViewDirection& oriGetViewDirectionObject() {
  static EOrthoViewDirection direction;
  return direction;
}

int orGetOrthoMode() { return orthoMode; }

void dpSetOrthoOverlay(bool on) {
  if (orthoMode) drSetProjectionMode(on ? kProjectOnTop : kProjectWorld);
}

// The mode is stored before the palette variant is asked for, because the variant is worked out
// from it; leaving ortho mode gives variant 0 and so skips the tool bar call.
void orSetOrthoMode(int mode) {
  if (mode == orthoMode) return;
  orthoMode = mode;
  const int variant = orGetToolPaletteVariant();
  NotifyOrthoMode(variant);
  // The i and j buttons of the 3D grid's palette show the axes the slice lies in.
  if (variant != 0 && tnGetCurrentModule() == MODULE_3DGRID) SetGridToolBarVariant(variant);
  orUpdateMiniGrid();
}

int orGetViewDirection() { return oriGetViewDirectionObject().Get(); }
void orSetViewDirection(int direction) { oriGetViewDirectionObject().Set(direction); }
int orGetCurrentSlice() { return currentSlice; }

// A direction outside 1..3 makes orGetNumSlices return -1, so every positive s is refused as well.
// The old slice must be remembered before the assignment, since oriRememberSlice reads
// currentSlice.
void orSetCurrentSlice(int s) {
  if (s == currentSlice || s > orGetNumSlices() || s <= 0) return;
  oriRememberSlice();
  currentSlice = s;
  oriSliceChanged();
  markGridDisplaysDirty();
}

int orGetNumSlices() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // Mesh-centred slices are node planes, so 4 layers of cells give 5 slices.
  const int extra = isMeshCentred() ? 1 : 0;
  switch (orGetViewDirection()) {
    case kOrthoLayer: return nk + extra;
    case kOrthoRow: return ni + extra;
    case kOrthoColumn: return nj + extra;
    default: return -1;
  }
}

std::string orGetSliceLabel() {
  const int direction = orGetViewDirection();
  return direction == kOrthoLayer ? "Lay (k):" : direction == kOrthoColumn ? "Col (j):" : "Row (i):";
}

void orResetRememberedSlices() { rememberedSlices[0] = rememberedSlices[1] = rememberedSlices[2] = -1; }

bool orIsOrthoActive() { return orthoMode == 1 && ge3DGrid().exists(); }

int orGetDirectionAxis(int direction) {
  const gridrec& g = ge3DGrid();
  return direction == kOrthoLayer ? g.kAxis : direction == kOrthoRow ? g.iAxis : g.jAxis;
}

bool orGetSlicePlane(double plane[4]) {
  if (!orIsOrthoActive()) return false;
  const gridrec& g = ge3DGrid();
  const int direction = orGetViewDirection();
  const int axis = std::abs(orGetDirectionAxis(direction));
  if (axis < 1 || axis > 3) return false;
  // The two indices not held constant stay at 1, so the offset is read along the grid's first
  // edge.
  auto offsetOfNode = [&](int index) {
    return geNodeLocalOffset(g, axis, direction == kOrthoRow ? index : 1, direction == kOrthoColumn ? index : 1,
                             direction == kOrthoLayer ? index : 1);
  };
  // A cell-centred slice s lies between node planes s and s + 1: with offsets 10 and 20 the plane
  // is put at 15.
  const double offset =
      isMeshCentred() ? offsetOfNode(currentSlice) : (offsetOfNode(currentSlice) + offsetOfNode(currentSlice + 1)) / 2;
  double local[3] = {0.0, 0.0, 0.0};
  local[axis - 1] = offset;
  const Point3d on = geGridToWorld(g, local[0], local[1], local[2]);
  const Point3d base = geGridToWorld(g, 0.0, 0.0, 0.0);
  // The comparisons turn into 1 or 0, giving the point one unit along the axis. Subtracting the
  // transformed origin then removes the grid's position and leaves the direction in world terms.
  const Point3d tip = geGridToWorld(g, axis == 1, axis == 2, axis == 3);
  const Point3d normal{tip.x - base.x, tip.y - base.y, tip.z - base.z};
  plane[0] = normal.x, plane[1] = normal.y, plane[2] = normal.z;
  // Chosen so that the point on the slice solves the equation: normal (0, 0, 1) through z = 15
  // gives d = -15.
  plane[3] = -(normal.x * on.x + normal.y * on.y + normal.z * on.z);
  return true;
}

// For example, mesh-centred slice 5 is cell 4 when the axis code is 1, 3 or -2, and cell 5 when it
// is -1, -3 or 2. orCellIndexToSlice is the inverse.
int orSliceToCellIndex(int s) {
  if (s == -1) s = currentSlice;
  if (!isMeshCentred()) return s;
  return shifted(orGetDirectionAxis(orGetViewDirection())) ? s - 1 : s;
}

int orCellIndexToSlice(int c) {
  if (!isMeshCentred()) return c;
  return shifted(orGetDirectionAxis(orGetViewDirection())) ? c + 1 : c;
}

// Cell ids count from 1, hence the - 1 into the cells array; the id must belong to an existing
// cell.
bool orCellInSlice(int cellId) {
  const gridcellrec& cell = *ge3DGrid().cells[cellId - 1];
  const int slice = isMeshCentred() ? orSliceToCellIndex(-1) : currentSlice;
  return indexAlong(cell, orGetViewDirection()) == slice;
}

// The node index is compared with the slice number unconverted. On a cell-centred grid that is the
// first of the two node planes bounding the slab.
bool orIsNodeInSlice(int nodeId) {
  const int direction = orGetViewDirection();
  if (direction < 1 || direction > 3) return false;
  return indexAlong(*ge3DGrid().nodes[nodeId - 1], direction) == currentSlice;
}

// With axis code 3, button 1 raises the slice number; with -3, button 0 does. orStepSlice applies
// the same rule, and the two must agree or orCanStep would answer for the wrong end.
int orGetStepIncrement(int button) {
  const int axis = orGetDirectionAxis(orGetViewDirection());
  if (axis >= 0) return button == 1 ? 1 : -1;
  return button == 0 ? 1 : -1;
}

bool orCanStep(int button) {
  if (orthoMode != 1 || !ge3DGrid().exists()) return false;
  return orGetStepIncrement(button) == -1 ? currentSlice > 1 : currentSlice < orGetNumSlices();
}

void orSetSliceStepUnselect(std::function<void()> unselect) { sliceStepUnselect() = std::move(unselect); }

// On the last slice nothing is remembered, which keeps the earlier entry, but the selection is
// still cleared and the slice refreshed.
void orNextSlice() {
  const int next = std::min(currentSlice + 1, orGetNumSlices());
  if (next != currentSlice) oriRememberSlice();
  currentSlice = next;
  sliceStepUnselect()();
  oriSliceChanged();
}

void orPreviousSlice() {
  const int previous = std::max(currentSlice - 1, 1);
  if (previous != currentSlice) oriRememberSlice();
  currentSlice = previous;
  sliceStepUnselect()();
  oriSliceChanged();
}

void orStepSlice(int button) {
  const int axis = orGetDirectionAxis(orGetViewDirection());
  if ((axis < 0 && button == 0) || (axis >= 0 && button == 1)) orNextSlice();
  else orPreviousSlice();
  markGridDisplaysDirty();
}

int orChooseSlice() {
  gridrec& g = ge3DGrid();
  const int direction = orGetViewDirection();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const int cellCount = direction == kOrthoLayer ? nk : direction == kOrthoRow ? ni : nj;
  const bool up = walksUp(orGetDirectionAxis(direction));
  // Returns the first index accepted, or 0 for none, which works because indices start at 1. A
  // count of 4 is tried as 1, 2, 3, 4 going up and 4, 3, 2, 1 going down.
  auto walk = [up](int count, auto&& found) {
    for (int step = 0; step < count; ++step) {
      const int index = up ? step + 1 : count - step;
      if (found(index)) return index;
    }
    return 0;
  };
  const bool cellSelected = std::any_of(g.cells.begin(), g.cells.end(),
                                        [](const gridcellrec* c) { return c->gridFlags & kCellSelected; });
  const bool nodeSelected = std::any_of(g.nodes.begin(), g.nodes.end(),
                                        [](const gridnoderec* n) { return n->flags & GRID_NODE_SELECTED; });
  if (cellSelected || nodeSelected) {
    // Layers look at the cells first, rows and columns at the nodes first.
    const bool searchCells = direction == kOrthoLayer ? cellSelected : !nodeSelected;
    const int found =
        searchCells ? walk(cellCount, [&](int index) {
          return std::any_of(g.cells.begin(), g.cells.end(), [&](const gridcellrec* c) {
            return (c->gridFlags & kCellSelected) && indexAlong(*c, direction) == index;
          });
        })
                    : walk(cellCount + 1, [&](int index) {
                        return std::any_of(g.nodes.begin(), g.nodes.end(), [&](const gridnoderec* n) {
                          return (n->flags & GRID_NODE_SELECTED) && indexAlong(*n, direction) == index;
                        });
                      });
    if (found > 0) return cellSelected ? orCellIndexToSlice(found) : found;
  }
  // A reference, so clearing it below also clears the stored entry for this direction.
  int& last = remembered(direction);
  // The walk ends at the first slice that qualifies, so only empty slices passed before it can
  // clear the remembered one.
  const int found = walk(cellCount, [&](int index) {
    const bool holds = std::any_of(g.cells.begin(), g.cells.end(), [&](const gridcellrec* c) {
      return (c->gridFlags & kOrthoViewCellVisible) && indexAlong(*c, direction) == index &&
             g.IsCellActive(static_cast<int>(c->id()));
    });
    // A remembered slice that turned out empty is forgotten.
    if (!holds && last == orCellIndexToSlice(index)) last = -1;
    return holds;
  });
  if (found == 0) return 1;
  return last != -1 ? last : orCellIndexToSlice(found);
}

// Files the slice under the direction in force, so it has to run before the direction is changed;
// afterwards the number would land in the new direction's entry.
void oriRememberSlice() { remembered(orGetViewDirection()) = currentSlice; }

void oriSliceChanged() {
  oriGetViewDirectionObject();
  orUpdateMiniGrid();
  // Marks the edge list stale, so that orDrawEdgeList rebuilds it for the new slice.
  ge3DGrid().boundaryListsCurrent = 0;
  // Contours computed by the grid's own scheme keep their arrays; the others are recomputed.
  gdClearGridDisplayData(gdGetLayerContourAutoInterp() ? kClearGridContourLists | kClearLayerContoursBuilt
                                                       : kClearGridContourLists | kClearLayerContoursBuilt |
                                                             kResetLayerContourArrays);
  gdMarkModelDisplaysDirty();
  drRequestRedraw(0);
}

// Picks the index that runs along the line of sight, ignoring signs. With i, j, k codes -2, 1, -3,
// the front view gives rows, the side view columns and the plan view layers.
int orDirectionForViewMode(int viewMode) {
  const gridrec& g = ge3DGrid();
  const int i = std::abs(g.iAxis), j = std::abs(g.jAxis), k = std::abs(g.kAxis);
  switch (viewMode) {
    case 0: return i == 2 ? kOrthoRow : j == 2 ? kOrthoColumn : kOrthoLayer;
    case 1: return j == 1 ? kOrthoColumn : i == 1 ? kOrthoRow : kOrthoLayer;
    case 2: return k == 3 ? kOrthoLayer : i == 3 ? kOrthoRow : kOrthoColumn;
    default: return kOrthoLayer;
  }
}

// With the grid rotated by 30, axis 2 gives theta 30 and axis 1 theta 120, both at alpha 0. Axis 3
// looks straight down with theta 0 whatever the rotation.
int oriGetDirectionViewAngles(int direction, double* alpha, double* theta) {
  if (direction < 1 || direction > 3) return 0;
  const int m = std::abs(orGetDirectionAxis(direction));
  const double r = ge3DGrid().rotation;
  if (m == 3) *theta = 0.0, *alpha = 90.0;
  else if (m == 2) *theta = r, *alpha = 0.0;
  else if (m == 1) *theta = r + 90.0, *alpha = 0.0;
  return m;
}

bool orDirectionFromView(int* direction) {
  const double theta = maGetObliqueTheta(), alpha = maGetObliqueAlpha();
  for (int d = 1; d <= 3; ++d) {
    double a = 0.0, t = 0.0;
    oriGetDirectionViewAngles(d, &a, &t);
    if (anglesMatch(theta, t) && anglesMatch(alpha, a)) {
      *direction = d;
      return true;
    }
  }
  return false;
}

bool orAlignViewToSlice() {
  // Starting from the present angles means that a direction without angles of its own leaves the
  // view as it is and returns false.
  double alpha = maGetObliqueAlpha(), theta = maGetObliqueTheta();
  const double oldAlpha = alpha, oldTheta = theta;
  oriGetDirectionViewAngles(orGetViewDirection(), &alpha, &theta);
  maSetViewAngles(theta, alpha);
  return !anglesMatch(oldTheta, theta) || !anglesMatch(oldAlpha, alpha);
}

void orUpdateMiniGrid() { UpdateMiniGridBar(); }

int orGetStepButtonBitmap(int button) {
  switch (std::abs(orGetDirectionAxis(orGetViewDirection()))) {
    case 1: return button == 0 ? 304 : 305;
    case 2: return button == 0 ? 307 : 306;
    case 3: return button == 0 ? 302 : 303;
    default: return 302;
  }
}

int orGetToolPaletteVariant() {
  if (orthoMode == 0) return 0;
  const gridrec& g = ge3DGrid();
  return std::abs(g.iAxis) == 1 && std::abs(g.jAxis) == 2 ? 2 : 1;
}
