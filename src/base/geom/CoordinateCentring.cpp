#include "base/geom/CoordinateCentring.h"

Point3d gmCentringOffset;

void gmResetCentringOffset() { gmCentringOffset = Point3d{}; }
