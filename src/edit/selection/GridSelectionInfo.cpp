/*
 * Fills the coordinate bar's record for the selected cells or nodes of the 2D or 3D grid. Each of
 * the four entry points sets the kind, gathers the selection, returns false when that is empty,
 * and otherwise takes the first member's place as the values shown. The grid type then decides
 * which fields can be typed into. A single member gets a detailed text; several get a count, and a
 * field is marked mixed where a member differs from the first. Field flags have to be assigned
 * before the mixed marks, which are added on top of them.
 */
#include "edit/selection/GridSelectionInfo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/geom/Tolerance.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// The single-precision epsilon: 3D grid values differ when they differ by more.
constexpr double kSingleEpsilon = 1.1920928955078125e-07;
// Disabled and read-only with the value shown greyed.
constexpr unsigned kFieldDim = XYZF_READ_ONLY;

// Keeps six significant digits, so 1234567 reads "1.23457e+06" and 0.5 reads "0.5"; either fits
// the buffer easily.
std::string general(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// An id with no material gives an empty name, so the text still gets its "Material: " label with
// nothing after it.
std::string materialName(int id) {
  const materialrec* material = mlFindMaterialById(id);
  return material ? material->name : std::string();
}

// The width of the cell along the grid axis the signed axis code names.
double widthAlong(int axisCode, double dx, double dy, double dz) {
  // The sign gives only the direction, which a width does not need: code -2 becomes 2 and returns
  // dy. Anything other than 1 or 2 falls through to dz.
  const int axis = std::abs(axisCode);
  return axis == 1 ? dx : axis == 2 ? dy : dz;
}

// Whether any point's coordinate differs from the first one's by more than the tolerance.
struct Differences {
  bool x = false, y = false, z = false;
};
// Points are measured against the first one and not against each other. With a tolerance of 1, x
// values 0, 0.6 and -0.6 do not count as different, although the last two are 1.2 apart. An empty
// list is fine, since front() is read only inside the loop.
Differences differences(const std::vector<Point3d>& points, double tolerance) {
  Differences d;
  for (const Point3d& p : points) {
    d.x = d.x || std::fabs(p.x - points.front().x) > tolerance;
    d.y = d.y || std::fabs(p.y - points.front().y) > tolerance;
    d.z = d.z || std::fabs(p.z - points.front().z) > tolerance;
  }
  return d;
}

void setPoint(XYZFInfo& info, const Point3d& p) { info.x = p.x, info.y = p.y, info.z = p.z; }

// Adds the mixed bit and keeps whatever access the field already has. A plain assignment to the
// flags after this call would lose the mark.
void addMixed(XYZFInfo& info, const Differences& d) {
  if (d.x) info.xFlags |= XYZF_MIXED;
  if (d.y) info.yFlags |= XYZF_MIXED;
  if (d.z) info.zFlags |= XYZF_MIXED;
}

// A typed value goes into the active dataset unless it is the list's second active one or a
// solution; a cell value not into a MODFLOW array or model dataset either, which is rebuilt from the
// simulation.
bool valueEditable(const gridrec& grid, const functionrec* dataset, bool arraysRefused) {
  // The null test has to come first, because the later tests and the tree lookup below use the
  // dataset.
  if (!dataset || dataset == grid.scalarData.secondActive() || fnIsSolutionFunction(dataset)) return false;
  const EDataSetNode* node = dataset->GetTreeItem();
  // A dataset without a tree item passes even when arrays are refused, as there is no kind to
  // refuse it by.
  return !arraysRefused || !node || (node->GetTreeKind() != TI_ARRAY && node->GetTreeKind() != TI_FUNCMF);
}

}  // namespace

