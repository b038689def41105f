#include <cmath>
#include <string>
#include <vector>

#include "app/transform/ElevationDatasetName.h"
#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "base/Messages.h"
#include "base/geom/Angles.h"
#include "base/geom/Distances.h"
#include "core/project/ProjectState.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kDegreesToRadians = 3.141592653589793 / 180.0;

// The grid's origin and the far ends of its own x and y axes in world coordinates.
struct GridAxes {
  Point3d origin, xEnd, yEnd;
};

GridAxes gridAxes(const gridrec& grid, double z) {
  const double c = std::cos(grid.rotation * kDegreesToRadians), s = std::sin(grid.rotation * kDegreesToRadians);
  const Point3d origin{grid.originX, grid.originY, z};
  return {origin, {origin.x + grid.lengthX * c, origin.y + grid.lengthX * s, z},
          {origin.x - grid.lengthY * s, origin.y + grid.lengthY * c, z}};
}

// An axis that had no length has nothing to scale by and keeps its offsets.
void scaleAxis(std::vector<double>& edges, double& length, double newLength) {
  if (length > 0.0)
    for (double& edge : edges) edge *= newLength / length;
  length = edges.empty() ? newLength : edges.back();
}

// The converted axes placed back on the grid: origin, cell sizes scaled to the new axis lengths, and
// the turn of the new x axis, by its true direction (counter-clockwise from east, in degrees), which
// is what the grid's rotation matrices take.
void applyConvertedAxes(gridrec& grid, const GridAxes& converted) {
  grid.originX = converted.origin.x;
  grid.originY = converted.origin.y;
  scaleAxis(grid.edgesX, grid.lengthX, gmDistance3D(converted.origin, converted.xEnd));
  scaleAxis(grid.edgesY, grid.lengthY, gmDistance3D(converted.origin, converted.yEnd));
  grid.rotation = gmNormalizeDegrees(
      std::atan2(converted.xEnd.y - converted.origin.y, converted.xEnd.x - converted.origin.x), false);
  geSetGridRotationMatrix(grid);
  geSetGridInverseRotationMatrix(grid);
}

// The world points of every 2D node before the grid moves: a vertical change converts their heights
// where they stood.
std::vector<Point3d> nodeLocations2D(const gridrec& grid) {
  std::vector<Point3d> points(grid.nodes.size());
  for (size_t id = 1; id <= points.size(); ++id) geGet2DNodeLocation(&points[id - 1], static_cast<int>(id));
  return points;
}

// The cells' own tops and bottoms are heights at the cell's corner node; layer 1 converts its tops,
// the layers below take theirs from the bottoms above.
void convertLayerElevations(gridrec& grid, PointConversionRun& run) {
  int ni = 0, nj = 0, nk = 0;
  grid.GetDimensions(&ni, &nj, &nk);
  for (int k = 1; k <= nk; ++k)
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        gridcellrec* cell = geGet3DCell(i, j, k);
        if (!cell || !mfCellRecord(cell)) continue;
        mfcellrec& layers = *mfCellRecord(cell);
        Point3d at;
        geGet3DNodeXYZ(&at, i, j, k);
        for (double* z : {&layers.bottom, k == 1 ? &layers.top : nullptr}) {
          if (!z) continue;
          Point3d p{at.x, at.y, *z};
          if (run.Convert(p)) *z = p.z;
        }
      }
  tlSetTopsFromBottomsAbove(2, nk, ni, nj, nk);
}

}  // namespace

bool gnConvert2DGridCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  gridrec& grid = ge2DGrid();
  if (!grid.exists()) return true;
  const bool vertical = gnVerticalSystemDiffers(from, to);
  const std::vector<Point3d> nodes = vertical ? nodeLocations2D(grid) : std::vector<Point3d>{};

  PointConversionRun run(from, to, nullptr, 0, PointConversionRun::GoOn);
  GridAxes axes = gridAxes(grid, grid.elevation);
  run.Convert(axes.origin);
  run.Convert(axes.xEnd);
  bool converted = run.Convert(axes.yEnd);
  axes.xEnd.z = axes.yEnd.z = axes.origin.z;
  applyConvertedAxes(grid, axes);
  grid.originZ = axes.origin.z;
  // The nodes keep their heights: those of a flat grid stay at the old elevation.
  if (!grid.nodes.hasOwnZ() && axes.origin.z != grid.elevation) grid.nodes.giveOwnZ(grid.elevation);
  grid.elevation = axes.origin.z;

  if (vertical) {
    for (size_t id = 1; id <= nodes.size(); ++id) {
      Point3d p = nodes[id - 1];
      if (run.Convert(p)) grid.nodes[id - 1]->setZ(p.z);
    }
    // The new heights go into a dataset of their own, named after the active one; the old data stay.
    std::string name;
    if (gnNewElevationDatasetName(grid.scalarData, name)) {
      Grid2DElevationAdapter adapter;
      noBuildGridNodeElevationFunction(&adapter, name);
    }
  }
  grid.displayDirty = ~0u;
  return converted;
}

bool gnConvert3DGridCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  gridrec& grid = ge3DGrid();
  bool converted = true;
  if (grid.exists()) {
    PointConversionRun run(from, to, nullptr, 0, PointConversionRun::GoOn);
    // A MODFLOW model gives every cell its own top and bottom, which its files take whether the grid
    // is drawn with them (true layers) or with flat layers.
    if (fdiGridModelExists(GridModel::Modflow)) convertLayerElevations(grid, run);
    const bool layerMode = gdIsTrueLayerDisplay();

    const double oldZ = grid.originZ, oldLengthZ = grid.lengthZ;
    GridAxes axes = gridAxes(grid, grid.originZ);
    Point3d zEnd{axes.origin.x, axes.origin.y, grid.originZ + grid.lengthZ};
    run.Convert(axes.origin);
    run.Convert(axes.xEnd);
    run.Convert(axes.yEnd);
    converted = run.Convert(zEnd);
    applyConvertedAxes(grid, axes);
    grid.originZ = axes.origin.z;
    scaleAxis(grid.edgesZ, grid.lengthZ, gmDistance3D(axes.origin, zEnd));

    if (layerMode) {
      tlPositionGridNodes();
    } else {
      // The nodes' own heights follow the vertical axis as its offsets do.
      const double ratio = oldLengthZ > 0.0 ? grid.lengthZ / oldLengthZ : 1.0;
      for (gridnoderec* node : grid.nodes)
        node->setZ(grid.originZ + (node->z() - oldZ) * ratio);
    }
    fnRefreshActiveFunction(false, kGridModule3D);
    isRefreshIsoSurfaces();
    // A slice seen straight on is looked at along the turned axis, and the Mini Grid follows.
    if (orIsOrthoActive()) {
      orAlignViewToSlice();
      orUpdateMiniGrid();
    }
    if (mpModflowParticles().HasPathlines())
      utMessage(MSG_WARNING, "The MODPATH solution is not valid for the converted grid.");
  }
  grid.displayDirty = ~0u;
  grid.boundaryListsCurrent = 0;
  setProjectModifiedFlags(1, 1);
  drRequestRedraw(0);
  return converted;
}
