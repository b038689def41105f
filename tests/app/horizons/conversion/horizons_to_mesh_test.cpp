// Horizons -> 3D Mesh over horizon TINs and the project's 2D mesh: the layered mesh with its layers of
// one material evened out, subdivided, and built piece by piece for a 2D mesh of subdomains.
#include <cmath>
#include <set>

#include "HorizonsFixture.h"
#include "app/horizons/HorizonMaterialTable.h"
#include "app/horizons/HorizonsToMesh.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/meshgen/MeshingCases.h"
#include "support/SquareMesh.h"
#include "support/SubdomainMeshes.h"

namespace {

// Builds layered 3D meshes from horizon TINs and a 2D mesh of the square 0..10, then reads the
// result from the global me3DMesh(). A test lays out TINs and 2D mesh, changes the shared options
// where needed and calls run(), which makes a new conversion and destroys it on return. Tests that
// look at the conversion's own state create one themselves. Loops over several cases call
// clearAll() first, because meshes and TINs are global, while the options carry over from case to
// case and must be set again.
class HorizonsToMeshTest : public HorizonsTest {
 protected:
  void SetUp() override {
    HorizonsTest::SetUp();
    options.topMode = options.bottomMode = HOR_FROM_CONSTANT;
    options.topConstant = 12;
    options.bottomConstant = 0;
    options.useBoreholes = false;
  }
  // Three horizons of material 3 from 0 to 9 and one of material 4 from 9 to the top at 12.
  static void stackOfTins() {
    squareTin("h1", 2, 1, 3);
    squareTin("h2", 7, 2, 3);
    squareTin("h3", 9, 3, 3);
    // The TIN's own elevation of 10 appears in no expected column: as the highest horizon it is
    // moved to the constant top.
    squareTin("h4", 10, 4, 4);
  }
  // Returns the distinct elevations over one point in ascending order. Rounding to six decimals
  // merges nodes that differ by rounding error and lets the tests compare with whole numbers. The
  // point is matched exactly, so x and y must be the 2D node's own coordinates.
  static std::vector<double> columnAt(double x, double y) {
    std::set<double> z;
    for (const noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get())
      if (n->x == x && n->y == y) z.insert(std::round(n->z * 1e6) / 1e6);
    return {z.begin(), z.end()};
  }
  bool run() {
    EHtoMesh conversion;
    conversion.options = options;
    return bhHorizonsToMesh(conversion);
  }
  EHorizonsOptions options;
};

TEST_F(HorizonsToMeshTest, AQuadrilateralMeshIsRefusedBeforeAnyInterpolation) {
  meshrec& mesh = me2DMesh();
  elementrec* quadrilateral = nullptr;
  elNewElement(&mesh.elements, &quadrilateral, 1, 4, -1);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = x, n->y = y;
    // The new node is already counted in numNodes, so the first one goes to corner 0.
    quadrilateral->nodes[static_cast<size_t>(mesh.nodes.numNodes - 1)] = n;
  }
  noAddElementToNodes(quadrilateral);
  stackOfTins();
  // Kept here and not made by run(), so that its surfaces and primary TIN can be inspected after
  // the refusal; both being empty shows that the work had not begun.
  EHtoMesh conversion;
  conversion.options = options;
  EXPECT_FALSE(bhHorizonsToMesh(conversion));
  EXPECT_TRUE(told(ui, "Error. The 2D mesh contains 4 (or 6 or 8) node elements."));
  EXPECT_TRUE(conversion.surfaces.empty());
  EXPECT_EQ(conversion.primaryTin, nullptr);
  EXPECT_EQ(me3DMesh().nodes.numNodes, 0);
}

