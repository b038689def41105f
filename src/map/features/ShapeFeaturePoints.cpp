/*
 * Registers a callback that makes a point through feNewFeaturePoint and returns it, or null if
 * that call sets none.
 */
#include "map/features/ShapeFeaturePoints.h"

#include "gis/sources/GisFeaturePoints.h"
#include "map/features/FeatureAllocation.h"

void feInstallShapeFeaturePoints() {
  gisSetFeaturePointMaker([](coveragerec* coverage, unsigned char kind, const Point3d& at) {
    fpointrec* point = nullptr;
    feNewFeaturePoint(coverage, &point, kind, &at);
    return point;
  });
}
