// The 2D and 3D grids through a project file: the stored layout (edges by the axis each index runs
// along, a datasets group even without datasets), a save and read that restores both grids, and
// groups whose items disagree, which are refused or ignored as the readers promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSetItems.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "io/project/GroupItems.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/GridNodePlaces.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedGrids.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGrid.h"

namespace {

class GridProjectTest : public ProjectRoundTripTest {
 protected:
  GridProjectTest() : ProjectRoundTripTest("grid") {}
  void dropObjects() override {
    daDelete2DGridData();
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallGridProjectGroups();
  }

  // 20 cells along x, 10 along y; i runs along the given code.
  static void build2D(int iAxis, int jAxis) {
    gridcreaterec p;
    p.numCellsX = 20, p.numCellsY = 10, p.lengthX = 200.0, p.lengthY = 50.0, p.biasX = 1.1;
    p.iAxis = iAxis, p.jAxis = jAxis, p.originX = 3.0, p.originY = 4.0, p.rotation = 30.0;
    ge2DGrid().elevation = 7.5;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  static void build3D() {
    gridcreaterec p;
    p.numCellsX = 3, p.numCellsY = 4, p.numCellsZ = 2, p.lengthX = 30.0, p.lengthY = 8.0, p.lengthZ = 6.0;
    p.biasZ = 2.0, p.originZ = -10.0, p.numbering = 1;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // Opens the saved file's group for inspection or damage.
  struct OpenGroup {
    hid_t file = -1;
    H5Handle group;
    OpenGroup(const std::string& path, const char* name) {
      xfOpenFile(path.c_str(), false, &file);
      group = h5OpenGroup(file, name);
    }
    ~OpenGroup() {
      group = H5Handle();
      H5Fclose(file);
    }
  };
  // Writes the older form's matrix: one integer row of ids per set (row r holds r + first in every cell).
  static void writeOlderMatrix(hid_t location, const std::vector<std::string>& names, int first) {
    const std::size_t cells = 24;
    std::vector<int> rows(names.size() * cells);
    for (std::size_t n = 0; n < rows.size(); ++n) rows[n] = static_cast<int>(n / cells) + first;
    const hsize_t dims[2] = {names.size(), cells};
    const H5Handle space(H5Screate_simple(2, dims, nullptr), H5Sclose);
    const H5Handle data(
        H5Dcreate2(location, "Mat. Sets", H5T_NATIVE_INT, space.get(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT),
        H5Dclose);
    H5Dwrite(data.get(), H5T_NATIVE_INT, H5S_ALL, H5S_ALL, H5P_DEFAULT, rows.data());
    zqWriteStringList(location, "Mat. Set Names", names);
  }
  static void writeOlderMaterialSets(const std::string& file, const std::vector<std::string>& names,
                                     const char* active) {
    OpenGroup grid(file, "3DGridModule/3DGrid");
    writeOlderMatrix(grid.group.get(), names, 5);
    zqWriteString(grid.group.get(), "Active", active);
  }
  static std::vector<double> doubles(hid_t group, const char* name) {
    int n = 0;
    zqGetDatasetSize(group, name, &n);
    std::vector<double> values(static_cast<std::size_t>(n));
    zqReadDoubleArray(group, name, n, values.data());
    return values;
  }
  std::vector<std::string> texts() const { return ui.messageTexts(); }
};

TEST_F(GridProjectTest, EdgesAreStoredByTheAxisEachIndexRunsAlong) {
  build2D(2, -1);
  const std::vector<double> edgesX = ge2DGrid().edgesX, edgesY = ge2DGrid().edgesY;
  ASSERT_TRUE(save(path("g.h5")));
  OpenGroup grid(path("g.h5"), "2DGridModule/2DGrid");
  ASSERT_TRUE(grid.group.valid());
  int ni = 0, nj = 0;
  xfGetNumI(grid.group.get(), &ni);
  xfGetNumJ(grid.group.get(), &nj);
  EXPECT_EQ(std::make_pair(ni, nj), std::make_pair(10, 20));
  EXPECT_EQ(doubles(grid.group.get(), "CoordsI"), edgesY);
  EXPECT_EQ(doubles(grid.group.get(), "CoordsJ"), edgesX);
  const H5Handle datasets = h5OpenGroup(grid.group.get(), "Datasets");
  ASSERT_TRUE(datasets.valid());
  H5G_info_t info{};
  H5Gget_info(datasets.get(), &info);
  EXPECT_EQ(info.nlinks, 1u);
  EXPECT_GT(H5Lexists(datasets.get(), "Guid", H5P_DEFAULT), 0);
}

// A library failure in the 2D grid writer shows the library's messages only when it collected some;
// the save itself then names the grid that failed. Here the file was opened read-only.
TEST_F(GridProjectTest, AFailed2DGridWriteAddsNoMessageOfItsOwn) {
  build2D(2, 1);
  const std::string file = path("read-only.h5");
  {
    hid_t id = -1;
    ASSERT_GE(xfCreateFile(file.c_str(), &id, true), 0);
    const H5Handle owner(id, H5Fclose);
    hid_t opened = -1;
    zqCreateGenericGroup(id, "2DGridModule", &opened);
    H5Gclose(opened);
  }
  hid_t id = -1;
  ASSERT_GE(xfOpenFile(file.c_str(), true, &id), 0);
  const H5Handle owner(id, H5Fclose);
  const H5Handle module = h5OpenGroup(id, "2DGridModule");
  ASSERT_TRUE(module.valid());
  ProjectWriteContext context;
  context.file = id;
  EXPECT_FALSE(daiWriteHdf52DGrid(module.get(), context));
  EXPECT_EQ(texts(), std::vector<std::string>{});
}

TEST_F(GridProjectTest, BothGridsComeBackAsTheyWereSaved) {
  build2D(1, 2);
  build3D();
  gridrec& g2 = ge2DGrid();
  gridrec& g3 = ge3DGrid();
  g2.cells[5]->material = 4;
  g3.cells[17]->material = 6;
  g2.SetVisible(false, true);
  Grid3DElevationAdapter elevation3D;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&elevation3D));
  struct Kept {
    int countX, countY, countZ, iAxis, jAxis, kAxis, numbering;
    std::vector<double> x, y, z;
    std::vector<int> materials;
    bool visible;
    Guid guid;
    int datasets;
    double originX, originY, originZ, rotation, elevation;
    bool operator==(const Kept&) const = default;
  };
  const auto keep = [](gridrec& g) {
    Kept k{g.countX,  g.countY,  g.countZ,  g.iAxis,    g.jAxis,        g.kAxis, g.numbering,
           g.edgesX,  g.edgesY,  g.edgesZ,  {},         g.visible != 0, g.guid,  g.scalarData.count(),
           g.originX, g.originY, g.originZ, g.rotation, g.elevation};
    for (const gridcellrec* c : g.cells) k.materials.push_back(c->material);
    return k;
  };
  const Kept before2D = keep(g2), before3D = keep(g3);
  ASSERT_EQ(before3D.datasets, 1);
  ASSERT_TRUE(save(path("g.h5")));
  ASSERT_TRUE(read(path("g.h5")));
  EXPECT_TRUE(keep(ge2DGrid()) == before2D);
  EXPECT_TRUE(keep(ge3DGrid()) == before3D);
  EXPECT_TRUE(texts().empty());
}

// A 2D grid standing upright (one of its directions along z) comes back standing where it stood, with
// its numbering order and its origin's z; the grid group's own items keep what they held before.
TEST_F(GridProjectTest, AnUpright2DGridComesBackInPlace) {
  struct Case {
    const char* plane;
    int iAxis, jAxis;
    double elevation;  // the origin's coordinate across the plane, as Create Grid gives it
  };
  const Case cases[] = {{"XZ", 1, 3, 4.0}, {"YZ", 2, 3, 3.0}, {"ZX", -3, 1, 4.0}, {"ZY", 3, -2, 3.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    gridcreaterec p;
    p.numCellsX = 4, p.numCellsY = 3, p.numCellsZ = 2, p.lengthX = 40.0, p.lengthY = 30.0, p.lengthZ = 20.0;
    p.iAxis = c.iAxis, p.jAxis = c.jAxis, p.originX = 3.0, p.originY = 4.0, p.originZ = 100.0, p.rotation = 30.0;
    ge2DGrid().elevation = c.elevation;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    EXPECT_EQ(ge2DGrid().NumCells(), static_cast<int>(ge2DGrid().cells.size()));
    EXPECT_EQ(ge2DGrid().NumNodes(), static_cast<int>(ge2DGrid().nodes.size()));
    Grid2DElevationAdapter elevation;
    ASSERT_TRUE(noBuildGridNodeElevationFunction(&elevation));
    const auto before = gridNodePlaces2D();
    const std::vector<double> edgesZ = ge2DGrid().edgesZ;
    ASSERT_TRUE(save(path("g.h5")));
    {
      OpenGroup grid(path("g.h5"), "2DGridModule/2DGrid");
      double x = 0.0, y = 0.0, z = 0.0;
      xfGetOrigin(grid.group.get(), &x, &y, &z);
      EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(3.0, 4.0, c.elevation)) << "x, y and the elevation";
    }
    ASSERT_TRUE(read(path("g.h5")));
    const gridrec& g = ge2DGrid();
    EXPECT_EQ(std::make_pair(g.iAxis, g.jAxis), std::make_pair(c.iAxis, c.jAxis));
    EXPECT_EQ(g.originZ, 100.0);
    EXPECT_EQ(g.elevation, c.elevation);
    EXPECT_EQ(g.edgesZ, edgesZ);
    EXPECT_EQ(gridNodePlaces2D(), before);
    EXPECT_EQ(g.scalarData.count(), 1) << "its elevation dataset";
    EXPECT_TRUE(texts().empty());
  }
}

// Stored upright codes that make no upright grid, or that lack the origin's z, are passed over for
// the group's order attributes, as in a file written before they were kept.
TEST_F(GridProjectTest, UprightCodesThatMakeNoUprightGridAreIgnored) {
  struct Case {
    const char* damage;
    int jAxis;
    bool dropOriginZ;
  };
  const Case cases[] = {{"j along i's axis", 1, false}, {"a plan order", 2, false}, {"no origin z", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    gridcreaterec p;
    p.numCellsX = 4, p.numCellsZ = 2, p.lengthX = 40.0, p.lengthZ = 20.0, p.iAxis = 1, p.jAxis = 3;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(save(path("g.h5")));
    {
      OpenGroup props(path("g.h5"), "2DGridModule/2DGrid/PROPERTIES");
      ASSERT_TRUE(props.group.valid());
      H5Ldelete(props.group.get(), kUpright2DGridJ, H5P_DEFAULT);
      daiWriteIntItem(props.group.get(), kUpright2DGridJ, c.jAxis);
      if (c.dropOriginZ) H5Ldelete(props.group.get(), kUpright2DGridOriginZ, H5P_DEFAULT);
    }
    ASSERT_TRUE(read(path("g.h5")));
    EXPECT_EQ(std::make_pair(ge2DGrid().iAxis, ge2DGrid().jAxis), std::make_pair(1, -2));
    EXPECT_TRUE(texts().empty());
  }
}

// A mesh-centred grid without datasets, as Create Grid makes one, comes back mesh-centred; a file
// without the stored type still tells it by its first dataset.
TEST_F(GridProjectTest, AMeshCentredGridWithoutDataSetsStaysMeshCentred) {
  build2D(1, 2);
  ge2DGrid().gridType = kMeshCentred;
  ASSERT_EQ(ge2DGrid().scalarData.count(), 0);
  ASSERT_TRUE(save(path("g.h5")));
  ASSERT_TRUE(read(path("g.h5")));
  EXPECT_EQ(ge2DGrid().gridType, kMeshCentred);
  {
    OpenGroup grid(path("g.h5"), "2DGridModule/2DGrid/PROPERTIES");
    ASSERT_TRUE(grid.group.valid());
    ASSERT_GE(H5Ldelete(grid.group.get(), "Grid Type", H5P_DEFAULT), 0);
  }
  ASSERT_TRUE(read(path("g.h5")));
  EXPECT_EQ(ge2DGrid().gridType, kCellCentred) << "no values: cell-centred, as before the type was stored";
}

TEST_F(GridProjectTest, TheGridDataSetsKeepTheirNames) {
  build2D(1, 2);
  Grid2DElevationAdapter elevation;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&elevation));
  const auto names = [] {
    std::vector<std::string> out;
    for (functionrec* d = ge2DGrid().scalarData.head(); d; d = d->next.get()) out.push_back(d->GetName());
    return out;
  };
  ASSERT_EQ(names(), std::vector<std::string>{"default"});
  ASSERT_TRUE(save(path("g.h5")));
  ASSERT_TRUE(read(path("g.h5")));
  EXPECT_EQ(names(), std::vector<std::string>{"default"});
}

TEST_F(GridProjectTest, MissingOrderAttributesOfA2DGroupMeanTheDefaultOrder) {
  build2D(1, 2);
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenGroup grid(path("g.h5"), "2DGridModule/2DGrid");
    H5Adelete(grid.group.get(), "CompOrigin");
    H5Adelete(grid.group.get(), "Direction");
  }
  ASSERT_TRUE(read(path("g.h5")));
  EXPECT_EQ(std::make_pair(ge2DGrid().iAxis, ge2DGrid().jAxis), std::make_pair(-2, 1));
}

