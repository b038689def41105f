/*
 * Exercises the records under a tetrahedralization: index tables, links between tetrahedra and
 * vertices, and the pools that hand records out again. Tetrahedra are built by hand from a few
 * points, so the expected neighbour, face or vertex link is known exactly. The fixture owns the
 * vertex and tetrahedron lists and the message recorder, and gives records back after each test.
 * Deletion is followed through all of these: neighbours, vertex links and the reuse of the slot.
 */
#include <set>
#include <vector>

#include "TetraFixture.h"

namespace {

// A tetrahedron of the four vertices, linked to them and to whatever neighbours exist.
tetrarec* makeLinked(tetralistrec& list, vertexrec* a, vertexrec* b, vertexrec* c, vertexrec* d) {
  // The corners must be filled in before the two link calls, which are given nothing but the
  // record.
  tetrarec* t = nullptr;
  taNewTetra(list, t);
  t->vertex[0] = a, t->vertex[1] = b, t->vertex[2] = c, t->vertex[3] = d;
  taLinkTetraToVertices(t);
  taLinkAllNeighbors(t);
  return t;
}

}  // namespace

TEST(TetraIndexTables, FaceBesideEachDirectedEdgeAndItsReverseAreTheEdgesTwoFaces) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (i == j) {
        EXPECT_EQ(taFaceRightOfEdge(i, j), -1);
        continue;
      }
      std::set<int> faces{taFaceRightOfEdge(i, j), taFaceRightOfEdge(j, i)};
      std::set<int> expected;
      // Face f lies opposite corner f, so the two faces at an edge are those numbered by the other
      // two corners: edge 0-1 has faces 2 and 3.
      for (int f = 0; f < 4; ++f)
        if (f != i && f != j) expected.insert(f);
      EXPECT_EQ(faces, expected) << i << "->" << j;
      // j follows i clockwise on that face, and counter-clockwise i follows j.
      EXPECT_EQ(taNextCwIndex(taFaceRightOfEdge(i, j), i), j);
      EXPECT_EQ(taNextCcwIndex(taFaceRightOfEdge(i, j), j), i);
    }
  }
  EXPECT_EQ(taFaceRightOfEdge(0, 4), -1);
}

TEST_F(TetraTest, NeighboursAreLinkedWhateverOrderTheTetrahedraAreMadeIn) {
  // Two tetrahedra sharing the face (a, b, c): d above it, e below.
  addPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3, 0.3, -1}});
  vertexrec* v[5];
  int i = 0;
  for (vertexrec* p = vertices.head; p; p = p->next) v[i++] = p;
  tetrarec* upper = makeLinked(tetras, v[0], v[1], v[2], v[3]);
  // The first two corners are swapped because e lies below the shared face; in the order a, b, c
  // the volume would be negative.
  tetrarec* lower = makeLinked(tetras, v[1], v[0], v[2], v[4]);
  ASSERT_GT(taTetraVolume(upper), 0);
  ASSERT_GT(taTetraVolume(lower), 0);
  // Each apex is corner 3 of its own tetrahedron, so the shared face is number 3 on both sides.
  EXPECT_EQ(upper->neighbor[3], lower);
  EXPECT_EQ(lower->neighbor[3], upper);
  EXPECT_EQ(taAdjacentTetraFace(lower, upper), 3);
  EXPECT_EQ(taNextTetraAroundEdge(nullptr, v[0], v[4]), lower);
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());

  // Deleting one leaves the other on the hull; the record comes back, in its pool slot.
  const std::uint32_t oldId = lower->id;
  // Deletion nulls the pointer it is given, so the address is kept here to compare with the next
  // record made.
  tetrarec* reused = lower;
  taDeleteTetra(tetras, lower);
  EXPECT_EQ(lower, nullptr);
  EXPECT_EQ(upper->neighbor[3], nullptr);
  taUnlinkFaceNeighbor(upper, 3);  // a hull face: nothing to undo
  tetrarec* fresh = makeLinked(tetras, v[1], v[0], v[2], v[4]);
  EXPECT_EQ(fresh, reused);
  EXPECT_EQ(fresh->id, oldId);
  EXPECT_EQ(upper->neighbor[3], fresh);
  EXPECT_EQ(tetras.count, 2);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TetraTest, AVertexNamingADeletedTetrahedronNamesANeighbourThroughItOrNone) {
  addPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3, 0.3, -1}});
  vertexrec* v[5];
  int i = 0;
  for (vertexrec* p = vertices.head; p; p = p->next) v[i++] = p;
  tetrarec* upper = makeLinked(tetras, v[0], v[1], v[2], v[3]);
  tetrarec* lower = makeLinked(tetras, v[1], v[0], v[2], v[4]);
  ASSERT_EQ(v[0]->tetraLinks, upper);  // a vertex keeps the first tetrahedron it is given
  std::vector<tetrarec*> around;
  taTetrasAroundVertex(v[0], around);
  EXPECT_EQ(std::set<tetrarec*>(around.begin(), around.end()), (std::set<tetrarec*>{upper, lower}));

  taDeleteTetra(tetras, upper);
  // The three shared corners move over to the surviving tetrahedron, while v[3] was a corner of
  // the deleted one alone and ends with no link.
  for (int k : {0, 1, 2}) EXPECT_EQ(v[k]->tetraLinks, lower) << k;
  EXPECT_EQ(v[3]->tetraLinks, nullptr);
  // The vector still holds the earlier answer, so this also checks that the call replaces its
  // contents instead of adding to them.
  taTetrasAroundVertex(v[0], around);
  EXPECT_EQ(around, std::vector<tetrarec*>{lower});
  taTetrasAroundVertex(v[3], around);
  EXPECT_TRUE(around.empty());
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
}

