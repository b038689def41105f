// The observation services over real map coverages: the coverage list, the measurements of the
// attribute set and the observation points with their values, and what the plot wizard is told.
#include <gtest/gtest.h>

#include "app/observe/CoverageObservations.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "plots/factory/PlotFactory.h"
#include "plots/factory/PlotTypeEntries.h"
#include "plots/observe/EPlotObserve.h"

namespace {

// Installs the observation plots before each test and takes the observation services away after
// it.
class CoverageObservationsTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    obInstallObservationPlots();  // adds its plot source finder once, for the whole run
  }
  void TearDown() override {
    // The services go first, while what the base fixture set up still stands.
    obSetObservationServices(nullptr);
    ConModTest::TearDown();
  }
  // A coverage of a new conceptual model (MODFLOW by default), with an attribute set that observes the head.
  static coveragerec* observingCoverage(const std::string& simulator = "") {
    coveragerec* c = nullptr;
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    // An empty simulator leaves the new model's own default in place.
    if (!simulator.empty()) model->GetModel()->m_model = simulator;
    // The coverage is made under the model, through which the services later find the simulator of
    // its measurements.
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    c->name = "wells";
    // Made only where the coverage came without an attribute set, since the next line dereferences
    // it.
    if (!fcGetCoverageAtts(c)) fcNewCoverageAtts(c);
    fcGetCoverageAtts(c)->SetObsTypes({"Head"});
    return c;
  }
};