TEST_F(GridProjectTest, AMaterialListOfTheWrongLengthIsIgnored) {
  build3D();
  ge3DGrid().cells[0]->material = 6;
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenGroup grid(path("g.h5"), "3DGridModule/3DGrid/GridCellProps");
    H5Ldelete(grid.group.get(), "Material", H5P_DEFAULT);
    const int shortList[3] = {6, 6, 6};
    zqWriteIntArray(grid.group.get(), "Material", 3, shortList, -1);
  }
  ASSERT_TRUE(read(path("g.h5")));
  ASSERT_EQ(ge3DGrid().NumCells(), 24);
  for (const gridcellrec* c : ge3DGrid().cells) EXPECT_EQ(c->material, mlGetDefaultMaterialId());
}

TEST_F(GridProjectTest, CountsThatDisagreeWithTheEdgesAreRefused) {
  build3D();
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenGroup grid(path("g.h5"), "3DGridModule/3DGrid");
    xfSetNumJ(grid.group.get(), 400);
  }
  ASSERT_TRUE(read(path("g.h5")));
  EXPECT_FALSE(ge3DGrid().exists());
  EXPECT_EQ(texts(), (std::vector<std::string>{"Could not read 3d grid data."}));
}

// The material sets: a simulation's second realization saved as the active set comes back active.
TEST_F(GridProjectTest, MaterialSetsComeBackWithTheActiveOne) {
  build3D();
  mlEnsureActiveMaterialSet();
  const std::vector<int> first(24, 2);
  std::vector<int> second(24, 3);
  for (std::size_t n = 0; n < second.size(); n += 2) second[n] = 4;
  ETreeItem* sim = mlNewMaterialSetSim("run", {first, second}, ptGet3DGridMatFolder(), false);
  ASSERT_NE(sim, nullptr);
  ptActivateMaterialSet(ptGetNextSiblingItem(ptGetFirstChildItem(sim)));
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenGroup sets(path("g.h5"), "3DGridModule/3DGrid/Material Sets");
    ASSERT_TRUE(sets.group.valid());
    std::string active;
    zqReadString(sets.group.get(), "Active", &active);
    EXPECT_EQ(active, "2   run") << "default is set 0, run 1 set 1";
  }
  ASSERT_TRUE(read(path("g.h5")));
  ETreeItem* folder = ptGet3DGridMatFolder();
  ASSERT_NE(folder, nullptr);
  ASSERT_EQ(ptCountChildrenOfKind(folder, TI_3DGRIDMATSET), 1);
  EXPECT_NE(ptFindDescendantOfKindNamed(folder, TI_3DGRIDMATSET, "default", true), nullptr);
  std::vector<ETreeItem*> simulations;
  ptGetMaterialSetSimItems(simulations);
  ASSERT_EQ(simulations.size(), 1u);
  EXPECT_EQ(simulations.front()->GetName(), "run");
  ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
  EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), "run 2");
  EXPECT_EQ(mlGetCellMaterials(), second);
  EXPECT_TRUE(texts().empty());
}

