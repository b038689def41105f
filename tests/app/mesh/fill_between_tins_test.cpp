// Fill Between TINs -> 3D Mesh without its dialog: columns of nodes between two TINs over the 2D mesh,
// hexahedra with their lower face first, reused interface nodes when stacking, and failures that take
// away only what the run added; the new mesh drops the observation weights cached in the old one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/mesh/FillBetweenTins.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "map/features/CoverageBuilder.h"
#include "models/observations/FlowObservationFiles.h"
#include "platform/RecordingUserInterface.h"
#include "support/SmallTins.h"

namespace {

// A plane z = z0 + slope x over [-1, 2] x [-1, 2], in two triangles.
tinrec* planeTin(const std::string& name, double z0, double slope = 0.0, double far = 2.0) {
  // Height depends on x alone. With z0 = 12 and slope = -20 the plane is at 12 for x = 0 and at -8
  // for x = 1. The far argument sets the upper limit of both x and y, so a value below 1 no longer
  // covers the unit square.
  const auto z = [z0, slope](double x) { return z0 + slope * x; };
  return makeSmallTin(name, {{-1, -1, z(-1)}, {far, -1, z(far)}, {far, far, z(far)}, {-1, far, z(-1)}},
                      {{1, 2, 3}, {1, 3, 4}});
}

// The TINs, both meshes, the layer count and the dialog hook are global, so SetUp and TearDown
// both reset the TINs and meshes. Each test starts with one 2D quadrilateral and an empty 3D mesh.
class FillBetweenTinsTo3DMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tnResetTinModule();
    me2DMesh().Reset();
    me3DMesh().Reset();
    mdGetNumberOf3DMeshLayers() = 2;
    bmSetFillBetweenTinsDialog([this](int& layers, bool& from2D, int& material) {
      ++asked_;
      layers = layers_;
      from2D = true;
      material = 1;
      return true;
    });
    // The unit square as one quadrilateral, its nodes 1..4 counter-clockwise from (0, 0).
    std::vector<noderec*> n;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
      n.push_back(noNewNode(&me2DMesh().nodes, true, false));
      n.back()->x = x, n.back()->y = y;
    }
    elementrec* quad = nullptr;
    // Material 3 differs from the dialog's 1, which lets a test tell where a 3D element got its
    // material.
    elNewElement(&me2DMesh().elements, &quad, 3, 4, -1);
    for (int k = 0; k < 4; ++k) quad->nodes[static_cast<std::size_t>(k)] = n[static_cast<std::size_t>(k)];
    // Linking works from the element's own corners, so they have to be filled in first.
    noAddElementToNodes(quad);
  }
  void TearDown() override {
    // The hook captured the fixture's this pointer and must not outlive it.
    bmSetFillBetweenTinsDialog(nullptr);
    seClearSelectedTins(true);
    tnResetTinModule();
    me2DMesh().Reset();
    me3DMesh().DeleteTreeItem();
    me3DMesh().Reset();
  }
  // Clearing the selection first leaves exactly the two given TINs selected, in the order of the
  // arguments, whatever an earlier call selected.
  static void fill(tinrec* first, tinrec* second) {
    seClearSelectedTins(true);
    seInsertTinIntoSelectedTins(first, false, false);
    seInsertTinIntoSelectedTins(second, false, false);
    bmFillBetweenTinsTo3DMesh();
  }
  // The heights are sorted so that comparisons do not depend on the order in which nodes were
  // created.
  static std::vector<double> nodeZs() {
    std::vector<double> z;
    for (const noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) z.push_back(n->z);
    std::sort(z.begin(), z.end());
    return z;
  }

  RecordingUserInterface ui_;
  int asked_ = 0;
  int layers_ = 2;
};

