// The shared steps of the horizons conversions: collecting the horizons, their elevations at the
// boreholes, splitting TIN triangles where surfaces cross, making the stack cross-free and the
// layered mesh with its pinch-outs.
#include <cmath>

#include "HorizonsFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/meshgen/MeshFromTin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageBuilder.h"

namespace {

// Checks the conversion's steps one at a time, mostly by filling the fields of an EHorizons by
// hand and calling a single method. The data runs from collected positions, materials, TINs and
// boreholes to a scatter set of elevations, then to the rows of surfaces, and finally to a layered
// 3D mesh. A row of surfaces holds one value per TIN vertex, and the rows run from the bottom,
// through the horizons, to the top. The coverage tests at the end limit a row to an area of the
// map. TINs, meshes and coverages live in global lists, so tests that loop over cases and refill
// them clear them in between.
class HorizonsCoreTest : public HorizonsTest {
 protected:
  // Top and bottom from constants, so no borehole is required.
  static EHorizonsOptions constantEnds() {
    EHorizonsOptions options;
    options.topMode = options.bottomMode = HOR_FROM_CONSTANT;
    return options;
  }
  // Copies the values and activity flags of time step 0 for each dataset, in list order, so a test
  // can index them by surface. A flag of 0 means the value is inactive.
  static std::vector<std::pair<std::vector<float>, std::vector<unsigned char>>> dataSets(const scatterrec& set) {
    std::vector<std::pair<std::vector<float>, std::vector<unsigned char>>> all;
    for (functionrec* d = set.points.scalars.head(); d; d = d->next.get()) {
      all.emplace_back();
      d->GetScalarValues(0, all.back().first, all.back().second);
    }
    return all;
  }
};

TEST_F(HorizonsCoreTest, TwoTinsOfOneHorizonAreBothUsedAfterOneWarning) {
  squareTin("a", 5, 4);
  squareTin("b", 6, 4);
  // Horizon id 0 means the TIN belongs to no horizon, so this one must not be collected.
  squareTin("plain", 0, 0);
  EHorizons h;
  h.options = constantEnds();
  EXPECT_TRUE(h.CollectHorizons());
  EXPECT_EQ(h.horizonTins.size(), 2u);
  int warnings = 0;
  for (const auto& m : ui.messages)
    warnings += m.text == "More than one tin is assigned to horizon 4. This may cause undesirable results.";
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(h.horizonMaterials.at(4), 1);
}

TEST_F(HorizonsCoreTest, IdsZeroThreeAndSevenTakePositionsZeroZeroAndOne) {
  borehole("b", 1, 1, {{10, 7, 1}, {5, 3, 2}, {0, 0, 3}});
  EHorizons h;
  EXPECT_TRUE(h.CollectHorizons());
  // Id 0 takes position 0, and the other ids are numbered from 0 in rising order. The lowest of
  // them, 3, therefore shares position 0 and 7 gets 1.
  EXPECT_EQ(h.horizonPositions, (std::map<int, int>{{0, 0}, {3, 0}, {7, 1}}));
  EXPECT_EQ(h.horizonMaterials.at(7), 1);
  EXPECT_EQ(h.horizonMaterials.at(3), 2);
  EXPECT_EQ(h.usedBoreholes.size(), 1u);
}

TEST_F(HorizonsCoreTest, BoreholeChecksAbortTheCollection) {
  struct Case {
    double offset;
    int secondId;
    const char* warning;
  };
  // An x offset of 1e-6 counts as not vertical while 1e-8 passes, so the tolerance lies between
  // them. Id 1 may not occur twice in a borehole, but id 0 may, as the last case has it at both 5
  // and 0.
  for (const Case& c : {Case{1e-6, 2, "is not vertical. Aborting operation."}, Case{1e-8, 2, nullptr},
                        Case{0, 1, "has more than one contact with id 1. Aborting operation."}, Case{0, 0, nullptr}}) {
    // The previous round's borehole would be collected again and its messages found by told, so
    // both are cleared first.
    clearAll();
    ui.messages.clear();
    boreholerec* b = borehole("b", 1, 1, {{10, 1, 1}});
    bhAddContact(b, 1 + c.offset, 1, 5, 1, 1, c.secondId);
    bhAddContact(b, 1, 1, 0, 1, 1, 0);
    EHorizons h;
    if (c.warning) {
      EXPECT_THROW(h.CollectHorizons(), HorException) << c.offset;
      EXPECT_TRUE(told(ui, c.warning)) << c.warning;
    } else {
      EXPECT_NO_THROW(h.CollectHorizons()) << c.offset;
    }
  }
}

// A horizon TIN alone is not enough here: the options keep their default ends, which need
// boreholes, while useBoreholes is off.
TEST_F(HorizonsCoreTest, TopFromBoreholesWithoutBoreholesIsRefused) {
  squareTin("a", 5, 1);
  EHorizons h;
  h.options.useBoreholes = false;
  try {
    h.CollectHorizons();
    FAIL();
  } catch (const HorException& e) {
    EXPECT_NE(std::string(e.what()).find("There are no boreholes being used."), std::string::npos);
  }
}

// The borehole meets horizons 4 and 2 only, at 40 and 20, so 1 and 3 are missing. Filled
// implicitly, each takes the elevation below it: 3 gets 20 from horizon 2, and 1 gets 20 from the
// bottom. Otherwise their values are flagged inactive.
TEST_F(HorizonsCoreTest, MissingHorizonsAreFilledImplicitlyOrMarkedInactive) {
  const boreholerec* b = borehole("b", 1, 1, {{40, 4, 1}, {20, 2, 1}});
  for (bool implicit : {true, false}) {
    EHorizons h;
    h.options.representImplicitly = implicit;
    // Set by hand, because collecting from this borehole would yield only ids 2 and 4.
    h.horizonPositions = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
    h.usedBoreholes = {b};
    ASSERT_TRUE(h.BuildHorizonScatterSet());
    const auto sets = dataSets(*h.horizonScatterSet);
    ASSERT_EQ(sets.size(), 6u);  // bottom, horizons 1 to 4, top
    // The ends come from the borehole itself: its lowest contact gives the bottom and its highest
    // the top. Dataset k belongs to horizon k in between.
    EXPECT_EQ(sets[0].first[0], 20.0f);
    EXPECT_EQ(sets[5].first[0], 40.0f);
    EXPECT_EQ(sets[4].first[0], 40.0f);
    EXPECT_EQ(sets[2].first[0], 20.0f);
    for (int missing : {1, 3}) {
      if (implicit) {
        EXPECT_EQ(sets[missing].first[0], 20.0f) << missing;
      } else {
        EXPECT_EQ(sets[missing].second[0], 0) << missing;
      }
    }
    if (!implicit) { EXPECT_EQ(sets[2].second[0], 1); }
  }
}

// Id 0 alone stands for no surface, so the build must stop even though both ends are constants.
TEST_F(HorizonsCoreTest, NoSurfaceAtAllIsRefused) {
  EHorizons h;
  h.options = constantEnds();
  h.horizonPositions = {{0, 0}};
  EXPECT_THROW(h.BuildHorizonScatterSet(), HorException);
  EXPECT_TRUE(told(ui, "No horizons. Aborting"));
}

TEST_F(HorizonsCoreTest, ABoreholeValueWinsOverAHorizonTinVertexAtItsPlace) {
  const boreholerec* b = borehole("b", 0, 0, {{5, 1, 1}, {0, 0, 1}});
  EHorizons h;
  h.options = constantEnds();
  h.horizonPositions = {{0, 0}, {1, 0}};
  h.usedBoreholes = {b};
  h.horizonTins = {squareTin("h1", 7, 1)};
  ASSERT_TRUE(h.BuildHorizonScatterSet());
  // Selects the horizon whose TIN vertices join the borehole values.
  h.currentHorizonId = 1;
  scatterrec* points = nullptr;
  ASSERT_TRUE(h.BuildSurfacePoints(*h.horizonScatterSet->points.scalars.head(), points));
  ASSERT_NE(points, nullptr);
  // One borehole point and four TIN vertices give four points, not five, because the two at (0, 0)
  // are merged. The borehole's 5 stays there and the other corners keep the TIN's 7.
  EXPECT_EQ(points->points.count, 4);
  for (const vertexrec* v = points->points.head; v; v = v->next)
    EXPECT_EQ(v->z, v->x == 0 && v->y == 0 ? 5.0 : 7.0);
  scDeleteScatterSet(scGet2DScatterList(), points);
}

TEST_F(HorizonsCoreTest, ACornerCrossesOnlyBeyondTheRelativeTolerance) {
  for (const auto& [lower, splits] : {std::pair{100.00005f, false}, std::pair{100.01f, true}}) {
    clearAll();
    EHorizons h;
    h.primaryTin = makeSmallTin("t", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{1, 2, 3}});
    h.options.useConceptualModel = false;
    h.surfaces = {{lower, 99.99f, 99.99f}, {100, 100, 100}, {200, 200, 200}};
    ASSERT_TRUE(h.IntersectSurfaces(3, true));
    // A split adds vertices, and each surface row grows with them, so a row longer than three
    // values shows that the triangle was cut.
    EXPECT_EQ(h.surfaces[0].size() > 3, splits) << lower;
    EXPECT_EQ(me2DMesh().elements.count > 1, splits) << lower;
  }
}