// A set the user put in a folder of their own below the material sets is saved with the folder's
// sets and comes back among them, still the active one.
TEST_F(GridProjectTest, AMaterialSetInAUserFolderComesBack) {
  build3D();
  mlEnsureActiveMaterialSet();
  ETreeItem* zones = ptNewFolder(ptGet3DGridMatFolder(), false);
  ASSERT_NE(zones, nullptr);
  const std::vector<int> wells(24, 6);
  ETreeItemMatSet* set = mlNewMaterialSet("wells", wells, zones);
  ASSERT_NE(set, nullptr);
  ptActivateMaterialSet(set);
  ASSERT_TRUE(save(path("g.h5")));
  ASSERT_TRUE(read(path("g.h5")));
  ETreeItem* folder = ptGet3DGridMatFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_NE(ptFindDescendantOfKindNamed(folder, TI_3DGRIDMATSET, "wells", true), nullptr);
  ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
  EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), "wells");
  EXPECT_EQ(mlGetCellMaterials(), wells);
  EXPECT_TRUE(texts().empty());
}

// A 3D grid without a material-set folder gets no "Material Sets" group; a project saved with its
// sets straight in the grid group still reads them all back (one of them named like the group), the
// active one active again.
TEST_F(GridProjectTest, MaterialSetsGoInTheirOwnGroupAndSetsBesideTheGridItemsStillComeBack) {
  build3D();
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenGroup grid(path("g.h5"), "3DGridModule/3DGrid");
    EXPECT_EQ(H5Lexists(grid.group.get(), "Material Sets", H5P_DEFAULT), 0);
  }
  mlEnsureActiveMaterialSet();
  ASSERT_NE(mlNewMaterialSet("Material Sets", std::vector<int>(24, 5), ptGet3DGridMatFolder()), nullptr);
  std::vector<int> second(24, 3);
  second[0] = 4;
  ETreeItem* sim = mlNewMaterialSetSim("run", {std::vector<int>(24, 2), second}, ptGet3DGridMatFolder(), false);
  ASSERT_NE(sim, nullptr);
  ptActivateMaterialSet(ptGetNextSiblingItem(ptGetFirstChildItem(sim)));
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenGroup grid(path("g.h5"), "3DGridModule/3DGrid");
    const hid_t g = grid.group.get();
    ASSERT_GE(H5Lmove(g, "Material Sets", g, "moved", H5P_DEFAULT, H5P_DEFAULT), 0);
    std::vector<std::string> members;
    {
      const H5Handle sets = h5OpenGroup(g, "moved");
      ASSERT_TRUE(sets.valid());
      zqListMemberNames(sets.get(), &members);
      for (const std::string& name : members)
        ASSERT_GE(H5Lmove(sets.get(), name.c_str(), g, name.c_str(), H5P_DEFAULT, H5P_DEFAULT), 0);
    }
    ASSERT_FALSE(members.empty());
    ASSERT_GE(H5Ldelete(g, "moved", H5P_DEFAULT), 0);
  }
  ASSERT_TRUE(read(path("g.h5")));
  ASSERT_NE(ptGet3DGridMatFolder(), nullptr);
  EXPECT_EQ(ptCountChildrenOfKind(ptGet3DGridMatFolder(), TI_3DGRIDMATSET), 2);
  ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
  EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), "run 2");
  EXPECT_EQ(mlGetCellMaterials(), second);
  EXPECT_TRUE(texts().empty());
}

