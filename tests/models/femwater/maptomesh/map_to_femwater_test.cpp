// Map -> FEMWATER: wells on their screens, heads interpolated along arcs and held by polygons, face
// fluxes, the checks that come before anything is cleared, and a second run replacing the first.
#include <gtest/gtest.h>

#include <map>

#include "geom/mesh/record/FemwaterMeshValues.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/maptomesh/MapToFemwater.h"
#include "models/femwater/maptomesh/MapToMeshModel.h"
#include "models/femwater/meshlookups/MeshMappingFixture.h"

namespace {

// Builds a small 3D mesh and a FEMWATER coverage, runs the mapping, and reads the result straight
// from the mesh: its boundary nodes and faces, its list of wells and the XY series made for them.
// The mesh, the record, the curve list and the scope dialog are global, so they are set up and put
// back around each test. A test makes its grid before it looks up nodes, and sets the attributes
// of its features before it runs the mapping.
class MapToFemwater : public MeshMappingFixture {
 protected:
  void SetUp() override {
    MeshMappingFixture::SetUp();
    fwRecord() = femwaterrec{};
    fwRecord().exists = true;
  }
  void TearDown() override {
    // The wells hang on the mesh and point to its nodes, so they go before the base class cleans
    // up.
    fwFreeWells();
    fwRecord() = femwaterrec{};
    // A test may install a lambda that refers to its own local variables. Left in place, it would
    // outlive them.
    fmSetFemwaterScopeDialog(nullptr);
    MeshMappingFixture::TearDown();
  }
  static ETreeItemConMod* femwaterModel() {
    // The model is made as a WASH123D one and then turned into FEMWATER by its name and its two 3D
    // flags.
    ETreeItemConMod* item = washModel("FW");
    item->GetModel()->m_model = "FEMWATER";
    item->GetModel()->m_flow3d = 1;
    item->GetModel()->m_transport3d = 1;
    return item;
  }
  // The default argument is evaluated at each call, so every call without a model makes a new one.
  // Coverages meant to share a model must be given it.
  static coveragerec* femwaterCoverage(ETreeItemConMod* model = femwaterModel()) {
    return coverage(model, "", {"Wells", "Flow BC", "Transport BC"});
  }
  static bdnoderec* boundary(double x, double y, double z) {
    // The link is read as a boundary node, so this is for nodes on the outside of the mesh only;
    // the result is not checked for null.
    return static_cast<bdnoderec*>(meshNode(me3DMesh(), x, y, z)->boundaryLink);
  }
  static std::map<int, double> wellRates() {
    std::map<int, double> rates;
    for (const fwwellrec* w = me3DMesh().fwWells; w; w = w->next)
      if (w->flow) rates[w->node->id] += w->flow->value;
    return rates;
  }
  static int wellCount() {
    int n = 0;
    for (const fwwellrec* w = me3DMesh().fwWells; w; w = w->next) ++n;
    return n;
  }
  static int curveCount() {
    std::vector<int> ids;
    xyGetSeriesInList(kFwBcCurveList, ids);
    return static_cast<int>(ids.size());
  }
  fpointrec* well(coveragerec* c, double x, double y, double top, double bottom, double rate) {
    fpointrec* p = point(c, x, y, "well");
    real(c, FK_POINT, p->info->id, "Top scr.", top);
    real(c, FK_POINT, p->info->id, "Bot. scr.", bottom);
    real(c, FK_POINT, p->info->id, "Flow rate", rate);
    return p;
  }
};

TEST_F(MapToFemwater, WellsShareTheirRateByScreenAndAccumulateAtOneNode) {
  grid3D(1, {1, 2, 4});  // screen 0 .. 5 cut at 1.5 and 3: shares 0.3, 0.3, 0.4
  coveragerec* c = femwaterCoverage();
  // The cuts lie halfway between neighbouring nodes, at (1+2)/2 and (2+4)/2. The parts of the
  // screen below the lowest and above the highest node go to those nodes, so the top one gets
  // (5-3)/5 of 100, which is 40.
  well(c, 0, 0, 5.0, 0.0, 100.0);
  ASSERT_TRUE(fmRunMapToFEMWATER({c->treeItem}));
  const int low = meshNode(me3DMesh(), 0, 0, 1)->id, mid = meshNode(me3DMesh(), 0, 0, 2)->id,
            high = meshNode(me3DMesh(), 0, 0, 4)->id;
  const std::map<int, double> rates = wellRates();
  ASSERT_EQ(rates.size(), 3u);
  EXPECT_NEAR(rates.at(low), 30.0, 1e-9);
  EXPECT_NEAR(rates.at(mid), 30.0, 1e-9);
  EXPECT_NEAR(rates.at(high), 40.0, 1e-9);

  // A second point at the place makes a second well at each node; its series is scaled per node and
  // renamed, the coverage's own series untouched.
  fpointrec* second = well(c, 0, 0, 5.0, 0.0, 0.0);
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{10.0, 20.0}, "Curve");
  integer(c, FK_POINT, second->info->id, "Flow rate TS", series);
  ASSERT_TRUE(fmRunMapToFEMWATER({c->treeItem}));
  // Two points times three nodes. Nine would mean that the three wells of the first run had been
  // kept.
  EXPECT_EQ(wellCount(), 6);
  int transient = 0;
  for (const fwwellrec* w = me3DMesh().fwWells; w; w = w->next) {
    if (w->flow->valueType != FW_TRANSIENT) continue;
    ++transient;
    EXPECT_NE(w->flow->curveId, series);
    // The top node's share of 0.4 applied to the second value, 20, gives 8.
    if (w->node->id == high) { EXPECT_NEAR(xyGetYValue(w->flow->curveId, 1), 8.0, 1e-9); }
  }
  EXPECT_EQ(transient, 3);
  EXPECT_EQ(curveCount(), 3) << "the first run's curves went with its wells";
  EXPECT_DOUBLE_EQ(xyGetYValue(series, 1), 20.0);
}

