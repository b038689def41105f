// Specified heads from the map: which packages a transfer resets, the cells it prepares, the CHD
// cells of specified-head and MODAEM-head features, the entries they push out, and the one head
// kept by a cell that several features reach.
#include "MapToModflowFixture.h"

#include <map>

#include "map/conmod/ModaemHeads.h"
#include "plots/series/XYSeries.h"
#include "models/modflow/maptomf/SpecifiedHeadConflicts.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

class MapSpecifiedHeads : public MapToModflowFixture {
 protected:
  void TearDown() override {
    aemSetHeadsAtPoints({});
    MapToModflowFixture::TearDown();
  }
  // The first-period start heads of the CHD entries by cell.
  static std::multimap<int, double> heads() {
    std::multimap<int, double> out;
    for (const Entry& e : entries(kChd)) out.emplace(e.cell, e.values[0]);
    return out;
  }
  static void handEntered(int type, int cell) {
    const BcCellSeries one(1, {1.0});
    ASSERT_TRUE(mfModelData()->AddBcCells(type, {cell}, {"hand"}, {""}, {1.0}, {0}, &one, &one,
                                          type == kRiver ? &one : nullptr));
  }
};

TEST_F(MapSpecifiedHeads, ConflictsKeepOneConsistentHeadPerCell) {
  simulation(10, 10, 1);
  const std::string guid = "{00000000-0000-0000-0000-000000000001}";
  struct Piece {
    std::string kind;
    int feature;
    double factor, head;
  };
  const struct Case {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<double> kept;
  } cases[] = {
      {"a point wins over a polygon, its head unchanged", {{"POLY", 1, 100.0, 7.0}, {"POINT", 2, 1.0, 3.0}}, {3.0}},
      {"two pieces of one arc merge by their factors", {{"ARC", 1, 30.0, 10.0}, {"ARC", 1, 10.0, 20.0}}, {12.5}},
      {"two arcs are weighted by their shares", {{"ARC", 1, 1.0, 8.0}, {"ARC", 2, 3.0, 4.0}}, {2.0, 3.0}},
      {"an arc wins over a polygon", {{"POLY", 1, 50.0, 1.0}, {"ARC", 2, 10.0, 6.0}}, {6.0}},
  };
  const int cell = cellId(1, 5, 5), other = cellId(1, 1, 1);
  for (const Case& c : cases) {
    mfModelData()->RemoveBcCells(kChd, {cell, other});
    for (const Piece& p : c.pieces) {
      const BcCellSeries h(1, {p.head});
      const std::string key = guid + " " + p.kind + " " + std::to_string(p.feature) + " 0 0";
      ASSERT_TRUE(mfModelData()->AddBcCells(kChd, {cell}, {key}, {""}, {p.factor}, {0}, &h, &h));
    }
    const BcCellSeries alone(1, {9.0});
    ASSERT_TRUE(mfModelData()->AddBcCells(kChd, {other}, {guid + " POLY 7 0 0"}, {""}, {4.0}, {0}, &alone, &alone));
    mfiResolveSpecifiedHeadCells();
    std::vector<double> kept;
    for (const auto& [at, head] : heads())
      if (at == cell) kept.push_back(head);
    EXPECT_EQ(kept.size(), c.kept.size()) << c.what;
    for (std::size_t n = 0; n < std::min(kept.size(), c.kept.size()); ++n)
      EXPECT_NEAR(kept[n], c.kept[n], 1e-12) << c.what;
    EXPECT_EQ(heads().count(other), 1u) << "a cell of one entry is left as it is";
  }
}