// The explorer lets a set share its name with a simulation folder beside it, or with a member the
// grid group holds anyway; every set still comes back, the active one active again.
TEST_F(GridProjectTest, MaterialSetsThatShareANameWithAnotherGroupMemberAllComeBack) {
  struct Case {
    const char* set;
    const char* simulation;
    const char* activeAfter;  // the active set's name once read back
    const char* simulationAfter;
  };
  const Case cases[] = {
      {"run", "run", "run", "run (2)"},
      {"Active", "a", "Active", "a"},
      {"Zone Budget IDs", "b", "Zone Budget IDs", "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    build3D();
    mlEnsureActiveMaterialSet();
    const std::vector<int> first(24, 2), second(24, 3), own(24, 4);
    ETreeItem* set = mlNewMaterialSet(c.set, own, ptGet3DGridMatFolder());
    ASSERT_NE(set, nullptr);
    ASSERT_NE(mlNewMaterialSetSim(c.simulation, {first, second}, ptGet3DGridMatFolder(), false), nullptr);
    ptActivateMaterialSet(set);
    ASSERT_TRUE(save(path("g.h5")));
    ASSERT_TRUE(read(path("g.h5")));
    ETreeItem* folder = ptGet3DGridMatFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(ptCountChildrenOfKind(folder, TI_3DGRIDMATSET), 2);
    std::vector<ETreeItem*> simulations;
    ptGetMaterialSetSimItems(simulations);
    ASSERT_EQ(simulations.size(), 1u);
    EXPECT_EQ(simulations.front()->GetName(), c.simulationAfter);
    EXPECT_EQ(ptCountChildrenOfKind(simulations.front(), TI_3DGRIDMATSET), 2);
    ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
    EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), c.activeAfter);
    EXPECT_EQ(mlGetCellMaterials(), own);
    EXPECT_TRUE(texts().empty());
    daDelete3DGridData(0);
  }
}