TEST_F(MapToFemwater, ArcHeadsInterpolateAndMixedEndsBlendPerNode) {
  grid3D(2, {0, 1});
  coveragerec* c = femwaterCoverage();
  farcrec* a = arc(c, {{0, 2}, {2, 2}}, "spec. head");
  real(c, FK_ARC, a->id, "Node1 Head", 10.0);
  real(c, FK_ARC, a->id, "Node2 Head", 20.0);
  ASSERT_TRUE(fmRunMapToFEMWATER({c->treeItem}));
  for (double z : {0.0, 1.0}) {
    ASSERT_TRUE(boundary(1, 2, z)->headBc);
    // The node is halfway along the arc: 10 + 0.5 * (20 - 10) = 15. The arc has no height, so the
    // nodes at both levels get the head.
    EXPECT_DOUBLE_EQ(boundary(1, 2, z)->headBc->value, 15.0);
  }
  EXPECT_DOUBLE_EQ(boundary(2, 2, 1)->headBc->value, 20.0);
  EXPECT_FALSE(boundary(1, 1, 1)->headBc);

  // A series at the end: the stacked nodes of a column share one blended curve named by the first.
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{30.0, 40.0}, "h");
  // Node1 keeps its constant 10 while Node2 now follows the series, which makes the ends mixed. In
  // the middle the curve starts at 0.5 * 10 + 0.5 * 30 = 20.
  integer(c, FK_ARC, a->id, "Node2 Head TS", series);
  ASSERT_TRUE(fmMapToMeshModel({c->treeItem}));
  const fwbcrec* lower = boundary(1, 2, 0)->headBc.get();
  const fwbcrec* upper = boundary(1, 2, 1)->headBc.get();
  ASSERT_TRUE(lower && upper);
  ASSERT_EQ(lower->valueType, FW_TRANSIENT);
  EXPECT_EQ(lower->curveId, upper->curveId);
  EXPECT_NEAR(xyGetYValue(lower->curveId, 0), 20.0, 1e-9) << "halfway between 10 and 30";
  const std::string name = xyGetSeriesName(lower->curveId);
  // Which node of the column comes first depends on the order in which the mapping visits them, so
  // either id is accepted.
  EXPECT_TRUE(name == "Head_" + std::to_string(meshNode(me3DMesh(), 1, 2, 0)->id) ||
              name == "Head_" + std::to_string(meshNode(me3DMesh(), 1, 2, 1)->id))
      << name;
  ASSERT_EQ(warnings().size(), 1u) << "the arc with mixed ends";
  EXPECT_NE(warnings()[0].find(std::to_string(a->id)), std::string::npos);
}

TEST_F(MapToFemwater, PolygonsHoldNodesStrictlyInsideAndFacesOnTheirEdge) {
  grid3D(1, {0, 1});
  coveragerec* c = femwaterCoverage();
  // The polygon coincides with the walls of the one-cell mesh: all its nodes lie on the corners
  // and none inside, so no head may be set.
  fpolyrec* head = box(c, 0, 0, 1, 1, "spec. head");
  real(c, FK_POLYGON, head->id, "Head", 7.0);
  fpolyrec* flux = box(c, -1, -1, 0.5, 2, "spec. flux");  // its edge runs through the top face's centroid
  real(c, FK_POLYGON, flux->id, "Flux rate", 2.5);
  ASSERT_TRUE(fmRunMapToFEMWATER({c->treeItem}));
  for (const bdnoderec* b = me3DMesh().boundaryNodes; b; b = b->next) EXPECT_FALSE(b->headBc);
  int fluxFaces = 0;
  for (const bdfacerec* f = me3DMesh().boundaryFaces; f; f = f->next)
    if (f->flowBc) {
      ++fluxFaces;
      EXPECT_EQ(f->flowBc->bcType, FW_FLUX);
      EXPECT_DOUBLE_EQ(f->flowBc->value, 2.5);
    }
  EXPECT_EQ(fluxFaces, 1) << "the top face only";
}

