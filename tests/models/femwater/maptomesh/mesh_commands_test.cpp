// The coverage commands on the 2D mesh: deleting the elements of checked subdomains, and snapping
// map points and 2D mesh nodes onto each other.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "core/project/ProjectState.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "models/femwater/maptomesh/SnapMapAnd2DMesh.h"
#include "models/femwater/maptomesh/SubdomainDeletion.h"
#include "models/femwater/meshlookups/MeshMappingFixture.h"
#include "support/SubdomainMeshes.h"
#include "wingui/legacy/GetData.h"

namespace {

// Installs the checklist and snap handlers through global setters, and the tests' handlers refer
// to their own local variables, so no test may leave one behind for the next.
class MeshCommands : public MeshMappingFixture {
 protected:
  // The handlers go first, while the base fixture is still up; after the test body their captured
  // locals no longer exist. The node lock is toggled only if it is on, because a second toggle
  // would set it.
  void TearDown() override {
    fmSetSubdomainChecklist(nullptr);
    fmSetSnapOptionsDialog(nullptr);
    if (mdGetMeshNodesLocked(true)) mdToggleMeshNodesLocked(true);
    MeshMappingFixture::TearDown();
  }
  // A coverage with two subdomains: "left" over x 0 .. 1 and "right" over x 1 .. 2 of a 3 x 3 grid.
  coveragerec* subdomainCoverage(bool subdomains) {
    coveragerec* c = coverage(washModel(), "2D", {});
    atts(c).SetArealTypes(subdomains ? std::set<std::string>{"Meshing options", "Mesh Subdomains"}
                                     : std::set<std::string>{"Meshing options"});
    // The attribute tables were built by coverage() without areal types. They are rebuilt here
    // before box() writes "Subdomain Name", since that write is expected to succeed.
    atts(c).RebuildTables();
    if (!subdomains) return c;
    box(c, 0, 0, 1, 2, "left", "Subdomain Name");
    box(c, 1, 0, 2, 2, "right", "Subdomain Name");
    return c;
  }
  static fpointrec* freePoint(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'p', &at);
    return p;
  }
  int nodeCount() const { return me2DMesh().nodes.numNodes; }
  int elementCount() const { return me2DMesh().elements.count; }
};

// The 3 x 3 grid has 9 nodes and 8 triangles. The first call must not ask, the second unticks both
// names and must delete nothing, and the third ticks only "left".
TEST_F(MeshCommands, DeletingACheckedSubdomainTakesItsElementsAndTheNodesOnlyTheyUsed) {
  grid2D(me2DMesh(), 3);
  int asked = 0;
  std::vector<unsigned char> answer;
  SelectFromListRecord shown;
  fmSetSubdomainChecklist([&](SelectFromListRecord& record) {
    ++asked;
    // Copied before the ticks are replaced, so shown keeps the preset state {1, 1} that the
    // command offered and not the test's answer.
    shown = record;
    record.ticked = answer;
    return true;
  });
  fmDeleteCheckedSubdomains(subdomainCoverage(false));
  EXPECT_EQ(asked, 0) << "no dialog without Mesh Subdomains";

  coveragerec* c = subdomainCoverage(true);
  answer = {0, 0};
  // Cleared after the coverage is built, so that a set flag can only come from the command.
  setProjectModifiedFlags(PM_ALL, 0);
  fmDeleteCheckedSubdomains(c);
  EXPECT_EQ(shown.caption, "Delete Checked Subdomains");
  EXPECT_EQ(shown.names, (std::vector<std::string>{"left", "right"}));
  EXPECT_EQ(shown.ticked, (std::vector<unsigned char>{1, 1}));
  EXPECT_EQ(elementCount(), 8);
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA)) << "OK marks the project modified";

  answer = {1, 0};
  // What a model keeps beside the 2D nodes (the SEEP2D flux edges) hears of each node that goes.
  std::set<const noderec*> told;
  // The follower writes into the local set told, so it is removed right after the command and
  // before the set goes out of scope.
  meSet2DMeshNodeRemovalFollower(
      [&told](const std::set<const noderec*>& nodes) { told.insert(nodes.begin(), nodes.end()); });
  // Looked up before the deletion, as the nodes cannot be found afterwards. From then on the
  // pointers serve only as addresses to compare and must not be dereferenced.
  const std::set<const noderec*> left = {meshNode(me2DMesh(), 0, 0), meshNode(me2DMesh(), 0, 1),
                                         meshNode(me2DMesh(), 0, 2)};
  fmDeleteCheckedSubdomains(c);
  meSet2DMeshNodeRemovalFollower({});
  EXPECT_EQ(told, left);
  // The left box covers two cells of two triangles each, so 8 - 4 = 4 remain. Of the 9 nodes the
  // three at x = 0 go; those at x = 1 still carry the right cells.
  EXPECT_EQ(elementCount(), 4);
  EXPECT_EQ(nodeCount(), 6) << "the left column's nodes go, the border's stay";
  EXPECT_TRUE(meshNode(me2DMesh(), 1, 1));
  EXPECT_FALSE(meshNode(me2DMesh(), 0, 1));
}