TEST_F(GridProjectTest, TheOlderIntegerMatrixOfMaterialSetsIsRead) {
  build3D();
  ASSERT_TRUE(save(path("g.h5")));
  writeOlderMaterialSets(path("g.h5"), {"a", "b", "c"}, "1   ");
  ASSERT_TRUE(read(path("g.h5")));
  ETreeItem* folder = ptGet3DGridMatFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(ptCountChildrenOfKind(folder, TI_3DGRIDMATSET), 3);
  ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
  EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), "b");
  EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(24, 6));
}

// An older project's simulation sets "run 1", "run 2" come back in a simulation folder "run", the active
// one still active, and stay there through a save in the current form.
TEST_F(GridProjectTest, OlderSimulationSetsAreGroupedIntoTheirSimulation) {
  build3D();
  ASSERT_TRUE(save(path("g.h5")));
  writeOlderMaterialSets(path("g.h5"), {"a", "run 1", "run 2"}, "2   ");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "older form read" : "saved again and read");
    ASSERT_TRUE(read(path("g.h5")));
    ETreeItem* folder = ptGet3DGridMatFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(ptCountChildrenOfKind(folder, TI_3DGRIDMATSET), 1);
    std::vector<ETreeItem*> simulations;
    ptGetMaterialSetSimItems(simulations);
    ASSERT_EQ(simulations.size(), 1u);
    EXPECT_EQ(simulations.front()->GetName(), "run");
    EXPECT_EQ(ptCountChildrenOfKind(simulations.front(), TI_3DGRIDMATSET), 2);
    ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
    EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), "run 2");
    EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(24, 7));
    ASSERT_TRUE(save(path("g.h5")));
  }
}

