#include "base/geom/Vectors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/geom/Distances.h"
#include "base/geom/MapDistance.h"

namespace {

TEST(Vectors, NormalizeThreshold) {
  Point3d out{9, 9, 9};
  EXPECT_EQ(gmNormalizeVectorLength({9.9e-10, 0, 0}, out), -1.0);
  EXPECT_EQ(out.x, 0.0);
  EXPECT_DOUBLE_EQ(gmNormalizeVectorLength({0, 2e-9, 0}, out), 2e-9);
  EXPECT_DOUBLE_EQ(out.y, 1.0);
  FloatVector3d f;
  gmNormalizeFloatVector({3, 0, 4}, f);
  EXPECT_FLOAT_EQ(f.x, 0.6f);
  gmNormalizeFloatVector({1e-10f, 0, 0}, f);
  EXPECT_EQ(f.x, 0.0f);
}

TEST(Vectors, Normalize2DThresholdDependsOnLenOnEntry) {
  double out[2];
  double len = -1.0;  // asks for the coarser threshold 1e-4
  EXPECT_EQ(gmNormalize2D(5e-5, 0, out, len), 1);
  EXPECT_DOUBLE_EQ(len, 5e-5);
  len = 0.0;
  EXPECT_EQ(gmNormalize2D(5e-5, 0, out, len), 0);
  EXPECT_DOUBLE_EQ(out[0], 1.0);
}

TEST(Vectors, CoincidentPointsGiveZeroNotNaN) {
  Point3d p{1, 2, 3}, out;
  gmUnitDirection(out, p, p);
  EXPECT_EQ(out.x, 0.0);
  EXPECT_EQ(out.z, 0.0);
  gmRightNormal2D(p, p, out);
  EXPECT_FALSE(std::isnan(out.x));
  gmPointAtDistance2D(out, p, p, 5);
  EXPECT_EQ(out.x, 1.0);
}

TEST(Vectors, PlanHelpers) {
  Point3d out;
  gmRightNormal2D({0, 0, 0}, {2, 0, 0}, out);
  EXPECT_DOUBLE_EQ(out.y, -1.0);  // right of a path heading east is south
  gmPointAtDistance2D(out, {1, 1, 5}, {4, 5, 5}, 10);
  EXPECT_DOUBLE_EQ(out.x, 7);
  EXPECT_DOUBLE_EQ(out.y, 9);
  EXPECT_EQ(out.z, 0);
  EXPECT_DOUBLE_EQ(gmPlaneZ(1, 2, 1, 1, -1, 3), 6);  // x + y - z + 3 = 0
  gmCrossProduct({1, 0, 0}, {0, 1, 0}, out);
  EXPECT_EQ(out.z, 1.0);
}

TEST(MapDistance, PlanarAndGeographic) {
  EXPECT_DOUBLE_EQ(gmMapDistance2D({0, 0, 7}, {3, 4, -7}), 5.0);
  // A stand-in projection that scales degrees and records the zone the second point is given.
  static int zoneSeen = 0;
  gmMapProjection proj;
  proj.isGeographic = [] { return true; };
  proj.geographicToUTM = [](double lat, double lon, double& x, double& y, int& zone) {
    if (zone == -1) zone = static_cast<int>((lon + 180) / 6) + 1;
    zoneSeen = zone;
    x = lon * 1000;
    y = lat * 1000;
  };
  gmSetMapProjection(proj);
  EXPECT_DOUBLE_EQ(gmMapDistance2D({0.003, 0.004, 0}, {0, 0, 0}), 5.0);
  EXPECT_EQ(zoneSeen, 31);  // taken from the first point and kept for the second
  gmSetMapProjection({});
  EXPECT_DOUBLE_EQ(gmDistance2DCoords(0, 0, 3, 4), 5.0);
}

}  // namespace
