/*
 * Builds a TIN from the four corners of a square and checks the vertices, the triangles and the
 * elevation dataset that come out of it.
 */
#include "geom/tin/TinFromPoints.h"
#include "TinFixture.h"
#include "data/DataSet.h"

namespace {

using TinFromPointsTest = TinTest;

TEST_F(TinFromPointsTest, EveryPointBecomesAVertexCarryingItsZAndTheVerticesAreTriangulated) {
  tinrec* tin = tnNewTin(false, nullptr, "t");
  tnBuildTinFromPoints({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}, *tin);
  ASSERT_EQ(tin->vertices.count, 4);
  EXPECT_EQ(tin->triangles.count, 2);
  // Pushed at the head: the last point comes first.
  EXPECT_EQ(tin->vertices.head->z, 4.0);
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) EXPECT_EQ(v->scalarValue, static_cast<float>(v->z));
  functionrec* elevation = tin->vertices.scalars.GetActive(false);
  ASSERT_NE(elevation, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(elevation->GetScalarValues(0, values, flags));
  // The dataset's values follow the vertex list, so the input's z of 1, 2, 3, 4 comes back
  // reversed.
  EXPECT_EQ(values, (std::vector<float>{4, 3, 2, 1}));
}

}  // namespace