// The older form kept each simulation in a subgroup named in "Sim. Set Names", with a matrix of its own:
// every subgroup becomes a simulation folder of sets "<simulation> <n>", and "Active" picks the set by
// its index among the named simulation's sets (or among the folder's own when no folder is named).
TEST_F(GridProjectTest, OlderSimulationSubgroupsBecomeSimulationFolders) {
  struct Case {
    const char* active;
    const char* expectedSet;
    int expectedId;
  } cases[] = {
      {"1   trial", "trial 2", 21},
      {"0   spare", "spare 1", 30},
      {"0   ", "a", 5},
      {"7   trial", "default", 6},  // beyond the simulation's sets: the folder's default is taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.active);
    clearProject();
    build3D();
    ASSERT_TRUE(save(path("g.h5")));
    {
      OpenGroup grid(path("g.h5"), "3DGridModule/3DGrid");
      writeOlderMatrix(grid.group.get(), {"a", "default"}, 5);
      zqWriteStringList(grid.group.get(), "Sim. Set Names", {"trial", "spare"});
      for (const auto& [name, first] : {std::pair{"trial", 20}, std::pair{"spare", 30}}) {
        const H5Handle sim(H5Gcreate2(grid.group.get(), name, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
        writeOlderMatrix(sim.get(), {"first", "second", "third"}, first);
      }
      zqWriteString(grid.group.get(), "Active", c.active);
    }
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "older form read" : "saved again and read");
      ASSERT_TRUE(read(path("g.h5")));
      ETreeItem* folder = ptGet3DGridMatFolder();
      ASSERT_NE(folder, nullptr);
      EXPECT_EQ(ptCountChildrenOfKind(folder, TI_3DGRIDMATSET), 2);
      std::vector<ETreeItem*> simulations;
      ptGetMaterialSetSimItems(simulations);
      ASSERT_EQ(simulations.size(), 2u);
      std::vector<std::string> found;
      for (ETreeItem* sim : simulations)
        for (ETreeItem* set = ptGetFirstChildItem(sim); set; set = ptGetNextSiblingItem(set))
          found.push_back(sim->GetName() + "/" + set->GetName());
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, (std::vector<std::string>{"spare/spare 1", "spare/spare 2", "spare/spare 3", "trial/trial 1",
                                                 "trial/trial 2", "trial/trial 3"}));
      ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
      EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), c.expectedSet);
      EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(24, c.expectedId));
      ASSERT_TRUE(save(path("g.h5")));
    }
  }
}