TEST_F(HorizonsToMeshTest, LayersOfOneMaterialAreEvenedOutAndSubdivided) {
  struct Case {
    const char* what;
    bool subdivide;
    int mode;
    std::vector<double> column;
    int layers;
  };
  const std::vector<double> ninths = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
  // The TINs at 2, 7 and 9 bound three layers of material 3, which are evened out to 9 / 3 = 3
  // each. In the last case each of these is cut into three, giving nine layers of 1 plus the one
  // of material 4, ten in all.
  for (const Case& c : {Case{"even", false, 0, {0, 3, 6, 9, 12}, 4}, Case{"target 4", true, 0, {0, 4, 9, 12}, 3},
                        Case{"3 layers each", true, 1, ninths, 10}}) {
    clearAll();
    makeSquare2DMesh(0, 10);
    stackOfTins();
    options.subdivideMaterialLayers = c.subdivide;
    options.subdivisionMode = c.mode;
    // Both tables are filled for each case: mode 0 works with the thicknesses and mode 1 with the
    // counts. Material 4 stays whole in both, as 100 exceeds its 3 and its count is 1.
    options.maximumLayerThickness = {{3, 4.0}, {4, 100.0}};
    options.layerCounts = {{3, 3}, {4, 1}};
    ASSERT_TRUE(run()) << c.what << ": " << (ui.messages.empty() ? "" : ui.messages.back().text);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 10.0}}) EXPECT_EQ(columnAt(x, y), c.column) << c.what;
    const meshrec& mesh = me3DMesh();
    // The square has two triangles, so each layer adds two wedges: four layers give 8 elements.
    EXPECT_EQ(mesh.elements.count, 2 * c.layers) << c.what;
    int topLayer = 0;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      EXPECT_EQ(e->numNodes, 6) << c.what;
      topLayer += e->material == 4;
    }
    EXPECT_EQ(topLayer, 2) << c.what << ": the layer above keeps its one layer";
    EXPECT_EQ(tnGetTinCount(), 4) << "the primary TIN goes with the conversion";
  }
}

// Horizon 2 drops onto horizon 1 at the origin: its layer ends in two pyramids there. Refining only
// the pyramids splits them and their neighbours as transitions; refining all splits every element.
TEST_F(HorizonsToMeshTest, RefineElementsRefinesAllElementsOrOnlyThePyramids) {
  // Element counts by mode: -1 is a run without refinement, 1 refines the pyramids and 0 refines
  // all. The unrefined count is the measure for the other two.
  std::map<int, int> counts;
  for (int mode : {-1, 1, 0}) {
    clearAll();
    makeSquare2DMesh(0, 10);
    squareTin("h1", 2, 1, 3);
    // Vertex 1, at the origin, belongs to both triangles and lies at 2 like horizon 1. Both wedges
    // of the middle layer lose one vertical edge there and become pyramids with five nodes.
    tinrec* dipping = makeSmallTin("h2", {{0, 0, 2}, {10, 0, 7}, {10, 10, 7}, {0, 10, 7}}, {{1, 2, 3}, {1, 3, 4}});
    dipping->horizonId = 2, dipping->materialId = 3;
    tnCreateTinTreeItem(dipping, nullptr);
    squareTin("h3", 9, 3, 4);
    options.refineElements = mode >= 0;
    options.refinementMode = std::max(mode, 0);
    ASSERT_TRUE(run()) << mode;
    counts[mode] = me3DMesh().elements.count;
    int pyramids = 0, selected = 0;
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next)
      pyramids += e->numNodes == 5, selected += (e->flags & ELEMENT_SELECTED) != 0;
    if (mode < 0) { EXPECT_EQ(pyramids, 2); }
    EXPECT_EQ(selected, 0) << "the refinement leaves no selection behind";
  }
  // Two triangles times three layers: four wedges and two pyramids. The full refinement is bounded
  // from below by the wedges' share of 32, leaving the pyramids' pieces open.
  EXPECT_EQ(counts[-1], 6);
  EXPECT_GT(counts[1], counts[-1]);
  EXPECT_GE(counts[0], 4 * 8) << "each of the four wedges into eight";
}

// Surface values come per TIN vertex, ordered by node id; the layers stand on the nodes in list order.
TEST_F(HorizonsToMeshTest, EachColumnTakesTheElevationsOfItsOwnNode) {
  // The node ids run against the list order. If values sorted by id were handed out in list order,
  // the origin would get the 5 of another corner in place of its own 1.
  makeSquare2DMesh(0, 10, {4, 3, 2, 1});
  tinrec* dipping = makeSmallTin("h1", {{0, 0, 1}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}, {{1, 2, 3}, {1, 3, 4}});
  dipping->horizonId = 1, dipping->materialId = 3;
  tnCreateTinTreeItem(dipping, nullptr);
  squareTin("h2", 9, 2, 4);
  ASSERT_TRUE(run());
  EXPECT_EQ(columnAt(0, 0), (std::vector<double>{0, 1, 12}));
  EXPECT_EQ(columnAt(10, 10), (std::vector<double>{0, 5, 12}));
}

