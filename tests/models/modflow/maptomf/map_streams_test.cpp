// Stream arcs: segment numbers from the headwaters down, one reach per cell on the arc's layer,
// and the segments with their inflows and tributaries.
#include "MapToModflowFixture.h"

#include <map>

#include "models/modflow/maptomf/BcCellCaches.h"
#include "models/modflow/maptomf/StreamSegments.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// The type number under which the tests ask the model data for stream cells and for the repeat
// marks of stream periods.
constexpr int kStream = 4;

// Builds small stream networks and follows them through two stages: numbering writes a segment
// number into each arc's attribute row, and the transfer turns arcs into reaches, segments and
// tributaries in the model data. Some tests call the numbering or the caches directly, others run
// the whole transfer. Connections come from shared node pointers, so arcs that should join must be
// given the same node.
class MapStreams : public MapToModflowFixture {
 protected:
  // Each call makes a new point of kind 'n'. Keep the returned pointer when a second arc is to
  // start or end there.
  static fpointrec* node(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'n', &at);
    return p;
  }
  // A stream arc from node a to node b, through the given vertices.
  static farcrec* stream(coveragerec* c, fpointrec* a, fpointrec* b,
                         const std::vector<std::pair<double, double>>& through = {}) {
    // Direction matters: water runs from a to b, so an arc ending at a node is upstream of the
    // arcs starting there.
    farcrec* r = nullptr;
    feNewFeatureArc(c, &r);
    r->startNode = a;
    r->endNode = b;
    r->labelPoint = Point3d{(a->x + b->x) / 2, (a->y + b->y) / 2, 0.0};
    fvertexlink* last = nullptr;
    // Builds a doubly linked list in the given order: the first vertex becomes the head held by
    // the arc, and each later one is hung on the link before it. With no vertices the loop does
    // nothing and the arc is a straight line between its nodes.
    for (const auto& [x, y] : through) {
      fpointrec* v = nullptr;
      const Point3d at{x, y, 0.0};
      feNewFeaturePoint(c, &v, 'v', &at);
      auto* link = new fvertexlink{v, nullptr, last};
      (last ? last->next : r->vertices) = link;
      last = link;
    }
    // The call receives only the arc, so both node fields must be set before it. The upstream
    // search relies on this link, since it finds arcs through their nodes.
    feLinkArcToNodes(r);
    // The attribute row comes before the type, which is stored by the same arc id.
    atts(c).AddFeatureRow(r->id, FK_ARC);
    setType(c, FK_ARC, r->id, "stream");
    return r;
  }
  static int segment(coveragerec* c, const farcrec* a) {
    // Starting from 0 lets an arc that was never numbered read as 0, which no numbered arc has
    // because the tests start counting at 1.
    int n = 0;
    atts(c).GetIntValue(FK_ARC, a->id, "Segment Num.", n);
    return n;
  }
};

TEST_F(MapStreams, SegmentsAreNumberedFromTheHeadwatersDown) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Stream"});
  // Two headwaters, a and b, meet at join and leave together to mouth, so the arc below must wait
  // for both numbers.
  fpointrec *a = node(c, 5, 95), *b = node(c, 25, 95), *join = node(c, 15, 55), *mouth = node(c, 15, 5);
  farcrec* below = stream(c, join, mouth);  // first in the list, numbered after both inflows
  farcrec* first = stream(c, a, join);
  farcrec* second = stream(c, b, join);
  // A loop that only feeds itself, and an arc off the grid.
  fpointrec *p = node(c, 55, 55), *q = node(c, 75, 55);
  farcrec* loop1 = stream(c, p, q);
  farcrec* loop2 = stream(c, q, p);
  // The grid covers 0 to 100 in x and y, so this arc crosses no cell and can have no reach.
  farcrec* outside = stream(c, node(c, 500, 500), node(c, 600, 500));
  // Passed by reference: it goes in as the next free number and comes out the same way, here 6
  // after five numbered arcs.
  int counter = 1;
  mfiNumberStreamSegments(*c, counter);
  EXPECT_EQ(segment(c, first), 1);
  EXPECT_EQ(segment(c, second), 2);
  EXPECT_EQ(segment(c, below), 3);
  // Each loop arc waits for the other, so neither is a headwater. The set accepts either order and
  // requires only that both get a number after the arcs that could be resolved.
  EXPECT_EQ(std::set<int>({segment(c, loop1), segment(c, loop2)}), std::set<int>({4, 5})) << "the walk ends";
  EXPECT_EQ(segment(c, outside), 0);
  EXPECT_EQ(counter, 6);
  std::vector<const farcrec*> upstream;
  EXPECT_EQ(mfiGetUpstreamStreamArcs(atts(c), *below, upstream), 2);
  EXPECT_EQ(upstream, (std::vector<const farcrec*>{second, first})) << "in the order of the node's arcs";

  // A second coverage of the run counts on.
  coveragerec* more = sources({"Stream"});
  farcrec* next = stream(more, node(more, 95, 95), node(more, 95, 5));
  mfiNumberStreamSegments(*more, counter);
  EXPECT_EQ(segment(more, next), 6);
}