// With a tolerance of 0.0001, the point near is 0.00005 from the node (1, 0) and must snap, while
// far is 0.0002 from (0, 1) and must stay.
TEST_F(MeshCommands, SnappingMovesWithinTheToleranceAndRefusesLockedNodes) {
  grid2D(me2DMesh(), 2);
  coveragerec* c = coverage(washModel(), "2D", {});
  fpointrec* near = freePoint(c, 1.00005, 0.0);
  fpointrec* far = freePoint(c, 0.0002, 1.0);
  // Differs from the node's z of 0, so that the copied elevation shows.
  near->z = 3.0;
  FmSnapOptions seen;
  fmSetSnapOptionsDialog([&](FmSnapOptions& options) {
    seen = options;
    return true;
  });
  fmSnapMapAnd2DMesh(FM_SNAP_MAP_TO_MESH);
  EXPECT_DOUBLE_EQ(seen.tolerance, 0.0001);
  EXPECT_TRUE(seen.snapAll);
  EXPECT_EQ((std::array{near->x, near->y, near->z}), (std::array{1.0, 0.0, 0.0})) << "the node's z too";
  EXPECT_DOUBLE_EQ(far->x, 0.0002);

  // The mesh nodes move to the map, unless they are locked.
  near->x = 1.00005, near->z = 2.0;
  // Toggles rather than sets: this call locks the nodes and the one after the refused snap unlocks
  // them, which relies on the test starting unlocked.
  mdToggleMeshNodesLocked(true);
  fmSnapMapAnd2DMesh(FM_SNAP_MESH_TO_MAP);
  EXPECT_EQ(warnings(), (std::vector<std::string>{"You must unlock the 2D Mesh nodes before you can edit node "
                                                  "locations. Aborting"}));
  EXPECT_TRUE(meshNode(me2DMesh(), 1, 0));
  mdToggleMeshNodesLocked(true);
  fmSnapMapAnd2DMesh(FM_SNAP_MESH_TO_MAP);
  // meshNode() compares exactly, so this finds the node only if it took the point's x, y and z
  // unchanged.
  EXPECT_TRUE(meshNode(me2DMesh(), 1.00005, 0, 2.0));
}

// A snap moves map points or mesh nodes: the project has to be saved again, unless the options were
// cancelled and nothing moved.
TEST_F(MeshCommands, SnappingMarksTheProjectModifiedUnlessCancelled) {
  if (mdGetMeshNodesLocked(true)) mdToggleMeshNodesLocked(true);  // locked nodes refuse the snap
  grid2D(me2DMesh(), 2);
  coveragerec* c = coverage(washModel(), "2D", {});
  fpointrec* near = freePoint(c, 1.00005, 0.0);
  struct Case {
    const char* name;
    int direction;
    bool confirmed;
  };
  // The order matters: the confirmed mesh-to-map snap comes last because it moves the node itself
  // to 1.00005, after which the point would have no distance left to snap.
  for (const Case& k : {Case{"map to mesh, cancelled", FM_SNAP_MAP_TO_MESH, false},
                        Case{"map to mesh", FM_SNAP_MAP_TO_MESH, true},
                        Case{"mesh to map, cancelled", FM_SNAP_MESH_TO_MAP, false},
                        Case{"mesh to map", FM_SNAP_MESH_TO_MAP, true}}) {
    SCOPED_TRACE(k.name);
    // A confirmed map-to-mesh snap pulls the point to 1.0, so each case starts by moving it off
    // the node again.
    near->x = 1.00005;
    setProjectModifiedFlags(PM_ALL, 0);
    fmSetSnapOptionsDialog([&k](FmSnapOptions&) { return k.confirmed; });
    fmSnapMapAnd2DMesh(k.direction);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, k.confirmed);
  }
  EXPECT_TRUE(meshNode(me2DMesh(), 1.00005, 0, 0.0)) << "the last snap moved the mesh node to the point";
}

TEST_F(MeshCommands, ASubdomainMeshSnapsOnePassEachAndKeepsItsActivation) {
  meshrec& mesh = me2DMesh();
  ESubDomainMeshBuilder builder(true);
  for (int piece = 0; piece < 3; ++piece) {
    meshrec part(3);
    addSquare(part, piece * 2, 1);
    ASSERT_TRUE(builder.AddMesh(&part, std::string(1, char('A' + piece))));
  }
  mesh.AdoptSubdomainBuilder(&builder, false);
  for (int i = 0; i < 3; ++i) mesh.ShowSubdomain(i);
  // The middle piece is hidden, yet the point at 2.00005 beside it must still snap, and the piece
  // must be hidden again afterwards.
  mesh.HideSubdomain(1);
  coveragerec* c = coverage(washModel(), "2D", {});
  std::vector<fpointrec*> points;
  for (double x : {0.00005, 2.00005, 4.00005}) points.push_back(freePoint(c, x, 0.0));
  fmSetSnapOptionsDialog([](FmSnapOptions&) { return true; });
  fmSnapMapAnd2DMesh(FM_SNAP_MAP_TO_MESH);
  // An unsnapped 2.00005 rounds to 2 and would differ from itself rounded, so equality means that
  // the point reached a whole coordinate.
  for (const fpointrec* p : points) EXPECT_EQ(p->x, std::round(p->x)) << "snapped in its subdomain's pass";
  std::vector<bool> visible;
  mesh.GetSubdomainVisibility(visible);
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
}

}  // namespace
