// Contours of the 2D grid and the 2D mesh in the running program: with their contours on, choosing a
// dataset z = x gives contour values over its range, the Contour Options name it, and contour lines
// come into the picture. Each kind needs its own contour data source (without one no
// contour value exists), and the dataset chosen reaches the object's values and its contour lists.
#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/Flat2DGrid.h"
#include "support/LatticeMeshFile.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

struct ContourCase {
  const char* name;
  int slot;
  std::function<void(const std::filesystem::path&)> build;  // the object, started with the file when given
  std::function<functionlisttype&()> dataSets;
  std::function<ETreeItem*()> treeItem;
  std::function<std::vector<float>()> xValues;  // z = x at the dataset's locations
  std::function<EDispAtt&()> contours;
  int moduleKind;
};

// The new grid is mesh-centred: its datasets hold a value per node.
std::vector<float> gridNodeXs() {
  std::vector<float> xs;
  for (int id = 1; id <= ge2DGrid().NumNodes(); ++id) {
    Point3d at;
    geGet2DNodeLocation(&at, id);
    xs.push_back(static_cast<float>(at.x));
  }
  return xs;
}

std::vector<float> meshNodeXs() {
  std::vector<float> xs;
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) xs.push_back(static_cast<float>(n->x));
  return xs;
}

const ContourCase kCases[] = {
    {"Grid2D", 2, nullptr, []() -> functionlisttype& { return ge2DGrid().scalarData; },
     [] { return ge2DGrid().treeItem; }, gridNodeXs, []() -> EDispAtt& { return gd2DGridDisp.displayContours; },
     MK_GRID2D},
    {"Mesh2D", 1, writeLatticeMeshFile, []() -> functionlisttype& { return me2DMesh().nodes.scalarDataSets; },
     [] { return me2DMesh().treeItem; }, meshNodeXs, []() -> EDispAtt& { return mdGet2DMeshDispOpts().contours; },
     MK_MESH2D},
};

class ObjectContoursProgramTest : public RunningProgramFixture, public ::testing::WithParamInterface<ContourCase> {
 protected:
  void TearDown() override {
    daDelete2DGridData();
    daDelete2DMeshData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
    cnResetContourOptions();
  }
  CGraphicsWindow& graphics() { return app->frame()->graphicsWindow()->graphics(); }
  static int changedPixels(const QImage& before, const QImage& after) {
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) count += before.pixel(x, y) != after.pixel(x, y);
    return count;
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-object-contours-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
};

TEST_P(ObjectContoursProgramTest, TheChosenDataSetIsContoured) {
  const ContourCase& c = GetParam();
  if (c.build) {
    c.build(file);
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 16; }));
  } else {
    start({"zelt"});
    ASSERT_TRUE(buildFlat2DGrid(10, 10, 100.0, 100.0));
  }
  EContourOptions& options = cnGetContourOptions(c.slot);
  options.method = kContourLinear;
  tnSetCurrentModule(c.moduleKind);
  c.contours().SetOn(1);
  const QImage without = settledPicture();

  EDataSetList::ScalarSteps steps;
  steps.name = "x";
  steps.values = {c.xValues()};
  EDataSetNodePool pool;
  functionrec* dataset = c.dataSets().NewScalarDataSet(c.moduleKind, steps, c.treeItem(), pool.Make(false));
  ASSERT_NE(dataset, nullptr);
  // As a click on its node in the explorer does.
  c.dataSets().SetActive(dataset);
  fnRefreshActiveFunction(false, c.moduleKind);

  std::string text;
  bool hasData = false;
  options.GetDataSetInfo(c.slot, text, 1, hasData);
  EXPECT_TRUE(hasData);
  EXPECT_EQ(text, "x");
  options.ComputeValues(false);
  EXPECT_EQ(options.GetNumValues(kValuesInUse), 15) << "values over the dataset's range";
  EXPECT_TRUE(processUntil([&] { return changedPixels(without, graphics().grabPicture()) > 100; }))
      << "no contour came into the picture";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObjectContoursProgramTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
