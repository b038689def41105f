// The horizon auto-build's settings arithmetic, horizon selection, borehole neighbour pairs and the
// blank cross sections made from them.
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "map/autobuild/AutoBuildState.h"
#include "map/autobuild/BlankCrossSections.h"
#include "map/bhxsect/XSectFixture.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageTreeItem.h"
#include "map/topology/PolygonBuilding.h"

namespace {

// Sets up boreholes and boundary coverages for the horizon auto-build. The build tests share one
// order: CheckBoundaryCoverage chooses the boundary and its boreholes, ComputeBoundaryExtents
// derives the measures from it, and Build puts the horizon coverages under a model, where
// horizonCoverages counts them.
class AutoBuildTest : public XSectTest {
 protected:
  // Coverage attributes live outside the fixture, so leftovers are cleared before the attribute
  // layer is installed for this test.
  void SetUp() override {
    XSectTest::SetUp();
    fcDeleteAllCoverageAtts();
    fcInstallAttributeLayer();
  }
  // Coverages are freed first, while their attributes and the attribute hooks still exist. The
  // hooks are removed last, so they do not reach into the next test.
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    XSectTest::TearDown();
    fcDeleteAllCoverageAtts();
    feSetAttributeHooks(nullptr);
  }
  static ETreeItemConMod* horizonsModel() {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "Horizons";
    return item;
  }
  // The horizon coverages under the model: horizon id -> number of polygons with arcs.
  static std::map<int, int> horizonCoverages(ETreeItem* model) {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(model, TI_COVER, items);
    std::map<int, int> found;
    for (ETreeItem* item : items) {
      coveragerec* c = static_cast<ETreeItemCover*>(item)->Coverage();
      EXPECT_EQ(c->GetName(), "horizon " + std::to_string(fcGetCoverageAtts(c)->m_horizonId));
      int polygons = 0;
      // A polygon without an outside boundary is not counted, so the number covers just the areas
      // enclosed by arcs.
      for (const fpolyrec* p = c->polygons.head; p; p = p->next) polygons += p->outside != nullptr;
      found[fcGetCoverageAtts(c)->m_horizonId] = polygons;
    }
    return found;
  }
  // A coverage under the map root with the closed rings of straight arcs, its polygons built.
  static ETreeItem* ringsCoverage(const std::vector<std::vector<std::pair<double, double>>>& rings, double z = 0) {
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
    for (const auto& corners : rings) {
      // The node list starts anew for each ring, so rings share no nodes and stay separate
      // polygons.
      std::vector<fpointrec*> nodes;
      for (const auto& [x, y] : corners) {
        fpointrec* p = nullptr;
        const Point3d at{x, y, z};
        feNewFeaturePoint(coverage, &p, 'n', &at);
        nodes.push_back(p);
      }
      for (size_t i = 0; i < nodes.size(); ++i) {
        farcrec* arc = nullptr;
        feNewFeatureArc(coverage, &arc);
        arc->startNode = nodes[i];
        // The modulo closes the ring: with four corners the arcs run 0-1, 1-2, 2-3 and 3-0.
        arc->endNode = nodes[(i + 1) % nodes.size()];
        // Linking works from the arc's end nodes, so both must be set before this call.
        feLinkArcToNodes(arc);
      }
    }
    // Polygons are built once, after the arcs of all rings are linked.
    feBuildPolygonsFromArcs(true, coverage);
    return coverage->treeItem;
  }
  static ETreeItem* boreholeRoot() { return ptGetParentItem(bhGetBoreholeFolder()); }
  // A pair has no direction, so both orders count as the same one.
  static bool hasPair(const std::vector<EBoreholePair>& pairs, const boreholerec* a, const boreholerec* b) {
    for (const EBoreholePair& p : pairs)
      if ((p.first == a && p.second == b) || (p.first == b && p.second == a)) return true;
    return false;
  }
};