// Four corners give four columns, and two layers give three levels at 0, 5 and 10: 4 x 3 = 12
// nodes and one hexahedron per layer.
TEST_F(FillBetweenTinsTo3DMeshTest, TwoLayersGiveTwelveNodesAndTwoHexahedraWhateverTheSelectionOrder) {
  for (bool upperFirst : {true, false}) {
    // Without this reset the second pass would add to the mesh of the first, and the counts would
    // no longer describe a single run.
    me3DMesh().Reset();
    tinrec* upper = planeTin("upper", 10);
    tinrec* lower = planeTin("lower", 0);
    upperFirst ? fill(upper, lower) : fill(lower, upper);
    const meshrec& mesh = me3DMesh();
    ASSERT_EQ(mesh.nodes.numNodes, 12);
    EXPECT_EQ(nodeZs(), std::vector<double>({0, 0, 0, 0, 5, 5, 5, 5, 10, 10, 10, 10}));
    ASSERT_EQ(mesh.elements.count, 2);
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      ASSERT_EQ(e->numNodes, 8);
      EXPECT_EQ(e->material, 3);  // the 2D element's
      for (int k = 0; k < 4; ++k) {
        // Corners 0 to 3 form the lower face, and corner k + 4 stands directly above corner k.
        // Both selection orders must keep this.
        EXPECT_LT(e->nodes[static_cast<std::size_t>(k)]->z, e->nodes[static_cast<std::size_t>(k + 4)]->z);
        EXPECT_EQ(e->nodes[static_cast<std::size_t>(k)]->x, e->nodes[static_cast<std::size_t>(k + 4)]->x);
      }
    }
    EXPECT_EQ(mdGetNumberOf3DMeshLayers(), 2);
    tnResetTinModule();
  }
}

// Over a 2D mesh of two subdomains the 3D mesh has the same two, and the one it shows is loaded:
// its elements are there to draw and to save.
TEST_F(FillBetweenTinsTo3DMeshTest, TheSubdomainTheNewMeshShowsIsLoaded) {
  meshrec& mesh2D = me2DMesh();
  ESubDomainMeshBuilder* builder = nullptr;
  ASSERT_TRUE(meCreateSubdomainBuilder(&builder, true));
  meAddMeshToSubdomainBuilder(builder, &mesh2D, "A");
  // Subdomain A has been handed to the builder, so the mesh is emptied before B is made in it;
  // otherwise B would contain A's quadrilateral too.
  mesh2D.FreeNodesAndElements();
  std::vector<noderec*> n;
  // B is the strip from x = 1 to 1.5, beside the unit square and still inside the TINs, which
  // reach to 2.
  for (auto [x, y] : {std::pair{1.0, 0.0}, {1.5, 0.0}, {1.5, 1.0}, {1.0, 1.0}}) {
    n.push_back(noNewNode(&mesh2D.nodes, true, false));
    n.back()->x = x, n.back()->y = y;
  }
  elementrec* quad = nullptr;
  elNewElement(&mesh2D.elements, &quad, 3, 4, -1);
  for (int k = 0; k < 4; ++k) quad->nodes[static_cast<std::size_t>(k)] = n[static_cast<std::size_t>(k)];
  noAddElementToNodes(quad);
  meAddMeshToSubdomainBuilder(builder, &mesh2D, "B");
  mesh2D.FreeNodesAndElements();
  // The mesh takes over the subdomains before the builder is deleted, and loads them after that.
  mesh2D.AdoptSubdomainBuilder(builder, false);
  meDeleteSubdomainBuilder(&builder);
  mesh2D.LoadAdoptedSubdomains();
  // Two quadrilaterals were added, but just the loaded subdomain's one is in the element list.
  ASSERT_EQ(mesh2D.elements.count, 1);

  fill(planeTin("upper", 10), planeTin("lower", 0));
  const meshrec& mesh3D = me3DMesh();
  std::vector<bool> shown;
  mesh3D.GetSubdomainVisibility(shown);
  ASSERT_EQ(shown.size(), 2u);
  // If no subdomain were shown, the search would give 2, the size of the list, and the next check
  // would stop the test.
  const int loaded = static_cast<int>(std::find(shown.begin(), shown.end(), true) - shown.begin());
  ASSERT_LT(loaded, 2);
  // One quadrilateral in two layers makes two hexahedra, those of the shown subdomain alone.
  ASSERT_EQ(mesh3D.elements.count, 2);
  for (const elementrec* e = mesh3D.elements.head; e; e = e->next) EXPECT_EQ(e->subdomain, loaded);
}

