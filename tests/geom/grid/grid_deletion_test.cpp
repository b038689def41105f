// Deleting the grids and the simulation data tied to the 3D grid.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GridFixture.h"
#include "geom/xsect/records/XSection.h"
#include "io/datafiles/deletion/MapDataDeletion.h"

namespace {

using GridDeletionTest = GridFixture;

TEST_F(GridDeletionTest, KeepFlagsSpareTheirSimulations) {
  struct Case {
    int flags;
    std::set<std::string> deleted;
  };
  // Each flag shields its own model alone, and flags are combined with a bitwise or. With no flag
  // set, all three simulations go.
  const Case cases[] = {
      {0, {"MODFLOW", "MODPATH", "MT3DMS"}},
      {kKeepModflow, {"MODPATH", "MT3DMS"}},
      {kKeepModflow | kKeepModpath | kKeepTransport, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    std::set<std::string> deleted;
    // Installs a model that reports itself present and, instead of deleting anything, notes its
    // name in the set.
    auto standIn = [&deleted](GridModel model, const char* name) {
      fdiSetGridModelHooks(model, {[] { return true; }, [&deleted, name] { deleted.insert(name); }});
    };
    standIn(GridModel::Modflow, "MODFLOW");
    standIn(GridModel::Modpath, "MODPATH");
    standIn(GridModel::Transport, "MT3DMS");
    build3D(2, 2, 2);
    daDelete3DGridData(c.flags);
    EXPECT_EQ(deleted, c.deleted);
    EXPECT_FALSE(ge3DGrid().exists());
    // The hooks hold a reference to this pass's local set, so they must be gone before it is
    // destroyed.
    fdiResetGridModelHooks();
  }
}

// Deletion empties the grid but keeps its axes, numbering and module kind. The 2D part uses an
// upright grid with a negative j axis to show that the sign survives as well.
TEST_F(GridDeletionTest, DeletedGridsKeepTheirOrientation) {
  build3D(2, 3, 4, 1, 2, 3, 1);
  ASSERT_TRUE(ge3DGrid().exists());
  daDelete3DGridData(0);
  const gridrec& g = ge3DGrid();
  EXPECT_FALSE(g.exists());
  EXPECT_EQ(g.NumCells(), 0);
  EXPECT_EQ(g.numMaterialZones, 0);
  EXPECT_EQ(g.iAxis, 1);
  EXPECT_EQ(g.kAxis, 3);
  EXPECT_EQ(g.numbering, 1);
  EXPECT_EQ(g.moduleKind, kGridModule3D);

  gridcreaterec p;
  p.is2D = 1;
  p.iAxis = 3, p.jAxis = -1;
  p.lengthX = 10.0, p.lengthZ = 10.0;
  p.numCellsX = 2, p.numCellsZ = 2;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  daDelete2DGridData();
  EXPECT_FALSE(ge2DGrid().exists());
  EXPECT_EQ(ge2DGrid().iAxis, 3);
  EXPECT_EQ(ge2DGrid().jAxis, -1);
  EXPECT_EQ(ge2DGrid().kAxis, 0);
}

TEST_F(GridDeletionTest, TheGridTakesItsCrossSectionsWithIt) {
  build3D(2, 2, 2);
  xsNewXSection(0, XSECT_GRID);
  xsectrec* solid = xsNewXSection(0, XSECT_SOLID);
  xsectrec* mesh = xsNewXSection(0, XSECT_MESH);
  daDelete3DGridData(0);
  EXPECT_FALSE(xsHaveGridXSections());
  // New sections go to the head of the list, so the mesh section, made last, comes first and links
  // to the solid one. Removing the grid section must leave that link whole.
  EXPECT_EQ(xsGetFirstXSection(), mesh);
  EXPECT_EQ(mesh->next, solid);
  // The section list outlives the test and has to be emptied for the next one.
  xsDeleteAllXSections();
}

TEST(MapDataDeletion, CoveragesGoOnlyWhenThereAreAny) {
  int coverages = 0, deletions = 0;
  // Both hooks refer to local variables, so changing coverages below changes what the code sees.
  // They are replaced with empty hooks before the test ends.
  daSetCoverageHooks({[&coverages] { return coverages; }, [&deletions] { ++deletions; }});
  daDeleteAllMapData();
  EXPECT_EQ(deletions, 0);
  coverages = 2;
  daDeleteAllMapData();
  EXPECT_EQ(deletions, 1);
  daSetCoverageHooks({});
  daDeleteAllMapData();
  EXPECT_EQ(deletions, 1) << "no map module: nothing to delete";
}

}  // namespace
