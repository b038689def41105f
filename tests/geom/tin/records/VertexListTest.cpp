/*
 * Takes the doubly linked vertex list through adding, deleting, sorting, reversing, moving and
 * appending, and checks the order of ids after the steps. The ids helper also verifies the back
 * links and the tail, so reading the order doubles as a check of the chain. The tail matters most:
 * appending relies on it, and an operation that leaves it stale shows up only at the next append.
 * Extents and the neighbour chain of a vertex are tested at the end.
 */
#include <vector>

#include "TinFixture.h"

namespace {

class VertexListTest : public TinTest {
 protected:
  // For an empty list no vertex is visited, so the tail must then be null. The head's own prev
  // pointer isn't covered here.
  static std::vector<int> ids(const vertexlistrec& list) {
    std::vector<int> result;
    const vertexrec* last = nullptr;
    for (const vertexrec* v = list.head; v; v = v->next) {
      result.push_back(v->id);
      if (v->next) { EXPECT_EQ(v->next->prev, v); }
      last = v;
    }
    EXPECT_EQ(list.tail, last);
    return result;
  }
  vertexlistrec list;
};

TEST_F(VertexListTest, AnEmptyListStaysEmptyAndGivesZeroExtents) {
  vrSortVertexList(list);
  vrNumberVertices(list);
  vrReverseVertexList(list);
  vrClearTriangleLinks(list);
  EXPECT_EQ(list.head, nullptr);
  Point3d min{7, 7, 7}, max{8, 8, 8};
  vrGetXYZExtents(list, min, max);
  // With no vertices this function leaves its outputs as they came in, whereas
  // vrGetVertexListExtents below overwrites all eight with zero, margin or not.
  EXPECT_EQ(min.x, 7);
  EXPECT_EQ(max.z, 8);
  double e[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  vrGetVertexListExtents(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], list, 10);
  for (double x : e) EXPECT_EQ(x, 0.0);
}

TEST_F(VertexListTest, IdsFollowTheCountUntilNumberedOrSorted) {
  vertexrec* v = nullptr;
  vrAddVertex(list, v, true);
  vrAddVertex(list, v, false);  // first in the list, yet id 2
  vrAddVertex(list, v, true);
  // A new vertex gets the count after adding as its id, wherever it is put: the second one went to
  // the head with id 2.
  EXPECT_EQ(ids(list), (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(list.changed);
  EXPECT_TRUE(vrGetElevationUpdateFlag());
  EXPECT_EQ(v->flags, 0x19);
  EXPECT_EQ(v->mark, INT_MIN);

  vrSortVertexList(list);
  EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 3}));
  vrReverseVertexList(list);
  // Reversing moves the vertices with their ids; only vrNumberVertices hands out new ones.
  EXPECT_EQ(ids(list), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(list.head->prev, nullptr);
  vrNumberVertices(list);
  EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 3}));

  vrDeleteVertexById(list, 2);
  // No vertex has id 9, so this changes nothing and the count stays at 2.
  vrDeleteVertexById(list, 9);
  EXPECT_EQ(ids(list), (std::vector<int>{1, 3}));
  EXPECT_EQ(list.count, 2);
}

TEST_F(VertexListTest, AppendingKeepsTheDestinationFirstOrTakesTheWholeSource) {
  vertexlistrec empty, source, destination;
  vertexrec* v = nullptr;
  for (int i = 0; i < 2; ++i) vrAddVertex(source, v, true);
  source.dataSetsCurrent = true;
  EXPECT_EQ(vrAppendVertexList(empty, source), 2);
  // An empty destination takes over the source's dataset state along with its vertices.
  EXPECT_TRUE(empty.dataSetsCurrent);
  EXPECT_EQ(empty.count, 2);
  EXPECT_EQ(source.head, nullptr);
  EXPECT_EQ(source.count, 0);

  vrAddVertex(destination, v, true);
  // The vertices about to be appended have ids 1 and 2, so this one gets 10 to stay
  // distinguishable.
  v->id = 10;
  EXPECT_EQ(vrAppendVertexList(destination, empty), 2);
  EXPECT_EQ(ids(destination), (std::vector<int>{10, 1, 2}));
  EXPECT_EQ(destination.count, 3);
  EXPECT_EQ(vrAppendVertexList(destination, empty), 0);

  vrMoveVertex(destination.head, destination, &source);
  EXPECT_EQ(ids(source), std::vector<int>{10});
  EXPECT_EQ(destination.count, 2);
}

