// The water table along a column of pressure heads, and the extraction command over a 2D mesh and the
// 3D mesh of unit cubes beneath it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FemwaterFixture.h"
#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/Questions.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "hexahedron_lattice.h"
#include "models/femwater/WaterTableColumns.h"
#include "models/femwater/WaterTableExtraction.h"
#include "platform/UserInterface.h"

namespace {

// Columns run from the top node down. Two cases share the heads -1, 0, 0 at the same three nodes:
// ending there, the column is dry and gives 2 + 0 = 2; one more node with head 1 beneath makes it
// a crossing at 10 + 4 * (-1/1) = 6. So the bottom head decides between dry and crossing.
TEST(WaterTableInColumn, CrossingsSaturatedAndDryColumns) {
  struct Case {
    std::vector<double> z;
    std::vector<float> head;
    double expected;
  };
  const Case cases[] = {
      {{100.0, 90.0}, {2.5f, 5.0f}, 102.5},              // saturated top
      {{10.0, 6.0}, {-1.0f, 3.0f}, 9.0},                 // crossing between the two nodes
      {{10.0, 6.0, 2.0}, {-1.0f, -2.0f, -0.5f}, 1.5},    // dry throughout: bottom z plus its head
      {{10.0, 6.0, 2.0}, {-1.0f, 0.0f, 0.0f}, 2.0},        // a bottom head of 0 counts as dry
      {{10.0, 6.0, 2.0, 0.0}, {-1.0f, 0.0f, 0.0f, 1.0f}, 6.0},  // a zero head below a dry node
      {{10.0, 6.0, 2.0}, {-1.0f, -1.0f, 3.0f}, 5.0},      // crossing lower down: 6 + 4 * (-1/4)
      {{10.0, 6.0, 2.0}, {-1.0f, 1.0f, 1.0f}, 8.0},       // the first crossing: 10 + 4 * (-1/2)
  };
  // The heads are floats but exactly representable in binary, so the tight tolerance holds. The
  // column's length labels a failure.
  for (const Case& c : cases) EXPECT_NEAR(fwWaterTableInColumn(c.z, c.head), c.expected, 1e-12) << c.z.size();
}

// Stands in for the user while the command runs: yes to a yes/no question, the preset choice in a
// radio group, and false from a combo box with its selection left alone.
class ChooseStep : public QuestionDialogs {
 public:
  // In the tests below 0 yields every time step and 1, the default, only the active one.
  int choice = 1;
  // Rewritten by each radio question, so it tells whether the latest one bore the expected title.
  bool asked = false;
  bool askYesNoDontAskAgain(const std::string&, bool&) override { return true; }
  bool askRadioGroup(const std::string& title, const std::string&, const std::string&, int& selected,
                     const std::string&) override {
    asked = title == "Extract Water Table";
    selected = choice;
    return true;
  }
  bool askComboBox(const std::string&, const std::string&, const std::vector<std::string>&, int&) override {
    return false;
  }
};

// Two unit cubes side by side, two high (z 0..2); the 2D mesh has the six top corners and one node
// off the mesh.
class WaterTableTest : public FemwaterFixture {
 protected:
  void SetUp() override {
    FemwaterFixture::SetUp();
    // Only a pointer to the fixture's member is handed over, so TearDown has to withdraw it before
    // the fixture is destroyed.
    utSetQuestionDialogs(&dialogs);
    // Gives 3 x 2 nodes on each of three layers, numbered from the bottom: ids 1-6 at z 0, 7-12 at
    // z 1, 13-18 at z 2.
    buildHexahedronLattice(*mesh3, 2, 1, 2);
    mesh3->UpdateIds();
    bdBuildBoundarySelectionLists(mesh3->boundaryNodes, mesh3->boundaryFaces, false, true);
    std::vector<Point3d> points;
    // The node at (i, j) becomes n[i + 3 * j]. These nodes lie at z 0 while the 3D mesh's top is
    // at z 2, so a match can rest on x and y alone.
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) points.push_back({double(i), double(j), 0.0});
    points.push_back({7.0, 7.0, 0.0});
    std::vector<noderec*> n = mesh2.nodes(points);
    for (int e = 0; e < 2; ++e) {
      elementrec* quad = nullptr;
      elNewElement(&mesh2->elements, &quad, 1, 4, -1);
      // Counter-clockwise corners: n[0], n[1], n[4], n[3] for the first quad and n[1], n[2], n[5],
      // n[4] for the second. The stray seventh node belongs to neither.
      noderec* corners[4] = {n[e], n[e + 1], n[e + 4], n[e + 3]};
      for (int c = 0; c < 4; ++c) quad->nodes[c] = corners[c];
      noAddElementToNodes(quad);
    }
    mesh2->UpdateIds();
  }
  void TearDown() override {
    utSetQuestionDialogs(nullptr);
    FemwaterFixture::TearDown();
  }
  // Pressure heads by 3D node layer (z 0, 1, 2), the same at every node of a layer, per step.
  functionrec* pressureHeads(const std::vector<std::vector<float>>& layers, const std::vector<double>& times) {
    // Each entry of the argument is one time step holding one head per layer, bottom first, the
    // reverse of a column's order. {0.5, 0.5, -0.5} expands to 18 values: 0.5 for ids 1-12 and
    // -0.5 for ids 13-18.
    std::vector<std::vector<float>> steps;
    for (const std::vector<float>& l : layers) {
      std::vector<float> v;
      for (float h : l) v.insert(v.end(), 6, h);
      steps.push_back(v);
    }
    // The range given for each step is a fixed -10 to 10, not the true extremes of the heads.
    std::vector<float> lows(steps.size(), -10.0f), highs(steps.size(), 10.0f);
    functionrec* f = fnNewFunctionToScalarListFromVectors(&mesh3->nodes.scalarDataSets, 6, "pressure", DATASET_NONE,
                                                          steps, lows, highs, times, {}, nullptr, nullptr);
    // The extraction command takes no argument, so the heads are offered to it as the active data
    // set.
    mesh3->nodes.scalarDataSets.SetActive(f);
    return f;
  }
  // Null when the command has made no such data set, which the tests assert on before reading it.
  functionrec* waterTable() {
    for (functionrec* f = mesh2->nodes.scalarDataSets.head(); f; f = f->next.get())
      if (f->GetName() == "Water table") return f;
    return nullptr;
  }
  // Steps count from 0; the activity flags are fetched because the call wants them, then dropped.
  static std::vector<float> values(functionrec* dataset, int step) {
    std::vector<float> v;
    std::vector<unsigned char> active;
    dataset->GetScalarValues(step, v, active);
    return v;
  }