TEST_F(HorizonsCoreTest, ACrossingNearAVertexSnapsToItAndAFartherOneSplitsTheEdges) {
  for (const auto& [fraction, added] : {std::pair{0.09f, 0}, std::pair{0.11f, 2}}) {
    clearAll();
    tinrec* tin = makeSmallTin("t", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{1, 2, 3}});
    EHorizons h;
    // The upper surface lies above the lower one at the first corner only.
    const float lower[3] = {0, 0, 0};
    // The gap between the surfaces is f at the first corner and f - 1 at the others, so it reaches
    // zero at the fraction f of each edge leaving that corner. At 0.09 the crossing snaps to the
    // corner; at 0.11 both edges are split, which adds two vertices. The third edge has no
    // crossing.
    const float upper[3] = {fraction, fraction - 1.0f, fraction - 1.0f};
    h.surfaces = {{lower[0], lower[1], lower[2]}, {upper[0], upper[1], upper[2]}};
    HorizonSplitEdgeMap edges;
    ASSERT_TRUE(h.SplitCrossingTriangle(tin, tin->triangles.head, 1, lower, upper, 0, 1, edges));
    EXPECT_EQ(tin->vertices.count, 3 + added) << fraction;
    // Rows are indexed by vertex, so each must grow together with the TIN even where only two
    // surfaces cross.
    for (const auto& row : h.surfaces) EXPECT_EQ(row.size(), static_cast<size_t>(3 + added));
    if (added) {
      // The new vertices carry the crossing: both surfaces agree there.
      EXPECT_NEAR(h.surfaces[1][3], h.surfaces[0][3], 1e-6);
      EXPECT_EQ(tin->triangles.count, 3);
    }
  }
}

