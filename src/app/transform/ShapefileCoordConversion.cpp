/*
 * Converts the points of a shapefile layer in place and gathers their new bounding box on the way.
 * The shapes are counted first, as the count both decides whether progress is shown and scales it.
 */
#include <algorithm>
#include <cfloat>

#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/tree/LayerItems.h"
#include "gis/sources/GisShapefile.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kShapesWithoutProgress = 500;

int countShapes(const GisShapefile& shapefile) {
  int count = 0;
  for (const GisShape* shape = shapefile.GetFirstShape(); shape; shape = shape->GetNextShape()) ++count;
  return count;
}

}  // namespace

bool gnConvertShapefileCoordinates(ETreeItem& layerItem, const ECoordinateSystem& from, const ECoordinateSystem& to) {
  auto* item = dynamic_cast<ETreeItemGisLayerBase*>(&layerItem);
  // A node of another type, a node without a layer and a layer without a shapefile all end as null
  // here and return false.
  GisShapefile* shapefile = item && item->GetLayer() ? item->GetLayer()->GetShapefile() : nullptr;
  if (!shapefile) return false;
  const int count = countShapes(*shapefile);
  const bool progress = count > kShapesWithoutProgress;
  const char* text = "Performing shapefile coordinate conversion...";
  if (progress) utShowProgress(0.0, text, 0);

  // The run gets no progress text because progress is reported below by shape, not by point.
  PointConversionRun run(from, to, nullptr, 0, PointConversionRun::GoOn);
  // The box starts empty, so a layer lying wholly at negative coordinates gets negative maxima.
  Point3d min{DBL_MAX, DBL_MAX, 0.0}, max{-DBL_MAX, -DBL_MAX, 0.0};
  int done = 0;
  shapefile->EditShapePoints([&](std::vector<Point3d>& points) {
    for (Point3d& point : points) {
      run.Convert(point);
      min.x = std::min(min.x, point.x), min.y = std::min(min.y, point.y);
      max.x = std::max(max.x, point.x), max.y = std::max(max.y, point.y);
    }
    if (progress) utShowProgress(static_cast<double>(++done) / count, text, 1);
  });
  // Without any point the box is still inverted (DBL_MAX above -DBL_MAX), and the old extents
  // stay.
  if (min.x <= max.x) shapefile->SetExtents(min, max);
  if (progress) utShowProgress(1.0, text, 2);
  FrameAllData(0, 0);
  setProjectModifiedFlags(1, 1);
  drRequestRedraw(0);
  return run.Ok();
}