bool ewGrid2DCellsInfo(XYZFInfo& info) {
  // Set before the empty test, so the kind is filled in even when the function returns false.
  info.kind = kToolSelect2DGridCells;
  const std::vector<gridcellrec*> cells = seGetSelected2DGridCells();
  if (cells.empty()) return false;
  const gridrec& grid = ge2DGrid();
  std::vector<Point3d> centroids;
  for (const gridcellrec* cell : cells) {
    Point3d centroid;
    geGet2DCellCentroid(&centroid, static_cast<int>(cell->id()));
    centroids.push_back(centroid);
  }
  setPoint(info, centroids.front());
  // The value field repeats the centroid's z, which is why it also turns mixed with z further
  // down.
  info.f = centroids.front().z;
  info.xFlags = info.yFlags = info.zFlags = kFieldReadOnly;
  info.fFlags = grid.gridType == kCellCentred ? kFieldEdit : grid.gridType == kMeshCentred ? kFieldDim : kFieldReadOnly;
  if (cells.size() == 1) {
    const gridcellrec& cell = *cells.front();
    // The dz below is taken between nodes (i, j) and (i+1, j+1), opposite corners of the cell, so
    // it catches the height whether i or j is the numbering that runs along z.
    double dx = 0.0, dy = 0.0;
    geGet2DCellSize(cell.i(), cell.j(), &dx, &dy);
    // An upright grid runs one of its numberings along z.
    const double dz = std::fabs(geGet2DNodeLocalZ(cell.i() + 1, cell.j() + 1) - geGet2DNodeLocalZ(cell.i(), cell.j()));
    const Point3d& c = centroids.front();
    info.text = "Cell ID: " + std::to_string(cell.id()) + ";  Material: " + materialName(cell.material) +
                ";  Centroid x: " + general(c.x) + ", y: " + general(c.y) + ", z: " + general(c.z) +
                ";  Size i: " + general(widthAlong(grid.iAxis, dx, dy, dz)) +
                ", j: " + general(widthAlong(grid.jAxis, dx, dy, dz));
    return true;
  }
  info.text = "Number of selected cells: " + std::to_string(cells.size());
  // One tolerance, the one for z, serves all three axes here.
  const Differences d = differences(centroids, gmToleranceZ);
  addMixed(info, d);
  if (d.z) info.fFlags |= XYZF_MIXED;
  return true;
}

bool ewGrid2DNodesInfo(XYZFInfo& info) {
  info.kind = kToolSelect2DGridNode;
  const std::vector<gridnoderec*> nodes = seGetSelected2DGridNodes();
  if (nodes.empty()) return false;
  const bool cellCentred = ge2DGrid().gridType == kCellCentred;
  std::vector<Point3d> places;
  for (const gridnoderec* node : nodes) {
    Point3d place;
    geGet2DNodeLocation(&place, node->id());
    places.push_back(place);
  }
  setPoint(info, places.front());
  // The value comes from the node's own z, while the coordinates come from its computed location.
  info.f = nodes.front()->z();
  info.fFlags = cellCentred ? kFieldOff : kFieldReadOnly;
  if (nodes.size() == 1) {
    const gridnoderec& node = *nodes.front();
    const GridIndices at = geGetNodeIndices(ge2DGrid(), node);
    info.text = "ID: " + std::to_string(node.id()) + "  I: " + std::to_string(at.i) + "  J: " + std::to_string(at.j);
    // Only a single node can be moved in x and y. With several selected these two become
    // read-only, while z stays open to typing unless the grid is cell centred.
    info.xFlags = info.yFlags = kFieldEdit;
    info.zFlags = cellCentred ? kFieldReadOnly : kFieldEdit;
    return true;
  }
  info.text = "Number of selected nodes: " + std::to_string(nodes.size());
  info.xFlags = info.yFlags = kFieldReadOnly;
  info.zFlags = cellCentred ? kFieldReadOnly : kFieldEdit;
  const Differences d = differences(places, gmToleranceZ);
  addMixed(info, d);
  // In a cell-centred grid the value field is off, so it gets no mixed mark.
  if (!cellCentred && d.z) info.fFlags |= XYZF_MIXED;
  return true;
}

