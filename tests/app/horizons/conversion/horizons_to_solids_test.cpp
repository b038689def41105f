// Horizons -> Solids over horizon TINs and boreholes: one closed solid per horizon layer, named
// after its material and layer, with the user's meshes left as they were.
#include <map>

#include "HorizonsFixture.h"
#include "app/horizons/HorizonsToSolids.h"
#include "core/geometry/TriList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/NaturalNeighborScheme.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/tin/VertexList.h"

namespace {

// Turns horizon TINs or boreholes into solids and checks their names, volumes and closedness. The
// primary TIN, a square of 10 by 10 with horizon id 0, supplies the footprint and no horizon, so a
// flat layer's volume is 100 times its thickness. Options start with a constant top of 10 and
// bottom of 0, and each test picks its horizon source before calling run(). Solids are found by
// name, material plus layer number, which is why SetUp names the materials.
class HorizonsToSolidsTest : public HorizonsTest {
 protected:
  void SetUp() override {
    HorizonsTest::SetUp();
    mlGetMaterialById(3)->name = "sand";
    mlGetMaterialById(4)->name = "clay";
    squareTin("primary", 0);
    options.topMode = options.bottomMode = HOR_FROM_CONSTANT;
    options.topConstant = 10;
    options.bottomConstant = 0;
    options.primaryTinPath = "primary";
  }
  // Solids of equal name would share one entry, so the tests check the size of the map before they
  // read volumes.
  static std::map<std::string, double> solidVolumes() {
    std::map<std::string, double> volumes;
    for (solidrec* s : soGetSolids()) volumes[s->name] = s->volume;
    return volumes;
  }
  // Closed: every directed edge is met once, and its reverse once.
  static bool closed(solidrec* solid) {
    const trilistrec* list = soGetSolidTriList(solid);
    // A gap leaves an edge without its reverse, and a triangle wound the wrong way makes a
    // directed edge count twice; either fails the check.
    std::map<std::pair<int, int>, int> edges;
    for (int t = 0; t < list->numTriangles; ++t)
      for (int k = 0; k < 3; ++k) ++edges[{list->triangles[t].corner[k], list->triangles[t].corner[(k + 1) % 3]}];
    for (const auto& [edge, count] : edges)
      if (count != 1 || !edges.count({edge.second, edge.first})) return false;
    return true;
  }
  // The conversion object puts the user's meshes back when it goes.
  bool run() {
    EHtoSolids conversion;
    conversion.options = options;
    return bhHorizonsToSolids(conversion);
  }
  EHorizonsOptions options;
};

TEST_F(HorizonsToSolidsTest, HorizonTinsGiveOneClosedSolidPerLayerInANewFolder) {
  squareTin("lower", 4, 1, 3);
  squareTin("upper", 6, 2, 4);
  options.useBoreholes = false;
  ASSERT_TRUE(run()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  // The layer of horizon 2 spans 4 to 10, as the highest horizon takes the top, so it holds 6 *
  // 100; the one below holds 4 * 100.
  const auto volumes = solidVolumes();
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_NEAR(volumes.at("clay 2"), 600.0, 1e-6);  // from the lower horizon up to the top
  EXPECT_NEAR(volumes.at("sand 1"), 400.0, 1e-6);
  for (solidrec* s : soGetSolids()) {
    EXPECT_TRUE(closed(s)) << s->name;
    EXPECT_EQ(ptGetParentItem(s->treeItem)->GetName(), "solids");
  }
}

// Natural neighbours reach the primary TIN's corners beyond the boreholes whichever TIN is active:
// the surfaces, and so the solids, are those of the boreholes and the primary TIN alone.
TEST_F(HorizonsToSolidsTest, NaturalNeighbourSurfacesDoNotHangOnTheActiveTin) {
  // The program's schemes and its answer for the TIN target: the active TIN's extents.
  struct Schemes {
    Schemes() {
      inInstallNaturalNeighborScheme();
      nbSetTargetExtentsSource([](int kind, nbTargetExtents& extents) {
        const tinrec* tin = tnGetActiveTin();
        if (kind != MK_TIN || !tin) return false;
        vrGetXYZExtents(tin->vertices, extents.min, extents.max);
        return true;
      });
    }
    // The scheme and the extents source are global hooks. They stay set through both rounds and
    // are cleared when the test ends, also after a failed assertion.
    ~Schemes() {
      nbSetTargetExtentsSource(nullptr);
      inSetSchemeHooks(IN_NATURAL_NEIGHBOR, {});
    }
  } schemes;
  options.useHorizonTins = false;
  options.putInNewFolder = false;
  options.interpolationMethod = HOR_NATURAL_NEIGHBOR;
  std::map<std::string, double> volumes[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "the primary TIN active" : "a TIN far away active");
    // The second round needs the fixture's state rebuilt by hand; the framework's own TearDown
    // then clears up after that round.
    if (run > 0) {  // the same project again
      TearDown();
      SetUp();
    }
    const struct {
      double x, y, z;
    } holes[] = {{2.7, 3.1, 3}, {7.3, 2.6, 4}, {6.8, 7.4, 5}, {3.4, 6.9, 2}, {5.2, 4.7, 6}};
    for (const auto& h : holes) borehole("b", h.x, h.y, {{8, 2, 4}, {h.z, 1, 3}, {0, 0, 3}});
    tinrec* primary = tnGetTins().front();
    tinrec* elsewhere = squareTin("elsewhere", 0);
    // Moved by 1000 both ways, this TIN's extents miss the boreholes completely. Surfaces bounded
    // by the active TIN would therefore differ between the rounds.
    for (vertexrec* v = elsewhere->vertices.head; v; v = v->next) v->x += 1000, v->y += 1000;
    tnSetActiveTin(run == 0 ? primary : elsewhere);
    // The loop counter hides the method of the same name, hence the explicit this.
    ASSERT_TRUE(this->run()) << (ui.messages.empty() ? "" : ui.messages.back().text);
    EXPECT_FALSE(told(ui, "outside convex hull"));
    volumes[run] = solidVolumes();
  }
  ASSERT_EQ(volumes[0].size(), 2u);
  ASSERT_EQ(volumes[1].size(), 2u);
  for (const auto& [name, volume] : volumes[0]) EXPECT_NEAR(volumes[1].at(name), volume, 1e-6) << name;
}

TEST_F(HorizonsToSolidsTest, BoreholeHorizonsBecomeSolidsAndTheUsersMeshesStay) {
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
    borehole("b", x, y, {{8, 2, 4}, {3, 1, 3}, {0, 0, 3}});
  options.useHorizonTins = false;
  options.putInNewFolder = false;
  ASSERT_TRUE(run());
  const auto volumes = solidVolumes();
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_NEAR(volumes.at("clay 2"), 700.0, 1e-3);
  EXPECT_NEAR(volumes.at("sand 1"), 300.0, 1e-3);
  // The test created no mesh and no scatter set, so anything counted here would be a leftover of
  // the conversion's working data.
  EXPECT_EQ(me2DMesh().nodes.numNodes, 0);
  EXPECT_EQ(me3DMesh().nodes.numNodes, 0);
  EXPECT_EQ(scGet2DScatterList().count, 0);
}

TEST_F(HorizonsToSolidsTest, APinchedLayerMakesNoSolidButCountsInTheNames) {
  // Horizons 1 and 2 both lie at 3, so layer 2 has no thickness. It still uses up its number: the
  // upper solid is "sand 3", with (10 - 3) * 100 = 700.
  squareTin("lower", 3, 1, 3);
  squareTin("middle", 3, 2, 4);
  squareTin("upper", 6, 3, 3);
  options.useBoreholes = false;
  ASSERT_TRUE(run());
  const auto volumes = solidVolumes();
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_NEAR(volumes.at("sand 3"), 700.0, 1e-6);
  EXPECT_NEAR(volumes.at("sand 1"), 300.0, 1e-6);
}

TEST_F(HorizonsToSolidsTest, TheUsersQuadrilateralMeshComesBackUnchanged) {
  meshrec& mesh = me2DMesh();
  std::vector<noderec*> nodes;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 5.0}, {0.0, 5.0}}) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = x, n->y = y;
    nodes.push_back(n);
  }
  elementrec* quad = nullptr;
  elNewElement(&mesh.elements, &quad, 7, 4, -1);
  for (int i = 0; i < 4; ++i) quad->nodes[i] = nodes[static_cast<size_t>(i)];
  noAddElementToNodes(quad);
  squareTin("lower", 4, 1, 3);
  squareTin("upper", 6, 2, 4);
  options.useBoreholes = false;
  ASSERT_TRUE(run());
  EXPECT_EQ(soGetSolidCount(), 2);
  ASSERT_EQ(me2DMesh().elements.count, 1);
  // Comparing pointers shows that the very same element is back in the mesh, not a copy of it.
  EXPECT_EQ(me2DMesh().elements.head, quad);
  EXPECT_EQ(quad->material, 7);
  EXPECT_EQ(me2DMesh().nodes.numNodes, 4);
  EXPECT_EQ(me2DMesh().nodes.first.get(), nodes[0]);
}

TEST_F(HorizonsToSolidsTest, AllHorizonIdsZeroIsReportedOnce) {
  squareTin("plain", 4, 0, 3);
  options.useBoreholes = false;
  EXPECT_FALSE(run());
  int errors = 0;
  // Counts exact matches, so a message repeated at a second level of the conversion would fail the
  // test.
  for (const auto& m : ui.messages) errors += m.text == "Error, all horizon ids are zero. Aborting.";
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(soGetSolids().empty());
}

}  // namespace