// The default spacing is perimeter over points, rounded to a number of decimals that grows with
// the snap spacing.
TEST(AutoBuildSpacing, DigitsFollowTheSnapSpacingAndTheSpacingRoundsToThem) {
  struct Case {
    double snap;
    int digits;
    double spacing;  // of a perimeter of 40 over 3 points
  };
  // The raw spacing is 40 / 3 = 13.333. Snap 0.5 gives no decimals and 13, snap 1 gives one and
  // 13.3, snap 10 gives two and 13.33. Snap 0.005 gives -1, which rounds to whole tens, so 10.
  for (const Case& c : {Case{0.5, 0, 13.0}, Case{1.0, 1, 13.3}, Case{10.0, 2, 13.33}, Case{0.005, -1, 10.0}}) {
    EXPECT_EQ(fcSpacingDigits(c.snap), c.digits) << c.snap;
    EXPECT_DOUBLE_EQ(fcDefaultVertexSpacing(40.0, 3, c.snap), c.spacing) << c.snap;
  }
  EXPECT_DOUBLE_EQ(fcDefaultVertexSpacing(25.0, 10, 1.0), 2.5);  // half stays, away from zero
  // Zero points must give a spacing of 0, not a division by zero.
  EXPECT_DOUBLE_EQ(fcDefaultVertexSpacing(1.0, 0, 1.0), 0.0);
}

// The third number of each contact is its horizon id, and 0 means no horizon to build.
TEST_F(AutoBuildTest, HorizonSelectionKeepsOldTicksTicksNewIdsAndNeverTakesZero) {
  hole("A", 0, 0, {{100, 1, 0}, {50, 2, 1}, {0, 3, 2}});
  hole("B", 10, 0, {{100, 1, 0}, {0, 3, 4}});
  EAutoBuildSettings settings;
  // Horizons 1 and 2 keep their old ticks, 7 is dropped because no borehole has it, and 4 is new
  // and comes in ticked.
  settings.horizonSelection = {{1, false}, {2, true}, {7, false}};
  EAutoBuildState state(settings);
  ASSERT_TRUE(state.CollectBoreholes());
  EXPECT_TRUE(state.RefreshHorizonSelection());
  EXPECT_EQ(state.settings.horizonSelection, (std::map<int, bool>{{1, false}, {2, true}, {4, true}}));

  // The state still points at the deleted boreholes until CollectBoreholes runs again, so that
  // call has to come before the refresh. With horizon 0 alone left, the refresh returns false.
  bhDeleteAllBoreholes();
  hole("C", 0, 0, {{100, 1, 0}, {0, 3, 0}});
  ASSERT_TRUE(state.CollectBoreholes());
  EXPECT_FALSE(state.RefreshHorizonSelection());
}

TEST_F(AutoBuildTest, FolderChoiceTakesOnlyTheFoldersBoreholes) {
  boreholerec* inside = plainHole("A", 0, 0, true);
  plainHole("B", 10, 0, false);
  EAutoBuildSettings settings;
  // Choice 1 limits the collection to boreholeFolder, which must therefore be set before
  // CollectBoreholes.
  settings.boreholeChoice = 1;
  EAutoBuildState state(settings);
  state.boreholeFolder = boreholeRoot();
  ASSERT_TRUE(state.CollectBoreholes());
  EXPECT_EQ(state.boreholes, std::vector<boreholerec*>{inside});
}