bool ewGrid3DCellsInfo(XYZFInfo& info) {
  info.kind = kToolSelect3DGridCells;
  gridrec& grid = ge3DGrid();
  functionrec* dataset = grid.scalarData.GetActive(false);
  const std::vector<gridcellrec*> cells = seGetSelectedGridCells();
  // The dataset is tested here because the loop below reads a value from it for every selected
  // cell, whatever the grid type.
  if (!dataset || cells.empty()) return false;
  const bool cellCentred = grid.gridType == kCellCentred;
  std::vector<Point3d> centroids;
  std::vector<double> values;
  for (const gridcellrec* cell : cells) {
    Point3d centroid;
    geGet3DCellCentroid(&centroid, static_cast<int>(cell->id()));
    centroids.push_back(centroid);
    // Starts at zero so that a defined number is stored even if the call leaves it unwritten.
    float value = 0.0f;
    dataset->GetScalarDatum(dataset->GetCurrentTimestep(), static_cast<int>(cell->id()), value, nullptr);
    values.push_back(value);
  }
  setPoint(info, centroids.front());
  info.xFlags = info.yFlags = info.zFlags = kFieldReadOnly;
  info.fFlags = kFieldOff;
  // Values belong to cells only in a cell-centred grid; in other grids the field stays off and f
  // is not filled.
  if (cellCentred) {
    info.f = values.front();
    info.fFlags = valueEditable(grid, dataset, true) ? kFieldEdit : kFieldReadOnly;
  }
  if (cells.size() == 1) {
    const gridcellrec& cell = *cells.front();
    double dx = 0.0, dy = 0.0, dz = 0.0;
    geGet3DCellSize(cell.i(), cell.j(), cell.k(), &dx, &dy, &dz);
    const Point3d& c = centroids.front();
    info.text = "Cell ID: " + std::to_string(cell.id()) + ";  Material: " + materialName(cell.material) +
                ";  Centroid x: " + general(c.x) + ", y: " + general(c.y) + ", z: " + general(c.z) +
                ";  Size i: " + general(widthAlong(grid.iAxis, dx, dy, dz)) +
                ", j: " + general(widthAlong(grid.jAxis, dx, dy, dz)) +
                ", k: " + general(widthAlong(grid.kAxis, dx, dy, dz));
    return true;
  }
  info.text = "Number selected: " + std::to_string(cells.size());
  addMixed(info, differences(centroids, kSingleEpsilon));
  // The tolerance is absolute. Neighbouring floats just above 1 lie exactly one epsilon apart and
  // still count as equal, while from 2 upwards the spacing is at least twice that, so two unequal
  // values there are always reported as mixed.
  if (cellCentred)
    for (double value : values)
      if (std::fabs(value - values.front()) > kSingleEpsilon) info.fFlags |= XYZF_MIXED;
  return true;
}

bool ewGrid3DNodesInfo(XYZFInfo& info) {
  info.kind = kToolSelect3DGridNode;
  gridrec& grid = ge3DGrid();
  const std::vector<gridnoderec*> nodes = seGetSelectedGridNodes();
  if (nodes.empty()) return false;
  const bool cellCentred = grid.gridType == kCellCentred;
  std::vector<Point3d> places;
  for (const gridnoderec* node : nodes) {
    Point3d place;
    geGet3DNodeLocation(&place, node->id());
    places.push_back(place);
  }
  setPoint(info, places.front());
  info.f = nodes.front()->z();
  // Unlike in the 2D grid, x and y stay editable however many nodes are selected. The cell-centred
  // case below then switches z and the value off.
  info.xFlags = info.yFlags = info.zFlags = kFieldEdit;
  info.fFlags = kFieldReadOnly;
  if (cellCentred) {
    info.zFlags = info.fFlags = kFieldOff;
  } else if (valueEditable(grid, grid.scalarData.GetActive(false), false)) {
    // Reached only when the grid is not cell centred. Array datasets are accepted here, since the
    // check is called with arraysRefused false.
    info.fFlags = kFieldEdit;
  }
  if (nodes.size() == 1) {
    info.text = "ID: " + std::to_string(nodes.front()->id());
    return true;
  }
  info.text = "Number selected: " + std::to_string(nodes.size());
  const Differences d = differences(places, kSingleEpsilon);
  addMixed(info, d);
  // Compares the nodes' own z, the same source as the value shown, and not the z of the computed
  // places used for the coordinates.
  if (!cellCentred)
    for (const gridnoderec* node : nodes)
      if (std::fabs(node->z() - nodes.front()->z()) > kSingleEpsilon) info.fFlags |= XYZF_MIXED;
  return true;
}