TEST_F(HorizonsToMeshTest, ASecondRunAsksToDeleteTheFirstMesh) {
  makeSquare2DMesh(0, 10);
  stackOfTins();
  ASSERT_TRUE(run());
  const int nodes = me3DMesh().nodes.numNodes;
  ui.queueAnswer(IDNO);
  // Answering No leaves by an exception, while a missing 2D mesh makes the same check return
  // false; callers have to handle both.
  EXPECT_THROW(bhiCheckMeshingOptions(), HorException);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Only one 3D mesh can be defined at one time; delete existing mesh? ");
  EXPECT_EQ(me3DMesh().nodes.numNodes, nodes) << "No keeps the mesh";
  ui.queueAnswer(IDYES);
  EXPECT_TRUE(bhiCheckMeshingOptions());
  EXPECT_EQ(me3DMesh().nodes.numNodes, 0);
}

TEST_F(HorizonsToMeshTest, WithoutA2DMeshTheCommandIsRefused) {
  stackOfTins();
  EXPECT_FALSE(bhiCheckMeshingOptions());
  EXPECT_TRUE(told(ui, "a 2D mesh already defined to use this command. Aborting."));
}

// The layers stand on the meshing coverage's own mesh; the user's 2D mesh comes back afterwards.
TEST_F(HorizonsToMeshTest, AMeshingCoverageIsMeshedInPlaceOfThe2DMesh) {
  // Neither a 2D mesh nor a meshing coverage exists yet, so the check still refuses.
  EXPECT_FALSE(bhiCheckMeshingOptions());
  makeSquare2DMesh(0, 10);
  const int userElements = me2DMesh().elements.count;
  stackOfTins();
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  coverage->SetName("paved");
  CoverageBuilder b;
  // The builder is lent the new coverage so that addRing draws into it. Its own coverage is put
  // back further down, so the builder ends with the one it started with.
  coveragerec* own = std::exchange(b.coverage, coverage);
  addRing(b, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2.5);
  ASSERT_GT(feBuildPolygonsFromArcs(true, coverage), 0);
  b.coverage = own;
  if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
  // This areal type is what makes the coverage count as a meshing coverage. The attributes must
  // exist before it can be set.
  fcGetCoverageAtts(coverage)->SetArealTypes({"Meshing options"});
  EXPECT_TRUE(bhiIsMeshingCoverageItem(coverage->treeItem));

  options.use2DMesh = 0;
  // An unknown path makes the run fail with a message; it does not fall back to the 2D mesh that
  // is present.
  options.meshingCoveragePath = "missing";
  EXPECT_FALSE(run());
  EXPECT_TRUE(told(ui, "Unable to find coverage to create 2D mesh. Aborting."));
  options.meshingCoveragePath = "paved";
  ASSERT_TRUE(run()) << (ui.messages.empty() ? "" : ui.messages.back().text);
  std::set<std::pair<double, double>> columns;
  for (const noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) columns.insert({n->x, n->y});
  EXPECT_GT(columns.size(), 4u) << "the columns stand on the paved mesh, not on the user's four nodes";
  EXPECT_EQ(me2DMesh().elements.count, userElements);
  // Coverages and their attributes are kept in global lists, so the test empties them itself.
  CoverageBuilder::FreeCoverageList();
  fcDeleteAllCoverageAtts();
}