// Four vertical boreholes form a square. The slanted one would add edges of its own if it were let
// into the triangulation.
TEST_F(AutoBuildTest, NeighbourPairsAreTheTriangleEdgesOnceAndOnlyForVerticalBoreholes) {
  boreholerec* a = plainHole("A", 0, 0, true);
  boreholerec* b = plainHole("B", 100, 0, true);
  boreholerec* c = plainHole("C", 100, 100, true);
  boreholerec* d = plainHole("D", 0, 100, true);
  boreholerec* slanted = hole("S", 50, 200, {{100, 1, 1}, {0, 3, 3}}, true);
  // Moves the foot from x = 50 to 60 while the top stays, which is what makes this borehole not
  // vertical.
  slanted->contacts->below->x = 60;  // its foot lies off its top
  section(a, b);  // its pair also comes from the triangles: kept once
  std::vector<EBoreholePair> pairs;
  fcGetBoreholeNeighbourPairs(pairs, boreholeRoot());
  // Two triangles have six edges, and the shared diagonal counts once, which leaves five.
  EXPECT_EQ(pairs.size(), 5u);  // the four sides and one diagonal
  for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}}) EXPECT_TRUE(hasPair(pairs, p, q));
  // Either diagonal is a valid Delaunay choice for a square, so the test asks for exactly one of
  // them without saying which.
  EXPECT_NE(hasPair(pairs, a, c), hasPair(pairs, b, d));
  for (const EBoreholePair& p : pairs) EXPECT_TRUE(p.first != slanted && p.second != slanted);
}

// The first pass has two boreholes, the second has three on the line y = 0. Neither spans an area.
TEST_F(AutoBuildTest, TooFewOrCollinearBoreholesMakeNoTriangle) {
  plainHole("A", 0, 0, true);
  plainHole("B", 100, 0, true);
  EAutoBuildState state(EAutoBuildSettings{});
  ASSERT_TRUE(state.CollectBoreholes());
  for (int extra = 0; extra < 2; ++extra) {
    // Both lists are made anew in each pass, and the triangle list is freed even though
    // Triangulate returned false.
    vertexlistrec vertices;
    trianglelistrec triangles;
    EXPECT_FALSE(state.Triangulate(vertices, triangles)) << extra;
    trFreeTriangleList(triangles);
    plainHole("C", 200, 0, true);
    // The state works on the list it collected earlier, so a newly added borehole counts only
    // after collecting again.
    ASSERT_TRUE(state.CollectBoreholes());
  }
  std::vector<EBoreholePair> pairs;
  state.GetBoreholePairs(pairs);
  EXPECT_TRUE(pairs.empty());
}

TEST_F(AutoBuildTest, CrossSectionsAreForcedIntoTheTriangulation) {
  // A square whose Delaunay diagonal may go either way: the section chooses it.
  for (auto [from, to] : {std::pair{0, 2}, {1, 3}}) {
    // Sections refer to boreholes, so they are cleared before the boreholes they join.
    bxResetXSects();
    bhDeleteAllBoreholes();
    // The corners go round the square in order, so indexes two apart lie on a diagonal.
    boreholerec* h[4] = {plainHole("A", 0, 0, true), plainHole("B", 100, 0, true), plainHole("C", 100, 100, true),
                         plainHole("D", 0, 100, true)};
    section(h[from], h[to]);
    std::vector<EBoreholePair> pairs;
    fcGetBoreholeNeighbourPairs(pairs, boreholeRoot());
    EXPECT_TRUE(hasPair(pairs, h[from], h[to]));
    // Moving both indexes on by one gives the other diagonal: 0-2 becomes 1-3, and 1-3 becomes
    // 2-0. It would cross the forced one, so it cannot be an edge too.
    EXPECT_FALSE(hasPair(pairs, h[(from + 1) % 4], h[(to + 1) % 4])) << from;
  }
}

