// The attribute sets of source/sink features by type: the names each answers, series along arcs
// and their lifetime, MODAEM heads, and the transport source test.
#include "MapToModflowFixture.h"

#include "map/conmod/ColumnScheme.h"
#include "models/modflow/maptomf/SourceSinkDataKinds.h"
#include "models/modflow/maptomf/TransportSourceValues.h"
#include "plots/series/XYSeries.h"

namespace {

class SourceSinkData : public MapToModflowFixture {};

// A type answers true for a name it knows even when the feature gives no value for it, and the
// value is then 0; a name it does not know answers false. The table therefore keeps the answer and
// the value apart: river knows "Head-Stage" though the arc it loads is a drain, while drain does
// not know that name.
TEST_F(SourceSinkData, EachTypeAnswersItsOwnNamesAndReadsOnlyItsFeatureKinds) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Wells", "Specified Flow", "River", "Drain"});
  const fpointrec* well = feature(c, 5.0, 5.0, 0.0, "well", {{"Flow rate", -100.0}});
  // This 30.0 and the well arc's 40.0 are stored on purpose: the zeros expected for them show that
  // the type ignores that feature kind, not that the table is empty.
  const fpointrec* flowPoint = feature(c, 15.0, 5.0, 0.0, "spec. flow", {{"Flow rate", 30.0}});
  const farcrec* flowArc = arcOf(c, 0.0, 55.0, 100.0, 55.0, "spec. flow", {{"Flow rate", 50.0}});
  const farcrec* wellArc = arcOf(c, 0.0, 65.0, 100.0, 65.0, "well", {{"Flow rate", 40.0}});
  const farcrec* drain = arcOf(c, 0.0, 75.0, 100.0, 75.0, "drain", {{"Cond.", 2.0}});
  const struct Case {
    std::string type;
    int kind, id;
    std::string name;
    bool answered;
    double value;
  } cases[] = {
      {"well", FK_POINT, well->info->id, "Flow rate", true, -100.0},
      {"well", FK_ARC, wellArc->id, "Flow rate", true, 0.0},  // "Flow rate" is read for points only
      {"spec. flow", FK_ARC, flowArc->id, "Flow rate", true, 50.0},
      {"spec. flow", FK_POINT, flowPoint->info->id, "Flow rate", true, 0.0},
      {"drain", FK_ARC, drain->id, "Cond.", true, 2.0},
      {"drain", FK_ARC, drain->id, "Head-Stage", false, 0.0},
      {"river", FK_ARC, drain->id, "Head-Stage", true, 0.0},
      {"lake", FK_POLYGON, 1, "Precipitation", false, 0.0},
  };
  for (const Case& k : cases) {
    std::unique_ptr<EMFSSData> data = mfiMakeSourceSinkData(k.type);
    ASSERT_TRUE(data) << k.type;
    data->Load(k.kind, k.id, atts(c));
    // Starting at -1 makes an answer of true that leaves the value unwritten fail the rows
    // expecting 0.
    double value = -1.0;
    EXPECT_EQ(data->GetValue(k.name, value, 0.5), k.answered) << k.type << " " << k.name;
    if (k.answered) { EXPECT_DOUBLE_EQ(value, k.value) << k.type << " " << k.kind; }
  }
  // Types without source/sink data of this sort give a null pointer, so callers have to test the
  // result.
  for (const char* type : {"NONE", "barrier", ""}) EXPECT_FALSE(mfiMakeSourceSinkData(type)) << type;
}

