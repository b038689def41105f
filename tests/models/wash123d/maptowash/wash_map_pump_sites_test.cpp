// The pump sites of the conveyance pipes taken from the map: lakes and lake points of the river
// network, 1D, 2D and 3D mesh nodes of marked features, one site per name, and the subdomain check.
#include <gtest/gtest.h>

#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/maptowash/WashMapConceptualModel.h"
#include "models/wash123d/maptowash/WashMapFixture.h"
#include "models/wash123d/maptowash/WashPumpSites.h"
#include "support/SubdomainMeshes.h"

namespace {

// Marks features of a coverage as conveyance pipes with a name, runs the mapping, and looks up the
// resulting sites by that name to compare their kind and mesh node ids. The sites live in one
// shared store, which the fixture replaces before and after each test. A test builds its meshes
// first, then the coverage and its marks, and maps last, because the mapping resolves the marked
// features against the meshes as they stand at that moment.
class WashPumpSites : public WashMapFixture {
 protected:
  // The store outlives a test, so sites left from an earlier one would be found by name here and
  // would upset the checks that count sites.
  void SetUp() override {
    WashMapFixture::SetUp();
    wsConveyancePipes() = EWsConveyancePipes();
  }
  void TearDown() override {
    wsConveyancePipes() = EWsConveyancePipes();
    WashMapFixture::TearDown();
  }
  // An empty prefix marks the feature itself; on an arc, "Node2 " writes to the columns of its end
  // node instead, so one arc can carry several marks.
  static void mark(coveragerec* c, int kind, int id, const std::string& name, const std::string& prefix = "") {
    integer(c, kind, id, prefix + "Conveyance pipe", 1);
    text(c, kind, id, prefix + "Pipe name", name);
  }
  static fpointrec* freePoint(coveragerec* c, double x, double y, double z) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, z};
    feNewFeaturePoint(c, &p, 'p', &at);
    // The point is created directly in the coverage, so its attribute row is added here for mark()
    // to write into.
    atts(c).AddFeatureRow(p->info->id, FK_POINT);
    return p;
  }
  // The site of the name; null when none.
  static const EWsPumpSite* site(const std::string& name) {
    // The pointer leads into the store itself and is good only until the sites change, so look a
    // site up again after another mapping.
    for (const EWsPumpSite& s : wsConveyancePipes().sites)
      if (s.name == name) return &s;
    return nullptr;
  }
};

