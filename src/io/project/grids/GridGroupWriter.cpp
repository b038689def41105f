/*
 * Writes the project's 2D or 3D grid as one grid group below a module group the caller has opened.
 * The geometry step creates the group and hands back its open handle; properties, datasets and,
 * for a 3D grid, zone budget ids, HUF sets and material sets then go into it. A dataset or set
 * step that answers false does not stop the steps after it, while a ZQexception ends the write at
 * once and turns into false in the two entry points.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "data/tree/TreeLookups.h"
#include "geom/grid/GridOrientation.h"
#include "geom/grid/GridRecord.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectWriter.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/grids/MaterialSetGroups.h"
#include "io/project/grids/HufSetGroups.h"
#include "io/project/grids/ModflowGridGroup.h"
#include "io/project/groups/DatasetGroups.h"
#include "platform/Guid.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedGrids.h"
#include "zopa/ZQErrorReports.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQexception.h"

namespace {

// The codes are signed and only their size picks the world axis, so 2 and -2 both give edgesY, in
// the same order. A size other than 1 or 2 falls through to edgesZ.
const std::vector<double>& edgesAlong(const gridrec& g, int code) {
  const int axis = code < 0 ? -code : code;
  return axis == 1 ? g.edgesX : axis == 2 ? g.edgesY : g.edgesZ;
}

H5Handle writeGeometry(hid_t module, const gridrec& g, bool is2D) {
  hid_t opened = -1;
  zqCreateGridGroup(module, is2D ? "2DGrid" : "3DGrid", &opened);
  // The handle takes over the raw id here, before the first setter, so the group is also closed
  // when one of them throws.
  H5Handle grid(opened, H5Gclose);
  const hid_t h = grid.get();
  zqSetNumberOfDimensions(h, is2D ? 2 : 3);
  zqSetGridType(h, 0);
  int orientation = 0, corner = 0, direction = 0;
  if (is2D)
    geGet2DGridZopaOrientation(&orientation, &corner, &direction);
  else
    geGet3DGridZopaOrientation(&orientation, &corner, &direction);
  zqSetOrientation(h, orientation);
  zqSetCompOrigin(h, corner);
  zqSetDirection(h, direction);
  // A plan grid's third coordinate is its elevation; the originZ of an upright 2D grid is stored
  // in writeProperties instead.
  zqSetOrigin(h, g.originX, g.originY, is2D ? g.elevation : g.originZ);
  int ni = 0, nj = 0, nk = 0;
  g.GetDimensions(&ni, &nj, &nk);
  zqSetNumI(h, ni);
  zqSetNumJ(h, nj);
  if (!is2D) zqSetNumK(h, nk);
  // There is one edge more than there are cells: 4 cells along i need 5 edges, so the vector of
  // that axis must hold ni + 1 values.
  zqSetCoordsI(h, ni + 1, edgesAlong(g, g.iAxis).data());
  zqSetCoordsJ(h, nj + 1, edgesAlong(g, g.jAxis).data());
  if (!is2D) zqSetCoordsK(h, nk + 1, edgesAlong(g, g.kAxis).data());
  zqSetBearing(h, g.rotation);
  return grid;
}

void writeProperties(hid_t grid, const gridrec& g, bool is2D, int compression) {
  std::vector<int> materials;
  materials.reserve(g.cells.size());
  for (const gridcellrec* c : g.cells) materials.push_back(c->material);
  {
    const H5Handle cellProps = h5OpenGroupWith(zqOpenGridCellPropertyGroup, grid);
    zqWriteIntArray(cellProps.get(), "Material", static_cast<int>(materials.size()), materials.data(), compression);
    if (!is2D) mfWriteProjectPorosity(cellProps.get(), g, compression);
  }
  const H5Handle props = h5OpenGroupWith(zqOpenGridPropertyGroup, grid);
  zqWriteGuid(props.get(), g.guid);
  daiWriteIntItem(props.get(), "Visible", g.visible ? 1 : 0);
  if (!is2D) daiWriteIntItem(props.get(), "Numbering", g.numbering);
  // The grid group's order attributes name only plan orders, and its origin carries the elevation: a
  // 2D grid standing upright keeps its two directions and its origin's z here. Files without them
  // hold plan grids.
  if (is2D && (std::abs(g.iAxis) == 3 || std::abs(g.jAxis) == 3)) {
    // With codes 1 and 3 all three items are written, with 1 and -2 none. The signs are stored
    // too, as they tell which way i and j run.
    daiWriteIntItem(props.get(), kUpright2DGridI, g.iAxis);
    daiWriteIntItem(props.get(), kUpright2DGridJ, g.jAxis);
    zqWriteDoubleArray(props.get(), kUpright2DGridOriginZ, 1, &g.originZ, -1);
  }
  // Stored, not told from the datasets: a mesh-centred grid without datasets reopened cell-centred.
  daiWriteIntItem(props.get(), "Grid Type", g.gridType);
}

// The sets get a group of their own, made only when the grid has a material-set folder.
bool writeMaterialSets(hid_t grid, const ProjectWriteContext& context) {
  if (!ptGet3DGridMatFolder()) return true;
  hid_t opened = -1;
  zqCreateGenericGroup(grid, kMaterialSetsGroup, &opened);
  const H5Handle sets(opened, H5Gclose);
  return mlWriteHdf5MaterialSets(sets.get(), context);
}

bool writeGrid(hid_t module, bool is2D, const ProjectWriteContext& context) {
  gridrec& g = geGrid(is2D);
  const H5Handle grid = writeGeometry(module, g, is2D);
  writeProperties(grid.get(), g, is2D, context.compression);
  const bool datasets = daiWriteHdf5ObjectDatasets(grid.get(), g.guid, g.scalarData, g.vectorData, context);
  // The result is not needed: the function warns by itself and answers true even when the ids
  // could not be written.
  if (!is2D) mfWriteZoneBudgetIds(grid.get(), context);
  // Steps a 2D grid does not have count as done. Each result is held until the end, so a failed
  // dataset does not keep the sets from being written.
  const bool hufSets = is2D || hufWriteSets(grid.get(), context);
  const bool sets = is2D || writeMaterialSets(grid.get(), context);
  return datasets && sets && hufSets;
}

}  // namespace

bool daiWriteHdf52DGrid(hid_t module, const ProjectWriteContext& context) {
  try {
    return writeGrid(module, true, context);
  } catch (const ZQexception&) {
    // Only the library's own messages are shown here; the project writer names the failed group.
    zqShowWriteErrorList();
    return false;
  }
}

bool daiWriteHdf53DGrid(hid_t module, const ProjectWriteContext& context) {
  try {
    return writeGrid(module, false, context);
  } catch (const ZQexception&) {
    // Unlike the 2D writer this one lists no messages; the caller learns of the failure from the
    // result alone.
    return false;
  }
}
