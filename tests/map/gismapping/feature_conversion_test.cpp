// Shapefile shapes turned into feature points, arcs and polygons of a coverage.
#include <gtest/gtest.h>

#include "GisMappingFixture.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/PointLists.h"
#include "map/gismapping/GenericGISConversion.h"

namespace {

class FeatureConversion : public GisMappingTest {
 protected:
  // The conversion takes plain pointers, so the fixture owns the shapes for the length of the
  // test. Growing the vector moves the unique_ptrs but not the shapes, so pointers handed out
  // earlier stay valid.
  const ArcShape* keep(std::unique_ptr<ArcShape> shape) {
    shapes.push_back(std::move(shape));
    return shapes.back().get();
  }
  // Each number in parts is the index of a part's first point: {0, 2, 4} over six points gives
  // three parts of two points.
  const ArcShape* line(const XY& points, std::vector<std::int32_t> parts = {0}) {
    return keep(makeShape<ArcLine>(points, std::move(parts)));
  }
  const ArcShape* polygon(const XY& points, std::vector<std::int32_t> parts = {0}) {
    return keep(makeShape<ArcPolygon>(points, std::move(parts)));
  }
  // Drops z so that expected arcs can be written as plain x, y pairs in order from the start node.
  static XY plan(const farcrec* arc) {
    XY xy;
    for (const Point3d& p : feGetArcMpoints(arc)) xy.emplace_back(p.x, p.y);
    return xy;
  }

  std::vector<std::unique_ptr<ArcShape>> shapes;
  // Declared after the shapes, so it is destroyed before them and never outlives the sources it
  // points to.
  std::unique_ptr<EGenericGISConversion> conversion = nullptr;
  // Creates the conversion on first use and returns the same object afterwards. Sources set
  // through one call are therefore seen by the next, and the results stay readable.
  EGenericGISConversion& convert() {
    if (!conversion) conversion = std::make_unique<EGenericGISConversion>(coverage());
    return *conversion;
  }
};

TEST_F(FeatureConversion, MultipointsGiveAPointPerSourceAndOneForEachOfTheirPoints) {
  convert().pointSources = {keep(makeShape<ArcPoint>({{0, 0}, {1, 0}, {2, 0}, {3, 0}})),
                            keep(makeShape<ArcPoint>({{7, 7}}))};
  ASSERT_TRUE(convert().CreateFeaturePoints());
  ASSERT_EQ(convert().createdPoints.size(), 2u);
  // All four places of the multipoint are made as extras, besides its entry in the created points.
  // That gives 2 + 4 = 6 points in the coverage, with two at (0, 0).
  EXPECT_EQ(convert().extraMultipointPoints.size(), 4u);
  EXPECT_EQ(convert().createdPoints[1]->x, 7.0);
  EXPECT_EQ(coverage()->points.count, 6);
}

TEST_F(FeatureConversion, ArcEndsMergeWithinTheToleranceAndOnEarlierVertices) {
  // The second line starts 1e-9 beyond the first one's end, close enough to share its node. The
  // third starts on the middle point of the first, which is a vertex and not an end.
  convert().arcSources = {line({{0, 0}, {1, 0}, {2, 0}}), line({{2 + 1e-9, 0}, {3, 1}}), line({{1, 0}, {1, 5}})};
  ASSERT_TRUE(convert().CreateFeatureArcs());
  const std::vector<farcrec*>& arcs = convert().createdArcs;
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_EQ(arcs[0]->endNode, arcs[1]->startNode);
  // The third arc starts on the first arc's vertex, which became a node and stays in its list.
  fpointrec* vertex = arcs[0]->vertices->vertex;
  EXPECT_EQ(arcs[2]->startNode, vertex);
  // A plain vertex has no info, so having one is the sign that this point now serves as a node.
  EXPECT_NE(vertex->info, nullptr);
  // Turning the vertex into a node did not split the first arc, or there would be four.
  EXPECT_EQ(countArcs(), 3);
}

TEST_F(FeatureConversion, ShortSourcesGiveEmptyEntriesAndPartsChainIntoOneArc) {
  // Parts touching 2-1-3, part 1 running backwards.
  convert().arcSources = {line({{5, 5}}), line({{2, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 2, 4})};
  ASSERT_TRUE(convert().CreateFeatureArcs());
  ASSERT_EQ(convert().createdArcs.size(), 2u);
  // The one-point line cannot make an arc, but it keeps its place as a null entry so that later
  // arcs still line up with their sources.
  EXPECT_EQ(convert().createdArcs[0], nullptr);
  ASSERT_NE(convert().createdArcs[1], nullptr);
  // The parts run 2 to 1, 0 to 1 and 2 to 3. The chain takes the second part first, then the first
  // one reversed, then the third, and lists each shared place once.
  EXPECT_EQ(plan(convert().createdArcs[1]), (XY{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(countArcs(), 1);
}

TEST_F(FeatureConversion, NothingOfAKindChangesNothingAndShowsNoProgress) {
  // With no sources a call returns false before it touches the coverage, the cursor or the status
  // text.
  EXPECT_FALSE(convert().CreateFeatureArcs());
  EXPECT_FALSE(convert().CreateFeaturePolygons());
  EXPECT_FALSE(convert().CreateFeaturePoints());
  EXPECT_EQ(countArcs(), 0);
  EXPECT_EQ(ui.cursorChanges, 0);
  EXPECT_TRUE(ui.statusTexts.empty());
}

TEST_F(FeatureConversion, AdjacentSquaresShareOneArc) {
  convert().polygonSources = {polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}),
                              polygon({{1, 0}, {1, 1}, {2, 1}, {2, 0}, {1, 0}})};
  ASSERT_TRUE(convert().CreateFeaturePolygons());
  EXPECT_EQ(polygons().size(), 2u);
  // The common edge at x = 1 is one arc, and the rest of each square is another. The two nodes are
  // the ends of the common edge, (1, 0) and (1, 1).
  EXPECT_EQ(countArcs(), 3);
  EXPECT_EQ(countNodes(), 2);
  ASSERT_EQ(convert().createdPolygons.size(), 2u);
  for (const fpolyrec* p : convert().createdPolygons) {
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(feGetPolygonNetArea(p), 1.0, 1e-12);
  }
  // Gives the source index for each created polygon, which is how a polygon finds its record
  // again.
  EXPECT_EQ(convert().outerRingSource, (std::vector<int>{0, 1}));
}

TEST_F(FeatureConversion, AHoleGoesToTheOuterRingOfItsShapeThatHoldsIt) {
  // Two clockwise parts and a counter-clockwise part inside the second.
  convert().polygonSources = {polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0},
                                       {5, 0}, {5, 3}, {8, 3}, {8, 0}, {5, 0},
                                       {6, 1}, {7, 1}, {7, 2}, {6, 2}, {6, 1}},
                                      {0, 5, 10})};
  ASSERT_TRUE(convert().CreateFeaturePolygons());
  // Each outer ring has an entry and the hole has none: three parts, two entries.
  ASSERT_EQ(convert().createdPolygons.size(), 2u);
  const fpolyrec* first = convert().createdPolygons[0];
  const fpolyrec* second = convert().createdPolygons[1];
  ASSERT_TRUE(first && second);
  // Both polygons come from one shape and so share an id. Attributes are looked up by id, so one
  // record's values serve both.
  EXPECT_EQ(first->id, second->id);
  EXPECT_EQ(first->insideLoops, nullptr);
  EXPECT_NE(second->insideLoops, nullptr);
  // The 3 by 3 ring less its 1 by 1 hole: 9 - 1 = 8.
  EXPECT_NEAR(feGetPolygonNetArea(second), 8.0, 1e-12);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(FeatureConversion, AHoleWithoutItsOuterPolygonIsReportedAndSkipped) {
  // The ring runs counter-clockwise, which in a shapefile marks a hole, and the shape has no
  // clockwise ring to hold it. The conversion still returns true; the problem shows only in the
  // message.
  convert().polygonSources = {polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}})};
  ASSERT_TRUE(convert().CreateFeaturePolygons());
  EXPECT_EQ(ui.messageTexts(),
            (std::vector<std::string>{"An outside polygon with ID 1 for the current inside polygon was not found."}));
  EXPECT_TRUE(polygons().empty());
}