// A simulation's matrix that does not fit the grid ends the reading there, with the grid's message: the
// sets before it stay, the simulations after it are not read.
TEST_F(GridProjectTest, AnOlderSimulationMatrixThatDoesNotFitEndsTheReading) {
  build3D();
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenGroup grid(path("g.h5"), "3DGridModule/3DGrid");
    writeOlderMatrix(grid.group.get(), {"a", "b"}, 5);
    zqWriteStringList(grid.group.get(), "Sim. Set Names", {"short", "spare"});
    const H5Handle shortSim(H5Gcreate2(grid.group.get(), "short", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
    const hsize_t dims[2] = {1, 23};
    const H5Handle space(H5Screate_simple(2, dims, nullptr), H5Sclose);
    const std::vector<int> ids(23, 9);
    const H5Handle data(
        H5Dcreate2(shortSim.get(), "Mat. Sets", H5T_NATIVE_INT, space.get(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT),
        H5Dclose);
    H5Dwrite(data.get(), H5T_NATIVE_INT, H5S_ALL, H5S_ALL, H5P_DEFAULT, ids.data());
    zqWriteStringList(shortSim.get(), "Mat. Set Names", {"cut"});
    const H5Handle spare(H5Gcreate2(grid.group.get(), "spare", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
    writeOlderMatrix(spare.get(), {"first"}, 30);
    zqWriteString(grid.group.get(), "Active", "1   ");
  }
  read(path("g.h5"));
  EXPECT_EQ(texts(), (std::vector<std::string>{"Could not read 3d grid data."}));
  ETreeItem* folder = ptGet3DGridMatFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(ptCountChildrenOfKind(folder, TI_3DGRIDMATSET), 2);
  EXPECT_EQ(ptFindDescendantOfKindNamed(folder, TI_3DGRIDMATSIM, "spare", true), nullptr);
  ASSERT_NE(ptGetActiveMaterialSetItem(), nullptr);
  EXPECT_EQ(ptGetActiveMaterialSetItem()->GetName(), "b");
  EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(24, 6));
}

}  // namespace
