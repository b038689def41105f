/*
 * Moves the points of a solid's triangle list and its centroid. The measures are updated last
 * because they have to follow the moved points, and the display flags then ask for the solid's
 * lists.
 */
#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "core/geometry/TriList.h"
#include "geom/solid/records/Solid.h"

bool gnConvertSolidCoordinates(solidrec& solid, const ECoordinateSystem& from, const ECoordinateSystem& to,
                               bool progress) {
  trilistrec* list = soGetSolidTriList(&solid);
  // Without a triangle list the solid is left untouched.
  if (!list) return false;
  PointConversionRun run(from, to, progress ? "Performing solid coordinate conversion..." : nullptr,
                         static_cast<int>(list->points.size()) + 1, PointConversionRun::GoOn);
  for (Point3d& point : list->points) run.Convert(point);
  const bool converted = run.Convert(solid.centroid);
  // The stored copy no longer matches: the next save writes the list anew.
  solid.triangles.SetPlace("", "");
  soUpdateSolidMeasures(&solid);
  solid.displayFlags = SOLID_ALL_LISTS;
  return converted;
}