TEST_F(FeatureConversion, RepeatedPointsMakeNoZeroLengthArc) {
  // One repeat is in the middle, at (1, 1), and one is at the closing point, so both places where
  // a zero-length edge could arise are covered.
  convert().polygonSources = {polygon({{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 0}})};
  ASSERT_TRUE(convert().CreateFeaturePolygons());
  ASSERT_EQ(polygons().size(), 1u);
  // Equal end nodes alone are fine, since a closed ring has them too. Only a closed arc with no
  // vertices has no length.
  for (const farcrec* arc = coverage()->arcs.head; arc; arc = arc->next)
    EXPECT_FALSE(arc->startNode == arc->endNode && !arc->vertices) << "arc " << arc->id;
  EXPECT_NEAR(feGetPolygonNetArea(polygons().front()), 1.0, 1e-12);
  // The ring's edges joined into one closed arc through its corners; its first node stays.
  EXPECT_EQ(countArcs(), 1);
  EXPECT_EQ(countNodes(), 1);
  // Of the square's four corners one is the node and the other three are vertices.
  EXPECT_EQ(CoverageBuilder::VertexCount(coverage()->arcs.head), 3);
}

TEST_F(FeatureConversion, AnOuterRingWithoutArcsLeavesNoPolygonBehind) {
  // The first shape's ring collapses to one place; its hole then finds no outer polygon. The entry
  // is emptied at once, so nothing later reaches the deleted polygon.
  convert().polygonSources = {polygon({{3, 3}, {3, 3}, {3, 3}, {3, 3}, {1, 1}, {2, 1}, {2, 2}, {1, 1}}, {0, 4}),
                              polygon({{5, 5}, {5, 6}, {6, 6}, {6, 5}, {5, 5}})};
  ASSERT_TRUE(convert().CreateFeaturePolygons());
  // The failed shape keeps a null entry, so the second polygon stays at index 1, in line with its
  // source.
  ASSERT_EQ(convert().createdPolygons.size(), 2u);
  EXPECT_EQ(convert().createdPolygons[0], nullptr);
  ASSERT_NE(convert().createdPolygons[1], nullptr);
  EXPECT_EQ(polygons().size(), 1u);
  EXPECT_EQ(ui.messageTexts().size(), 1u);
}

}  // namespace