TEST_F(TetraTest, QueriesForMissingAnswersWarnAndReturnTheirMarker) {
  addPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 5, 5}});
  vertexrec* v[5];
  int i = 0;
  for (vertexrec* p = vertices.head; p; p = p->next) v[i++] = p;
  tetrarec* t = makeLinked(tetras, v[0], v[1], v[2], v[3]);
  EXPECT_EQ(taTetraIndex(t, v[4]), 4);
  EXPECT_EQ(taGetFaceFromVertices(t, v[0], v[2], v[1]), -1);
  // The order of the corners counts: 1, 2, 0 names face 3, while 0, 2, 1 goes round the same three
  // corners the other way and is refused.
  EXPECT_EQ(taGetFaceFromVertices(t, v[1], v[2], v[0]), 3);
  // Corner 0 is not on face 0, which lies opposite it, and v[4] is not on the tetrahedron at all;
  // each query gives one warning.
  EXPECT_EQ(faGetNextFaceAtEdge(t, v[0], 0), kNoFace);
  EXPECT_EQ(faGetNextFaceAtEdge(t, v[4], 1), kNoFace);
  // A vertex whose link names a tetrahedron it is not on finds no face there.
  v[4]->tetraLinks = t;
  EXPECT_EQ(taTetraFromFace(v[4], v[0], v[1]), nullptr);
  v[4]->tetraLinks = nullptr;
  // The messages are compared in order, one for each failed query above; the successful lookup of
  // face 3 adds none.
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Error: vertex not found on tetra in taTetraIndex",
                                                      "failure in taGetFaceFromVertices()",
                                                      "failure in faGetNextFaceAtEdge()\n",
                                                      "failure in faGetNextFaceAtEdge()\n",
                                                      "Error: vertex not found on tetra in taTetraIndex"}));
  tetrarec* hull = nullptr;
  int face = -1;
  EXPECT_FALSE(faWalkToHullFace(t, 0, v[0], hull, face)) << "a corner-face mismatch is no face";
}

// A release that called itself for each record would need a million nested stack frames here.
TEST_F(TetraTest, LongFaceListsGoBackToThePoolWithoutRecursion) {
  facerec* list = nullptr;
  for (int i = 0; i < 1000000; ++i) {
    facerec* f = nullptr;
    ASSERT_TRUE(faNewFace(f));
    f->next = list;
    list = f;
  }
  faFreeFacelist(list);
  EXPECT_EQ(list, nullptr);
  facerec* again = nullptr;
  ASSERT_TRUE(faNewFace(again));
  // A face handed out after the list went back must name no tetrahedron and no face index.
  EXPECT_EQ(again->tetra, nullptr);
  EXPECT_EQ(again->faceIndex, -1);
  faFreeFace(again);
}
