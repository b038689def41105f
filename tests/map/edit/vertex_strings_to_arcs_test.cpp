// Vertex Strings -> Arcs: ends become nodes (an existing node or free point taken over), inner
// vertices arc vertices, a string is split where it passes over a node, the selection is emptied,
// and a first string of one vertex is refused.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "edit/selection/VertexStrings.h"
#include "geom/tin/VertexList.h"
#include "map/edit/VertexStringsToArcs.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Drives tnVertexStringsToArcs() on hand-made vertex strings and checks the arcs, nodes and
// messages that result. Each test queues its strings with select(), runs the command once, then
// walks the arc list of the active coverage from its head, so the checks also rely on arcs being
// listed in the order they are made. Selection and coverage list are global and outlive a test, so
// both are emptied after each one.
class VertexStringsToArcsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The selected strings point into the fixture's own vertices, so the selection must go before
    // those are destroyed.
    seClearVertexStrings(true);
    CoverageBuilder::FreeCoverageList();
  }
  // A selected string through TIN vertices at the positions (z = 5).
  void select(std::initializer_list<std::pair<double, double>> at) {
    VertexString string;
    for (auto [x, y] : at) {
      // Every position gets a record of its own, even a repeated one: a string that returns to (0,
      // 0) holds two different vertices there, which can be matched by position only, not by
      // pointer.
      vertexrec& v = vertices.emplace_back();
      v.x = x, v.y = y, v.z = 5.0;
      string.push_back(&v);
    }
    seAddSelectedVertexString(string);
  }
  coveragerec* active() { return feGetActiveCoverage(); }
  // The coverage's node list holds the arc vertices too.
  int nodeCount() {
    int n = 0;
    for (const fpointrec* p = active()->nodes.head; p; p = p->next) n += p->type == 'n';
    return n;
  }

  RecordingUserInterface ui;
  // A deque keeps the addresses of its elements when it grows at the end, so strings selected
  // earlier stay valid through later select() calls.
  std::deque<vertexrec> vertices;
};

TEST_F(VertexStringsToArcsTest, FirstStringOfOneVertexIsRefused) {
  select({{0, 0}});
  // This string would make an arc by itself; the refusal of the first one stops it too.
  select({{0, 0}, {5, 0}});
  tnVertexStringsToArcs();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must have more than one vertex selected.");
  EXPECT_EQ(active(), nullptr) << "nothing made, not even the coverage";
}

TEST_F(VertexStringsToArcsTest, TwoVerticesMakeOneArcInADefaultCoverage) {
  select({{0, 0}, {10, 0}});
  select({{20, 0}});  // a later string of one vertex is skipped
  tnVertexStringsToArcs();
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->GetName(), "default coverage");
  ASSERT_EQ(active()->arcs.count, 1);
  const farcrec* arc = active()->arcs.head;
  EXPECT_EQ(arc->vertices, nullptr);
  EXPECT_EQ(arc->startNode->z, 5.0);
  EXPECT_EQ(arc->endNode->x, 10.0);
  EXPECT_TRUE(seSelectedVertexStrings().empty());
}

TEST_F(VertexStringsToArcsTest, StringsSplitAtNodesAndTakeOverPoints) {
  CoverageBuilder b;
  feSetActiveCoverage(b.coverage, false);
  fpointrec* middle = b.Node(10, 0);
  b.Point('p', 30, 0);
  select({{0, 0}, {5, 1}, {10, 0}, {15, 1}, {20, 0}});
  select({{20, 0}, {30, 0}});
  tnVertexStringsToArcs();
  // Two arcs from the first string, cut at (10, 0), and one from the second.
  ASSERT_EQ(b.coverage->arcs.count, 3);
  const farcrec* first = b.coverage->arcs.head;
  const farcrec* second = first->next;
  const farcrec* third = second->next;
  EXPECT_EQ(first->endNode, middle) << "the inner vertex on a node ends the first arc there";
  EXPECT_EQ(second->startNode, middle);
  EXPECT_EQ(feGetArcMpoints(first).size(), 3u);
  EXPECT_EQ(feGetArcMpoints(second).size(), 3u);
  EXPECT_EQ(third->startNode, second->endNode) << "the second string starts on the first's end";
  EXPECT_EQ(b.coverage->points.count, 0) << "the free point became the end node";
  EXPECT_EQ(third->endNode->x, 30.0);
  // The builder frees its coverage when the test body ends, before TearDown() runs, so it must no
  // longer be the active one.
  feSetActiveCoverage(nullptr, false);
}

TEST_F(VertexStringsToArcsTest, StringClosedOnItsFirstVertexMakesOneLoopOnOneNode) {
  select({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  tnVertexStringsToArcs();
  ASSERT_NE(active(), nullptr);
  ASSERT_EQ(active()->arcs.count, 1);
  const farcrec* arc = active()->arcs.head;
  EXPECT_EQ(arc->startNode, arc->endNode) << "the string's two ends are one node";
  EXPECT_EQ(nodeCount(), 1);
  // The shared node counts at both ends: (0, 0), (10, 0), (10, 10), (0, 0).
  EXPECT_EQ(feGetArcMpoints(arc).size(), 4u);
}

TEST_F(VertexStringsToArcsTest, StringPassingOverItsFirstVertexIsSplitThere) {
  select({{0, 0}, {10, 0}, {10, 10}, {0, 0}, {-10, 0}});
  tnVertexStringsToArcs();
  ASSERT_NE(active(), nullptr);
  // The loop takes the first four positions, the tail runs from (0, 0) to (-10, 0).
  ASSERT_EQ(active()->arcs.count, 2);
  const farcrec* loop = active()->arcs.head;
  const farcrec* tail = loop->next;
  EXPECT_EQ(loop->startNode, loop->endNode);
  EXPECT_EQ(tail->startNode, loop->endNode);
  EXPECT_EQ(tail->endNode->x, -10.0);
  EXPECT_EQ(nodeCount(), 2);
}

}  // namespace