TEST_F(VertexListTest, AnAppendAfterEveryChangeOfTheListGoesToItsEnd) {
  vertexrec* v = nullptr;
  auto append = [&](vertexlistrec& to, int id) {
    vrAddVertex(to, v, true);
    v->id = id;
  };
  append(list, 1);
  append(list, 2);
  // Removes the tail itself; the next append has to go behind vertex 1.
  vrDeleteVertexById(list, 2);
  append(list, 3);
  EXPECT_EQ(ids(list), (std::vector<int>{1, 3}));
  vrReverseVertexList(list);
  append(list, 4);
  EXPECT_EQ(ids(list), (std::vector<int>{3, 1, 4}));
  vrSortVertexList(list);
  // An id of 0 would sort first, but appending doesn't sort, so it stays last.
  append(list, 0);
  EXPECT_EQ(ids(list), (std::vector<int>{1, 3, 4, 0}));
  vertexlistrec other;
  // Moving the tail changes the end of both lists, hence an append to each of them afterwards.
  vrMoveVertex(list.tail, list, &other);
  append(list, 5);
  append(other, 6);
  EXPECT_EQ(ids(list), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(ids(other), (std::vector<int>{0, 6}));
  vrAppendVertexList(list, other);
  append(list, 7);
  EXPECT_EQ(ids(list), (std::vector<int>{1, 3, 4, 5, 0, 6, 7}));
  // Freeing must also reset the tail, or the next append would write to a freed vertex.
  vrFreeVertexList(list);
  append(list, 8);
  EXPECT_EQ(ids(list), std::vector<int>{8});
}

TEST_F(VertexListTest, ExtentsWidenOnlyTheCoordinates) {
  vertexrec* v = nullptr;
  vrAddVertex(list, v, true);
  v->x = 0, v->y = 10, v->z = -5, v->scalarValue = 1;
  vrAddVertex(list, v, true);
  v->x = 100, v->y = 20, v->z = 5, v->scalarValue = 3;
  double minX, minY, minZ, minS, maxX, maxY, maxZ, maxS;
  // The margin is 5 percent of each range on either side: x spans 100 and grows by 5 to -5 and
  // 105, y spans 10 and starts 0.5 lower at 9.5. The scalar range stays 1 to 3.
  vrGetVertexListExtents(minX, minY, minZ, minS, maxX, maxY, maxZ, maxS, list, 5);
  EXPECT_DOUBLE_EQ(minX, -5);
  EXPECT_DOUBLE_EQ(maxX, 105);
  EXPECT_DOUBLE_EQ(minY, 9.5);
  EXPECT_DOUBLE_EQ(maxZ, 5.5);
  EXPECT_EQ(minS, 1);
  EXPECT_EQ(maxS, 3);
  Point3d min, max;
  vrGetXYZExtents(list, min, max);
  EXPECT_EQ(min.z, -5);
  EXPECT_EQ(max.x, 100);
}

TEST_F(VertexListTest, AHullVertexListsEachNeighbourOnce) {
  tinrec* tin = tnNewTin(false, nullptr, "t");
  auto v = addVertices(*tin, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}});
  for (int i = 0; i < 4; ++i) addTriangle(tin->triangles, v[i], v[(i + 1) % 4], v[4]);
  vertexnoderec* chain = vrBuildNeighborVertexList(v[0]);
  std::multiset<const vertexrec*> found;
  for (const vertexnoderec* n = chain; n; n = n->next) found.insert(n->vertex);
  // v[0] is in the triangles 0 1 4 and 3 0 4. The centre v[4] belongs to both, and a multiset
  // would reveal it if it were listed twice.
  EXPECT_EQ(found, (std::multiset<const vertexrec*>{v[1], v[3], v[4]}));
  vrFreeNeighborVertexList(chain);
  EXPECT_EQ(chain, nullptr);
  vertexrec lonely;
  EXPECT_EQ(vrBuildNeighborVertexList(&lonely), nullptr);
}

}  // namespace
