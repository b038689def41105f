// The MODFLOW simulation's data in the 3D grid group of the project file: the zone budget ids
// written with the grid, and the porosities read from "GridCellProps".
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "io/project/GroupItems.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/grids/ModflowGridGroup.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedGrids.h"
#include "zopa/ZopaDatasetReaders.h"
#include "zopa/ZopaFile.h"

namespace {

// Checks that per-cell MODFLOW data travels with the 3D grid group: zone budget ids on saving,
// porosities in both directions. model() makes 24 cells with a simulation, and the tests then
// either save the project and open the file with HDF5 calls, or write "GridCellProps" by hand and
// call mfReadProjectPorosity(). Results are read from the grid's own cells through porosity(). The
// simulation is deleted before the grid, and the HDF5 handles are scoped so that groups close
// before their file.
class ModflowGridGroupTest : public ProjectRoundTripTest {
 protected:
  ModflowGridGroupTest() : ProjectRoundTripTest("mfgrid") {}
  void dropObjects() override {
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallGridProjectGroups();
    mfInstallModflowModel();
    mfInstallZoneBudgetIds();
    daSetModelFileWriter(MK_MODFLOW, {});  // the package set would go beside an unnamed project
  }
  // A 3 x 4 x 2 grid with a simulation.
  void model() {
    gridcreaterec p;
    p.numCellsX = 3, p.numCellsY = 4, p.numCellsZ = 2, p.lengthX = 30.0, p.lengthY = 8.0, p.lengthZ = 6.0;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(mfNewSimulation());
    // Tests that expect no messages at all start from an empty list, whatever building the model
    // reported.
    ui.messages.clear();
  }
  // Looks the value up in the current grid at each call, so it shows what the last read or
  // assignment left there. The cell index starts at 0 and must be below 24.
  static double porosity(int cell) { return mfCellRecord(ge3DGrid().cells[cell])->porosity; }
};

TEST_F(ModflowGridGroupTest, TheZoneBudgetIdsGoIntoTheGridGroup) {
  ASSERT_NO_FATAL_FAILURE(model());
  mfEnsureZoneBudgetIds();
  std::vector<int> ids(24);
  // Ids 1 to 24, one per cell, make the order of the stored values visible.
  std::iota(ids.begin(), ids.end(), 1);
  mfSetZoneBudgetIds(ids);
  ASSERT_TRUE(mfSimulation()->HasZoneBudgetIds());
  ASSERT_TRUE(save(path("zones.gpr")));

  hid_t file = -1;
  xfOpenFile(path("zones.gpr").c_str(), false, &file);
  // The ids are integers but are read back here as floats. Whole numbers this small are exact in a
  // float, so the comparison below can be for equality.
  std::vector<float> values(24);
  {
    // The group is closed at the end of this block, before H5Fclose on the file.
    const H5Handle group = h5OpenGroup(file, "3DGridModule/3DGrid/Zone Budget IDs");
    EXPECT_TRUE(group.valid());
    EXPECT_GE(xfReadScalarValuesTimestep(group.get(), 0, 24, values.data()), 0);
  }
  H5Fclose(file);
  EXPECT_EQ(values, std::vector<float>(ids.begin(), ids.end()));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ModflowGridGroupTest, PorositiesAreReadWhenTheGroupHoldsOnePerCell) {
  ASSERT_NO_FATAL_FAILURE(model());
  const std::string file = path("porosity.h5");
  {
    // Handles are released in reverse order of declaration, so the property group and the grid
    // group close before the file.
    const H5Handle h5(H5Fcreate(file.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
    EXPECT_FALSE(mfReadProjectPorosity(h5.get()));  // no "3DGrid"
    const H5Handle grid(H5Gcreate2(h5.get(), "3DGrid", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
    EXPECT_TRUE(mfReadProjectPorosity(h5.get()));  // nothing to read, nothing changed
    // 0.3 is what a cell of the new simulation holds before anything is read.
    EXPECT_EQ(porosity(0), 0.3);

    const H5Handle props = h5OpenGroupWith(zqOpenGridCellPropertyGroup, grid.get());
    std::vector<double> values(24);
    std::iota(values.begin(), values.end(), 0.0);
    // 23 values for 24 cells. Had the read copied what was there, cell 0 would now be 0.0, so the
    // 0.3 checked below shows that nothing was taken over.
    zqWriteDoubleArray(props.get(), "Porosity", 23, values.data(), -1);
    EXPECT_FALSE(mfReadProjectPorosity(h5.get()));  // one short: refused
    EXPECT_EQ(porosity(0), 0.3);
    // The short dataset has to go before another can be written under the same name.
    zqRemoveDataset(props.get(), "Porosity");
    // Cell n gets n / 100, from 0.0 for cell 0 to 0.23 for cell 23. The division rounds to the
    // same double as the literal 0.23, so the exact comparison below holds.
    for (double& v : values) v /= 100.0;
    zqWriteDoubleArray(props.get(), "Porosity", 24, values.data(), -1);
    EXPECT_TRUE(mfReadProjectPorosity(h5.get()));
  }
  EXPECT_EQ(porosity(0), 0.0);
  EXPECT_EQ(porosity(23), 0.23);
}

TEST_F(ModflowGridGroupTest, TheCellsPorositiesAreSavedWithTheGridAndReadBack) {
  ASSERT_NO_FATAL_FAILURE(model());
  // Porosities run from 0.01 to 0.24, so no two cells share one and none keeps the initial 0.3.
  for (int cell = 0; cell < 24; ++cell) mfCellRecord(ge3DGrid().cells[cell])->porosity = 0.01 * (cell + 1);
  ASSERT_TRUE(save(path("porosity.gpr")));
  std::vector<double> stored(24);
  {
    hid_t file = -1;
    xfOpenFile(path("porosity.gpr").c_str(), false, &file);
    // Takes over closing the file, also when an assertion leaves the test early. It is declared
    // before the module handle and is therefore released after it.
    const H5Handle owner(file, H5Fclose);
    const H5Handle module = h5OpenGroup(file, "3DGridModule");
    {
      const H5Handle props = h5OpenGroup(module.get(), "3DGrid/GridCellProps");
      int size = 0;
      zqGetDatasetSize(props.get(), "Porosity", &size);
      // The size is checked before the read because the buffer has room for exactly 24 values.
      ASSERT_EQ(size, 24);
      zqReadDoubleArray(props.get(), "Porosity", 24, stored.data());
    }
    // The cells are reset to one value, so the porosities compared below must come from the file.
    for (int cell = 0; cell < 24; ++cell) mfCellRecord(ge3DGrid().cells[cell])->porosity = 0.3;
    EXPECT_TRUE(mfReadProjectPorosity(module.get()));
  }
  for (int cell = 0; cell < 24; ++cell) {
    EXPECT_DOUBLE_EQ(stored[cell], 0.01 * (cell + 1)) << cell;
    EXPECT_DOUBLE_EQ(porosity(cell), 0.01 * (cell + 1)) << cell;
  }
}

TEST_F(ModflowGridGroupTest, AGridWithoutASimulationSavesNoPorosity) {
  ASSERT_NO_FATAL_FAILURE(model());
  // The grid stays; only the simulation, and with it the source of the porosities, is removed.
  mfDeleteSimulation(true);
  ASSERT_TRUE(save(path("nosim.gpr")));
  hid_t file = -1;
  xfOpenFile(path("nosim.gpr").c_str(), false, &file);
  const H5Handle owner(file, H5Fclose);
  const H5Handle props = h5OpenGroup(file, "3DGridModule/3DGrid/GridCellProps");
  ASSERT_TRUE(props.valid());
  // The materials show that the property group was written in full order, so a lacking "Porosity"
  // is due to the simulation and not to an empty group.
  EXPECT_TRUE(daiHasItem(props.get(), "Material"));
  EXPECT_FALSE(daiHasItem(props.get(), "Porosity"));
}

}  // namespace