TEST_F(MapSpecifiedHeads, APointAndAPolygonInOneCellLeaveThePointsHeadThroughTheCommand) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Specified Head"});
  polygonOf(c, 0.0, 0.0, 20.0, 20.0, "spec. head", {{"Head-Stage", 7.0}});
  feature(c, 15.0, 15.0, 5.0, "spec. head", {{"Head-Stage", 3.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const std::multimap<int, double> expected{
      {cellId(1, 9, 1), 7.0}, {cellId(1, 9, 2), 3.0}, {cellId(1, 10, 1), 7.0}, {cellId(1, 10, 2), 7.0}};
  EXPECT_EQ(heads(), expected);
  // The starting head of a specified-head cell is its head.
  EXPECT_DOUBLE_EQ(mfCellRecord(mfCellAt(1, 9, 2))->startingHead, 3.0);
  EXPECT_DOUBLE_EQ(mfCellRecord(mfCellAt(1, 10, 1))->startingHead, 7.0);
}

TEST_F(MapSpecifiedHeads, ARepeatedPeriodIsJudgedByTheHeadsThatOutliveTheConflicts) {
  simulation(10, 10, 1, {{1.0, 1}, {1.0, 1}, {1.0, 1}});
  coveragerec* c = sources({"Specified Head"});
  // The polygon, inside one cell, changes its head in the third period; the point in that cell
  // keeps a constant head and wins the cell, so no period of the kept heads differs.
  fpolyrec* polygon = polygonOf(c, 11.0, 1.0, 19.0, 9.0, "spec. head", {});
  const int series =
      xyNewSeries("", std::vector<double>{0.0, 2.0, 2.0, 3.0}, std::vector<double>{7.0, 7.0, 9.0, 9.0}, "head");
  setInt(c, FK_POLYGON, polygon->id, "Head-Stage TS", series);
  feature(c, 15.0, 5.0, 5.0, "spec. head", {{"Head-Stage", 3.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const std::multimap<int, double> expected{{cellId(1, 10, 2), 3.0}};
  ASSERT_EQ(heads(), expected);
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kChd));
  EXPECT_TRUE(mfModelData()->GetBcUseLast(2, kChd));
}

TEST_F(MapSpecifiedHeads, SourceSinkCellsBecomeActiveAndFixedHeadsStayFixedOnlyUnderSpecifiedHeads) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Wells", "Specified Head"});
  feature(c, 35.0, 35.0, 5.0, "well", {{"Flow rate", -5.0}});
  feature(c, 75.0, 75.0, 5.0, "spec. head", {{"Head-Stage", 2.0}});
  mfCellRecord(mfCellAt(1, 7, 4))->ibound = -1;
  mfCellRecord(mfCellAt(1, 3, 8))->ibound = -1;
  mfCellRecord(mfCellAt(1, 1, 1))->ibound = -1;
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(ibound(1, 7, 4), 1);  // the well's cell
  ASSERT_EQ(entries(kWell).size(), 1u);
  EXPECT_EQ(ibound(1, 3, 8), 1);  // the specified head's, now held by its CHD entry
  EXPECT_EQ(heads().count(cellId(1, 3, 8)), 1u);
  EXPECT_EQ(ibound(1, 1, 1), -1);  // no feature there
}

TEST_F(MapSpecifiedHeads, ACoverageResetsOnlyTheKindsItHolds) {
  simulation(10, 10, 1);
  const int hand = cellId(1, 1, 1);
  const struct Case {
    const char* what;
    std::set<std::string> bcs;
    std::string type;
    int kind;  // the feature: 0 point, 2 arc, 3 polygon
    int cleared, kept;
  } cases[] = {
      {"a seepage-face polygon clears the drains", {"Seepage Face"}, "seepage face", FK_POLYGON, kDrain, kWell},
      {"a specified-flow arc clears the wells", {"Specified Flow"}, "spec. flow", FK_ARC, kWell, kDrain},
      {"a river point clears the rivers", {"River"}, "river", FK_POINT, kRiver, kGhb},
  };
  for (const Case& c : cases) {
    handEntered(c.cleared, hand);
    handEntered(c.kept, hand);
    coveragerec* cov = sources(c.bcs);
    if (c.kind == FK_POLYGON) polygonOf(cov, 50.0, 50.0, 70.0, 70.0, c.type, {});
    if (c.kind == FK_ARC) arcOf(cov, 55.0, 0.0, 55.0, 100.0, c.type, {{"Flow rate", 1.0}});
    if (c.kind == FK_POINT) feature(cov, 55.0, 55.0, 5.0, c.type, {});
    ASSERT_TRUE(mfiRunMapToModflow({cov}));
    std::vector<int> ids;
    mfModelData()->GetBcCellIds(c.cleared, &ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), hand), 0) << c.what;
    mfModelData()->GetBcCellIds(c.kept, &ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), hand), 1) << c.what;
    mfModelData()->RemoveBcCells(c.kept, {hand});
  }
}

TEST_F(MapSpecifiedHeads, ARechargeOnlyCoverageClearsRechargeAndKeepsTheWells) {
  simulation(10, 10, 1);
  ASSERT_TRUE(mfModelData()->InitRechargeBc(10, 10, 1));
  const std::vector<std::vector<double>> rows(10, std::vector<double>(10, 0.5));
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, rows, 1.0));
  handEntered(kWell, cellId(1, 1, 1));
  coveragerec* c = sources({});
  atts(c).SetArealTypes({"Recharge rate"});
  atts(c).RebuildTables();
  box(c, 0.0, 0.0, 20.0, 20.0);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::vector<double> recharge;
  double multiplier = 0.0;
  ASSERT_TRUE(mfModelData()->GetArealPeriodArray(0, 4, &recharge, &multiplier));
  EXPECT_EQ(std::count(recharge.begin(), recharge.end(), 0.5), 0);
  EXPECT_EQ(mfModelData()->GetNumBcs(kWell), 1);
}

