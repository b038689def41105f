// Point sources on the 2D mesh and the discharge cross sections of Map -> WASH123D on the 2D and 3D
// meshes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "geom/mesh/ElementShapes3D.h"
#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/maptowash/WashArcSideFaces.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"
#include "models/wash123d/maptowash/WashMapFixture.h"

namespace {

// Runs the 2D mapping over one coverage and reads the result back from the simulation's bc2D.
// Tests call map() repeatedly on the same coverage, and the expected entry counts hold because a
// new mapping replaces the earlier source entries instead of adding to them. Series made for
// boundary conditions sit in the list kWsBcCurveList, whose size curveCount() reports, so a test
// can tell whether a mapping made a copy.
class WashMapSources : public WashMapFixture {
 protected:
  bool map(coveragerec* c) { return fmMapWash2DBoundaryConditions({c->treeItem}, wsSimulation->bc2D); }
  const std::vector<EWs2DBcEntry>& sources() const { return wsSimulation->bc2D.Entries(WS2D_SOURCE_SINK); }
  static int curveCount() {
    std::vector<int> ids;
    xyGetSeriesInList(kWsBcCurveList, ids);
    return static_cast<int>(ids.size());
  }
};

// The grid numbers its nodes along x first, five to a row, so (x, y) has the id 5y + x + 1: the
// point at (2, 2) is node 13, and the arc from (0, 0) to (3, 0) runs over nodes 1 to 4. Points are
// mapped before arcs, which puts node 13 at index 0.
TEST_F(WashMapSources, ARateGoesWholeToAPointsNodeAndIsSharedAlongAnArc) {
  grid2D(me2DMesh(), 5);
  coveragerec* c = coverage(washModel(), "2D", {"Source/Sink"});
  const fpointrec* onNode = point(c, 2, 2, "source/sink");
  real(c, FK_POINT, onNode->info->id, "Flow rate", 7.0);
  const fpointrec* offNode = point(c, 2.5, 2.5, "source/sink");
  real(c, FK_POINT, offNode->info->id, "Flow rate", 1.0);
  const farcrec* a = arc(c, {{0, 0}, {3, 0}}, "source/sink");
  real(c, FK_ARC, a->id, "Flow rate", 12.0);
  ASSERT_TRUE(map(c));
  ASSERT_EQ(sources().size(), 5u) << "the point off every node gives none";
  EXPECT_EQ(sources()[0].id, 13);
  EXPECT_DOUBLE_EQ(sources()[0].value, 7.0);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(sources()[k].id, k);
    // The arc's rate of 12 is divided by its four nodes, giving 3 each, while the point's 7 is not
    // divided.
    EXPECT_DOUBLE_EQ(sources()[k].value, 3.0);
    EXPECT_EQ(sources()[k].curveId, -1);
  }

  // A series on the arc: each node's entry refers to one scaled copy made for the arc alone.
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{8.0, 16.0}, "q");
  // The arc still has its constant rate of 12, so this also shows that a series takes its place.
  // The last value of 16 over four nodes becomes 4.
  integer(c, FK_ARC, a->id, "Flow rate TS", series);
  ASSERT_TRUE(map(c));
  std::set<int> curves;
  // Index 0 is the point's entry, which has no part in the arc's series, so the loop starts at 1.
  for (std::size_t k = 1; k < sources().size(); ++k) curves.insert(sources()[k].curveId);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_DOUBLE_EQ(xyGetYValue(*curves.begin(), 1), 4.0);
  EXPECT_DOUBLE_EQ(xyGetYValue(series, 1), 16.0) << "the coverage's series is left alone";

  // An arc with a series over no node makes no copy.
  xyDeleteSeriesInList(kWsBcCurveList);
  // With the list emptied first, this mapping gives the baseline: the curves that the first arc
  // needs by itself.
  ASSERT_TRUE(map(c));
  const int before = curveCount();
  arc(c, {{10, 10}, {12, 10}}, "source/sink");
  // The new arc is reached as the tail of the coverage's arc list. It lies at y = 10, beyond the
  // grid's last row at y = 4, so it meets no node.
  integer(c, FK_ARC, c->arcs.tail->id, "Flow rate TS", series);
  // The list is emptied again so that both counts start from nothing. Otherwise a curve left from
  // the baseline mapping could hide or add to what this one makes.
  xyDeleteSeriesInList(kWsBcCurveList);
  ASSERT_TRUE(map(c));
  EXPECT_EQ(curveCount(), before);
  EXPECT_EQ(sources().size(), 5u);
}

// The box covers all five nodes of the fan mesh, so the series values 10 and 20 are divided by 5
// into 2 and 4. The entries share one scaled curve instead of having one per node.
TEST_F(WashMapSources, APolygonSeriesIsSplitOverItsNodesOutlineFirst) {
  makeWashFan2DMesh();  // four corners and the centre
  coveragerec* c = coverage(washModel(), "2D", {"Source/Sink"});
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{10.0, 20.0}, "q");
  const fpolyrec* p = box(c, 0, 0, 10, 10, "source/sink");
  integer(c, FK_POLYGON, p->id, "Flow rate TS", series);
  ASSERT_TRUE(map(c));
  ASSERT_EQ(sources().size(), 5u);
  EXPECT_EQ(sources().back().id, 5) << "the inside node after the outline's";
  std::set<int> curves;
  for (const EWs2DBcEntry& e : sources()) curves.insert(e.curveId);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_DOUBLE_EQ(xyGetYValue(*curves.begin(), 0), 2.0);
  EXPECT_DOUBLE_EQ(xyGetYValue(*curves.begin(), 1), 4.0);
  const int before = [] {
    std::vector<int> ids;
    xyGetSeriesInList(kWsBcCurveList, ids);
    return ids.size();
  }();
  ASSERT_TRUE(map(c));
  std::vector<int> after;
  xyGetSeriesInList(kWsBcCurveList, after);
  EXPECT_EQ(after.size(), before) << "mapping again reuses the split series";
}