TEST_F(HorizonsCoreTest, CrossingSurfacesAreRaisedOntoTheLowerAndCutByTheTop) {
  squareTin("primary", 0);
  EHorizons h;
  h.primaryTin = tnGetFirstTin();
  h.options.useConceptualModel = false;
  h.surfaces = {{5, 5, 5, 5}, {3, 3, 3, 12}, {10, 10, 10, 10}};
  ASSERT_TRUE(h.IntersectSurfaces(3, false));
  // The middle row is raised from 3 to the 5 below it and its last value is cut from 12 to the
  // top's 10. The row keeps four values, so no vertex was added.
  EXPECT_EQ(h.surfaces[1], (std::vector<float>{5, 5, 5, 10}));
  EXPECT_EQ(h.surfaces[2], (std::vector<float>{10, 10, 10, 10}));
  EXPECT_EQ(tnGetTinCount(), 1);  // no "Modified TIN" stays
}

TEST_F(HorizonsCoreTest, TheMeshConversionRefusesQuadrilateralsAndLooseNodes) {
  meshrec& mesh = me2DMesh();
  std::vector<noderec*> nodes;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = x, n->y = y;
    nodes.push_back(n);
  }
  // Returns an empty text when nothing is thrown, so the checks below then fail on the missing
  // words.
  auto message = [] {
    try {
      bhiCheck2DMeshForHorizons();
    } catch (const HorException& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_NE(message().find("nodes that are not connected"), std::string::npos);
  elementrec* quad = nullptr;
  elNewElement(&mesh.elements, &quad, 1, 4, -1);
  for (int i = 0; i < 4; ++i) quad->nodes[i] = nodes[static_cast<size_t>(i)];
  // Links the nodes to the element. Without it they would still count as loose, and that message
  // would come instead of the one about quadrilaterals.
  noAddElementToNodes(quad);
  EXPECT_NE(message().find("4 (or 6 or 8) node"), std::string::npos);
}

// Starts from a 2D mesh of two triangles and two horizons with materials 3 and 4. A test only has
// to fill surfaces with the bottom, the horizons and the top before it calls ExtrudeSolids.
class LayeredMeshTest : public HorizonsCoreTest {
 protected:
  void SetUp() override {
    HorizonsCoreTest::SetUp();
    tinrec* tin = squareTin("primary", 0);
    bmBuild2DMeshFromTin(*tin, false, false);
    h.horizonPositions = {{1, 0}, {2, 1}};
    h.horizonMaterials = {{1, 3}, {2, 4}};
    h.options.useBoreholes = false;
  }
  // Lists the heights of node k through the node layers, from the top down.
  std::vector<double> column(size_t k) const {
    std::vector<double> zs;
    for (const auto& layer : h.nodeLayers) zs.push_back(layer[k]->z);
    return zs;
  }
  EHorizons h;
};

TEST_F(LayeredMeshTest, LayersFollowTheSurfacesAndTakeTheirHorizonsMaterials) {
  h.surfaces = {{0, 0, 0, 0}, {4, 4, 4, 4}, {6, 6, 6, 6}, {10, 10, 10, 10}};
  ASSERT_TRUE(h.ExtrudeSolids());
  ASSERT_EQ(h.elementLayers.size(), 2u);
  // Horizon 2 lies at 6, yet no node stays there: the uppermost layer is stretched to the top
  // surface at 10. Four rows give two layers, and two triangles in each make the four elements
  // counted below.
  EXPECT_EQ(column(0), (std::vector<double>{10, 4, 0}));  // the top layer reaches the top surface
  for (const elementrec* e : h.elementLayers[0]) EXPECT_EQ(e->material, 4);
  for (const elementrec* e : h.elementLayers[1]) EXPECT_EQ(e->material, 3);
  EXPECT_EQ(me3DMesh().elements.count, 4);
}

// The lower layer is 1 thick, less than the minimum of 2, so its elements are marked and its upper
// nodes drop from 1 to 0. The layer above then fills the whole height from 0 to 10.
TEST_F(LayeredMeshTest, AThinLayerIsPinchedAndCollapsedOntoItsBottom) {
  h.options.useMinimumThickness = true;
  h.options.minimumThickness = 2.0;
  h.surfaces = {{0, 0, 0, 0}, {1, 1, 1, 1}, {6, 6, 6, 6}, {10, 10, 10, 10}};
  ASSERT_TRUE(h.ExtrudeSolids());
  for (const elementrec* e : h.elementLayers[1]) EXPECT_TRUE(e->mark & HOR_MARK_PINCHED);
  EXPECT_EQ(column(2), (std::vector<double>{10, 0, 0}));
}

// Bottom and top without a horizon between them are valid input: the call succeeds and leaves the
// 3D mesh empty.
TEST_F(LayeredMeshTest, TwoSurfacesMakeNoLayer) {
  h.surfaces = {{0, 0, 0, 0}, {10, 10, 10, 10}};
  ASSERT_TRUE(h.ExtrudeSolids());
  EXPECT_TRUE(h.elementLayers.empty());
  EXPECT_EQ(me3DMesh().elements.count, 0);
}

}  // namespace

