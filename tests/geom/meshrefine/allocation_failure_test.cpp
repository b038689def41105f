/*
 * Runs refinement templates and coarse splits again and again, failing a later allocation each
 * time, until a run meets no failure. After a failed run the split must return 1 and the mesh and
 * node hash must read the same as before. The comparison is of text snapshots from stateOf, taken
 * while the allocator is disarmed.
 */
#include <functional>
#include <sstream>
#include <string>

#include "geom/meshrefine/AllocationFailures.h"
#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/HexTransitionTemplates.h"
#include "geom/meshrefine/PyramidTemplates.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/TetrahedronTemplates.h"
#include "geom/meshrefine/WedgeTemplates.h"

namespace {

// Everything of the 3D mesh and the world-node hash that a split could change.
std::string stateOf(const meshrec& mesh) {
  std::ostringstream out;
  out << mesh.elements.count << ' ' << mesh.elements.lastId << ' ' << mesh.nodes.numNodes << ' ' << mesh.nodes.maxNodeId
      << ' ' << mriWorldHashEntryCount() << '\n';
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    out << e->id << ':' << e->numNodes << ':' << int(e->flags);
    for (const noderec* n : e->nodes) out << ' ' << n->id;
    out << '\n';
  }
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    out << n->id << ' ' << n->x << ' ' << n->y << ' ' << n->z << " uses";
    // Links are written in list order, so a rollback that restores the right links in another
    // order also shows up as a difference.
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) out << ' ' << use->element->id;
    out << '\n';
  }
  return out.str();
}

class AllocationFailureTest : public RefineTest {};

TEST_F(AllocationFailureTest, AFailedSplitLeavesTheMeshAsItWasBeforeIt) {
  const int identity[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  struct Case {
    const char* name;
    int numNodes;
    bool allTetrahedra;
    std::function<int(elementrec*)> split;
  } cases[] = {
      {"hexahedron case 7", 8, false, [&](elementrec* e) { return mriRefineHexCase7(e, true, identity); }},
      {"hexahedron case 21", 8, false, [&](elementrec* e) { return mriRefineHexCase21Retain(e, true, identity); }},
      {"wedge case 5", 6, false, [&](elementrec* e) { return mriRefineWedgeCase5(e, identity, true); }},
      {"pyramid case 7", 5, false, [&](elementrec* e) { return mriRefinePyramidCase7(e, identity, true); }},
      {"tetrahedron case 2, all tetrahedral", 4, true,
       [&](elementrec* e) { return mriRefineTetrahedronCase2(e, identity, true); }},
      {"coarse hexahedron around its centroid", 8, false, [](elementrec* e) { return mriRefineHexCoarse(e); }},
      {"coarse wedge", 6, false, [](elementrec* e) { return mriConvertWedgeToTets(e); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mriAllTetrahedraMesh = c.allTetrahedra;
    bool succeeded = false;
    int failures = 0;
    // A split making three allocations fails for n = 1, 2 and 3 and succeeds at n = 4. The bound
    // ends the loop if success never comes, and the check after the loop then reports it.
    for (long n = 1; !succeeded && n < 5000; ++n) {
      mesh->Reset();
      elementrec* e = shapeOf(c.numNodes);
      // The hash is filled before arming, so that its own allocations are not counted and its
      // entries are part of the snapshot.
      ASSERT_EQ(mriHashMeshNodes(), 0);
      const std::string before = stateOf(*mesh);
      failAllocationAfter(n);
      const int result = c.split(e);
      // Read before disarming, which clears the flag. Disarming must come before stateOf, whose
      // strings would otherwise use up a countdown still running after a successful split.
      const bool failed = allocationFailed();
      failAllocationAfter(0);
      succeeded = !failed;
      if (failed) {
        ++failures;
        // The split has to turn std::bad_alloc into this return value; an exception that escaped
        // would end the test.
        EXPECT_EQ(result, 1) << "allocation " << n;
        EXPECT_EQ(stateOf(*mesh), before) << "allocation " << n;
      } else {
        EXPECT_EQ(result, 0);
        EXPECT_GT(elementCount(), 1);
      }
      mriFreeWorldNodesHashing();
    }
    EXPECT_TRUE(succeeded);
#if defined(__SANITIZE_ADDRESS__)
    // Only here is every node and element record a heap block of its own: carved from the blocks the
    // record arenas already hold, a split may make no allocation at all.
    EXPECT_GT(failures, 0);
#endif
  }
  mriAllTetrahedraMesh = false;
}

}  // namespace
