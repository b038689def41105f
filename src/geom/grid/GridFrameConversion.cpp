#include <cmath>
#include <numbers>

#include "base/geom/Angles.h"
#include "base/geom/Distances.h"
#include "geom/grid/GridFrame.h"
#include "gis/coords/ConvertPoint.h"

bool gridframerec::ConvertCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  const double turn = angle * std::numbers::pi / 180.0, c = std::cos(turn), s = std::sin(turn);
  Point3d start = origin;
  Point3d xEnd{origin.x + dimensions.x * c, origin.y + dimensions.x * s, origin.z};
  Point3d yEnd{origin.x - dimensions.y * s, origin.y + dimensions.y * c, origin.z};
  Point3d top{origin.x, origin.y, origin.z + dimensions.z};
  bool converted = true;
  for (Point3d* point : {&start, &xEnd, &yEnd, &top}) converted = csConvertPoint(*point, from, to) && converted;
  xEnd.z = yEnd.z = start.z;
  origin = start;
  // An extent of zero has no direction to follow; keeping it zero keeps the frame as flat as it was.
  if (dimensions.x != 0.0) dimensions.x = gmDistance3D(start, xEnd);
  if (dimensions.y != 0.0) dimensions.y = gmDistance3D(start, yEnd);
  if (dimensions.z != 0.0) dimensions.z = top.z - start.z;
  // The true direction of the new x axis, counter-clockwise from east in [0, 360), as the grids take it.
  if (dimensions.x != 0.0) angle = gmNormalizeDegrees(std::atan2(xEnd.y - start.y, xEnd.x - start.x), false);
  line.SetDirty(1);
  return converted;
}