// One subdomain is a plain mesh; two are converted one by one into a 3D mesh of two subdomains.
TEST_F(HorizonsToMeshTest, A2DMeshOfSubdomainsIsConvertedPieceByPiece) {
  for (int pieces : {1, 2}) {
    clearAll();
    stackOfTins();
    meshrec& mesh2D = me2DMesh();
    ESubDomainMeshBuilder builder(true);
    for (int piece = 0; piece < pieces; ++piece) {
      meshrec part(3);
      addSquare(part, piece, 1);
      ASSERT_TRUE(builder.AddMesh(&part, "piece"));
    }
    // The parts are collected first and handed over together. Only then can a piece be shown, and
    // the first one is, so that the run starts with one piece loaded and the other hidden.
    mesh2D.AdoptSubdomainBuilder(&builder, false);
    mesh2D.subdomains->Show(0, &mesh2D);  // adopting loads nothing
    ASSERT_TRUE(run()) << pieces << ": " << (ui.messages.empty() ? "" : ui.messages.back().text);
    const meshrec& mesh3D = me3DMesh();
    if (pieces == 1) {
      EXPECT_EQ(mesh3D.subdomains, nullptr);
      // Two triangles times the four horizon layers.
      EXPECT_EQ(mesh3D.elements.count, 2 * 4);
    } else {
      ASSERT_NE(mesh3D.subdomains, nullptr);
      EXPECT_EQ(mesh3D.subdomains->SubdomainCount(), 2);
      EXPECT_GT(mesh3D.elements.count, 0) << "the piece shown in 2D is shown in 3D";
    }
    // Converting the pieces in turn changes which one is loaded, so the visibility must be back to
    // the state before the run: the first shown, the second not.
    std::vector<bool> shown;
    mesh2D.GetSubdomainVisibility(shown);
    EXPECT_TRUE(shown[0]) << pieces;
    if (pieces == 2) {
      EXPECT_FALSE(shown[1]);
    }
  }
}

TEST_F(HorizonsToMeshTest, AThinLayerIsThickenedToTheMinimumWhileStored) {
  struct Case {
    int row;
    float lower, upper;
    float wantLower, wantUpper;
  };
  // Row r lies between surfaces r - 1 and r, and the minimum is 2. In row 2, 5 to 5.5 is too thin,
  // so the upper surface rises to 5 + 2 = 7. In row 1 the lower one drops to 5.5 - 2 = 3.5. Layers
  // of zero or negative thickness stay as they are, and 5 to 8 is thick enough.
  for (const Case& c :
       {Case{2, 5.0f, 5.5f, 5.0f, 7.0f}, Case{2, 5.0f, 5.0f, 5.0f, 5.0f}, Case{2, 5.0f, 4.0f, 5.0f, 4.0f},
        Case{1, 5.0f, 5.5f, 3.5f, 5.5f}, Case{2, 5.0f, 8.0f, 5.0f, 8.0f}}) {
    EHtoMesh conversion;
    conversion.options.useMinimumThickness = true;
    conversion.options.minimumThickness = 2.0;
    conversion.surfaces.assign(3, std::vector<float>{0.0f});
    conversion.surfaces[static_cast<size_t>(c.row - 1)][0] = c.lower;
    conversion.surfaces[static_cast<size_t>(c.row)][0] = c.upper;
    conversion.AdjustLayerCell(c.row, 0);
    EXPECT_EQ(conversion.surfaces[static_cast<size_t>(c.row - 1)][0], c.wantLower) << c.row << " " << c.upper;
    EXPECT_EQ(conversion.surfaces[static_cast<size_t>(c.row)][0], c.wantUpper) << c.row << " " << c.upper;
  }
}

// A contact interval gives its unit's default thickness, the last contact none; a TIN's material 20.
TEST_F(HorizonsToMeshTest, TheMaterialTableListsContactUnitsAndTinMaterials) {
  // Material 5 exists too but gets no row, because it belongs to the hole's last contact, which
  // has no interval below it.
  for (int id : {3, 4, 5, 7}) mlGetMaterialById(id);
  borehole("b", 0, 0, {{100, 1, 3}, {80, 2, 4}, {50, 0, 5}});
  squareTin("t", 0, 1, 7);
  EHorizonsOptions table;
  // The interval of material 4 is 80 - 50 = 30, but a thickness already stored wins and 12.5
  // stays. Material 3 has no stored value and gets 100 - 80 = 20.
  table.maximumLayerThickness[4] = 12.5;
  table.layerCounts[4] = 3;
  bhiFillMaterialTable(table);
  EXPECT_EQ(table.materialRows, (std::map<int, int>{{0, 3}, {1, 4}, {2, 7}}));
  EXPECT_EQ(table.maximumLayerThickness, (std::map<int, double>{{3, 20.0}, {4, 12.5}, {7, 20.0}}));
  EXPECT_EQ(table.layerCounts, (std::map<int, int>{{3, 1}, {4, 3}, {7, 1}})) << "a stored count stays";
}

}  // namespace