// The observation points' weights were cached in the old elements: the new mesh drops them.
TEST_F(FillBetweenTinsTo3DMeshTest, TheNewMeshDropsTheCachedObservationWeights) {
  coveragerec* observed = nullptr;
  feNewFeatureCoverage(&observed, &feCoverageList, false, nullptr);
  ASSERT_NE(observed, nullptr);
  const std::string weights = obWeightFilePath(*observed);
  // The temporary stream closes at the end of the statement, so the file is on disk before its
  // existence is checked.
  std::ofstream(weights) << "stale";
  ASSERT_TRUE(std::filesystem::exists(weights));
  fill(planeTin("top", 10), planeTin("bottom", 0));
  // A run that failed would prove nothing about the file, so the new elements are checked first.
  EXPECT_GT(me3DMesh().elements.count, 0);
  EXPECT_FALSE(std::filesystem::exists(weights));
  // The coverage was put in a global list, which the fixture's TearDown does not empty.
  CoverageBuilder::FreeCoverageList();
}

// A first 3D mesh gets its explorer item, shown with its check mark.
TEST_F(FillBetweenTinsTo3DMeshTest, AFirst3DMeshAppearsInTheExplorerChecked) {
  // Any item already there is removed, so the one found after the run must come from it.
  me3DMesh().DeleteTreeItem();
  fill(planeTin("top", 10), planeTin("bottom", 0));
  ASSERT_NE(me3DMesh().treeItem, nullptr);
  EXPECT_TRUE(me3DMesh().visible);
  EXPECT_EQ(ptGetItemCheck(me3DMesh().treeItem), 1);
}

// The first run fills 0 to 10 and the second -10 to 0. Each alone has 12 nodes, and the four at z
// = 0 are common: 12 + 12 - 4 = 20.
TEST_F(FillBetweenTinsTo3DMeshTest, StackingFromTheLowerTinReusesTheInterfaceNodes) {
  tinrec* top = planeTin("top", 10);
  tinrec* middle = planeTin("middle", 0);
  tinrec* bottom = planeTin("bottom", -10);
  fill(top, middle);
  fill(middle, bottom);
  EXPECT_EQ(me3DMesh().nodes.numNodes, 20);  // 4 columns of 5, the z = 0 layer shared
  EXPECT_EQ(me3DMesh().elements.count, 4);
}

TEST_F(FillBetweenTinsTo3DMeshTest, FailuresTellWhyAndLeaveTheExisting3DMeshAsItWas) {
  tinrec* middle = planeTin("middle", 0);
  fill(planeTin("top", 10), middle);
  ASSERT_EQ(me3DMesh().nodes.numNodes, 12);
  struct Case {
    double z0, slope, far;
    const char* message;
  };
  // The first TIN falls from 12 at x = 0 to -8 at x = 1, so it crosses the middle one at x = 0.6.
  // The second lies flat at -10 but ends at 0.5, leaving mesh corners at x = 1 or y = 1 outside
  // it.
  const Case cases[] = {
      {12, -20, 2, "The selected area cannot be meshed, a pinch out zone has been detected."},
      {-10, 0, 0.5, "Error in bmiCreateNodesFromTin. There shouldn't be nodes outside the TIN."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    fill(middle, planeTin("other", c.z0, c.slope, c.far));
    ASSERT_FALSE(ui_.messages.empty());
    // Messages pile up over the cases, so the last one is compared. The two texts differ, so the
    // first case's message cannot pass for the second's.
    EXPECT_EQ(ui_.messages.back().text, c.message);
    // Both failures must leave the 12 nodes and 2 hexahedra of the successful first run.
    EXPECT_EQ(me3DMesh().nodes.numNodes, 12);
    EXPECT_EQ(me3DMesh().elements.count, 2);
  }
}

TEST_F(FillBetweenTinsTo3DMeshTest, TheCommandRefusesWithoutA2DMeshOrTwoSelectedTins) {
  fill(planeTin("a", 1), planeTin("b", 0));
  // The mesh from the first run is cleared so that the final node count can show that neither
  // refused command built anything.
  me3DMesh().Reset();
  seClearSelectedTins(true);
  seInsertTinIntoSelectedTins(planeTin("c", 2), false, false);
  bmFillBetweenTinsTo3DMesh();
  EXPECT_EQ(ui_.messages.back().text, "You must select two TINs.");
  me2DMesh().Reset();
  // Two TINs are selected this time, so the refusal can only be due to the emptied 2D mesh.
  fill(planeTin("d", 1), planeTin("e", 0));
  EXPECT_EQ(ui_.messages.back().text, "You must read in a 2D Mesh.");
  EXPECT_EQ(me3DMesh().nodes.numNodes, 0);
}

}  // namespace
