#include "TetraFixture.h"
#include "geom/tin/tetra/Tetrahedralize.h"

TEST_F(TetraTest, PointsThatSpanNoVolumeGiveTheCoplanarWarningAndNoTetrahedra) {
  struct Case {
    const char* name;
    std::vector<Point3d> points;
  };
  const Case cases[] = {
      {"plane", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {0.5, 0.2, 1}, {0.7, 0.9, 1}}},
      {"tilted plane", {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 2}, {2, 3, 5}}},
      {"three points", {{0, 0, 0}, {1, 0, 0}, {0, 1, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    vrFreeVertexList(vertices);
    addPoints(c.points);
    ttTetrate(vertices, tetras);
    EXPECT_EQ(tetras.count, 0);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Error: 3D scatter points ill-defined. (All 3D scatter points are co-planar)"});
  }
}

TEST_F(TetraTest, FivePointsFillTheirHullWithPositiveTetrahedra) {
  // A triangular bipyramid: hull volume 2 x (1/3 x base area 0.5 x height 1).
  addPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.2, 0.2, 1}, {0.3, 0.3, -1}});
  ttTetrate(vertices, tetras);
  EXPECT_GE(tetras.count, 2);
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
  EXPECT_NEAR(totalVolume(), 1.0 / 3.0, 1e-12);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TetraTest, ARepeatedPointIsDeletedAndTakesNoPart) {
  addPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.2, 0.2, 0.2}, {0.2, 0.2, 0.2 + 1e-13}});
  ttTetrate(vertices, tetras);
  EXPECT_EQ(vertices.count, 5);
  EXPECT_EQ(tetras.count, 4);
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
  EXPECT_NEAR(totalVolume(), 1.0 / 6.0, 1e-12);
}

TEST_F(TetraTest, RandomAndLatticePointsGiveEmptyCircumspheresAndStayInPlace) {
  struct Case {
    const char* name;
    std::vector<Point3d> points;
    double hullVolume;  // 0: not checked
  };
  const Case cases[] = {
      {"random", randomPoints(400, 7), 0.0},
      {"lattice", lattice(5, 2.5), 10.0 * 10.0 * 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    taFreeTetraList(tetras);
    vrClearTetraLinks(vertices);
    vrFreeVertexList(vertices);
    addPoints(c.points);
    gmTolerance = 3e-7;
    ttTetrate(vertices, tetras);
    EXPECT_EQ(gmTolerance, 3e-7);
    ASSERT_EQ(vertices.count, int(c.points.size()));
    int k = 0;
    std::vector<Point3d> after;
    for (const vertexrec* v = vertices.head; v; v = v->next) after.push_back({v->x, v->y, v->z});
    for (const Point3d& p : c.points) {
      bool found = false;
      for (const Point3d& q : after) found = found || (p.x == q.x && p.y == q.y && p.z == q.z);
      EXPECT_TRUE(found) << "point " << k++ << " moved";
    }
    EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
    EXPECT_EQ(circumspheresHoldingVertices(), 0);
    if (c.hullVolume > 0) EXPECT_NEAR(totalVolume(), c.hullVolume, 1e-9 * c.hullVolume);
    // Every vertex belongs to some tetrahedron.
    for (const vertexrec* v = vertices.head; v; v = v->next) EXPECT_NE(v->tetraLinks, nullptr);
    EXPECT_TRUE(ui.messages.empty());
  }
  gmResetTolerance();
}