// With ids of 5y + x + 1, the arc from (3, 1) to (0, 1) gives 9, 8, 7, 6 and the one from (0, 3)
// to (2, 3) gives 16, 17, 18. The shared name must not merge the two node lists into one section.
TEST_F(WashMapSources, DischargeArcsOfOneNameGiveOneEntryEachAlongThe2DNodes) {
  grid2D(me2DMesh(), 5);
  coveragerec* c = coverage(washModel(), "2D", {"Discharge Cross Section"});
  const farcrec* first = arc(c, {{3, 1}, {0, 1}}, "discharge x-sect.");
  text(c, FK_ARC, first->id, "Name", "xs");
  const farcrec* second = arc(c, {{0, 3}, {2, 3}}, "discharge x-sect.");
  text(c, FK_ARC, second->id, "Name", "xs");
  ASSERT_TRUE(fmMapWash2DBoundaryConditions({c->treeItem}, wsSimulation->bc2D));
  const std::vector<EWs2DBcEntry>& sections = wsSimulation->bc2D.Entries(WS2D_DISCHARGE_SECTION);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].name, "xs");
  EXPECT_EQ(sections[1].name, "xs");
  EXPECT_EQ(sections[0].idList, (std::vector<std::int32_t>{9, 8, 7, 6})) << "in the arc's direction";
  EXPECT_EQ(sections[1].idList, (std::vector<std::int32_t>{16, 17, 18}));
}

class WashMapSections3D : public WashMapFixture {
 protected:
  // The plan centroids' x of the elements left of the arc, with the node count of their faces.
  static std::multiset<double> leftElements(const farcrec* a, std::set<int>& faceSizes) {
    std::vector<elementrec*> elements;
    std::vector<int> faces;
    // The two vectors are filled in parallel: faces[i] is a face index of elements[i].
    fmWashArcSideFaces(a, elements, faces);
    std::multiset<double> xs;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      // A multiset keeps repeats, so elements stacked in one column, which share the same x, are
      // still counted one by one.
      xs.insert(elements[i]->centroid.x);
      faceSizes.insert(elNumFaceNodes(elements[i], faces[i]));
    }
    return xs;
  }
};

// The cells are one unit wide, with centroids at x = 0.5 and 1.5. Going north along x = 1 the left
// side is x = 0.5, and going south it is x = 1.5. Either way two columns of three layers give six
// elements, each with a four-node face.
TEST_F(WashMapSections3D, AnArcCutsOneFacePerElementOnItsLeft) {
  grid3D(2, {0, 1, 2, 3});  // 2 x 2 columns of three hexahedra
  coveragerec* c = coverage(washModel(), "3D", {"Flow BC"});
  const farcrec* north = arc(c, {{1, 0}, {1, 2}}, "discharge x-sect.");
  const farcrec* south = arc(c, {{1, 2}, {1, 0}}, "discharge x-sect.");
  std::set<int> sizes;
  EXPECT_EQ(leftElements(north, sizes), (std::multiset<double>{0.5, 0.5, 0.5, 0.5, 0.5, 0.5}));
  EXPECT_EQ(leftElements(south, sizes), (std::multiset<double>{1.5, 1.5, 1.5, 1.5, 1.5, 1.5}));
  EXPECT_EQ(sizes, (std::set<int>{4}));

  text(c, FK_ARC, north->id, "Name", "cut");
  ASSERT_TRUE(fmMapWash3DBoundaryConditions({c->treeItem}, wsSimulation->bc3DFlow, wsSimulation->bc3DTransport));
  const std::vector<EWs3DFlowBcEntry>& sections = wsSimulation->bc3DFlow.Entries(WS3D_DISCHARGE_SECTION);
  ASSERT_EQ(sections.size(), 2u);
  // Both arcs become sections though one alone is named, so the entry is picked by name and the
  // test does not depend on their order.
  const EWs3DFlowBcEntry& cut = sections[0].name == "cut" ? sections[0] : sections[1];
  EXPECT_EQ(cut.name, "cut");
  ASSERT_EQ(cut.faceLists.size(), 6u);
  for (const std::vector<std::int32_t>& face : cut.faceLists) {
    ASSERT_EQ(face.size(), 4u);
    for (const std::int32_t id : face) {
      const noderec* n = noFindNodeById(&me3DMesh().nodes, id);
      ASSERT_NE(n, nullptr);
      // Every node of a cut face must lie on the arc's plane x = 1; a node at 0 or 2 would mean
      // that another face of the element was chosen.
      EXPECT_EQ(n->x, 1.0);
    }
  }
}

// The single element lies within the unit square while the arc runs along y = 10 from x = 10, so
// none of its faces may count as cut. A polyline of one point must be refused as well, since there
// is no direction from which to tell left from right.
TEST_F(WashMapSections3D, TheSideTestWithoutASegmentNearTheFaceTakesNothing) {
  grid3D(1, {0, 1});
  const elementrec* e = me3DMesh().elements.head;
  for (int f = 0; f < elNumFaces(e); ++f)
    EXPECT_FALSE(fmWashElementLeftOfArc(f, {{10, 10, 0}, {20, 10, 0}}, e)) << f;
  EXPECT_FALSE(fmWashElementLeftOfArc(0, {{10, 10, 0}}, e)) << "a single point has no segment";
}

}  // namespace
