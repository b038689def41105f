// The contour report of each module lists the lines its object's last drawing kept.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/reports/ContourReportSource.h"
#include "core/shell/CurrentModule.h"
#include "display/contour/ContourList.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// One chained line of value 5 through (1, 2).
ContourListPtr oneLine() {
  // Filled in by hand as a finished list: already marked sorted, with one value that has one loop
  // of one point.
  auto list = std::make_unique<contourlistrec>();
  list->sorted = true;
  list->values.resize(1);
  list->values[0].value = 5;
  list->values[0].loops.resize(1);
  list->values[0].loops[0].points = {{1, 2, 0}};
  return list;
}

// The listing source, the current module, the meshes and the grids are all shared by the whole
// process, so TearDown puts each of them back.
class ContourReportSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { cnSetContourListingSource(gnContourListingOf); }
  void TearDown() override {
    cnSetContourListingSource(nullptr);
    tnSetCurrentModule(MODULE_TIN);
    // Setting the count back is enough, since the test only raises the number and adds no nodes.
    for (meshrec* mesh : {&me2DMesh(), &me3DMesh()}) mesh->nodes.numNodes = 0;
    md2DMeshContours().lines.reset();
    md3DMeshContours().lines.reset();
    for (gridrec* grid : {&ge2DGrid(), &ge3DGrid()}) {
      grid->cells.clear();
      grid->contourList.reset();
    }
  }
  // The summary is written for the current module, so the module is chosen first. It stays current
  // until the next call or TearDown.
  static std::string report(int module) {
    tnSetCurrentModule(module);
    std::string text;
    cnGetContourSummaryText(text);
    return text;
  }
};

TEST_F(ContourReportSourceTest, EachMeshAndGridModuleListsItsObjectsContours) {
  // One node or one cell is all that the mesh or grid gets here besides its kept line.
  const struct {
    int module;
    const char* heading;
    std::function<void()> make;  // the object with its kept lines
  } cases[] = {
      {3, "2D Mesh Contours\r\n", [] { me2DMesh().nodes.numNodes = 1, md2DMeshContours().lines = oneLine(); }},
      {4, "2D Grid Contours\r\n", [] { ge2DGrid().cells.assign(1), ge2DGrid().contourList = oneLine(); }},
      {6, "3D Mesh Contours\r\n", [] { me3DMesh().nodes.numNodes = 1, md3DMeshContours().lines = oneLine(); }},
      {7, "3D Grid Contours\r\n", [] { ge3DGrid().cells.assign(1), ge3DGrid().contourList = oneLine(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    // Asked before make runs, so the object is still empty and only the heading and "No contours"
    // come out.
    EXPECT_EQ(report(c.module), std::string(c.heading) + "No contours") << "no object yet";
    c.make();
    // After a leading 0, the row gives the point's x and y and the line's value, each with one
    // decimal.
    EXPECT_EQ(report(c.module), std::string(c.heading) + "0\t1.0\t2.0\t5.0\r\n");
  }
}

}  // namespace