TEST_F(MapStreams, AnArcOffTheGridHoldsUpNoArcBelowIt) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Stream"});
  // Both nodes lie beyond x = 100, so the arc between them has no cells, while the feeder and the
  // arc below each lie partly on the grid.
  fpointrec *out1 = node(c, 150, 50), *out2 = node(c, 160, 50);
  farcrec* offGrid = stream(c, out1, out2);  // listed before the arc that feeds it
  farcrec* feeder = stream(c, node(c, 50, 50), out1);
  farcrec* below = stream(c, out2, node(c, 50, 20));
  farcrec* headwater = stream(c, node(c, 85, 85), node(c, 95, 95));
  // The number an earlier run gave it, when it still crossed the grid.
  atts(c).SetIntValue(FK_ARC, offGrid->id, "Segment Num.", 1);
  int counter = 1;
  mfiNumberStreamSegments(*c, counter);
  EXPECT_EQ(segment(c, offGrid), 1) << "no new number";
  EXPECT_EQ(segment(c, feeder), 1);
  // The only arc ending at out2 is off the grid and does not count as pending. Had it held this
  // arc up, the headwater would have taken 2 and this arc 3.
  EXPECT_EQ(segment(c, below), 2) << "numbered in the first pass, before the headwater listed after it";
  EXPECT_EQ(segment(c, headwater), 3);
  std::vector<const farcrec*> upstream;
  EXPECT_EQ(mfiGetUpstreamStreamArcs(atts(c), *below, upstream), 0)
      << "an arc without reaches has no segment to feed another; its old number is now the feeder's";
}

TEST_F(MapStreams, AnArcClosedOnItsOwnNodeIsAHeadwater) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Stream"});
  fpointrec* pond = node(c, 55, 55);
  // Start and end are the same node, so a plain search for arcs ending at the start node would
  // find the ring itself and wait forever for its number.
  farcrec* ring = stream(c, pond, pond, {{75, 55}, {75, 75}});
  farcrec* outflow = stream(c, pond, node(c, 55, 15));
  farcrec* headwater = stream(c, node(c, 15, 15), node(c, 35, 15));
  int counter = 1;
  mfiNumberStreamSegments(*c, counter);
  EXPECT_EQ(segment(c, ring), 1) << "its own end at its start node holds it up for nothing";
  // The ring does end at this arc's start node, so here it counts as a real inflow and must be
  // numbered first.
  EXPECT_EQ(segment(c, outflow), 2);
  EXPECT_EQ(segment(c, headwater), 3);
}