namespace {

class HorizonCoverageLookupTest : public HorizonsTest {
 protected:
  void SetUp() override {
    HorizonsTest::SetUp();
    fcInstallAttributeLayer();
  }
  // The coverages and their attributes are deleted while the attribute hooks are still installed,
  // and the base class resets the tree last.
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    feSetAttributeHooks(nullptr);
    HorizonsTest::TearDown();
  }
  // The parent decides whether the coverage belongs to a conceptual model or lies directly under
  // the map root.
  static coveragerec* horizonCoverage(ETreeItem* parent, int horizon) {
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, parent);
    fcGetCoverageAtts(coverage)->m_horizonId = horizon;
    return coverage;
  }
};

// Only coverages below the chosen model count, so the one at the map root is passed over although
// it was made first. Of the model's two for horizon 2 the earlier wins. An unknown model path
// gives null even for an id that exists.
TEST_F(HorizonCoverageLookupTest, TheModelsFirstCoverageOfTheHorizonIsFound) {
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "Horizons";
  horizonCoverage(ptGetMapRoot(), 2);  // outside the model
  coveragerec* first = horizonCoverage(model, 2);
  horizonCoverage(model, 2);
  coveragerec* other = horizonCoverage(model, 5);
  EHorizons h;
  h.options.conceptualModelPath = model->GetName();
  EXPECT_EQ(h.FindHorizonCoverage(2), first);
  EXPECT_EQ(h.FindHorizonCoverage(5), other);
  EXPECT_EQ(h.FindHorizonCoverage(3), nullptr);
  h.options.conceptualModelPath = "no such model";
  EXPECT_EQ(h.FindHorizonCoverage(2), nullptr);
}