// A coverage is accepted as boundary when it has one polygon and that polygon holds boreholes with
// horizons.
TEST_F(AutoBuildTest, BoundaryCheckWantsOnePolygonHoldingBoreholesWithHorizons) {
  plainHole("In", 5, 5);
  hole("Edge", 10, 5, {{100, 1, 0}, {0, 3, 6}});  // on the boundary: chosen
  plainHole("Out", 50, 5);
  ETreeItem* two = ringsCoverage({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}});
  ETreeItem* one = ringsCoverage({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, 4.0);
  EAutoBuildState state(EAutoBuildSettings{});
  // Starts as true so that the check below proves the call resets it: the refusal is about the
  // polygon count, not about missing boreholes.
  bool noBoreholes = true;
  EXPECT_FALSE(state.CheckBoundaryCoverage(two, true, noBoreholes));
  EXPECT_FALSE(noBoreholes);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "there must be exactly one polygon in the boundary coverage.");
  // A refused coverage must not be left behind as the chosen boundary.
  EXPECT_EQ(state.boundaryCoverage, nullptr);

  ASSERT_TRUE(state.CheckBoundaryCoverage(one, true, noBoreholes));
  EXPECT_EQ(state.boreholes.size(), 2u);
  // The plain borehole brings horizons 1 to 3 and the one on the edge brings 6. The borehole at x
  // = 50 lies outside and is not among the two collected.
  EXPECT_EQ(state.settings.horizonSelection, (std::map<int, bool>{{1, true}, {2, true}, {3, true}, {6, true}}));
  // Reads the boundary chosen by the successful check, so it cannot come earlier. The elevation of
  // 4 comes from the ring's nodes.
  state.ComputeBoundaryExtents();
  EXPECT_EQ(state.extentsMin.x, 0.0);
  EXPECT_EQ(state.extentsMin.y, 0.0);
  EXPECT_EQ(state.extentsMax.x, 10.0);
  EXPECT_EQ(state.extentsMax.y, 10.0);
  EXPECT_DOUBLE_EQ(state.meanElevation, 4.0);
  EXPECT_DOUBLE_EQ(state.vertexSpacing, 10.0);  // 40 over 4 points
}

// The coverages pile up over three stages, and each search looks through all that exist by then.
// One message is given per failed search, not one per rejected coverage.
TEST_F(AutoBuildTest, PrecheckTakesTheFirstPassingCoverageOrSaysWhyNone) {
  ringsCoverage({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}});
  EAutoBuildState state(EAutoBuildSettings{});
  EXPECT_FALSE(state.FindBoundaryCoverage());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must create a coverage with a single (boundary) polygon.");

  // This coverage has a single polygon, but its borehole knows horizon 0 alone. The message now
  // speaks of boreholes, although the coverage with two polygons is still present.
  ETreeItem* empty = ringsCoverage({{{100, 0}, {110, 0}, {110, 10}, {100, 10}}});
  hole("NoHorizon", 105, 5, {{100, 1, 0}, {0, 3, 0}});
  EXPECT_FALSE(state.FindBoundaryCoverage());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "No borehole with horizon ID other than 0 within the polygon.");

  ETreeItem* good = ringsCoverage({{{200, 0}, {210, 0}, {210, 10}, {200, 10}}});
  plainHole("H", 205, 5);
  EXPECT_TRUE(state.FindBoundaryCoverage());
  EXPECT_EQ(state.boundaryItem, good);
  EXPECT_NE(state.boundaryItem, empty);
  // A search that succeeds stays silent about the coverages it passed over.
  EXPECT_EQ(ui.messages.size(), 2u);
}

// A and B carry horizon 1, C and D horizon 2. The two cells of each pair touch and must merge, so
// each horizon ends with one polygon instead of two.
TEST_F(AutoBuildTest, ThiessenBuildMergesTheCellsOfNeighboursWithTheHorizon) {
  hole("A", 20, 20, {{100, 1, 1}, {0, 3, 0}});
  hole("B", 80, 22, {{100, 1, 1}, {0, 3, 0}});
  hole("C", 25, 80, {{100, 1, 2}, {0, 3, 0}});
  hole("D", 78, 83, {{100, 1, 2}, {0, 3, 0}});
  ETreeItem* boundary = ringsCoverage({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}});
  ETreeItemConMod* model = horizonsModel();
  EAutoBuildSettings settings;
  // Zero selects the build from Thiessen cells; the pinch-out tests leave this setting at its
  // default.
  settings.useCrossSections = 0;
  EAutoBuildState state(settings);
  bool noBoreholes = false;
  ASSERT_TRUE(state.CheckBoundaryCoverage(boundary, true, noBoreholes));
  state.ComputeBoundaryExtents();
  state.Build(model);
  EXPECT_EQ(horizonCoverages(model), (std::map<int, int>{{1, 1}, {2, 1}}));

  // A second run replaces the coverage of the ticked horizon only.
  state.settings.horizonSelection[1] = false;
  // Horizon 1 is no longer ticked and keeps the coverage of the first run, while that of horizon 2
  // is built again.
  state.Build(model);
  EXPECT_EQ(horizonCoverages(model), (std::map<int, int>{{1, 1}, {2, 1}}));
  EXPECT_TRUE(ui.messages.empty());
}

