#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridOrientation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoView.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/grids/MaterialSetGroups.h"
#include "io/project/groups/DatasetGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQCheckedGrids.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaDatasetReaders.h"
#include "zopa/ZopaGroups.h"

namespace {

// The sets from their own group; a project saved without that group holds them in the grid group,
// where a set may bear the group's name.
bool readMaterialSets(hid_t grid, const std::string& projectPath) {
  std::vector<std::string> setsBesideTheGrid;
  zqListScalarDatasetGroups(grid, &setsBesideTheGrid, false);
  if (!daiHasItem(grid, kMaterialSetsGroup) ||
      std::find(setsBesideTheGrid.begin(), setsBesideTheGrid.end(), kMaterialSetsGroup) != setsBesideTheGrid.end())
    return mlReadMaterialSets(grid, projectPath);
  const H5Handle sets = h5OpenGroup(grid, kMaterialSetsGroup);
  return sets.valid() && mlReadMaterialSets(sets.get(), projectPath);
}

// Edges must be finite and never fall, or the grid would be built inside out.
bool usableEdges(const std::vector<double>& edges) {
  for (std::size_t n = 0; n < edges.size(); ++n)
    if (!std::isfinite(edges[n]) || (n > 0 && edges[n] < edges[n - 1])) return false;
  return true;
}

// False when the counts are out of range or disagree with the stored edges. Throws ZQFileError.
bool readGeometry(hid_t group, bool is2D, GridGroupContents& s) {
  // Without the attributes a 3D group is taken to be in the default order (i along -y, k down).
  if (!is2D) s.corner = 8;
  bool exists = false;
  zqGridOriginExists(group, &exists);
  if (exists) s.hasOrigin = zqReadGridOrigin(group, &s.origin[0], &s.origin[1], &s.origin[2]) >= 0;
  zqReadGridOrientation(group, &s.orientation);
  zqGridCompOriginExists(group, &exists);
  if (exists) zqReadGridCompOrigin(group, &s.corner);
  zqGridDirectionExists(group, &exists);
  if (exists) zqReadGridDirection(group, &s.direction);
  zqReadGridNumI(group, &s.counts[0]);
  zqReadGridNumJ(group, &s.counts[1]);
  if (!is2D) zqReadGridNumK(group, &s.counts[2]);
  zqGridBearingExists(group, &exists);
  if (exists) s.hasBearing = zqReadGridBearing(group, &s.bearing) >= 0;
  const char* names[3] = {"CoordsI", "CoordsJ", "CoordsK"};
  const int axes = is2D ? 2 : 3;
  for (int a = 0; a < axes; ++a)
    if (s.counts[a] < 1 || s.counts[a] > kMaxGridAxisCells) return false;
  if (s.cellCount(is2D) > kMaxGridCells) return false;
  for (int a = 0; a < axes; ++a) {
    int stored = 0;
    if (!daiHasItem(group, names[a])) return false;
    zqGetDatasetSize(group, names[a], &stored);
    if (stored != s.counts[a] + 1) return false;
    s.coords[a].resize(static_cast<std::size_t>(stored));
    if (a == 0) zqReadGridCoordsI(group, stored, s.coords[a].data());
    if (a == 1) zqReadGridCoordsJ(group, stored, s.coords[a].data());
    if (a == 2) zqReadGridCoordsK(group, stored, s.coords[a].data());
    if (!usableEdges(s.coords[a])) return false;
  }
  return true;
}

// The codes of a 2D grid standing upright, taken only when they make such a grid (two different
// axes, one of them z) and its origin's z is there too; else the group's order attributes hold.
void readUprightOrder(hid_t props, GridGroupContents& s) {
  const int i = daiReadIntItem(props, kUpright2DGridI, 0), j = daiReadIntItem(props, kUpright2DGridJ, 0);
  const int a = std::abs(i), b = std::abs(j);
  if (a < 1 || a > 3 || b < 1 || b > 3 || a == b || a + b == 3) return;
  if (!daiHasItem(props, kUpright2DGridOriginZ)) return;
  int stored = 0;
  zqGetDatasetSize(props, kUpright2DGridOriginZ, &stored);
  double z = 0.0;
  if (stored != 1 || zqReadDoubleArray(props, kUpright2DGridOriginZ, 1, &z) < 0 || !std::isfinite(z)) return;
  s.uprightI = i, s.uprightJ = j, s.uprightOriginZ = z;
}

void readProperties(hid_t group, bool is2D, GridGroupContents& s) {
  const int cells = static_cast<int>(s.cellCount(is2D));
  // Asked first, so that reading never adds an empty group to the file.
  if (daiHasItem(group, "GridCellProps")) {
    const H5Handle cellProps = h5OpenGroupWith(xfOpenGridCellPropertyGroup, group);
    if (cellProps.valid()) daiReadIntColumn(cellProps.get(), "Material", cells, s.materials);
  }
  if (daiHasItem(group, "PROPERTIES")) {
    const H5Handle props = h5OpenGroupWith(xfOpenGridPropertyGroup, group);
    if (props.valid()) {
      s.hasVisible = daiHasItem(props.get(), "Visible");
      s.visible = daiReadIntItem(props.get(), "Visible", 1) != 0;
      s.hasNumbering = daiHasItem(props.get(), "Numbering");
      s.numbering = daiReadIntItem(props.get(), "Numbering", 0);
      s.gridType = daiReadIntItem(props.get(), "Grid Type", -1);
      if (daiHasItem(props.get(), "GUID")) s.hasGuid = zqReadGuid(props.get(), &s.guid) >= 0;
      if (is2D) readUprightOrder(props.get(), s);
    }
  }
  // The grid's datasets group only: the 3D grid's material sets sit beside it and hold a value per
  // cell whatever the grid's type.
  fnGetFirstScalarDatasetSize(group, &s.firstScalarSize);
}

std::vector<double>& edgesOf(gridrec& g, int code) {
  const int axis = std::abs(code);
  return axis == 1 ? g.edgesX : axis == 2 ? g.edgesY : g.edgesZ;
}

int* countOf(gridcreaterec& p, int code) {
  const int axis = std::abs(code);
  return axis == 1 ? &p.numCellsX : axis == 2 ? &p.numCellsY : &p.numCellsZ;
}

// The edges of i, j (and k) go to the world axes they run along.
void placeEdges(gridrec& g, gridcreaterec& p, GridGroupContents& s, bool is2D) {
  const int codes[3] = {p.iAxis, p.jAxis, p.kAxis};
  for (int a = 0; a < (is2D ? 2 : 3); ++a) {
    edgesOf(g, codes[a]) = std::move(s.coords[a]);
    *countOf(p, codes[a]) = s.counts[a];
  }
  if (is2D) return;
  p.lengthX = g.edgesX.back(), p.lengthY = g.edgesY.back(), p.lengthZ = g.edgesZ.back();
}

bool buildGridGroupContents(GridGroupContents& s, bool is2D) {
  gridrec& g = geGrid(is2D);
  gridcreaterec p = is2D ? gridcreaterec{} : fdiRememberedCreateParams();
  p.is2D = is2D;
  p.lengthX = p.lengthY = p.lengthZ = 0.0;
  if (s.hasOrigin) {
    p.originX = s.origin[0], p.originY = s.origin[1];
    if (is2D)
      g.elevation = s.origin[2];
    else
      p.originZ = s.origin[2];
  }
  if (is2D && s.uprightI != 0)
    p.iAxis = s.uprightI, p.jAxis = s.uprightJ, p.originZ = s.uprightOriginZ;
  else if (is2D)
    geSet2DGridCodesFromOrientation(s.orientation, s.corner, s.direction, p);
  else
    geSet3DGridCodesFromOrientation(s.orientation, s.corner, s.direction, p);
  if (s.hasBearing) p.rotation = s.bearing;
  if (s.hasNumbering && !is2D) p.numbering = s.numbering;
  // The stored type; a file without one tells it by its first dataset: values per cell (or no values
  // at all) mean a cell-centred grid.
  if (s.gridType == kCellCentred || s.gridType == kMeshCentred)
    g.gridType = s.gridType;
  else
    g.gridType = s.firstScalarSize < 0 || s.firstScalarSize == s.cellCount(is2D) ? kCellCentred : kMeshCentred;
  placeEdges(g, p, s, is2D);
  for (int id : std::set<int>(s.materials.begin(), s.materials.end())) mlEnsureMaterial(id);
  const int* materials = s.materials.empty() ? nullptr : s.materials.data();
  if (!is2D) orSetOrthoMode(g.gridType == kCellCentred ? 1 : 0);
  const bool built = is2D ? fdiBuild2DGrid(p, mlGetDefaultMaterialId(), materials, nullptr, nullptr, true)
                          : fdiBuild3DGrid(p, mlGetDefaultMaterialId(), materials, nullptr, nullptr, true);
  if (!built) return false;
  if (!is2D) {
    if (g.gridType == kCellCentred)
      orBuildEdgeList();
    else
      gdBuildAllGridBoundaryTrilists();
  }
  if (s.hasVisible) g.SetVisible(s.visible, true);
  g.guid = s.hasGuid ? s.guid : newGuid();
  return true;
}

bool readGridGroup(hid_t group, bool is2D, ProjectReadContext& context) {
  GridGroupContents stored;
  if (!daiReadGridGroupContents(group, is2D, stored)) return false;
  if (!daMayReplaceGrid(is2D)) return true;
  try {
    if (!buildGridGroupContents(stored, is2D)) return false;
  } catch (const GridMemoryError&) {
    utMessage(MSG_ERROR, "Not enough memory");
    return false;
  }
  gridrec& g = geGrid(is2D);
  DatasetGroupOwner owner;
  owner.scalars = &g.scalarData;
  owner.vectors = &g.vectorData;
  owner.moduleKind = is2D ? kGridModule2D : kGridModule3D;
  // Datasets of a mesh-centred grid hold a value per node.
  owner.numLocations = g.gridType == kCellCentred ? g.NumCells() : g.NumNodes();
  owner.parent = g.treeItem;
  const bool datasets = daiReadGroupDatasets(group, owner, context.path);
  const bool sets = is2D || readMaterialSets(group, context.path);
  return datasets && sets;
}

}  // namespace

long long GridGroupContents::cellCount(bool is2D) const {
  return static_cast<long long>(counts[0]) * counts[1] * (is2D ? 1 : counts[2]);
}

bool daiReadGridGroupContents(hid_t group, bool is2D, GridGroupContents& s) {
  s = {};
  try {
    if (!readGeometry(group, is2D, s)) return false;
    readProperties(group, is2D, s);
    return true;
  } catch (const ZQexception&) {
    return false;
  }
}

bool fdiRead2DGridGroup(hid_t group, ProjectReadContext& context) { return readGridGroup(group, true, context); }

bool fdiRead3DGridGroup(hid_t group, ProjectReadContext& context) { return readGridGroup(group, false, context); }