  ChooseStep dialogs;
  GlobalMesh mesh2{me2DMesh()};
  GlobalMesh mesh3{me3DMesh()};
};

TEST_F(WaterTableTest, ColumnsRunDownTheMeshUnderEveryMatched2DNode) {
  std::vector<fwwatercolumn> columns;
  std::vector<FwColumnPass> passes;
  fwFindWaterTableColumns(*mesh2, *mesh3, columns, {}, [&passes](FwColumnPass phase, double) {
    // Noting a phase only when it changes reduces many progress calls to one entry per pass;
    // interleaved passes would leave more than two entries.
    if (passes.empty() || passes.back() != phase) passes.push_back(phase);
  });
  EXPECT_EQ(passes, (std::vector<FwColumnPass>{FwColumnPass::TopNodes, FwColumnPass::NodesBeneath}))
      << "the progress tells the top nodes' pass from the columns' pass";
  ASSERT_EQ(columns.size(), 6u) << "the node off the mesh has no column";
  EXPECT_EQ(columns[0].node2d, 1);
  // From the top down: the first node of the top layer, then 6 less for each layer below.
  EXPECT_EQ(columns[0].ids, (std::vector<int>{13, 7, 1}));
  EXPECT_EQ(columns[0].z, (std::vector<double>{2.0, 1.0, 0.0}));
  EXPECT_EQ(columns[5].ids, (std::vector<int>{18, 12, 6}));

  // Within the xy tolerance a node still finds its top node, beyond it not; either side of a node.
  const double tolerance = gmTolerance;
  // Lies between the two shifts that follow, 0.2 and 0.3, so one node keeps its match and the
  // other loses it.
  gmTolerance = 0.25;
  noderec* first = mesh2->nodes.first.get();
  noderec* second = first->next.get();
  first->x -= 0.2;
  // Moves the node from x 1 to 1.3, which is 0.3 from its old partner and 0.7 from the next one,
  // both beyond the tolerance.
  second->x += 0.3;
  fwFindWaterTableColumns(*mesh2, *mesh3, columns, {}, {});
  // The tolerance is global, so it is put back before the assertion, which would leave the test on
  // failure and let 0.25 leak into later tests.
  gmTolerance = tolerance;
  ASSERT_EQ(columns.size(), 5u);
  EXPECT_EQ(columns[0].node2d, first->id);
  // The second node has dropped out, so the second column belongs to the third node.
  EXPECT_EQ(columns[1].node2d, first->next->next->id);
}