TEST_F(CoverageObservationsTest, ObservationPointsOfACoverageWithMeasurements) {
  coveragerec* plain = nullptr;
  feNewFeatureCoverage(&plain, &feCoverageList, false, nullptr);
  plain->name = "plain";
  // Without an attribute set the coverage has no measurements, which is the case behind the false
  // and "NONE" expected for it below.
  fcDeleteCoverageAtts(plain);
  coveragerec* c = observingCoverage();
  ECovAtts& atts = *fcGetCoverageAtts(c);
  EAttTable& table = *atts.GetTable(FK_POINT);
  // The helper sets the observed types without rebuilding the tables, so the columns are added by
  // hand. Their names come from the measurement: "Obs. Head" for the value and "Obs. Head
  // interval" for its interval.
  table.AddColumn(EAttColumn({"Type", ATT_STRING, ATT_EDIT_NONE, 0}));
  table.AddColumn(EAttColumn({"Obs. Head", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  table.AddColumn(EAttColumn({"Obs. Head interval", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  fpointrec *well = nullptr, *other = nullptr;
  const Point3d at{1, 2, 0};
  // Both points stand at the same place, so only their attributes, found by feature id, can tell
  // them apart.
  feNewFeaturePoint(c, &well, 'p', &at);
  feNewFeaturePoint(c, &other, 'p', &at);
  const int id = well->info->id;
  table.SetStringValueByName(table.FindRowById(id), "Type", "obs. pt");
  table.SetStringValueByName(table.FindRowById(id), "Name", "MW-1");
  atts.SetDoubleValue(FK_POINT, id, "Obs. Head", 12.5);
  atts.SetDoubleValue(FK_POINT, id, "Obs. Head interval", 0.25);

  // The list keeps the order of creation and includes the coverage without attributes.
  EXPECT_EQ(obGetCoverages(), (std::vector<coveragerec*>{plain, c}));
  EXPECT_EQ(obFindCoverage("wells"), c);
  EXPECT_FALSE(obHasMeasurements(plain));
  EXPECT_EQ(obGetMeasurementName(plain, 0), "NONE");
  ASSERT_EQ(obGetMeasurementCount(c), 1);
  EXPECT_EQ(obGetMeasurementName(c, 0), "Head");
  // With one measurement, index 1 is just past the end and gives the same "NONE" as a coverage
  // that has none.
  EXPECT_EQ(obGetMeasurementName(c, 1), "NONE");
  EXPECT_TRUE(obIsObservationPoint(well, 0));
  // This point shares the coverage but was never given the type "obs. pt".
  EXPECT_FALSE(obIsObservationPoint(other, 0));
  EXPECT_FALSE(obIsObservationPoint(well, 1)) << "no such measurement";
  EXPECT_DOUBLE_EQ(obGetObservedValue(well, 0, 0.0), 12.5);
  EXPECT_DOUBLE_EQ(obGetObservedInterval(well, 0), 0.25);
  EXPECT_EQ(obGetPointLabel(well), "MW-1");
  EXPECT_EQ(obGetPointId(well), id);

  std::vector<EPlotTypeEntry> entries;
  plBuildPlotTypeEntries(entries);
  // Only these two reasons are ruled out; the entry may still carry others.
  EXPECT_EQ(entries.front().reason.find("No observation coverage exists."), std::string::npos);
  EXPECT_EQ(entries.front().reason.find("No feature objects are being observed."), std::string::npos);
  EXPECT_NE(dynamic_cast<EPlotObserve*>(NewPlotByType("Plot Computed", "", 1, 3357, nullptr).get()), nullptr);
}

TEST_F(CoverageObservationsTest, TransientObservationsReadTheirSeries) {
  coveragerec* c = observingCoverage();
  ECovAtts& atts = *fcGetCoverageAtts(c);
  // Here the column holds an integer, the number of an XY series, in place of the observed value
  // itself.
  atts.GetTable(FK_POINT)->AddColumn(EAttColumn({"Obs. Head", ATT_INT, ATT_EDIT_NONE, 1}));
  fpointrec* well = nullptr;
  const Point3d at{1, 2, 0};
  feNewFeaturePoint(c, &well, 'p', &at);
  const int series = xyNewSeries(XY_NO_LIST, {0, 10}, {5, 15}, "head");
  atts.SetIntValue(FK_POINT, well->info->id, "Obs. Head", series);

  ASSERT_TRUE(obIsTransientMeasurement(c, 0));
  EXPECT_TRUE(obHasTransientMeasurement(c));
  // Time 5 lies halfway between 0 and 10, so the value lies halfway between 5 and 15: 5 + 0.5 * 10
  // = 10.
  EXPECT_DOUBLE_EQ(obGetObservedValue(well, 0, 5.0), 10.0);
  // The plots draw the series of the measurement the active solution shows; there is none yet.
  EXPECT_FALSE(obIsTransientPoint(well));
  // Both start with an entry, so finding them empty shows that the call cleared them.
  std::vector<double> times{1}, values{1};
  obGetObservedSeries(c, well, times, values);
  EXPECT_TRUE(times.empty() && values.empty());
}

TEST_F(CoverageObservationsTest, OnlyAMeasurementOfAModflowModelOffersTheModflowResultPlots) {
  // Builds the entries anew on each call, as their reasons depend on the coverages that exist
  // then, and gives one flag for each of the entries 1, 3 and 4: true where the reason is present.
  const auto reasons = [] {
    std::vector<EPlotTypeEntry> entries;
    plBuildPlotTypeEntries(entries);
    std::vector<bool> lacking;
    for (std::size_t entry : {1, 3, 4})
      lacking.push_back(entries.at(entry).reason.find("Measurment model is not MODFLOW.") != std::string::npos);
    return lacking;
  };
  observingCoverage("FEMWATER");
  // This is the only coverage so far, so it is the head of the list.
  ASSERT_EQ(obGetMeasurementModel(feCoverageList.head, 0), "FEMWATER");
  EXPECT_EQ(reasons(), (std::vector<bool>{true, true, true}));
  // The FEMWATER coverage stays in the list; the reason goes from all three entries all the same.
  coveragerec* modflow = observingCoverage("MODFLOW");
  ASSERT_EQ(obGetMeasurementModel(modflow, 0), "MODFLOW");
  EXPECT_EQ(reasons(), (std::vector<bool>{false, false, false}));
}

}  // namespace
