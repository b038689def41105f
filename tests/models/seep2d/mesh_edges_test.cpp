/*
 * Pushes records onto the one list behind spGetMeshEdges, walks it by next and empties it with
 * spFreeMeshEdges; the tests share that list, so each frees it before it ends.
 */
#include "models/seep2d/MeshEdges.h"

#include <gtest/gtest.h>

namespace {

int countEdges() {
  int count = 0;
  for (const meshedgerec* e = spGetMeshEdges(); e; e = e->next) ++count;
  return count;
}

// Freeing runs under the leak checker: every record made here must be gone after each release.
TEST(SeepMeshEdges, ReleasingEmptiesTheListWhateverItHeld) {
  for (int made : {0, 1, 3}) {
    SCOPED_TRACE(made);
    for (int i = 0; i < made; ++i) spNewMeshEdge(spGetMeshEdges())->value = i;
    EXPECT_EQ(countEdges(), made);
    spFreeMeshEdges();
    EXPECT_EQ(spGetMeshEdges(), nullptr);
  }
}

TEST(SeepMeshEdges, NewConditionsGoFirstAndAReleasedListStartsAfresh) {
  meshedgerec* first = spNewMeshEdge(spGetMeshEdges());
  meshedgerec* second = spNewMeshEdge(spGetMeshEdges());
  EXPECT_EQ(spGetMeshEdges(), second);
  EXPECT_EQ(second->next, first);
  EXPECT_EQ(first->type, SEEP_EDGE_FLUX);
  EXPECT_EQ(first->node1, nullptr);
  EXPECT_EQ(first->value, 0.0);
  spFreeMeshEdges();
  // The release ended the life of first and second, so from here on the new record alone is looked
  // at.
  meshedgerec* fresh = spNewMeshEdge(spGetMeshEdges());
  EXPECT_EQ(spGetMeshEdges(), fresh);
  EXPECT_EQ(fresh->next, nullptr);
  spFreeMeshEdges();
}

}  // namespace