TEST_F(MapStreams, ReachesTakeTheArcsValuesAndSegmentsTheirInflowsAndTributaries) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Stream"});
  // Between cell centres: three cells each, pieces of 5, 10 and 5 units.
  fpointrec *top = node(c, 5, 95), *join = node(c, 25, 95), *end = node(c, 25, 75);
  // Upper crosses columns 1 to 3 of row 1 and lower rows 1 to 3 of column 3. Both pass through the
  // cell at row 1, column 3, which therefore holds two reaches, one per segment.
  farcrec* upper = stream(c, top, join);
  farcrec* lower = stream(c, join, end);
  for (farcrec* a : {upper, lower}) {
    for (const auto& [column, value] :
         std::vector<std::pair<std::string, double>>{{"Cond.", 2.0}, {"Width", 5.0}, {"Sinuosity", 1.0},
                                                     {"Roughness", 0.03}, {"Inc. flow", 4.0},
                                                     {"Node1 Head-Stage", 9.0}, {"Node2 Head-Stage", 9.0},
                                                     {"Node1 Bot. elev.", 6.0}, {"Node2 Bot. elev.", 6.0},
                                                     {"Node1 Top elev.", 8.0}, {"Node2 Top elev.", 7.0}})
      set(c, FK_ARC, a->id, column, value);
  }
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::vector<int> ids;
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(mfModelData()->GetBcCellIds(kStream, &ids));
  ASSERT_TRUE(mfModelData()->GetStreamValues(&values));
  ASSERT_EQ(ids.size(), 6u);
  // Seven value lists, indexed by value, then reach, then period: stage, conductance, bottom, top,
  // width, slope and roughness.
  ASSERT_EQ(values.size(), 7u);
  double conductance = 0.0;
  for (std::size_t n = 0; n < ids.size(); ++n) {
    EXPECT_DOUBLE_EQ(values[0][n][0], 9.0);
    // Summed because single reaches differ with their length: pieces of 5, 10 and 5 units at 2 per
    // unit give 10, 20 and 10, so 40 per arc.
    conductance += values[1][n][0];
    EXPECT_DOUBLE_EQ(values[2][n][0], 6.0);
    EXPECT_NEAR(values[5][n][0], 1.0 / 20.0, 1e-12) << "top 8 to 7 over 20";
  }
  EXPECT_NEAR(conductance, 80.0, 1e-9) << "2 per unit length over both arcs";
  std::vector<int> segments, upstreamIds, reachSegments;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  ASSERT_TRUE(mfModelData()->GetStreamSegments(&segments, &flows, &tributaries, &upstreamIds));
  ASSERT_EQ(segments, (std::vector<int>{1, 2}));
  EXPECT_EQ(flows[0], std::vector<double>{4.0});
  EXPECT_TRUE(tributaries[0].empty());
  // Upper ends where lower starts, so segment 1 feeds segment 2.
  EXPECT_EQ(tributaries[1], std::vector<int>{1});
  ASSERT_TRUE(mfModelData()->GetStreamReachSegmentIds(&reachSegments));
  EXPECT_EQ(reachSegments, (std::vector<int>{1, 1, 1, 2, 2, 2}));
  // A nonzero unit number means the stream package is switched on in the basic package.
  EXPECT_NE(mfPackages().basic->iunit[mfIunitSlots().str1], 0);

  // The package made anew keeps the stage constant of the one the run replaced.
  mfPackages().stream->stageConstant = 1.0;
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  ASSERT_TRUE(mfPackages().stream);
  EXPECT_DOUBLE_EQ(mfPackages().stream->stageConstant, 1.0);
  ASSERT_TRUE(mfModelData()->GetBcCellIds(kStream, &ids));
  EXPECT_EQ(ids.size(), 6u) << "a second run replaces the reaches";
}

// A stream period repeats the one before only when every reach's stage and conductance and every
// segment's inflow do; the other reach values do not decide.
TEST_F(MapStreams, AStreamPeriodRepeatsByItsStagesConductancesAndInflows) {
  simulation(10, 10, 1, {{1.0, 1}, {1.0, 1}, {1.0, 1}, {1.0, 1}});
  // Stage, conductance, bottom, top, width, slope, roughness of two reaches, per period: the first
  // reach's width changes in period 1, the second reach's stage in period 2; the inflow changes in 3.
  const std::vector<std::vector<double>> first = {{9, 2, 6, 8, 5, 0.05, 0.03},
                                                  {9, 2, 6, 8, 7, 0.05, 0.03},
                                                  {9, 2, 6, 8, 7, 0.05, 0.03},
                                                  {9, 2, 6, 8, 7, 0.05, 0.03}};
  const std::vector<std::vector<double>> second = {{8, 2, 5, 7, 5, 0.05, 0.03},
                                                   {8, 2, 5, 7, 5, 0.05, 0.03},
                                                   {8.5, 2, 5, 7, 5, 0.05, 0.03},
                                                   {8.5, 2, 5, 7, 5, 0.05, 0.03}};
  const std::vector<double> inflow = {4, 4, 4, 7};
  // The caches write between this call and EndBcAccess; the inner block makes sure they are
  // destroyed before access ends.
  mfModelData()->BeginBcAccess();
  {
    EMfBcCacheSet caches;
    // This supplies the inflow of period 0, with no tributaries and no upstream segment, so the
    // later AppendInflow loop starts at period 1.
    caches.stream.AddSegment(1, inflow[0], {}, 0);
    for (const auto* reach : {&first, &second}) {
      const int cell = mfCellAt(1, 1, reach == &first ? 1 : 2)->id();
      caches.stream.AddReach(cell, 10.0, "reach", 1, (*reach)[0].data());
      // AppendValues names no reach, so all periods of one reach have to follow its AddReach
      // before the next reach is added.
      for (std::size_t p = 1; p < reach->size(); ++p) caches.stream.AppendValues((*reach)[p].data());
    }
    for (std::size_t p = 1; p < inflow.size(); ++p) caches.stream.AppendInflow(1, inflow[p]);
    caches.FlushAll();
  }
  mfModelData()->EndBcAccess();
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kStream)) << "a width alone does not stop the mark";
  // Periods count from 0 and each is compared with the one before: the second reach's stage goes
  // from 8 to 8.5 here.
  EXPECT_FALSE(mfModelData()->GetBcUseLast(2, kStream)) << "a stage changed";
  // All reach values equal those of period 2, so only the inflow's step from 4 to 7 can prevent
  // the mark.
  EXPECT_FALSE(mfModelData()->GetBcUseLast(3, kStream)) << "the inflow changed";
}