TEST_F(SourceSinkData, SeriesAlongAnArcAreMadePerCellAndGoWithIt) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"River"});
  farcrec* a = arcOf(c, 5.0, 0.0, 5.0, 100.0, "river", {{"Node1 Head-Stage", 2.0}, {"Node2 Head-Stage", 6.0}});
  // Both series are constant in time, so the value read at 5 depends only on the position along
  // the arc.
  const int start = xyNewSeries("", std::vector<double>{0.0, 10.0}, std::vector<double>{8.0, 8.0}, "start");
  const int end = xyNewSeries("", std::vector<double>{0.0, 10.0}, std::vector<double>{4.0, 4.0}, "end");
  const auto valueAt = [](int series) {
    std::vector<double> values;
    bool outside = false;
    xyGetYValuesAtX(values, series, 5.0, outside);
    return values.empty() ? 0.0 : values.front();
  };
  // The ends are weighted by distance: at 0.25, 0.75 * 8 + 0.25 * 4 = 7. An end whose series is -1
  // uses its constant head instead, so the second case gives 0.75 * 2 + 0.25 * 4 = 2.5.
  const struct Case {
    int startSeries, endSeries;
    double expected;  // at a quarter of the arc
  } cases[] = {{start, end, 7.0}, {-1, end, 0.75 * 2.0 + 0.25 * 4.0}, {start, start, 8.0}};
  for (const Case& k : cases) {
    setInt(c, FK_ARC, a->id, "Node1 Head-Stage TS", k.startSeries);
    setInt(c, FK_ARC, a->id, "Node2 Head-Stage TS", k.endSeries);
    // Ids above this one belong to series made by the calls below; a result at or under it is a
    // series that already existed.
    const int before = xyGetLastSeriesId();
    EMFSSDataRiv river;
    river.Load(FK_ARC, a->id, atts(c));
    river.SetCell(mfCellAt(1, 10, 1));
    int series = -1, again = -1;
    ASSERT_TRUE(river.GetTimeSeries("Head-Stage TS", series, 0.25));
    EXPECT_DOUBLE_EQ(valueAt(series), k.expected);
    ASSERT_TRUE(river.GetTimeSeries("Head-Stage TS", again, 0.25));
    EXPECT_EQ(again, series) << "one series per cell, whatever the number of periods";
    // Changing the cell deletes the series made for the last one, so an id must not be kept across
    // SetCell. The series assigned to the nodes have to survive.
    river.SetCell(mfCellAt(1, 9, 1));
    if (series > before) { EXPECT_FALSE(xySeriesExists(series)) << "the series of the previous cell is gone"; }
    EXPECT_TRUE(xySeriesExists(k.startSeries == -1 ? k.endSeries : k.startSeries));
  }
  // A name the river does not answer leaves the caller's id as it was.
  int untouched = 99;
  EMFSSDataRiv river;
  river.Load(FK_ARC, a->id, atts(c));
  EXPECT_FALSE(river.GetTimeSeries("Flow rate TS", untouched, 0.5));
  EXPECT_EQ(untouched, 99);
}

TEST_F(SourceSinkData, ModaemHeadsAnswerAnyNameForTheCellsTheTableHolds) {
  simulation(10, 10, 1);
  EMFSSDataAEMHead heads;
  // The table maps cell id to head; the lookup goes by the current cell, which is why even an
  // empty name is answered.
  heads.SetHeadTable({{3, 12.5}});
  double value = -1.0;
  heads.SetCell(mfCellAt(1, 1, 3));
  ASSERT_EQ(mfCellAt(1, 1, 3)->id(), 3u);
  EXPECT_TRUE(heads.GetValue("", value, 1.0));
  EXPECT_DOUBLE_EQ(value, 12.5);
  heads.SetCell(mfCellAt(1, 1, 4));
  EXPECT_FALSE(heads.GetValue("Head-Stage", value, 1.0));
  // A cell outside the table overwrites the earlier 12.5 with 0 as well as answering false.
  EXPECT_DOUBLE_EQ(value, 0.0);
  int series = 7;
  EXPECT_FALSE(heads.GetTimeSeries("Head-Stage TS", series, 1.0));
}

TEST_F(SourceSinkData, TransportSourcesNeedARateOrConcentrationOrASeries) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Wells"});
  const fpointrec* p = feature(c, 5.0, 5.0, 0.0, "well", {});
  const int id = p->info->id;
  EAttTable& table = *atts(c).GetTable(FK_POINT);
  for (const char* name : {"A conc.", "B conc.", "A mass rate", "B mass rate"}) {
    ASSERT_TRUE(table.AddColumn(attColumn(name, ATT_DOUBLE, ATT_EDIT_DOUBLE)));
    ASSERT_TRUE(table.AddColumn(attColumn(std::string(name) + " TS", ATT_INT, ATT_EDIT_INT)));
    // A series id of -1 means none, so the feature starts with no source at all.
    setInt(c, FK_POINT, id, std::string(name) + " TS", -1);
  }
  const std::vector<std::string> species{"A", "B"};
  EXPECT_FALSE(mfiHasTransportSourceValues(FK_POINT, id, "well", species, atts(c)));
  EXPECT_FALSE(mfiHasTransportSourceValues(FK_POINT, id, "well", {}, atts(c)));
  set(c, FK_POINT, id, "B conc.", 0.5);
  // One species with a value is enough: A still has none.
  EXPECT_TRUE(mfiHasTransportSourceValues(FK_POINT, id, "well", species, atts(c)));
  EXPECT_FALSE(mfiHasTransportSourceValues(FK_POINT, id, "mass loading", species, atts(c)))
      << "mass loading reads the rates";
  // The id alone counts here, as no rate is set and this test makes no series.
  setInt(c, FK_POINT, id, "A mass rate TS", 4);
  EXPECT_TRUE(mfiHasTransportSourceValues(FK_POINT, id, "mass loading", species, atts(c)));
  EXPECT_FALSE(mfiHasTransportSourceValues(FK_POINT, id, "well", {"C"}, atts(c))) << "no columns of the species";
}

}  // namespace
