/*
 * Checks how paired "Node1 x" and "Node2 x" columns of an arc's row follow the arc when it is
 * split, joined or reversed. The fixture builds one arc with a vertex and gives its row number,
 * series and text columns, and the tests edit the arc through the feature code or call the
 * attribute layer directly. They then read the row back through heads and flows. Series columns
 * hold series ids, so much of the checking is about which row ends up owning which series.
 */
#include <gtest/gtest.h>

#include "ConModFixture.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/FeatureNotifications.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/NodeVertexConversion.h"

namespace {

// A coverage with one arc from (0,0) to (4,0) through a vertex at (1,0), and node columns.
class ArcNodeAttributesTest : public ConModTest {
 protected:
  // The base class installs the attribute layer first, so the arc has its row before the columns
  // are added to it.
  void SetUp() override {
    ConModTest::SetUp();
    b = std::make_unique<CoverageBuilder>();
    start = b->Node(0, 0);
    end = b->Node(4, 0);
    arc = b->Arc(start, end, {{1.0, 0.0}});
    atts = fcGetCoverageAtts(b->coverage);
    EAttTable& arcs = *atts->GetTable(FK_ARC);
    arcs.AddColumn(EAttColumn({"Node1 Head", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
    arcs.AddColumn(EAttColumn({"Node2 Head", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
    // The last argument marks the column as holding an XY series id, which decides whether a split
    // makes new series for it.
    arcs.AddColumn(EAttColumn({"Node1 Flow", ATT_INT, ATT_EDIT_NONE, 1}));
    arcs.AddColumn(EAttColumn({"Node2 Flow", ATT_INT, ATT_EDIT_NONE, 1}));
    arcs.AddColumn(EAttColumn({"Node1 Label", ATT_STRING, ATT_EDIT_NONE, 0}));
    arcs.AddColumn(EAttColumn({"Node2 Label", ATT_STRING, ATT_EDIT_NONE, 0}));
    // The next column is "Other" and not a Node2 partner, so this one does not count as a node
    // pair in spite of its name.
    arcs.AddColumn(EAttColumn({"Node1 Alone", ATT_DOUBLE, ATT_EDIT_NONE, 0}));
    arcs.AddColumn(EAttColumn({"Other", ATT_DOUBLE, ATT_EDIT_NONE, 0}));
    set(arc, "Head", 10.0, 20.0);
    atts->SetDoubleValue(FK_ARC, arc->id, "Node1 Alone", 1.0);
    atts->SetDoubleValue(FK_ARC, arc->id, "Other", 2.0);
  }
  void TearDown() override {
    // The builder goes first, before the base class frees the coverage list and clears the
    // registry.
    b.reset();
    ConModTest::TearDown();
  }

  void set(const farcrec* a, const char* name, double first, double second) {
    atts->SetDoubleValue(FK_ARC, a->id, std::string("Node1 ") + name, first);
    atts->SetDoubleValue(FK_ARC, a->id, std::string("Node2 ") + name, second);
  }
  std::pair<double, double> heads(const farcrec* a) const {
    std::pair<double, double> v;
    atts->GetDoubleValue(FK_ARC, a->id, "Node1 Head", v.first);
    atts->GetDoubleValue(FK_ARC, a->id, "Node2 Head", v.second);
    return v;
  }
  std::pair<int, int> flows(const farcrec* a) const {
    // Starts at -2 so that a failed read differs from -1, the value of a series column without a
    // series.
    std::pair<int, int> v{-2, -2};
    atts->GetIntValue(FK_ARC, a->id, "Node1 Flow", v.first);
    atts->GetIntValue(FK_ARC, a->id, "Node2 Flow", v.second);
    return v;
  }
  // Gives -1.0 for a series without values, which no test here expects.
  static double lastY(int series) {
    std::vector<double> y;
    xyGetYValues(series, y);
    return y.empty() ? -1.0 : y.back();
  }
  // The arc's vertex becomes a node: the feature code splits the arc there.
  farcrec* splitAtVertex() {
    // The first vertex record is the one at (1,0). The new arc is linked in right behind the old
    // one, so arc->next is the piece from there to (4,0).
    feToggleNodeVertex(arc->vertices->vertex, nullptr);
    return arc->next;
  }

  std::unique_ptr<CoverageBuilder> b;
  fpointrec* start = nullptr;
  fpointrec* end = nullptr;
  farcrec* arc = nullptr;
  ECovAtts* atts = nullptr;
};

// The old arc ends and the new one begins at 10 + 0.25 * (20 - 10) = 12.5.
TEST_F(ArcNodeAttributesTest, SplittingDerivesTheValueAtTheNewNode) {
  farcrec* piece = splitAtVertex();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(heads(arc), std::make_pair(10.0, 12.5));  // the vertex lies at a quarter of the length
  EXPECT_EQ(heads(piece), std::make_pair(12.5, 20.0));
  double other = 0.0;
  atts->GetDoubleValue(FK_ARC, piece->id, "Other", other);
  EXPECT_EQ(other, 2.0);  // copied, not a node column
}

// The series end in 10 and 20, so the new node's series must end in 12.5. Both pieces need that
// value, but each gets a series of its own, so that an edit to one row's series does not change
// the other's.
TEST_F(ArcNodeAttributesTest, SplittingInterpolatesSeriesAndNoTwoRowsShareOne) {
  const int p = xyNewSeries(XY_NO_LIST, {0.0}, {10.0}, "p");
  const int q = xyNewSeries(XY_NO_LIST, {0.0}, {20.0}, "q");
  atts->SetIntValue(FK_ARC, arc->id, "Node1 Flow", p);
  atts->SetIntValue(FK_ARC, arc->id, "Node2 Flow", q);
  farcrec* piece = splitAtVertex();
  const auto [a1, a2] = flows(arc);
  const auto [b1, b2] = flows(piece);
  EXPECT_EQ(a1, p);
  EXPECT_EQ(lastY(a2), 12.5);
  EXPECT_NE(b1, a2);
  EXPECT_EQ(lastY(b1), 12.5);
  EXPECT_EQ(lastY(b2), 20.0);
  // Compares across the two arcs: neither id of the old arc may turn up in the new arc's row.
  for (int id : {a1, a2}) EXPECT_TRUE(id != b1 && id != b2);
}

// With the same series at both ends the old arc keeps it twice, while the new arc gets two
// separate copies, each still ending in 5.
TEST_F(ArcNodeAttributesTest, SplittingWithOneSeriesAtBothEndsGivesTheNewArcCopies) {
  const int s = xyNewSeries(XY_NO_LIST, {0.0}, {5.0}, "s");
  atts->SetIntValue(FK_ARC, arc->id, "Node1 Flow", s);
  atts->SetIntValue(FK_ARC, arc->id, "Node2 Flow", s);
  farcrec* piece = splitAtVertex();
  EXPECT_EQ(flows(arc), std::make_pair(s, s));
  const auto [b1, b2] = flows(piece);
  EXPECT_NE(b1, s);
  EXPECT_NE(b2, s);
  EXPECT_NE(b1, b2);
  EXPECT_EQ(lastY(b1), 5.0);
  EXPECT_EQ(lastY(b2), 5.0);
}

// Row 99 exists, so the first call fails on the vertex alone. The second has a proper node but no
// row for arc 77. Both must leave the old arc's 10 and 20 as they were.
TEST_F(ArcNodeAttributesTest, SplitNeedsANodeAndBothRows) {
  atts->AddFeatureRow(99, FK_ARC);
  farcrec other;
  other.id = 99;
  farcrec missing;
  missing.id = 77;
  fpointrec vertex;  // no id record
  atts->SplitArcAttributes(arc, &other, &vertex, 0.5);
  atts->SplitArcAttributes(arc, &missing, start, 0.5);
  EXPECT_EQ(heads(arc), std::make_pair(10.0, 20.0));
}

TEST_F(ArcNodeAttributesTest, JoiningTakesTheRemovedArcsFarValues) {
  fpointrec* far = b->Node(8, 0);
  farcrec* next = b->Arc(far, end);  // its end 1 is the shared node, its far end 0
  set(next, "Head", 30.0, 40.0);
  atts->SetIntValue(FK_ARC, next->id, "Node1 Flow", 6);
  // End 1 of arc takes what next holds at its end 0: 30 replaces 20, and the 20 and 40 at the
  // shared node are dropped.
  fcOnArcsJoined(arc, 1, next, 0);
  EXPECT_EQ(heads(arc), std::make_pair(10.0, 30.0));
  EXPECT_EQ(flows(arc).second, 6);  // taken over, not copied
}

// The first reversal arrives through the feature code and the second by a direct call. Two swaps
// must cancel out, and the series ids change places without new series being made.
TEST_F(ArcNodeAttributesTest, ReversingTwiceRestoresTheRow) {
  atts->SetIntValue(FK_ARC, arc->id, "Node1 Flow", 3);
  atts->SetIntValue(FK_ARC, arc->id, "Node2 Flow", 4);
  feReverseArc(arc);  // the feature code tells the attribute layer
  EXPECT_EQ(heads(arc), std::make_pair(20.0, 10.0));
  EXPECT_EQ(flows(arc), std::make_pair(4, 3));
  double alone = 0.0, other = 0.0;
  atts->GetDoubleValue(FK_ARC, arc->id, "Node1 Alone", alone);
  atts->GetDoubleValue(FK_ARC, arc->id, "Other", other);
  EXPECT_EQ(std::make_pair(alone, other), std::make_pair(1.0, 2.0));  // not followed by a Node2 column
  fcSwapArcNodeAttributes(arc);
  EXPECT_EQ(heads(arc), std::make_pair(10.0, 20.0));
  EXPECT_EQ(flows(arc), std::make_pair(3, 4));
  // No arc has this id, so there is no row to reverse and the call reports false.
  EXPECT_FALSE(atts->ReverseArcAttributes(12345));
}

TEST_F(ArcNodeAttributesTest, CopyingAPointWithinTheCoverageCopiesItsSeries) {
  EAttTable& points = *atts->GetTable(FK_POINT);
  // Added before the points are made, so both of their rows have the column.
  points.AddColumn(EAttColumn({"Flow TS", ATT_INT, ATT_EDIT_NONE, 1}));
  fpointrec* source = b->Point('p', 0, 0);
  fpointrec* target = b->Point('p', 1, 1);
  const int series = xyNewSeries(XY_NO_LIST, {0.0}, {1.0}, "f");
  atts->SetIntValue(FK_POINT, source->info->id, "Flow TS", series);
  fcOnPointCopied(target, source);
  int copied = -1;
  atts->GetIntValue(FK_POINT, target->info->id, "Flow TS", copied);
  // The target must get a new series with an id of its own, since two rows sharing one would
  // change together.
  EXPECT_NE(copied, series);
  EXPECT_TRUE(xySeriesExists(copied));
  fcOnPointCopied(target, start);  // a node copies nothing
  EXPECT_EQ(atts->FindRow(FK_POINT, start->info->id), -1);
}

}  // namespace