TEST_F(MapStreams, AStreamOnSeveralLayersIsNamedUnlessItsLayerIsAssigned) {
  simulation(10, 10, 3);  // tops 30, 20, 10
  coveragerec* c = sources({"Stream", "Layer range"});
  c->SetName("streams");
  farcrec* kept = stream(c, node(c, 5, 95), node(c, 5, 85));
  farcrec* assigned = stream(c, node(c, 95, 95), node(c, 95, 85));
  farcrec* spread = stream(c, node(c, 55, 95), node(c, 55, 85));
  // All three arcs get bottom 15, which lies in layer 2, between 20 and 10. Any difference in
  // their layers then comes from the assignment settings alone.
  for (farcrec* a : {kept, assigned, spread})
    for (const char* end : {"Node1 Bot. elev.", "Node2 Bot. elev."}) set(c, FK_ARC, a->id, end, 15.0);
  setInt(c, FK_ARC, spread->id, "From layer", 1);
  setInt(c, FK_ARC, spread->id, "To layer", 2);
  setInt(c, FK_ARC, assigned->id, "Auto assign layer", 1);
  // The run still succeeds: the arc on two layers is reported and left out, and the other two are
  // mapped.
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(warnings("Stream arc(s) with id(s): " + std::to_string(spread->id) +
                     "  in coverage \"streams\" are assigned to multiples layers and will not be mapped to MODFLOW. "
                     "Stream arcs can only be assigned to one grid layer."),
            1);
  std::vector<int> ids;
  ASSERT_TRUE(mfModelData()->GetBcCellIds(kStream, &ids));
  // Each arc runs from y = 95 to 85 and so crosses rows 1 and 2. The kept arc stays in layer 1
  // although its bottom is in layer 2. A multiset ignores order but would still expose a duplicate
  // reach.
  const std::multiset<int> expected{cellId(1, 1, 1), cellId(1, 2, 1), cellId(2, 1, 10), cellId(2, 2, 10)};
  EXPECT_EQ(std::multiset<int>(ids.begin(), ids.end()), expected) << "the auto-assigned arc in the layer of its bottom";
}

// A diversion leaves the segment of the first arc above it and joins no tributaries; a diversion
// with nothing above it is warned of once and leaves no segment.
TEST_F(MapStreams, ADiversionTakesTheSegmentAboveItOrIsWarnedOfWithout) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Stream"});
  fpointrec *join = node(c, 25, 95);
  farcrec* upper = stream(c, node(c, 5, 95), join);
  farcrec* diversion = stream(c, join, node(c, 25, 65));
  // No arc ends at this start node, so the diversion has no source. It crosses four rows, which
  // gives a repeated warning the chance to show.
  farcrec* lone = stream(c, node(c, 85, 95), node(c, 85, 65));
  for (farcrec* a : {upper, diversion, lone})
    for (const char* end : {"Node1 Bot. elev.", "Node2 Bot. elev."}) set(c, FK_ARC, a->id, end, 6.0);
  for (farcrec* a : {diversion, lone}) setInt(c, FK_ARC, a->id, "Diversion", 1);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::vector<int> segments, upstreamIds;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  ASSERT_TRUE(mfModelData()->GetStreamSegments(&segments, &flows, &tributaries, &upstreamIds));
  // Keyed by segment number, so the test does not depend on the order in which segments are
  // returned.
  std::map<int, std::pair<int, std::vector<int>>> bySegment;
  for (std::size_t n = 0; n < segments.size(); ++n) bySegment[segments[n]] = {upstreamIds[n], tributaries[n]};
  // Each pair is the upstream segment, 0 for none, and the tributaries. The diversion names upper
  // as its source and therefore does not list it as a tributary too.
  const std::map<int, std::pair<int, std::vector<int>>> expected{
      {segment(c, upper), {0, {}}}, {segment(c, diversion), {segment(c, upper), {}}}, {segment(c, lone), {0, {}}}};
  EXPECT_EQ(bySegment, expected);
  EXPECT_EQ(warnings("Error: stream arc (stream id=" + std::to_string(segment(c, lone)) +
                     ") has no upstream segments. Diversion flag (IUPSEG) will not be set."),
            1)
      << "once for the segment, not once per reach";
}

}  // namespace
