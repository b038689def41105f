// The links between the WASH123D meshes written to the link file: rivers with their banks, lakes,
// dead ends, the 3D top surface under the 2D mesh, and the subdomain check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/project/ProjectState.h"
#include "models/wash123d/WashLinkCards.h"
#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/maptowash/WashMapFixture.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "models/wash123d/maptowash/WashNetworkHelpers.h"
#include "support/SubdomainMeshes.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQOptionalItems.h"

namespace fs = std::filesystem;

namespace {

class WashMeshLinks : public WashMapFixture {
 protected:
  void SetUp() override {
    WashMapFixture::SetUp();
    fs::create_directories(folder);
    model = washModel();
    c = coverage(model, "1D", {"Lakes"});
  }
  void TearDown() override {
    zqCloseAllFiles();
    fs::remove_all(folder);
    WashMapFixture::TearDown();
  }
  fpointrec* at(double x, double y) { return node(c, x, y); }
  // An arc between existing nodes, so that arcs meet where they share one.
  farcrec* link(fpointrec* from, fpointrec* to, const std::string& type) {
    farcrec* r = nullptr;
    feNewFeatureArc(c, &r);
    r->startNode = from, r->endNode = to;
    feLinkArcToNodes(r);
    atts(c).AddFeatureRow(r->id, FK_ARC);
    text(c, FK_ARC, r->id, "Flow bc", type);
    return r;
  }
  // A polygon whose only loop side is the arc's first side.
  fpolyrec* besides(farcrec* arc) {
    fpolyrec* p = nullptr;
    feNewFeaturePoly(c, &p);
    p->outside = &arc->side1;
    arc->side1.polygon = p;
    atts(c).AddFeatureRow(p->id, FK_POLYGON);
    return p;
  }
  // The CO cards of the link file, or "no file".
  std::string cards() const {
    if (!fs::exists(path)) return "no file";
    const std::string out = (folder / "cards.txt").string();
    std::FILE* f = std::fopen(out.c_str(), "w");
    fmWashWriteLinkCards(f, path);
    std::fclose(f);
    std::ifstream in(out);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool hasGroup(const char* name) const {
    hid_t file = -1;
    if (zqOpenFile(path, &file, true) < 0) return false;
    bool found = false;
    {
      H5Handle linking = zqOpenGroupIfPresent(file, "Linking Data");
      found = linking.valid() && zqOpenGroupIfPresent(linking.get(), name).valid();
    }
    zqCloseFile(file);
    return found;
  }

  // A river along y = 2 from x = 0 to 4 over an 8 x 8 2D mesh (node (i, j) has id 8j + i + 1), its 1D
  // nodes at every x, banks at y = 3 (left, from x = 0) and y = 1 (right, drawn from x = 4), arcs
  // from its start to both bank starts, a dead end at its end with an arc on to (5, 2); and a lake
  // over (1, 5) to (3, 7).
  void riverAndLake() {
    grid2D(me2DMesh(), 8);
    makeWash1DMesh({{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {});
    fpointrec* start = at(0, 2);
    fpointrec* end = at(4, 2);
    river = link(start, end, "river");
    for (double x : {3.0, 2.0, 1.0}) {
      fpointrec* v = nullptr;
      const Point3d place{x, 2, 0};
      feNewFeaturePoint(c, &v, 'v', &place);
      river->vertices = new fvertexlink{v, river->vertices, nullptr};
      if (river->vertices->next) river->vertices->next->prev = river->vertices;
    }
    fpointrec* northStart = at(0, 3);
    fpointrec* southStart = at(0, 1);
    north = link(northStart, at(4, 3), "river bank");
    south = link(at(4, 1), southStart, "river bank");
    link(start, northStart, "NONE");
    link(start, southStart, "NONE");
    link(end, north->endNode, "NONE");  // ends only at excluded nodes
    deadEndArc = link(end, at(5, 2), "NONE");
    text(c, FK_ARC, river->id, "Node2 Node bc", "dead end");
    river->side1.polygon = besides(north);
    river->side2.polygon = besides(south);
    box(c, 1, 5, 3, 7, "lake");
  }

  const fs::path folder = fs::temp_directory_path() / ("zelt-wash-mesh-links-" + std::to_string(::getpid()));
  const std::string path = (folder / "links.h5").string();
  ETreeItemConMod* model = nullptr;
  coveragerec* c = nullptr;
  farcrec* river = nullptr;
  farcrec* north = nullptr;
  farcrec* south = nullptr;
  farcrec* deadEndArc = nullptr;
};

TEST_F(WashMeshLinks, OneDAndTwoDLinkRiversLakesAndDeadEndsWithoutSurfaceGroups) {
  riverAndLake();
  setProjectModifiedFlags(PM_ALL, 0);
  ASSERT_TRUE(fmWashLinkMeshes(path, model, true, true, false));
  EXPECT_EQ(cards(),
            "CO1 1 17 25 9\nCO1 2 18 26 10\nCO1 3 19 27 11\nCO1 4 20 28 12\nCO1 5 21 29 13\n"
            "CO6 1 4\n42 44\n44 60\n60 58\n58 42\n"
            "CO7 1 1\n51\n"
            "CO8 5 22\n");
  EXPECT_FALSE(hasGroup("CO2"));
  EXPECT_FALSE(hasGroup("CO3"));
  EXPECT_EQ(south->startNode->x, 0.0) << "the bank drawn against the river was turned round";
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
  EXPECT_TRUE(warnings().empty());

  // The dead end's arc now leads where no 2D node is: no pair, and the arc is named.
  deadEndArc->endNode->x = 5.5;
  ASSERT_TRUE(fmWashLinkMeshes(path, model, true, true, false));
  EXPECT_EQ(cards().find("CO8"), std::string::npos);
  EXPECT_EQ(warnings(), std::vector<std::string>{"The following river arcs terminate in incorrectly built dead ends: " +
                                                 std::to_string(river->id) +
                                                 ".  Verify that there is an arc connecting the dead end node and  "
                                                 "the location of the 3rd overland mesh node."});

  // A river without a bank on one side is named and gets no links.
  ui.messages.clear();
  river->side2.polygon = nullptr;
  ASSERT_TRUE(fmWashLinkMeshes(path, model, true, true, false));
  EXPECT_EQ(cards().find("CO1"), std::string::npos);
  ASSERT_FALSE(warnings().empty());
  EXPECT_EQ(warnings().front(),
            "An error occurred while trying to link the 1D mesh to the 2D or 3Dmesh along the following arcs: " +
                std::to_string(river->id) +
                ".  This could be because the river arcs and bank arcs don't match up correctly or because the "
                "meshes are not properly aligned.");
}

TEST_F(WashMeshLinks, AnUpstreamRiverListsTheNodeItSharesWithTheNext) {
  riverAndLake();
  // A second river from the first one's end: its start node is left to the first.
  makeWash1DMesh({{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}, {4, 2, 0}, {5, 2, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}}, {});
  farcrec* next = link(river->endNode, deadEndArc->endNode, "river");
  EXPECT_TRUE(fmWashArcEndJoinsOneRiver(next, atts(c), true));
  EXPECT_FALSE(fmWashArcEndJoinsOneRiver(river, atts(c), true)) << "no river at its start";
  const std::vector<int> ids = [&] {
    std::vector<int> out;
    std::vector<double> positions;
    fmWashArcMeshNodes(FM_MESH_1D, next, out, positions, fmWashArcEndJoinsOneRiver(next, atts(c), true));
    return out;
  }();
  EXPECT_EQ(ids, std::vector<int>{7});
  link(river->endNode, at(4, 9), "single gate structure");
  EXPECT_FALSE(fmWashArcEndJoinsOneRiver(next, atts(c), true)) << "a gate structure there too";
}

TEST_F(WashMeshLinks, EachNodeSharedByTwoLakesGoesToTheLowerNumber) {
  grid2D(me2DMesh(), 5);
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}}, {{0, 1}}, {});
  box(c, 0.5, 0.5, 2.5, 1.5, "lake");
  box(c, 1.5, 0.5, 3.5, 1.5, "lake");
  NodePointLocator grid;
  noBuildMeshPointLocator(&me2DMesh().nodes, grid);
  std::set<int> assigned;
  FmWashJunctionLinks links;
  ASSERT_TRUE(fmiWashLakeNodeLinks(c, FM_MESH_2D, grid, assigned, links, nullptr));
  EXPECT_EQ(links, (FmWashJunctionLinks{{1, {7, 8}}, {2, {9}}}));
}

TEST_F(WashMeshLinks, TheTopSurfaceLiesUnderEvery2DNodeAndElement) {
  grid2D(me2DMesh(), 3);
  grid3D(2, {0, 1});
  ASSERT_TRUE(fmWashLinkMeshes(path, model, false, true, true));
  const std::string text = cards();
  std::string expected;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      expected += "CO2 " + std::to_string(3 * j + i + 1) + " " + std::to_string(meshNode(me3DMesh(), i, j, 1)->id) +
                  "\n";
  // The triangles in list order (the last made first), each over its cell's hexahedron.
  for (int e = 8; e >= 1; --e) expected += "CO3 " + std::to_string(e) + " " + std::to_string((e + 1) / 2) + "\n";
  EXPECT_EQ(text, expected);
}

TEST_F(WashMeshLinks, SubdomainsOfOtherNamesStopTheLinkingAndKeepTheActivation) {
  buildTwoSquares(me2DMesh(), "A", "B");
  ESubDomainMeshBuilder builder(false);
  for (int piece = 0; piece < 2; ++piece) {
    meshrec part(6);
    std::vector<noderec*> corners;
    for (const double z : {0.0, 1.0})
      for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}})
        corners.push_back(newNode(part, x + piece, y, z));
    element(part, 1, corners);
    ASSERT_TRUE(builder.AddMesh(&part, piece == 0 ? "A" : "C"));
  }
  me3DMesh().AdoptSubdomainBuilder(&builder, false);
  for (meshrec* mesh : {&me2DMesh(), &me3DMesh()}) {
    mesh->ShowSubdomain(1);
    mesh->HideSubdomain(0);
  }
  EXPECT_FALSE(fmWashLinkMeshes(path, model, false, true, true));
  EXPECT_EQ(warnings(), (std::vector<std::string>{"The subdomains on the 2D and 3D meshes must match. Aborting."}));
  EXPECT_FALSE(fs::exists(path));
  for (meshrec* mesh : {&me2DMesh(), &me3DMesh()}) {
    std::vector<bool> shown;
    mesh->GetSubdomainVisibility(shown);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  }
  EXPECT_FALSE(fmWashLinkMeshes(path, model, true, true, true)) << "1D asked for without a 1D mesh";
}

}  // namespace
