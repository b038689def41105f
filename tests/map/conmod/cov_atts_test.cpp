/*
 * Checks the attribute set of a coverage, which keeps a table each for points, arcs, polygons and
 * arc groups with rows found by feature id. Some tests make a set directly from any text as its
 * GUID; the others take the one the registry made along with the coverage and let feature edits
 * fill it. Cells may hold the number of an XY series instead of a value, so copying a row or a set
 * has to create new series. Otherwise two coverages would share one curve.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ConModFixture.h"
#include "base/text/GuidText.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/topology/FeatureDeletion.h"

namespace {

using CovAttsTest = ConModTest;

// Makes an integer column whose cells hold series numbers. The copy tests below depend on such
// cells being treated differently from plain numbers.
EAttColumn seriesColumn(const std::string& name) { return EAttColumn({name, ATT_INT, ATT_EDIT_NONE, 1}); }
EAttColumn doubleColumn(const std::string& name) { return EAttColumn({name, ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}); }

TEST_F(CovAttsTest, ANewSetHasTheDefaultTablesAndOptions) {
  const ECovAtts atts("guid");
  std::vector<std::string> names;
  for (int kind : {FK_POINT, FK_ARC, FK_POLYGON}) {
    // The same vector serves several calls, so the list has to be replaced and not added to.
    atts.GetColumnNames(kind, names);
    EXPECT_EQ(names, (std::vector<std::string>{"ID", "Name"})) << kind;
    EXPECT_EQ(atts.GetTable(kind)->GetNumRows(), 0);
  }
  atts.GetColumnNames(FK_ARCGROUP, names);
  EXPECT_EQ(names, (std::vector<std::string>{"ID"}));
  EXPECT_EQ(atts.m_fromLayer, 1);
  EXPECT_EQ(atts.m_toLayer, 1);
  EXPECT_EQ(atts.m_coverageType, "NONE");
  EXPECT_EQ(atts.m_conModGuid, "NONE");
  EXPECT_TRUE(atts.m_includeCoverage);
  EXPECT_TRUE(atts.m_useForModflow);
  EXPECT_TRUE(atts.m_useForMt3d);
  EXPECT_FALSE(atts.m_defineBoundary);
  EXPECT_EQ(atts.m_obsOption, 0);
  EXPECT_EQ(atts.m_horizonId, 0);
  // Nodes have no table of their own, and 5 and -1 are no kinds with one. The queries answer these
  // with null, -1 or false, so callers may pass any kind.
  for (int kind : {int(FK_NODE), 5, -1}) {
    EXPECT_EQ(atts.GetTable(kind), nullptr) << kind;
    EXPECT_EQ(atts.FindRow(kind, 1), -1) << kind;
    EXPECT_FALSE(atts.HasColumn(kind, "ID")) << kind;
  }
  EXPECT_EQ(atts.GetTable(FK_POLYGON)->GetNumColumns(), 2);
  EXPECT_EQ(atts.GetTable(FK_ARCGROUP)->GetNumColumns(), 1);
}

TEST_F(CovAttsTest, RowsAreAddedOncePerIdAndPointsAreNamed) {
  ECovAtts atts("guid");
  atts.AddFeatureRow(12, FK_POINT);
  // The second call finds the row and leaves it alone, so there is still one row for 12.
  atts.AddFeatureRow(12, FK_POINT);
  atts.AddFeatureRow(4, FK_ARC);
  atts.AddFeatureRow(4, FK_NODE);  // no table: nothing
  EXPECT_EQ(ids(*atts.GetTable(FK_POINT)), (std::vector<int>{12}));
  std::string name;
  EXPECT_TRUE(atts.GetStringValue(FK_POINT, 12, "Name", name));
  EXPECT_EQ(name, "point_12");
  EXPECT_TRUE(atts.GetStringValue(FK_ARC, 4, "Name", name));
  EXPECT_EQ(name, "");

  EAttTable& points = *atts.GetTable(FK_POINT);
  points.AppendRow();
  // AddFeatureRow refuses a second row for an id, so it is made by hand: row 1, column 0 ("ID").
  // Deleting by id then has to remove both rows, not just the first it finds.
  points.SetIntValue(1, 0, 12);  // a repeated id
  atts.DeleteFeatureRows(12, FK_POINT);
  EXPECT_EQ(points.GetNumRows(), 0);
}

TEST_F(CovAttsTest, SyncRowsWithIdsKeepsRowsAppendsMissingAndDeletesUnknown) {
  ECovAtts atts("guid");
  atts.GetTable(FK_ARC)->AddColumn(doubleColumn("Head"));
  atts.AddFeatureRow(1, FK_ARC);
  atts.AddFeatureRow(2, FK_ARC);
  atts.SetDoubleValue(FK_ARC, 1, "Head", 7.5);
  // From the rows 1 and 2 and the ids {3, 1}, row 2 goes, row 1 stays with its 7.5 and 3 is
  // appended. The result is {1, 3}: the order of the rows counts, not that of the ids passed in.
  atts.SyncRowsWithIds(FK_ARC, {3, 1});
  EXPECT_EQ(ids(*atts.GetTable(FK_ARC)), (std::vector<int>{1, 3}));
  double head = 0.0;
  EXPECT_TRUE(atts.GetDoubleValue(FK_ARC, 1, "Head", head));
  EXPECT_EQ(head, 7.5);
}

TEST_F(CovAttsTest, CopyFeatureAttsMakesTheTargetRowAndCopiesSeriesButNotTheId) {
  ECovAtts source("a");
  ECovAtts target("b");
  for (ECovAtts* atts : {&source, &target}) {
    atts->GetTable(FK_POINT)->AddColumn(doubleColumn("Head"));
    atts->GetTable(FK_POINT)->AddColumn(seriesColumn("Flow TS"));
  }
  source.AddFeatureRow(5, FK_POINT);
  const int series = xyNewSeries(XY_NO_LIST, {0.0, 1.0}, {2.0, 3.0}, "flow");
  source.SetDoubleValue(FK_POINT, 5, "Head", 4.0);
  source.SetIntValue(FK_POINT, 5, "Flow TS", series);
  // A refused copy must not leave an empty row behind. The check for {9} alone further down covers
  // this too.
  EXPECT_FALSE(source.CopyFeatureAttsTo(target, FK_POINT, 6, 9));  // no source row
  EXPECT_FALSE(source.CopyFeatureAttsTo(target, FK_NODE, 5, 9));
  ASSERT_TRUE(source.CopyFeatureAttsTo(target, FK_POINT, 5, 9));
  EXPECT_EQ(ids(*target.GetTable(FK_POINT)), (std::vector<int>{9}));
  double head = 0.0;
  int copied = -1;
  std::string name;
  target.GetDoubleValue(FK_POINT, 9, "Head", head);
  target.GetIntValue(FK_POINT, 9, "Flow TS", copied);
  target.GetStringValue(FK_POINT, 9, "Name", name);
  EXPECT_EQ(head, 4.0);
  // Another number with the same two points means that the curve itself was copied, not just the
  // reference to it.
  EXPECT_NE(copied, series);
  EXPECT_EQ(xyGetNumPoints(copied), 2);
  // The new row was first named "point_9" after its own id; the copy then wrote the source's name
  // over it.
  EXPECT_EQ(name, "point_5");  // every column but "ID"
}

TEST_F(CovAttsTest, NodeColumnsAndTransientColumnsAreFoundByName) {
  ECovAtts atts("guid");
  EAttTable& arcs = *atts.GetTable(FK_ARC);
  for (const char* name : {"Node1 Head", "Node2 Head", "Flow TS", "Obs. flow rate", "Obs. Trans. Head"})
    arcs.AddColumn(doubleColumn(name));
  // "ID" and "Name" take the columns 0 and 1, so the added ones begin at 2. Node 0 looks for
  // "Node1 Head" and node 1 for "Node2 Head"; "Flow" has no such pair and gives -1.
  EXPECT_EQ(atts.GetNodeColumnIndex("Head", 0), 2);
  EXPECT_EQ(atts.GetNodeColumnIndex("Head", 1), 3);
  EXPECT_EQ(atts.GetNodeColumnIndex("Flow", 1), -1);
  std::vector<std::string> names{"stale"};
  atts.GetTransientArcColumns(names);
  // The added columns are all of type double, so it is the name that makes a column transient.
  // "Obs. Trans. Head" is not among those names.
  EXPECT_EQ(names, (std::vector<std::string>{"Flow TS", "Obs. flow rate"}));
  atts.GetTransientPolygonColumns(names);
  EXPECT_TRUE(names.empty());
}

TEST_F(CovAttsTest, TheArcElevationColumnFollowsTheArcListWhileItExists) {
  coveragerec* coverage = nullptr;  // found through the program's list, which frees it
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  for (double z : {3.0, 5.0}) {
    fpointrec* start = nullptr;
    const Point3d at{0, 0, z};
    feNewFeaturePoint(coverage, &start, 'n', &at);
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    // Both ends are the same node, so the arc's elevation is that node's z whichever end is used.
    arc->startNode = arc->endNode = start;
  }
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  ASSERT_TRUE(atts.AddArcElevColumn());
  std::vector<double> z;
  atts.GetTable(FK_ARC)->GetDoubleColumnValues("Arc_elev", z);
  EXPECT_EQ(z, (std::vector<double>{3.0, 5.0}));
  EXPECT_TRUE(atts.RemoveArcElevColumn());
  EXPECT_FALSE(atts.RemoveArcElevColumn());
  // The set finds its arcs through its GUID text, and no coverage has this one.
  EXPECT_FALSE(ECovAtts("no such coverage").AddArcElevColumn());
}

TEST_F(CovAttsTest, TheRegistryKeysSetsByGuidTextAndKeepsAnExistingSet) {
  CoverageBuilder first, second;
  ECovAtts* atts = fcGetCoverageAtts(first.coverage);
  ASSERT_NE(atts, nullptr);  // made with the coverage
  EXPECT_EQ(atts->GetCoverageGuid(), utGuidToText(first.coverage->guid));
  atts->m_horizonId = 3;
  // Asking for a set again must not replace the one in use, or the 3 just stored would be lost.
  fcNewCoverageAtts(first.coverage);
  EXPECT_EQ(fcGetCoverageAtts(first.coverage)->m_horizonId, 3);
  EXPECT_EQ(fcGetCoverageAtts(nullptr), nullptr);

  std::vector<std::string> keys;
  for (const auto& [key, set] : fcCoverageAttsRegistry()) keys.push_back(key);
  // The registry is walked in the order of its keys, so loops over it do not depend on the order
  // in which coverages were made.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(keys.size(), 2u);

  // Here an existing set is overwritten, unlike with fcNewCoverageAtts above.
  fcSetCoverageAtts(second.coverage, *atts);
  EXPECT_EQ(fcGetCoverageAtts(second.coverage)->m_horizonId, 3);
  fcDeleteCoverageAtts(second.coverage);
  EXPECT_EQ(fcGetCoverageAtts(second.coverage), nullptr);
  fcCopyCoverageAtts(second.coverage, first.coverage);  // the target has no set: nothing
  EXPECT_EQ(fcGetCoverageAtts(second.coverage), nullptr);
}

TEST_F(CovAttsTest, CopyingASetGivesTheTargetItsGuidAndSeriesOfItsOwn) {
  CoverageBuilder source, target;
  ECovAtts& from = *fcGetCoverageAtts(source.coverage);
  from.GetTable(FK_POLYGON)->AddColumn(seriesColumn("Rch TS"));
  from.AddFeatureRow(2, FK_POLYGON);
  const int series = xyNewSeries(XY_NO_LIST, {0.0}, {1.0}, "rch");
  from.SetIntValue(FK_POLYGON, 2, "Rch TS", series);
  from.m_toLayer = 4;
  fcCopyCoverageAtts(target.coverage, source.coverage);
  const ECovAtts& to = *fcGetCoverageAtts(target.coverage);
  // The values come from the source but the GUID stays the target's own, or the set would no
  // longer match its key in the registry.
  EXPECT_EQ(to.GetCoverageGuid(), utGuidToText(target.coverage->guid));
  EXPECT_EQ(to.m_toLayer, 4);
  int copied = -1;
  ASSERT_TRUE(to.GetIntValue(FK_POLYGON, 2, "Rch TS", copied));
  // The target's cell must name another series that really exists, so that changing one coverage's
  // curve leaves the other's alone.
  EXPECT_NE(copied, series);
  EXPECT_TRUE(xySeriesExists(copied));
  EXPECT_EQ(to.GetConModName(), "NONE");  // outside every conceptual model
}

// The coverage's own rows follow its features as the feature code makes and deletes them.
TEST_F(CovAttsTest, FeatureEditsKeepOneRowPerPointArcGroupAndPolygon) {
  CoverageBuilder b;
  fpointrec* point = b.Point('p', 0, 0);
  fpointrec* n1 = b.Node(0, 0);
  fpointrec* n2 = b.Node(1, 0);
  b.Point('v', 0.5, 0.0);
  farcrec* arc = b.Arc(n1, n2);
  const std::vector<farcrec*> ring = b.Ring({{0, 0}, {1, 0}, {1, 1}});
  fpolyrec* polygon = b.Polygon(CoverageBuilder::Along(ring));
  // feNewFeatureArcGroup is given no arcs, so the two meant for the group are selected first.
  arc->selected = 1;
  ring[0]->selected = 1;
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(b.coverage, &group);
  const ECovAtts& atts = *fcGetCoverageAtts(b.coverage);
  EXPECT_EQ(ids(*atts.GetTable(FK_POINT)), (std::vector<int>{point->info->id}));  // no node or vertex rows
  // One single arc and the three of the ring. Deleting the single one leaves 3.
  EXPECT_EQ(atts.GetTable(FK_ARC)->GetNumRows(), 4);
  EXPECT_EQ(ids(*atts.GetTable(FK_POLYGON)), (std::vector<int>{polygon->id}));  // not the universal polygon
  EXPECT_EQ(ids(*atts.GetTable(FK_ARCGROUP)), (std::vector<int>{group->id}));
  // The id is kept beforehand because the arc's record must not be read after its deletion.
  const int arcId = arc->id;
  feDeleteFeatureArc(b.coverage, arc, false);
  EXPECT_EQ(atts.FindRow(FK_ARC, arcId), -1);
  EXPECT_EQ(atts.GetTable(FK_ARC)->GetNumRows(), 3);
}

}  // namespace
