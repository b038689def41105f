// A TIN's dataset made active in the running program (as a click on its node does) reaches the
// TIN's vertices, which its contours and value labels are drawn from, and the TIN's lists are built anew.
#include <QCoreApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "io/project/OpenFile.h"
#include "support/ActiveRefreshRecorder.h"
#include "support/SmallTins.h"

namespace {

class TinActiveDataSetProgramTest : public RunningProgramFixture {};

TEST_F(TinActiveDataSetProgramTest, TheActiveDataSetBecomesTheVertexValues) {
  start({"zelt"});
  tinrec* tin = makeSmallTin("hill", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}});
  tnSetActiveTin(tin);
  tin->rebuildFlags = 0;

  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{7.0f, 8.0f, 9.0f}};
  functionrec* head = tin->vertices.scalars.NewScalarDataSet(MK_TIN, steps, nullptr, nullptr);
  ASSERT_NE(head, nullptr);
  tin->vertices.scalars.SetActive(head);
  fnRefreshActiveFunction(false, MK_TIN);

  std::vector<float> values;
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) values.push_back(v->scalarValue);
  EXPECT_EQ(values, (std::vector<float>{7.0f, 8.0f, 9.0f}));
  EXPECT_NE(tin->rebuildFlags & TIN_REBUILD_CONTOUR_LINES, 0u) << "contours traced from the old values";
}

// Values edited from Data Set Info move a TIN only when they are its own elevations: a head is no
// height, and the active TIN does not take another TIN's elevations.
TEST_F(TinActiveDataSetProgramTest, OnlyATinsOwnEditedElevationsMoveIt) {
  start({"zelt"});
  tinrec* hill = makeSmallTin("hill", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}});
  tinrec* vale = makeSmallTin("vale", {{0, 0, -1}, {10, 0, -2}, {0, 10, -3}}, {{1, 2, 3}});
  for (tinrec* tin : {hill, vale}) vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  tnSetActiveTin(hill);
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{7.0f, 8.0f, 9.0f}};
  functionrec* head = hill->vertices.scalars.NewScalarDataSet(MK_TIN, steps, nullptr, nullptr);
  ASSERT_NE(head, nullptr);
  const auto& apply = fnGetDataSetItemServices().applyEditedValues;
  ASSERT_TRUE(apply);
  auto heights = [](const tinrec* tin) {
    std::vector<double> z;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) z.push_back(v->z);
    return z;
  };

  apply(*head, MK_TIN);
  EXPECT_EQ(heights(hill), (std::vector<double>{1, 2, 3}));

  // The vale's elevation dataset holds where its vertices stood before they were moved.
  functionrec* valeElevations = vale->vertices.scalars.secondActive();
  ASSERT_NE(valeElevations, nullptr);
  for (vertexrec* v = vale->vertices.head; v; v = v->next) v->z = 0;
  for (tinrec* tin : {hill, vale}) tin->rebuildFlags = 0;
  apply(*valeElevations, MK_TIN);
  EXPECT_EQ(heights(vale), (std::vector<double>{-1, -2, -3}));
  EXPECT_EQ(heights(hill), (std::vector<double>{1, 2, 3}));
  // Drawn at once at its new heights, even when Data Set Info is then cancelled.
  EXPECT_EQ(vale->rebuildFlags, TIN_REBUILD_ALL);
  EXPECT_EQ(hill->rebuildFlags, 0u);
}

// Each module kind's active scalar dataset reaches its objects after a file was opened, in the
// order the modules depend on each other.
TEST_F(TinActiveDataSetProgramTest, OpeningAFileRefreshesEveryModuleKind) {
  start({"zelt"});
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("zelt-refresh-" + std::to_string(QCoreApplication::applicationPid()) + ".tin");
  bool failed = false;
  daWriteTINFile(file.string(), {makeSmallTin("hill", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}})}, failed);
  ASSERT_FALSE(failed);
  refreshedScalarModuleKinds().clear();
  ASSERT_TRUE(daOpenFile(file.string(), true));
  std::filesystem::remove(file);
  EXPECT_EQ(refreshedScalarModuleKinds(), (std::vector<int>{MK_TIN, MK_BOREHOLE, MK_GRID2D, MK_MESH1D, MK_MESH2D,
                                                             MK_SCAT2D, MK_GRID3D, MK_MESH3D, MK_SCAT3D}));
}

}  // namespace
