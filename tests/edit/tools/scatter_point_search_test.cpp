// Find Point...: the active set of the dimension is searched by id or by an exact, case-sensitive
// label, and the point found becomes the only selected point.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/tree/ProjectTree.h"
#include "edit/selection/ScatterPointSearch.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

namespace {

// Checks the lookup of a scatter point by id or label and the selection that follows it. The
// fixture builds one 2D set of four points and keeps their pointers in the order they were added,
// so each lookup can be compared with an index into that list. The selection test starts with
// another point selected, which tells replacing a selection from adding to it.
class ScatterPointSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    scatterrec* set = scNewScatteredDataSet(scGet2DScatterList(), SCATTER_KIND_2D);
    // The labels are the cases the search must keep apart: none at all, two equal ones at indices
    // 1 and 3, and one that differs only in case.
    for (const char* name : {"", "Well A", "well a", "Well A"}) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->name = name;
      points.push_back(v);
    }
  }
  void TearDown() override {
    // The selection holds pointers to points, so it is emptied before the sets are reset.
    seUnselectAll(true);
    scResetScatterModule();
    ptResetTree();
  }
  std::vector<vertexrec*> points;
};

TEST_F(ScatterPointSearchTest, PointsAreFoundByIdOrByTheExactLabel) {
  struct Case {
    const char* what;
    vertexrec* found;
    int expected;  // index into points, -1 for none
  } cases[] = {
      {"id 3", seFindScatterPointById(SCATTER_KIND_2D, 3), 2},
      {"an id the set lacks", seFindScatterPointById(SCATTER_KIND_2D, 9), -1},
      {"the first of two equal labels", seFindScatterPointByLabel(SCATTER_KIND_2D, "Well A"), 1},
      {"lower case finds only the lower-case label", seFindScatterPointByLabel(SCATTER_KIND_2D, "well a"), 2},
      {"an empty label never matches a point without one", seFindScatterPointByLabel(SCATTER_KIND_2D, ""), -1},
      {"the 3D sets have no active set", seFindScatterPointById(SCATTER_KIND_3D, 1), -1},
  };
  // Ids count from 1 and indices from 0, so id 3 is points[2]; an index of -1 becomes an expected
  // null.
  for (const Case& c : cases)
    EXPECT_EQ(c.found, c.expected < 0 ? nullptr : points[static_cast<std::size_t>(c.expected)]) << c.what;
}

TEST_F(ScatterPointSearchTest, TheFoundPointBecomesTheOnlySelectedPoint) {
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  seInsertVertexIntoSelectedVertices(points[0], 0);
  seSelectFoundScatterPoint(SCATTER_KIND_2D, points[3]);
  EXPECT_EQ(seSelectedVertices(), std::vector<vertexrec*>{points[3]});
  EXPECT_EQ(tnGetCurrentTool(), kToolSelectScatterPoints2D);
}

}  // namespace