TEST_F(MapToFemwater, ChecksComeBeforeTheConditionsAreCleared) {
  coveragerec* wash = coverage(washModel(), "3D", {"Flow BC"});
  // This coverage would fail the model check as well. The single warning shows that the mesh is
  // looked at first.
  EXPECT_FALSE(fmRunMapToFEMWATER({wash->treeItem}));
  EXPECT_EQ(warnings(), (std::vector<std::string>{"You must have a 3D mesh in memory."}));

  grid3D(1, {0, 1});
  bdnoderec* kept = boundary(0, 0, 1);
  // A condition and a well placed by hand: if the mapping cleared anything before its checks, they
  // would be gone.
  kept->headBc = fwNewConstantBc(0, 3.0);
  fwwellrec* w = nullptr;
  fwNewWell(w);
  w->node = kept->node;
  ui.messages.clear();
  EXPECT_FALSE(fmRunMapToFEMWATER({wash->treeItem}));
  EXPECT_EQ(warnings(), (std::vector<std::string>{"The active coverage must be part of a FEMWATER conceptual model "
                                                  "in order to complete the Map->FEMWATER command."}));
  ASSERT_TRUE(kept->headBc);
  EXPECT_DOUBLE_EQ(kept->headBc->value, 3.0);
  EXPECT_EQ(wellCount(), 1);

  // From the menu the scope is asked first; Cancel changes nothing either.
  fmSetFemwaterScopeDialog([](int&) { return false; });
  // An empty list stands for the call from the menu.
  EXPECT_FALSE(fmRunMapToFEMWATER({}));
  EXPECT_TRUE(kept->headBc);
}

TEST_F(MapToFemwater, TheMenuMapsTheActiveCoveragesModelInScopeAndRepeatsTheSameResult) {
  grid3D(1, {0, 1});
  ETreeItemConMod* model = femwaterModel();
  coveragerec* first = femwaterCoverage(model);
  // Two nodes along y = 0 at each of two levels make the four.
  farcrec* a = arc(first, {{0, 0}, {1, 0}}, "spec. conc.", "Transport bc");  // the front wall's 4 nodes
  real(first, FK_ARC, a->id, "Conc.", 4.0);
  // Given the same model on purpose; otherwise the scope that covers the model would find one
  // coverage only.
  coveragerec* second = femwaterCoverage(model);  // active
  fpolyrec* p = box(second, -1, -1, 2, 2, "variable flux");
  real(second, FK_POLYGON, p->id, "Flux rate", 1.5);
  int asked = -1;
  fmSetFemwaterScopeDialog([&](int& scope) {
    // The dialog opens with scope 1 on every run, even after another one was chosen.
    EXPECT_EQ(scope, 1);
    scope = asked;
    return true;
  });
  const auto counts = [] {
    int conc = 0, flux = 0;
    for (const bdnoderec* b = me3DMesh().boundaryNodes; b; b = b->next) conc += b->concBc ? 1 : 0;
    for (const bdfacerec* f = me3DMesh().boundaryFaces; f; f = f->next) flux += f->flowBc ? 1 : 0;
    return std::pair{conc, flux};
  };
  asked = 1;
  ASSERT_TRUE(fmRunMapToFEMWATER({}));
  EXPECT_EQ(counts(), (std::pair{4, 1})) << "both coverages";
  ASSERT_TRUE(fmRunMapToFEMWATER({}));
  EXPECT_EQ(counts(), (std::pair{4, 1})) << "a second run gives the same";
  asked = 0;
  // The variable is captured by reference, so changing it changes the answer of the next run. The
  // four concentrations must vanish, as their coverage is out of scope and the old conditions are
  // cleared.
  ASSERT_TRUE(fmRunMapToFEMWATER({}));
  EXPECT_EQ(counts(), (std::pair{0, 1})) << "the active coverage only";
  // The hidden coverage stays active, which tells scope 2 apart from scope 0: only the
  // concentrations of the other one remain.
  second->visible = 0;
  asked = 2;
  ASSERT_TRUE(fmRunMapToFEMWATER({}));
  EXPECT_EQ(counts(), (std::pair{4, 0})) << "the visible coverage only";
}

}  // namespace
