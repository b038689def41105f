// The FEMWATER conditions on the 3D mesh in the running program: a redraw builds and shows the
// list of a flux face's kind, and switching the kind off hides that list at the next redraw.
#include <gtest/gtest.h>

#include "RunningProgramFixture.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromGrid.h"
#include "models/femwater/FemwaterBcLists.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

class FemwaterSymbolsProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    daDelete3DMeshData();
    daDelete3DGridData(0);
    fwResetBcLists();
    RunningProgramFixture::TearDown();
  }
  const drDisplayList* list(const char* name) {
    return app->frame()->graphicsWindow()->graphics().record().lists.find(name);
  }
};

TEST_F(FemwaterSymbolsProgramTest, AFluxFaceShowsItsKindsListUntilTheKindIsSwitchedOff) {
  startAndShowGraphics();
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(fdiBuildUnit3DGrid(2, 1, 1));
  ASSERT_TRUE(bmBuild3DMeshFromGrid());
  meshrec& mesh = me3DMesh();
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  ASSERT_NE(mesh.boundaryFaces, nullptr);
  mesh.boundaryFaces->flowBc = fwNewConstantBc(FW_FLUX, 2.0);
  mesh.boundaryFaces->flags |= BD_SHOWN;
  fwSetDisplayAttsDirty(1);
  drRequestRedraw(0);
  ASSERT_TRUE(processUntil([this] { return list("FW_Flux") && list("FW_Flux")->shown; }));
  EXPECT_EQ(fwDispAtts().flux.IsDirty(), 0) << "the list was built";

  fwDispAtts().flux.SetOn(0);
  fwDispAtts().flux.SetDirty(1);
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([this] { return !list("FW_Flux")->shown; }));
  EXPECT_EQ(fwDispAtts().flux.IsDirty(), 1) << "hidden, not rebuilt";
}

}  // namespace
