// Accepted contour options reach the grids: the contour lines they keep between drawings are
// dropped and their contour lists drawn again, so the next drawing shows the new contour values.
#include <gtest/gtest.h>

#include <functional>

#include "GridFixture.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/grid/Grid2DContours.h"
#include "geom/grid/GridBoundaryContours.h"
#include "geom/grid/GridContourOwners.h"
#include "geom/grid/GridDisplayLists.h"

namespace {

class GridContourOwnersTest : public GridFixture {
 protected:
  // The freers, label options and contour options are shared by the whole program, so they are put
  // back here even when an assertion ends the test early. The grids go before the base class tears
  // down.
  void TearDown() override {
    cnResetContourListFreers();
    cnGetLabelOptions().attributes.SetOn(false);
    cnResetContourOptions();
    daDelete2DGridData();
    daDelete3DGridData(0);
    GridFixture::TearDown();
  }
};

TEST_F(GridContourOwnersTest, AcceptedOptionsRedrawEachGridsContoursWithTheNewValues) {
  struct Case {
    const char* drawing;
    int slot;
    unsigned list;
    // The lambdas return std::ref, since a plain return of the grid would deduce a copy and the
    // checks would then look at the wrong record.
    std::function<gridrec&()> build;
    std::function<void()> draw;
  };
  const Case cases[] = {
      {"2D grid line contours", 2, kGridListLinearContours,
       [] {
         build2D(3, 5);
         return std::ref(ge2DGrid());
       },
       [] {
         bool abort = false;
         gdDisplay2DGridLinearContours(&abort);
       }},
      {"3D grid face contours", 4, kGridListLinearContours,
       [] {
         build3D(3, 3, 3);
         ge3DGrid().gridType = kMeshCentred;
         EXPECT_TRUE(gdBuildAllGridBoundaryTrilists());
         return std::ref(ge3DGrid());
       },
       [] {
         unsigned char abort = 0;
         gdDraw3DGridBoundaryContours(&abort);
       }},
  };
  // The grids must be registered before the free and rebuild calls below, which name no grid and
  // reach them only through this registration.
  gdInstallGridContourOwners();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawing);
    gridrec& g = c.build();
    // Scalars equal to the ids run from 1 to the node count, 24 for the 2D grid and 64 for the 3D
    // one, so contour values between 0 and top have lines to find.
    for (gridnoderec* node : g.nodes) node->setScalar(static_cast<float>(node->id()));
    const float top = static_cast<float>(g.nodes.size());
    cnSetContourDataSource(c.slot, [top](ContourDataInfo& info) {
      info = {"id", true, 0, top, 0, top, {}, {}};
      return true;
    });
    cnGetLabelOptions().attributes.SetOn(true);
    cnGetContourOptions(c.slot).numContours = 6;
    cnSelectContourOptions(c.slot);
    c.draw();
    ASSERT_TRUE(g.contourList);
    EXPECT_EQ(g.contourList->values.size(), 6u);
    ASSERT_NE(g.contourLabels, nullptr);

    // What the contour options dialog and its command do on OK.
    cnGetContourOptions(c.slot).numContours = 3;
    g.displayDirty = 0;
    cnFreeAllContourLists();
    cnFreeAllContourLabels();
    EXPECT_FALSE(g.contourList) << "the old lines are dropped";
    EXPECT_EQ(g.contourLabels, nullptr) << "and their labels";
    // Cleared again after the freeing, so that the bit tested below can come only from
    // cnMarkContoursForRebuild.
    g.displayDirty = 0;
    cnMarkContoursForRebuild();
    EXPECT_NE(g.displayDirty & c.list, 0u) << "the grid's contour list is drawn again";

    // The changed count takes effect on selecting the slot again; three values instead of six then
    // prove that the lines were traced anew.
    cnSelectContourOptions(c.slot);
    c.draw();
    ASSERT_TRUE(g.contourList);
    EXPECT_EQ(g.contourList->values.size(), 3u);
    cnFreeContourListRecord(g.contourList);
    cnFreeLinkedList(g.contourLabels);
  }
}

}  // namespace
