/*
 * Checks the node table that a coverage derives from its arc table, and the way back. SetArc
 * writes a type and a head for both ends of an arc, GetNodeTable turns them into rows of node,
 * type and head, and SetNodeTable returns an edited head to the arc ends with the same node and
 * type. The arc must exist and the types must be chosen before SetArc, which needs the row and its
 * columns.
 */
#include <gtest/gtest.h>

#include "SimulatorCoverage.h"

namespace {

// A MODFLOW coverage whose arcs carry the head of their end nodes.
class NodeTableViewTest : public SimulatorCoverageTest {
 protected:
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    MakeCoverage("MODFLOW");
    Choose({"Specified Head", "River"});
  }
  // Node1 and Node2 follow the order of the nodes given to Arc: Arc(c, b) with heads 3 and 2 puts
  // 3 on c and 2 on b.
  void SetArc(const farcrec* arc, const char* type, double head1, double head2) {
    EAttTable& arcs = *atts->GetTable(FK_ARC);
    const int row = arcs.FindRowById(arc->id);
    arcs.SetStringValueByName(row, "Type", type);
    arcs.SetDoubleValueByName(row, "Node1 Head-Stage", head1);
    arcs.SetDoubleValueByName(row, "Node2 Head-Stage", head2);
  }
  std::vector<std::tuple<int, std::string, double>> Rows(const EAttTable& nodes) const {
    std::vector<std::tuple<int, std::string, double>> rows;
    for (int r = 0; r < nodes.GetNumRows(); ++r) {
      int id = 0;
      std::string type;
      double head = 0.0;
      nodes.GetIntValueByName(r, "ID", id);
      nodes.GetStringValueByName(r, "Type", type);
      nodes.GetDoubleValueByName(r, "Head-Stage", head);
      rows.emplace_back(id, type, head);
    }
    return rows;
  }
  double ArcHead(const farcrec* arc, const char* end) const {
    double head = 0.0;
    atts->GetDoubleValue(FK_ARC, arc->id, std::string(end) + " Head-Stage", head);
    return head;
  }
};

TEST_F(NodeTableViewTest, NodesGetOneRowPerArcTypeInAscendingIdOrder) {
  fpointrec* a = Node(0, 0);
  fpointrec* b = Node(1, 0);
  fpointrec* c = Node(2, 0);
  const farcrec* late = Arc(c, b);  // met first, but its nodes have the higher ids
  const farcrec* early = Arc(b, a);
  const farcrec* none = Arc(a, c);
  SetArc(late, "river", 3.0, 2.0);
  SetArc(early, "spec. head", 20.0, 10.0);
  SetArc(none, "NONE", 99.0, 99.0);
  EAttTable nodes;
  atts->GetNodeTable(nodes);
  const int ia = a->info->id, ib = b->info->id, ic = c->info->id;
  ASSERT_LT(ia, ib);
  ASSERT_LT(ib, ic);
  using Row = std::tuple<int, std::string, double>;
  // Two of the three arcs give two rows each; the arc of type NONE gives none. Node b appears
  // twice because arcs of two types meet there.
  EXPECT_EQ(
      Rows(nodes),
      (std::vector<Row>{{ia, "spec. head", 10.0}, {ib, "river", 2.0}, {ib, "spec. head", 20.0}, {ic, "river", 3.0}}));
  int column = nodes.GetColumnIndex("Head-Stage");
  EXPECT_EQ(nodes.GetColumnEditor(column), ATT_EDIT_DOUBLEXY);  // it has a " TS" companion
  int series = 0;
  nodes.GetIntValueByName(0, "Head-Stage TS", series);
  EXPECT_EQ(series, -1);

  nodes.SetDoubleValueByName(1, "Head-Stage", 5.0);  // node b, river
  atts->SetNodeTable(nodes);
  EXPECT_EQ(ArcHead(late, "Node2"), 5.0);
  EXPECT_EQ(ArcHead(early, "Node1"), 20.0);  // another type: untouched
  EXPECT_EQ(ArcHead(none, "Node1"), 99.0);
}

TEST_F(NodeTableViewTest, AClosedArcGivesOneRowAndTakesItBackAtBothEnds) {
  fpointrec* a = Node(0, 0);
  const farcrec* loop = Arc(a, a);
  SetArc(loop, "river", 4.0, 8.0);
  EAttTable nodes;
  atts->GetNodeTable(nodes);
  using Row = std::tuple<int, std::string, double>;
  // Both ends are node a, and the row takes the Node1 head 4, not the 8 of Node2.
  EXPECT_EQ(Rows(nodes), (std::vector<Row>{{a->info->id, "river", 4.0}}));
  nodes.SetDoubleValueByName(0, "Head-Stage", 6.0);
  atts->SetNodeTable(nodes);
  EXPECT_EQ(ArcHead(loop, "Node1"), 6.0);
  EXPECT_EQ(ArcHead(loop, "Node2"), 6.0);
}

TEST_F(NodeTableViewTest, ASetWithoutItsCoverageLeavesTheTableAlone) {
  ECovAtts orphan("no such coverage");
  EAttTable nodes;
  // A marker: if GetNodeTable cleared or rebuilt the table, this column would be gone.
  nodes.AddColumn(attColumn("Kept", ATT_INT, ATT_EDIT_NONE));
  orphan.GetNodeTable(nodes);
  EXPECT_TRUE(nodes.HasColumn("Kept"));
}

}  // namespace