// With horizon 1 in all three boreholes there is nowhere for it to pinch out, so its coverage is
// the boundary's one polygon.
TEST_F(AutoBuildTest, PinchOutBuildOfAHorizonInEveryBoreholeCopiesTheBoundary) {
  hole("A", 20, 20, {{100, 1, 1}, {0, 3, 0}});
  hole("B", 80, 22, {{100, 1, 1}, {0, 3, 0}});
  hole("C", 25, 80, {{100, 1, 1}, {0, 3, 0}});
  ETreeItem* boundary = ringsCoverage({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}});
  ETreeItemConMod* model = horizonsModel();
  EAutoBuildState state(EAutoBuildSettings{});
  bool noBoreholes = false;
  ASSERT_TRUE(state.CheckBoundaryCoverage(boundary, true, noBoreholes));
  state.ComputeBoundaryExtents();
  state.Build(model);
  EXPECT_EQ(horizonCoverages(model), (std::map<int, int>{{1, 1}}));
}

TEST_F(AutoBuildTest, BuildWithoutATriangleWarnsAndKeepsTheEarlierCoverages) {
  hole("A", 20, 20, {{100, 1, 1}, {0, 3, 0}});
  hole("B", 80, 22, {{100, 1, 1}, {0, 3, 0}});
  hole("C", 25, 80, {{100, 1, 1}, {0, 3, 0}});
  ETreeItem* boundary = ringsCoverage({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}});
  ETreeItemConMod* model = horizonsModel();
  EAutoBuildState state(EAutoBuildSettings{});
  bool noBoreholes = false;
  ASSERT_TRUE(state.CheckBoundaryCoverage(boundary, true, noBoreholes));
  state.ComputeBoundaryExtents();
  state.Build(model);
  // Two boreholes cannot form a triangle, so the second build has to give up before it removes the
  // coverage of the first.
  state.boreholes.pop_back();
  state.Build(model);
  EXPECT_EQ(horizonCoverages(model), (std::map<int, int>{{1, 1}}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The chosen boreholes do not form a triangle: no horizon coverage was built.");
}

// Three boreholes give three sides and so three sections. A second run finds each pair joined
// already, adds none and says so.
TEST_F(AutoBuildTest, AutoCreateJoinsATriangleOnceThenFindsThemAll) {
  plainHole("A", 0, 0, true);
  plainHole("B", 100, 0, true);
  plainHole("C", 50, 80, true);
  bxAutoCreateXSects();
  EXPECT_EQ(bxGetXSectList().size(), 3u);
  EXPECT_TRUE(ui.messages.empty());
  bxAutoCreateXSects();
  EXPECT_EQ(bxGetXSectList().size(), 3u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Cross sections already exist.");
}

// A-B runs along y = 0 and C-D along x = 50, so they cross at (50, 0).
TEST_F(AutoBuildTest, AutoCreateStopsAtTwoCrossingSectionsNamingTheLaterFirst) {
  section(plainHole("A", 0, 0, true), plainHole("B", 100, 0, true));
  // Read from a project, crossing sections reach the list without the commit's check.
  bxNewXSect(bxGetXSectList().emplace_back(), plainHole("C", 50, -50, true), plainHole("D", 50, 50, true));
  bxAutoCreateXSects();
  // The run ends before adding sections, so the two crossing ones are all there is. The message
  // names C-D first because it was added later.
  EXPECT_EQ(bxGetXSectList().size(), 2u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Cross section C-D intersects cross section A-B. Cannot continue.");
}

}  // namespace
