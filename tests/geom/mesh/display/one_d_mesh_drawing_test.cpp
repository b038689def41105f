// The labels of the 1D mesh: points at one place stack their numbers downwards, junctions with
// storage are numbered before the river junctions, reaches are counted between forks, and a mesh
// that is not the river model's has no structure or junction labels. Its vector dataset gives an
// arrow at every point with a vector. Its contours are coloured over its own data range.
#include <gtest/gtest.h>

#include <string>

#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/ProjectTree.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/RecordingBackEnd.h"
#include "display/contour/ContourOptions.h"
#include "geom/mesh/display/MeshArrows.h"
#include "geom/mesh/display/Mesh1DDrawing.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "support/StagedOneDMesh.h"

namespace {

class OneDMeshDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { ptResetTree(); }
  void TearDown() override {
    cnResetContourOptions();
    meSet1DMesh(nullptr);
    ptResetTree();
  }
  static std::vector<std::string> texts(E1DMeshPart part) {
    std::vector<std::string> out;
    for (const Mesh1DLabel& label : md1DMeshLabels(part)) out.push_back(label.text);
    return out;
  }
};

TEST_F(OneDMeshDrawingTest, NumbersOfPointsAtOnePlaceStackDownwards) {
  auto mesh = std::make_unique<E1DMesh>();
  for (int i = 0; i < 3; ++i) mesh->AddPoint(5, 5, 1);
  mesh->AddPoint(9, 5, 1);
  meSet1DMesh(std::move(mesh));
  const std::vector<Mesh1DLabel> labels = md1DMeshLabels(E1DMeshPart::NodeNumbers);
  ASSERT_EQ(labels.size(), 4u);
  const int expected[][2] = {{3, 3}, {3, -5}, {3, -13}, {3, 3}};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].text, std::to_string(i + 1));
    EXPECT_EQ(labels[i].dx, expected[i][0]) << i;
    EXPECT_EQ(labels[i].dy, expected[i][1]) << i;
  }
  EXPECT_TRUE(md1DMeshLabels(E1DMeshPart::StorageJunctionNumbers).empty()) << "not the river model's mesh";
  EXPECT_TRUE(md1DMeshLabels(E1DMeshPart::StructureNumbers).empty());
}

// A drawing recorded for CAD holds the numbers as texts at their points, their offsets counted down
// the screen as the table's text entry counts them.
TEST_F(OneDMeshDrawingTest, NumbersReachTheCadRecorderThroughTheTable) {
  auto mesh = std::make_unique<E1DMesh>();
  mesh->AddPoint(5, 5, 1);
  mesh->AddPoint(9, 5, 1);
  meSet1DMesh(std::move(mesh));
  dpDrawingCallbacks table = recordingCallbacks();
  table.text = [](const char* text, const Point3d* p, const drColor*, const double*, FontHandle, int dx, int dy) {
    recordedCalls().push_back(std::string("text ") + text + " " + std::to_string(int(p->x)) + " " +
                              std::to_string(int(p->y)) + " " + std::to_string(dx) + " " + std::to_string(dy));
  };
  dpSetDrawingCallbacks(&table);
  recordedCalls().clear();
  mdDraw1DMeshNodeNumbers();
  dpSetDrawingCallbacks(nullptr);
  std::vector<std::string> texts;
  for (const std::string& call : recordedCalls())
    if (call.rfind("text", 0) == 0) texts.push_back(call);
  EXPECT_EQ(texts, (std::vector<std::string>{"text 1 5 5 3 -3", "text 2 9 5 3 -3"}));
}

TEST_F(OneDMeshDrawingTest, JunctionsWithStorageAreNumberedBeforeRiverJunctions) {
  auto mesh = std::make_unique<E1DMeshWASH>();
  mesh->storageJunctions = {{{0, 0, 7}, {4, 0, 7}, {4, 2, 7}, {0, 0, 7}}, {{10, 10, 0}, {12, 10, 0}, {10, 10, 0}}};
  mesh->riverJunctions = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  meSet1DMesh(std::move(mesh));
  EXPECT_EQ(texts(E1DMeshPart::StorageJunctionNumbers), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(texts(E1DMeshPart::RiverJunctionNumbers), (std::vector<std::string>{"3", "4", "5"}));
  const Mesh1DLabel first = md1DMeshLabels(E1DMeshPart::StorageJunctionNumbers).front();
  // The plan mean of the outline without its closing point.
  EXPECT_DOUBLE_EQ(first.at.x, 8.0 / 3);
  EXPECT_DOUBLE_EQ(first.at.y, 2.0 / 3);
  EXPECT_EQ(first.at.z, 0.0);
}

TEST_F(OneDMeshDrawingTest, ReachesAreNumberedBetweenForks) {
  // A chain 0 - 1 - 2 forking at 2 into 3 and 4.
  auto mesh = std::make_unique<E1DMesh>();
  for (int i = 0; i < 5; ++i) mesh->AddPoint(i, 0, 0);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {2, 4}}) mesh->AddSegment(a, b);
  meSet1DMesh(std::move(mesh));
  const std::vector<Mesh1DLabel> reaches = md1DMeshLabels(E1DMeshPart::ReachNumbers);
  ASSERT_EQ(reaches.size(), 3u);
  const double middles[] = {0.5, 2.5, 3.0};  // between the middle two points of each reach
  for (std::size_t r = 0; r < reaches.size(); ++r) {
    EXPECT_EQ(reaches[r].text, std::to_string(r + 1));
    EXPECT_DOUBLE_EQ(reaches[r].at.x, middles[r]) << r;
  }
  EXPECT_EQ(texts(E1DMeshPart::ElementNumbers), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(OneDMeshDrawingTest, EveryPointWithAVectorGetsAnArrow) {
  auto owned = std::make_unique<E1DMesh>();
  E1DMesh& mesh = *owned;
  for (int i = 0; i < 3; ++i) mesh.AddPoint(10 * i, 0, 0);
  meSet1DMesh(std::move(owned));
  arCreate1DMeshArrows();
  EXPECT_EQ(mesh.arrows, nullptr) << "no vector dataset";

  VectorSteps steps;
  steps.name = "Flow";
  steps.values = {{{1, 0, 0}, {0, 0, 0}, {0, 2, 0}}};
  steps.times = {0.0};
  steps.minima = {0.0f};
  steps.maxima = {2.0f};
  ASSERT_NE(fnNewFunctionToVectorList(&mesh.vectorDataSets, 11, steps, nullptr, nullptr, nullptr), nullptr);
  arCreate1DMeshArrows();
  ASSERT_NE(mesh.arrows, nullptr);
  EXPECT_EQ(mesh.arrows->numPoints, 2 * 11) << "the zero vector gets no arrow";
  const std::vector<Point3d>& p = mesh.arrows->points;
  EXPECT_DOUBLE_EQ((p[11].x + p[19].x) / 2, 20.0) << "the second arrow's foot is the third point";
}

TEST_F(OneDMeshDrawingTest, ContoursSpanTheMeshsOwnDataRange) {
  mdInstallMeshDisplay();
  ASSERT_NE(makeStagedOneDMesh(0, 10, 0), nullptr);

  cnSelectContourOptions(3);  // the 3D mesh drew last and has no data
  mdDraw1DMeshContours();
  const EContourOptions& current = cnGetCurrentContourOptions();
  EXPECT_EQ(current.GetMinValue(), 2.0);
  EXPECT_EQ(current.GetMaxValue(), 8.0);
  EXPECT_EQ(cnGetContourOptions(k1DMeshContourSlot).GetMaxValue(), 8.0) << "the slot keeps the derived range";
}

}  // namespace