// A horizons model whose coverage for horizon 2 holds the box 2..8, its bottom arc (y = 2) marked
// "Outside Boundary" as the auto-build marks the outer edge.
class HorizonCoverageLimitsTest : public HorizonCoverageLookupTest {
 protected:
  void SetUp() override {
    HorizonCoverageLookupTest::SetUp();
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "Horizons";
    coverage = horizonCoverage(model, 2);
    CoverageBuilder::Box(coverage, 2, 2, 8, 2 + 6);
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    atts->RebuildTables();
    // Done after the box is built, so that the attribute rows include its arcs before values are
    // set by arc id.
    atts->SyncRowsWithCoverage(coverage);
    for (farcrec* a = coverage->arcs.head; a; a = a->next)
      ASSERT_TRUE(atts->SetIntValue(FK_ARC, a->id, "Outside Boundary", a->startNode->y == 2 && a->endNode->y == 2));
    h.options.conceptualModelPath = model->GetName();
    h.currentHorizonId = 2;
  }
  EHorizons h;
  coveragerec* coverage = nullptr;
};

// Inside the box and on its outside boundary a value is kept. Elsewhere, inner arcs and their end
// points included, the smaller of the value and the running top is stored: 4 becomes 1, while -1
// stays.
TEST_F(HorizonCoverageLimitsTest, ARowKeepsItsValuesInsideAndLiesOnTheRunningTopOutsideAndOnInnerEdges) {
  struct Case {
    Point3d at;
    float value, expected;
    const char* where;
  };
  const Case cases[] = {
      {{5, 5, 0}, 4, 4, "inside"},
      {{0, 5, 0}, 4, 1, "outside, above the running top"},
      {{0, 0, 0}, -1, -1, "outside, below the running top"},
      {{2, 5, 0}, 4, 1, "on an inner edge"},
      {{5, 2, 0}, 4, 4, "on the outside-boundary edge"},
      {{8, 2, 0}, 4, 1, "where the outside boundary meets an inner arc"},
  };
  std::vector<Point3d> points;
  std::vector<float> values;
  for (const Case& c : cases) points.push_back(c.at), values.push_back(c.value);
  h.surfaces.assign(2, std::vector<float>(points.size(), 1.0f));
  h.options.useConceptualModel = true;
  // Storing the bottom row first sets the running top to 1 at each point, which the next row is
  // measured against.
  h.StoreSurfaceRow(points, h.surfaces[0], 0, 0);
  HorizonPointSet unused;
  // Called for its side effect: it sets currentCoverage from the horizon id, and StoreSurfaceRow
  // uses that for row 1. The points it collects are not needed here.
  ASSERT_TRUE(h.AddCoverageEdgePoints(unused));
  ASSERT_EQ(h.currentCoverage, coverage);
  h.StoreSurfaceRow(points, values, 1, 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(h.surfaces[1][i], cases[i].expected) << cases[i].where;
    // The running top only rises: it becomes 4 at the inside point and stays 1 where -1 was
    // stored.
    EXPECT_EQ(h.runningTop[i], std::max(1.0f, h.surfaces[1][i])) << cases[i].where;
  }
  h.StoreSurfaceRow(points, values, 0, 0);
  EXPECT_EQ(h.surfaces[0], values) << "the bottom row never uses the coverage";
}

// Three inner sides have six ends but only four distinct corners, and the set keeps each once.
// Their height of 3 comes from the flat work TIN, not from the coverage.
TEST_F(HorizonCoverageLimitsTest, TheInnerArcsAddTheirPointsAtTheRunningTop) {
  h.workTin = makeSmallTin("work", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}}, {{1, 2, 3}, {1, 3, 4}});
  HorizonPointSet points;
  ASSERT_TRUE(h.AddCoverageEdgePoints(points));
  std::vector<Point3d> found(points.begin(), points.end());
  ASSERT_EQ(found.size(), 4u) << "the corners of the three inner sides";
  for (const Point3d& p : found) EXPECT_EQ(p.z, 3.0);
  h.currentHorizonId = 5;
  points.clear();
  // A horizon without a coverage is no error: the call returns true and adds nothing.
  ASSERT_TRUE(h.AddCoverageEdgePoints(points));
  EXPECT_TRUE(points.empty()) << "no coverage carries horizon 5";
  tnDeleteTin(h.workTin);
}

}  // namespace