TEST_F(WaterTableTest, AllStepsGiveOneStepEachWithTheMarkersLeftOutOfTheRange) {
  // Top 2, middle 1, bottom 0: -0.5 over 0.5 crosses at 1.5; all wet at 2 + 1; dry gives 0 - 3.
  pressureHeads({{0.5f, 0.5f, -0.5f}, {1.0f, 2.0f, 1.0f}, {-3.0f, -2.0f, -1.0f}}, {1.0, 2.0, 3.0});
  dialogs.choice = 0;
  fwExtractWaterTable();
  EXPECT_TRUE(dialogs.asked);
  functionrec* result = waterTable();
  ASSERT_TRUE(result);
  EXPECT_EQ(mesh2->nodes.scalarDataSets.GetActive(false), result);
  ASSERT_EQ(result->GetNumTimesteps(), 3);
  // The six matched nodes get 2 + 1 * (-0.5/1) = 1.5; the seventh, off the mesh, gets the marker
  // -999.
  EXPECT_EQ(values(result, 0), (std::vector<float>{1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, -999.0f}));
  EXPECT_EQ(values(result, 1)[2], 3.0f);
  EXPECT_EQ(values(result, 2)[5], -3.0f);
  EXPECT_EQ(values(result, 2)[6], -999.0f);
  // A minimum of 1.5 rather than -999 shows that the marker stays out of the step's range.
  EXPECT_DOUBLE_EQ(result->GetTimestepMin(0), 1.5);
  EXPECT_DOUBLE_EQ(result->GetTimestepMax(0), 1.5);
  EXPECT_DOUBLE_EQ(result->GetTime(2), 3.0);
  // The range over all steps comes from the dry third step, again without the marker.
  EXPECT_DOUBLE_EQ(result->minimum, -3.0);
}

// A progress bar that shows nothing.
class SilentBar : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

// Runs the command first without subdomains, then with two that match by name, and compares the
// order of the status texts.
TEST_F(WaterTableTest, EachPhaseNamesItselfAndTheBarClosesAfterwards) {
  SilentBar bar;
  utSetProgressWindow(&bar);
  pressureHeads({{0.5f, 0.5f, -0.5f}}, {1.0});
  const std::vector<std::string> phases{"Finding the top 3D nodes at the 2D node locations...",
                                        "Finding all the 3D nodes beneath the 2D nodes...",
                                        "Extracting water table as a 2D data set..."};
  for (bool subdomains : {false, true}) {
    if (subdomains) {
      mesh2->subdomains = std::make_unique<ESubDomainManager>(true);
      mesh3->subdomains = std::make_unique<ESubDomainManager>(false);
      for (const char* name : {"a", "b"}) {
        mesh2->subdomains->AddSubdomain(name);
        mesh3->subdomains->AddSubdomain(name);
      }
    }
    // Drops the texts of the previous round, which would otherwise be counted in this one.
    ui.statusTexts.clear();
    fwExtractWaterTable();
    std::vector<std::string> shown;
    for (const auto& status : ui.statusTexts) {
      // Cuts the trailing part that starts at the last " (", so that updates of one phase compare
      // equal and collapse into one entry. A text without it is kept whole.
      const std::string text = status.text.substr(0, status.text.rfind(" ("));
      if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    std::vector<std::string> expected = phases;
    // With two subdomains both finding phases run once for each, so the pair is inserted again
    // ahead of the single extraction phase.
    if (subdomains) expected.insert(expected.begin() + 2, phases.begin(), phases.begin() + 2);
    EXPECT_EQ(shown, expected) << subdomains;
    EXPECT_FALSE(utShowProgress(0.5, "", 1)) << "no progress display is left open";
  }
  mesh2->subdomains.reset();
  mesh3->subdomains.reset();
  // The bar is local to this test, so the global pointer to it must go before the scope ends.
  utSetProgressWindow(nullptr);
}

TEST_F(WaterTableTest, TheActiveStepAloneAndRefusals) {
  functionrec* heads = pressureHeads({{0.5f, 0.5f, -0.5f}, {1.0f, 2.0f, 1.0f}}, {1.0, 2.0});
  // Index 1 is the second step, at time 2.0; the dialog's default choice then asks for this step
  // alone.
  heads->SetCurrentTimestep(1);
  fwExtractWaterTable();
  functionrec* result = waterTable();
  ASSERT_TRUE(result);
  ASSERT_EQ(result->GetNumTimesteps(), 1);
  // The single step keeps the time of its source step.
  EXPECT_DOUBLE_EQ(result->GetTime(0), 2.0);
  // The top head is 1, so the column is saturated and gives 2 + 1.
  EXPECT_EQ(values(result, 0)[0], 3.0f);
  EXPECT_TRUE(ui.takeMessageTexts().empty());

  // As many subdomains in each mesh, but under other names.
  mesh2->subdomains = std::make_unique<ESubDomainManager>(true);
  mesh3->subdomains = std::make_unique<ESubDomainManager>(false);
  for (const char* name : {"a", "b"}) mesh2->subdomains->AddSubdomain(name);
  for (const char* name : {"a", "c"}) mesh3->subdomains->AddSubdomain(name);
  fwExtractWaterTable();
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"The 2D mesh subdomains and the 3D mesh subdomains must "
                                                             "match to perform this command."}));
  // Without this the mismatch would still stand when the next refusal, for an empty 2D mesh, is
  // tested.
  mesh2->subdomains.reset();
  mesh3->subdomains.reset();

  mesh2->Reset();
  fwExtractWaterTable();
  EXPECT_EQ(ui.takeMessageTexts(),
            (std::vector<std::string>{"You must have a 3D mesh and a matching 2D mesh to perform this command."}));
}

}  // namespace