TEST_F(WashPumpSites, OnThe1DNetworkLakesAndLakePointsAreSitesByTheirNumbers) {
  // A river along y = 0 whose middle point is met by both ends of a junction structure: a lake point.
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {{0, 1}, {1, 2}, {1, 3}}, {});
  E1DMeshWASH* river = ptGetWash1DMesh();
  ASSERT_NE(river, nullptr);
  E1DMeshStruct gate(0);
  gate.SetHeadwater(0, 1, 0, 0, 1);
  gate.SetTailwater(0, 1, 0, 0, 1);
  river->AddStructure(gate);

  coveragerec* c = coverage(washModel(), "1D", {"Conveyance Pipes", "Lakes"});
  const fpolyrec* lake = box(c, 5, 5, 6, 6, "lake");
  mark(c, FK_POLYGON, lake->id, "LakeSite");
  // Node 4 at (1, 1) stays out, as the box ends at y = 0.5.
  const fpolyrec* plain = box(c, -0.5, -0.5, 1, 0.5, "NONE");  // node 1 inside, node 2 on its edge
  mark(c, FK_POLYGON, plain->id, "AreaSite");
  const struct {
    double x, y, z;
    const char* name;
    int kind;
    std::vector<std::int32_t> nodes;
  } points[] = {
      {1, 0, 0, "OnLakePoint", WS_SITE_LAKE, {2}},  // lake 1 is the polygon
      {2, 0, 0, "OnNode", WS_SITE_1D, {3}},
      {2, 0, 0.5, "AboveNode", WS_SITE_1D, {3}},   // x and y exact
      {2.001, 0, 0, "OffNode", WS_SITE_1D, {}},
  };
  for (const auto& p : points) mark(c, FK_POINT, freePoint(c, p.x, p.y, p.z)->info->id, p.name);
  ASSERT_TRUE(fmMapPumpSites({c->treeItem}, wsConveyancePipes()));
  for (const auto& p : points) {
    const EWsPumpSite* s = site(p.name);
    // An empty node list in the table means that no site is expected at all, not a site without
    // nodes.
    if (p.nodes.empty()) {
      EXPECT_EQ(s, nullptr) << p.name;
      continue;
    }
    ASSERT_NE(s, nullptr) << p.name;
    EXPECT_EQ(s->kind, p.kind) << p.name;
    EXPECT_EQ(s->nodes, p.nodes) << p.name;
  }
  ASSERT_NE(site("LakeSite"), nullptr);
  EXPECT_EQ(site("LakeSite")->kind, WS_SITE_LAKE);
  EXPECT_EQ(site("LakeSite")->nodes, (std::vector<std::int32_t>{1}));
  ASSERT_NE(site("AreaSite"), nullptr);
  EXPECT_EQ(site("AreaSite")->kind, WS_SITE_1D);
  // Node 2 is listed here as a plain 1D node although the same node also serves the lake site
  // "OnLakePoint"; the polygon is not a lake, so it gathers nodes.
  EXPECT_EQ(site("AreaSite")->nodes, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(WashPumpSites, MarkedFeaturesOfOneNameMakeOneSiteAndNamedPairsOneLinkage) {
  grid2D(me2DMesh(), 3);
  coveragerec* c = coverage(washModel(), "2D", {"Conveyance Pipes", "Source/Sink"});
  mark(c, FK_POINT, point(c, 2, 2, "NONE")->info->id, "Pump2");
  const farcrec* a = arc(c, {{0, 0}, {2, 0}}, "NONE");
  mark(c, FK_ARC, a->id, "Pump1");
  mark(c, FK_ARC, a->id, "Pump1", "Node2 ");  // the end node: an arc end of the same name
  const farcrec* b = arc(c, {{0, 1}, {2, 1}}, "NONE");
  mark(c, FK_ARC, b->id, "Pump1");
  ASSERT_TRUE(wsMapToWASH123D());
  EWsConveyancePipes& pipes = wsConveyancePipes();
  ASSERT_EQ(pipes.sites.size(), 3u) << "the outside site and one per name";
  ASSERT_NE(site("Pump1"), nullptr);
  EXPECT_EQ(site("Pump1")->kind, WS_SITE_2D);
  // Arc a alone would give nodes 1, 2, 3 and arc b nodes 4, 5, 6. The marked end at (2, 0) is
  // handled first and gives node 3, and the arcs of the same name add nothing to it.
  EXPECT_EQ(site("Pump1")->nodes, (std::vector<std::int32_t>{3})) << "arc ends come before arcs";
  EXPECT_EQ(site("Pump2")->nodes, (std::vector<std::int32_t>{9}));
  ASSERT_EQ(pipes.linkages.size(), 1u);
  // A linkage holds indexes into the sites, not names, so the order of the sites must not change
  // under it.
  EXPECT_EQ(pipes.sites[static_cast<std::size_t>(pipes.linkages[0].site1)].name, "Pump1");
  EXPECT_EQ(pipes.sites[static_cast<std::size_t>(pipes.linkages[0].site2)].name, "Pump2");
}

TEST_F(WashPumpSites, ArcsAndPolygonsOn3DTakeTheTopNodesAndPointsTheirScreens) {
  grid3D(2, {0, 1, 2});
  coveragerec* c = coverage(washModel(), "3D", {"Conveyance Pipes", "Wells", "Flow BC"});
  // Of the 3 by 3 columns only the one at (1, 1) lies inside this box.
  const fpolyrec* p = box(c, 0.5, 0.5, 1.5, 1.5, "NONE");
  mark(c, FK_POLYGON, p->id, "Top");
  const farcrec* a = arc(c, {{0, 0}, {0, 2}}, "NONE");
  mark(c, FK_ARC, a->id, "Edge");
  fpointrec* well = point(c, 2, 2, "NONE");
  // The screen reaches beyond the column at both ends, so its nodes at z = 0, 1 and 2 all fall
  // within it.
  real(c, FK_POINT, well->info->id, "Top scr.", 3.0);
  real(c, FK_POINT, well->info->id, "Bot. scr.", -1.0);
  mark(c, FK_POINT, well->info->id, "Screen");
  ASSERT_TRUE(fmMapPumpSites({c->treeItem}, wsConveyancePipes()));
  ASSERT_NE(site("Top"), nullptr);
  EXPECT_EQ(site("Top")->nodes, (std::vector<std::int32_t>{meshNode(me3DMesh(), 1, 1, 2)->id}));
  ASSERT_NE(site("Edge"), nullptr);
  EXPECT_EQ(site("Edge")->nodes.size(), 3u) << "of each column along the arc the top node";
  for (const std::int32_t id : site("Edge")->nodes) EXPECT_EQ(noFindNodeById(&me3DMesh().nodes, id)->z, 2.0);
  ASSERT_NE(site("Screen"), nullptr);
  EXPECT_EQ(site("Screen")->kind, WS_SITE_3D);
  EXPECT_EQ(site("Screen")->nodes.size(), 3u);
}

TEST_F(WashPumpSites, EachSubdomainPassAddsItsNodesToTheOneSite) {
  buildTwoSquares(me2DMesh(), "A", "B");
  ESubDomainMeshBuilder builder(false);
  // The second cube is shifted by 1 in x, so the two meet at x = 1, and they carry the subdomain
  // names of the 2D squares so that both meshes match.
  for (int piece = 0; piece < 2; ++piece) {
    meshrec part(6);
    std::vector<noderec*> corners;
    // The four corners at z = 0 come before the four at z = 1, in the same turn, which is the node
    // order of an eight-node element.
    for (const double z : {0.0, 1.0})
      for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}})
        corners.push_back(newNode(part, x + piece, y, z));
    element(part, 1, corners);
    ASSERT_TRUE(builder.AddMesh(&part, piece == 0 ? "A" : "B"));
  }
  me3DMesh().AdoptSubdomainBuilder(&builder, false);
  // One subdomain shown and one hidden: the hidden one must still be mapped, and a mapping that
  // left everything shown would be noticed below.
  for (meshrec* mesh : {&me2DMesh(), &me3DMesh()}) {
    mesh->ShowSubdomain(0);
    mesh->HideSubdomain(1);
  }
  coveragerec* c = coverage(washModel(), "2D", {"Conveyance Pipes", "Source/Sink"});
  const fpolyrec* p = box(c, -1, -1, 3, 2, "NONE");
  mark(c, FK_POLYGON, p->id, "Both");
  ASSERT_TRUE(fmMapPumpSites({c->treeItem}, wsConveyancePipes()));
  ASSERT_NE(site("Both"), nullptr);
  // Four nodes per square make 8, less the 2 on the shared edge.
  EXPECT_EQ(site("Both")->nodes.size(), 6u) << "both squares' nodes, the shared edge once";
  for (meshrec* mesh : {&me2DMesh(), &me3DMesh()}) {
    std::vector<bool> shown;
    mesh->GetSubdomainVisibility(shown);
    EXPECT_EQ(shown, (std::vector<bool>{true, false})) << "the activation as before";
  }
}

TEST_F(WashPumpSites, SubdomainsOnlyOnThe2DMeshStopWithAWarning) {
  buildTwoSquares(me2DMesh(), "A", "B");
  coveragerec* c = coverage(washModel(), "2D", {"Conveyance Pipes", "Source/Sink"});
  mark(c, FK_POINT, point(c, 0, 0, "NONE")->info->id, "Pump1");
  // The 3D mesh has no subdomains here, and that alone stops the mapping, although the coverage is
  // a 2D one.
  EXPECT_FALSE(fmMapPumpSites({c->treeItem}, wsConveyancePipes()));
  EXPECT_EQ(warnings(), (std::vector<std::string>{"The subdomains on the 2D and 3D meshes must match. Aborting."}));
  EXPECT_EQ(wsConveyancePipes().sites.size(), 1u) << "only the outside site";
}

}  // namespace