TEST_F(MapSpecifiedHeads, SpecifiedHeadCellsTakeNoOtherEntriesAndSpanTheLayerRange) {
  simulation(10, 10, 2);
  coveragerec* heads = sources({"Specified Head"});
  layerRange(heads, 1, 2);
  // Down the first three rows of column 1, 10 at the start node and 20 at the end.
  arcOf(heads, 5.0, 100.0, 5.0, 70.0, "spec. head", {{"Node1 Head-Stage", 10.0}, {"Node2 Head-Stage", 20.0}});
  handEntered(kRiver, cellId(2, 3, 1));  // under the specified heads, entered by hand
  handEntered(kRiver, cellId(2, 9, 9));
  ASSERT_TRUE(mfMapToModflow(true, {itemOf(heads)}));
  const auto chd = entries(kChd);
  ASSERT_EQ(chd.size(), 6u);  // three cells on two layers
  std::map<int, double> byCell;
  for (const Entry& e : chd) byCell[e.cell] = e.values[0];
  for (int row = 1; row <= 3; ++row) {
    EXPECT_DOUBLE_EQ(byCell[cellId(1, row, 1)], byCell[cellId(2, row, 1)]) << "one position for both layers";
    EXPECT_NEAR(byCell[cellId(1, row, 1)], 10.0 + 10.0 * (row - 0.5) / 3.0, 1e-9);
  }
  std::vector<int> river;
  mfModelData()->GetBcCellIds(kRiver, &river);
  EXPECT_EQ(river, std::vector<int>{cellId(2, 9, 9)});

  // A river arc of another coverage across a specified-head cell keeps only its other cell.
  coveragerec* rivers = sources({"River"});
  arcOf(rivers, 5.0, 95.0, 15.0, 95.0, "river", {{"Cond.", 1.0}});
  ASSERT_TRUE(mfMapToModflow(true, {itemOf(heads), itemOf(rivers)}));
  mfModelData()->GetBcCellIds(kRiver, &river);
  EXPECT_EQ(river, std::vector<int>{cellId(1, 1, 2)});
}

TEST_F(MapSpecifiedHeads, ModaemHeadsComeFromTheAssociatedModelAndAMissingHeadGivesNoEntry) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"MODAEM head"});
  c->SetName("heads");
  arcOf(c, 5.0, 100.0, 5.0, 70.0, "MODAEM head", {});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(warnings("heads coverage needs a MODAEM conceptual model associated with it."), 1);
  EXPECT_EQ(mfModelData()->GetNumBcs(kChd), 0);

  ETreeItemConMod* modaem = fcNewConceptModel(ptGetMapRoot());
  modaem->GetModel()->m_model = "MODAEM";
  atts(c).m_conModGuid = modaem->GetModel()->GetGuidText();
  std::vector<Point3d> asked;
  aemSetHeadsAtPoints([&](const std::string& model, const std::vector<Point3d>& points, std::vector<double>& out,
                          const std::vector<const farcrec*>&) {
    EXPECT_EQ(model, modaem->GetName());
    asked = points;
    for (const Point3d& p : points) out.push_back(p.y / 10.0);
    return true;
  });
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(asked.size(), 3u);
  const std::multimap<int, double> expected{{cellId(1, 1, 1), 9.5}, {cellId(1, 2, 1), 8.5}, {cellId(1, 3, 1), 7.5}};
  EXPECT_EQ(heads(), expected);

  // A second coverage tied to the same model: one evaluation, the first coverage's cells first.
  coveragerec* more = sources({"MODAEM head"});
  arcOf(more, 95.0, 100.0, 95.0, 90.0, "MODAEM head", {});
  atts(more).m_conModGuid = atts(c).m_conModGuid;
  int evaluations = 0;
  aemSetHeadsAtPoints([&](const std::string&, const std::vector<Point3d>& points, std::vector<double>& out,
                          const std::vector<const farcrec*>&) {
    ++evaluations;
    asked = points;
    out.assign(points.size(), 1.0);
    return true;
  });
  ASSERT_TRUE(mfiRunMapToModflow({c, more}));
  EXPECT_EQ(evaluations, 1);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_NEAR(asked.back().x, 95.0, 1e-9);
  EXPECT_EQ(mfModelData()->GetNumBcs(kChd), 4);

  // A model that answers for no cell leaves the arc without specified heads, not at a head of 0.
  aemSetHeadsAtPoints([](const std::string&, const std::vector<Point3d>&, std::vector<double>&,
                         const std::vector<const farcrec*>&) { return false; });
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(mfModelData()->GetNumBcs(kChd), 0);
}

// Where a head series jumps at a period's edge, the period ending there ends on the value before
// the jump and the period starting there starts on the value after it.
TEST_F(MapSpecifiedHeads, AHeadSeriesJumpingAtAPeriodEdgeEndsOneBeforeAndStartsTheNextAfter) {
  simulation(10, 10, 1, {{1.0, 1}, {1.0, 1}});
  coveragerec* c = sources({"Specified Head"});
  fpolyrec* polygon = polygonOf(c, 11.0, 1.0, 19.0, 9.0, "spec. head", {});
  const int series =
      xyNewSeries("", std::vector<double>{0.0, 1.0, 1.0, 2.0}, std::vector<double>{5.0, 5.0, 8.0, 8.0}, "head");
  setInt(c, FK_POLYGON, polygon->id, "Head-Stage TS", series);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(mfModelData()->GetChdValues(&values));
  ASSERT_EQ(values.size(), 2u);
  ASSERT_EQ(values[0].size(), 1u);
  EXPECT_EQ(values[0][0], (std::vector<double>{5.0, 8.0})) << "start heads";
  EXPECT_EQ(values[1][0], (std::vector<double>{5.0, 8.0})) << "end heads";
}

}  // namespace
