// Map -> MT3D: the checks that stop it, the point sources features give per stress period, the
// rule for two sources in one cell, which cells take sources by their ICBUND, the transport
// properties of polygons and the warning about series that end early.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "MapToMt3dFixture.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

class MapToMt3dTest : public MapToMt3dFixture {};

// Cells are 10 x 10 with layer 1 from 100 down to 90 and row 1 at the top of the plan (y 90 to
// 100); a point at z 95 lies in layer 1.
constexpr double kTop = 95.0;

TEST_F(MapToMt3dTest, ChecksStopTheCommandWithTheirMessages) {
  struct Case {
    const char* name;
    bool simulationExists;
    std::string model;
    std::vector<std::string> modelSpecies;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no simulation", false, "MT3DMS", {"a"},
       "MT3DMS is not initialized. Unable to proceed with Map->MT3DMS command."},
      {"another transport model", true, "RT3D", {"a", "b"},
       "The transport model associated with the current conceptual model does not match the transport model "
       "specified in MT3D in the 3D grid module. Aborting."},
      {"species swapped", true, "MT3DMS", {"b", "a"},
       "The species associated with the current conceptual model do not match the species specified in MT3D in "
       "the 3D grid module. Aborting."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mfSetMapToModelScopeDialog([](int&) { return true; });
    transportSimulation(10, 10, 10, {"a", "b"});
    if (!c.simulationExists) mtDeleteSimulation();
    coveragerec* cover = transportCoverage({"Wells"}, c.modelSpecies, {}, c.model);
    feature(cover, 45.0, 45.0, kTop, "well", {{"Flow rate", -1.0}, {c.modelSpecies[0] + " conc.", 10.0}});
    EXPECT_FALSE(mtMapToMt3d({}));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], c.message);
    EXPECT_EQ(mfModelData()->GetNumMt3dSources(), 0);
    TearDown();
    SetUp();
  }
}

// A SEAM3D model also needs the simulation's species definition, and the same one.
TEST_F(MapToMt3dTest, Seam3dSpeciesMustBeDefinedAsTheConceptualModelDefinesThem) {
  const std::string species = "The species associated with the current conceptual model do not match the species "
                              "specified in MT3D in the 3D grid module. Aborting.";
  EMtSeam3DDefineSpecies twoTracers;
  twoTracers.numTracers = 2;
  const struct {
    const char* name;
    std::optional<EMtSeam3DDefineSpecies> grid;
    std::string message;  // empty: the command runs
  } cases[] = {
      {"no definition", std::nullopt, species},
      {"another definition", twoTracers, species},
      {"the same definition", EMtSeam3DDefineSpecies{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transportSimulation(10, 10, 10, {"a"});
    mtSimulation().flavour = kSeam3d;
    mtSeam3DDefineSpecies() = c.grid;
    coveragerec* cover = transportCoverage({}, {"a"}, {}, "SEAM3D");
    EXPECT_EQ(mtMapToMt3d({itemOf(cover)}), c.message.empty());
    EXPECT_EQ(texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    TearDown();
    SetUp();
  }
}

// The reaction parameters are compared only when a coverage maps them: names and their number
// first, then the spatially-varied flags.
TEST_F(MapToMt3dTest, ReactionParametersMustMatchWhenACoverageMapsThem) {
  const std::string names = "The parameters associated with the current conceptual model do not match the "
                            "parameters specified in MT3D in the 3D grid module. Aborting.";
  const std::string flags = "The spacial variable flag associated with the parameters in the 3D grid module does "
                            "not match the current conceptual model. You may need to turn on the \"Spacially vary "
                            "all\" toggle in the Chemical Reaction package.";
  struct Case {
    const char* name;
    bool mapped;
    std::vector<EMtReactionParameter> model, grid;
    std::string message;  // empty: the command runs
  };
  const std::vector<Case> cases = {
      {"a name differs", true, {{"k1", 1}, {"k2", 1}}, {{"k1", 1}, {"k3", 1}}, names},
      {"one parameter more", true, {{"k1", 1}}, {{"k1", 1}, {"k2", 1}}, names},
      {"a flag differs", true, {{"k1", 1}, {"k2", 1}}, {{"k1", 1}, {"k2", 0}}, flags},
      {"the same", true, {{"k1", 1}, {"k2", 0}}, {{"k1", 1}, {"k2", 0}}, ""},
      {"not mapped", false, {{"k1", 1}}, {{"k9", 0}, {"k2", 0}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transportSimulation(10, 10, 10, {"a"});
    mtReactionParameters() = c.grid;
    coveragerec* cover = transportCoverage({}, {"a"}, c.mapped ? std::set<std::string>{"Reaction parameters"}
                                                                 : std::set<std::string>{"Porosity"});
    atts(cover).GetConMod()->SetParameters(c.model);
    atts(cover).RebuildTables();
    EXPECT_EQ(mtMapToMt3d({itemOf(cover)}), c.message.empty());
    EXPECT_EQ(texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    TearDown();
    SetUp();
  }
}

TEST_F(MapToMt3dTest, TwoWellsInOneCellGiveOneSourceOfTheirMeanInEveryPeriod) {
  transportSimulation(10, 10, 10, {"a"}, {{10.0, 1}, {10.0, 1}});
  coveragerec* c = transportCoverage({"Wells", "Specified Conc."}, {"a"});
  layerRange(c, 1, 1);
  feature(c, 42.0, 52.0, kTop, "well", {{"Flow rate", -1.0}, {"a conc.", 10.0}});
  feature(c, 48.0, 58.0, kTop, "well", {{"Flow rate", -1.0}, {"a conc.", 20.0}});
  feature(c, 75.0, 75.0, kTop, "spec. conc.", {{"a conc.", 5.0}});
  ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
  for (int p : {0, 1}) {
    SCOPED_TRACE(p);
    ASSERT_EQ(sources(p).size(), 2u);
    const int n = mfModelData()->FindMt3dPointSource(geGet3DCell(5, 5, 1), kPointSourceWell);
    ASSERT_GE(n, 0);
    EXPECT_EQ(sources(p)[n].values, std::vector<double>{15.0});
    EXPECT_EQ(sources(p)[1 - n].typeCode, kPointSourceSpecifiedConc);
  }
  EXPECT_TRUE(mfModelData()->GetPointSourceFlag(1)) << "the second period repeats the first";
  EXPECT_TRUE(mtSourceSinkRecord()->useWells);
  EXPECT_TRUE(mtSourceSinkRecord()->hasConstantConcentrations);
}

TEST_F(MapToMt3dTest, ConstantConcentrationCellsTakeSourcesOnlyFromPolygons) {
  transportSimulation(10, 10, 10, {"a"});
  transport(1, 5, 5).icbund = -1;
  transport(1, 2, 2).icbund = -1;
  transport(1, 9, 9).icbund = 0;
  coveragerec* c = transportCoverage({"Specified Conc."}, {"a"});
  layerRange(c, 1, 1);
  feature(c, 45.0, 55.0, kTop, "spec. conc.", {{"a conc.", 10.0}});
  feature(c, 85.0, 15.0, kTop, "spec. conc.", {{"a conc.", 10.0}});
  polygonOf(c, 10.0, 80.0, 20.0, 90.0, "spec. conc.", {{"a conc.", 7.0}});
  ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
  ASSERT_EQ(sources().size(), 1u) << "neither point's cell has an ICBUND above 0";
  EXPECT_EQ(sources()[0].cell, geGet3DCell(2, 2, 1));
  EXPECT_EQ(sources()[0].values, std::vector<double>{7.0});
}

TEST_F(MapToMt3dTest, AFeatureWithoutTransportValuesGivesNoSource) {
  transportSimulation(10, 10, 10, {"a"});
  coveragerec* c = transportCoverage({"Wells"}, {"a"});
  feature(c, 45.0, 45.0, kTop, "well", {{"Flow rate", -1.0}});
  ASSERT_TRUE(mtMapToMt3d({itemOf(c)}));
  EXPECT_TRUE(sources().empty());
}

// The mixing package switched on stays on whatever the map gives: the simulator stops without it
// when the flow model has wells, constant heads or transient periods.
TEST_F(MapToMt3dTest, TheMixingPackageSwitchedOnIsWrittenWhetherOrNotTheMapGivesSources) {
  const struct Case {
    const char* name;
    bool source;
  } cases[] = {{"polygons", false}, {"source", true}};
  transportSimulation(10, 10, 1, {"a"});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    mtSimulation().packages[mtpkg::ssm] = true;
    ASSERT_TRUE(mtInitializeSourceSink());
    coveragerec* c = transportCoverage({"Wells"}, {"a"}, {"Porosity"});
    set(c, FK_POLYGON, box(c, 0.0, 80.0, 20.0, 100.0)->id, "Porosity", 0.3);
    if (k.source) feature(c, 45.0, 45.0, 5.0, "well", {{"Flow rate", -1.0}, {"a conc.", 2.0}});
    ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
    EXPECT_EQ(sources().size(), k.source ? 1u : 0u);
    EXPECT_DOUBLE_EQ(transport(1, 1, 1).prsity, 0.3);
    const std::string base = (folder / k.name).string();
    ASSERT_TRUE(mtWriteModel(4, -1, 0, base.c_str())) << ::testing::PrintToString(texts());
    EXPECT_TRUE(std::filesystem::exists(base + ".ssm"));
    EXPECT_NE(read(std::string(k.name) + ".mtn").find("SSM"), std::string::npos);
  }
}

TEST_F(MapToMt3dTest, PolygonsGiveTheirTransportPropertiesToTheCellsOfTheirLayers) {
  transportSimulation(10, 10, 10, {"a", "b"});
  coveragerec* c = transportCoverage(
      {}, {"a", "b"}, {"Layer range", "Porosity", "Long. dispersivity", "Bulk density", "Starting concentration"});
  fpolyrec* polygon = box(c, 0.0, 80.0, 20.0, 100.0);
  for (const auto& [column, value] : std::vector<std::pair<std::string, double>>{
           {"Porosity", 0.25}, {"Long. disp.", 3.0}, {"Bulk density", 1.7}, {"Starting conc. b", 4.0}})
    set(c, FK_POLYGON, polygon->id, column, value);
  setInt(c, FK_POLYGON, polygon->id, "From layer", 2);
  setInt(c, FK_POLYGON, polygon->id, "To layer", 3);
  transport(2, 1, 1).icbund = -1;
  ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
  for (int layer : {2, 3}) {
    const mtcellrec& t = transport(layer, 1, 1);
    EXPECT_DOUBLE_EQ(t.prsity, 0.25) << layer;
    EXPECT_DOUBLE_EQ(t.al, 3.0);
    EXPECT_DOUBLE_EQ(t.rhob, 1.7);
    EXPECT_EQ(t.sconc(), (std::vector<double>{0.0, 4.0}));
  }
  EXPECT_NE(transport(1, 1, 1).prsity, 0.25) << "outside the polygon's layers";
  EXPECT_NE(transport(2, 3, 3).prsity, 0.25) << "outside the polygon";
  EXPECT_TRUE(mtSimulation().dispersion);
  ASSERT_TRUE(mtSimulation().mt3dmsReaction);
  EXPECT_EQ(mtSimulation().mt3dmsReaction->cellByCell, 1);
}

// A screened well takes sources in the layers of its screen; one wholly above the grid takes none,
// and leaves nothing behind that a later Map -> MODFLOW would name as outside the grid.
TEST_F(MapToMt3dTest, AScreenedWellTakesTheLayersOfItsScreen) {
  transportSimulation(10, 10, 10, {"a"});  // layer k from 110 - 10 k down to 100 - 10 k
  coveragerec* c = transportCoverage({"Wells"}, {"a"});
  fpointrec* screened = feature(c, 45.0, 55.0, 0.0, "well",
                                {{"Flow rate", -1.0}, {"a conc.", 10.0}, {"Top scr.", 85.0}, {"Bot. scr.", 65.0}});
  fpointrec* above = feature(c, 75.0, 75.0, 0.0, "well",
                             {{"Flow rate", -1.0}, {"a conc.", 10.0}, {"Top scr.", 500.0}, {"Bot. scr.", 400.0}});
  for (const fpointrec* p : {screened, above}) setInt(c, FK_POINT, p->info->id, "Use screen", 1);
  ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
  std::set<int> layers;
  for (const mfpointsourcerec& s : sources()) {
    EXPECT_EQ(s.cell, geGet3DCell(5, 5, s.cell->k())) << "only the screened well's column";
    layers.insert(s.cell->k());
  }
  EXPECT_EQ(layers, (std::set<int>{2, 3, 4}));

  set(c, FK_POINT, above->info->id, "Top scr.", 85.0);
  set(c, FK_POINT, above->info->id, "Bot. scr.", 75.0);
  ui.messages.clear();
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  for (const std::string& text : texts()) EXPECT_EQ(text.find("well screens"), std::string::npos) << text;
}

// A column under two polygons takes the properties of the one covering most of it.
TEST_F(MapToMt3dTest, AColumnSharedByTwoPolygonsTakesThePropertiesOfTheLargerShare) {
  const struct {
    double split;  // the first polygon covers x 0..split of row 1, the second split..30
    double shared;  // the porosity column 2 takes
  } cases[] = {{17.0, 0.1}, {13.0, 0.3}};
  transportSimulation(10, 10, 1, {"a"});
  for (const auto& k : cases) {
    coveragerec* c = transportCoverage({}, {"a"}, {"Porosity"});
    set(c, FK_POLYGON, box(c, 0.0, 90.0, k.split, 100.0)->id, "Porosity", 0.1);
    set(c, FK_POLYGON, box(c, k.split, 90.0, 30.0, 100.0)->id, "Porosity", 0.3);
    ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
    EXPECT_DOUBLE_EQ(transport(1, 1, 1).prsity, 0.1) << k.split;
    EXPECT_DOUBLE_EQ(transport(1, 1, 2).prsity, k.shared) << k.split;
    EXPECT_DOUBLE_EQ(transport(1, 1, 3).prsity, 0.3) << k.split;
  }
}

// A polygon's recharge concentration goes into each period's array at its columns; a series gives
// each period its mean and makes the period's array its own.
TEST_F(MapToMt3dTest, PolygonsGiveTheRechargeConcentrationOfEachPeriod) {
  transportSimulation(10, 10, 1, {"a"}, {{10.0, 1}, {10.0, 1}});
  mfGetGridData()->rechargeInUse = true;
  coveragerec* c = transportCoverage({}, {"a"}, {"Recharge conc."});
  fpolyrec* constant = box(c, 0.0, 80.0, 20.0, 100.0);
  set(c, FK_POLYGON, constant->id, "a Recharge conc.", 3.0);
  fpolyrec* varying = box(c, 80.0, 0.0, 100.0, 20.0);
  const int series = xyNewSeries("", std::vector<double>{0.0, 10.0, 10.0, 20.0}, std::vector<double>{1.0, 1.0, 5.0, 5.0},
                                 "conc");
  setInt(c, FK_POLYGON, varying->id, "a Recharge conc. TS", series);
  ASSERT_TRUE(mtMapToMt3d({itemOf(c)})) << ::testing::PrintToString(texts());
  const auto value = [](int period, int row, int column) {
    double v = -1.0;
    mfModelData()->Period(period)->rechargeConcentration.at(0).GetValue(row - 1, column - 1, v);
    return v;
  };
  for (int p : {0, 1}) {
    EXPECT_DOUBLE_EQ(value(p, 2, 2), 3.0) << p;
    EXPECT_DOUBLE_EQ(value(p, 5, 5), 0.0) << "outside the polygons";
  }
  EXPECT_DOUBLE_EQ(value(0, 10, 10), 1.0);
  EXPECT_DOUBLE_EQ(value(1, 10, 10), 5.0);
  EXPECT_FALSE(mfModelData()->GetRechargeConcFlag(1));
  EXPECT_TRUE(sources().empty()) << "a polygon without a type makes no point source";
}

// A series that ends before the last period is held at its last value, and the transport mapping
// says so once while the program runs, in its own words. The warning is once per process, so the
// mapping runs in a fresh one.
TEST_F(MapToMt3dTest, ASeriesShortOfThePeriodsWarnsOnceInTheTransportWording) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<std::string> warned = {
      "Some xy series do not cover the range of times specified by the MODFLOW stress periods.  Values will be "
      "extrapolated from the information that is available."};
  EXPECT_EXIT(
      {
        transportSimulation(10, 10, 1, {"a"}, {{10.0, 1}, {10.0, 1}});
        mfGetGridData()->rechargeInUse = true;
        coveragerec* c = transportCoverage({}, {"a"}, {"Recharge conc."});
        fpolyrec* polygon = box(c, 80.0, 0.0, 100.0, 20.0);
        const int series = xyNewSeries("", std::vector<double>{0.0, 5.0}, std::vector<double>{2.0, 2.0}, "conc");
        setInt(c, FK_POLYGON, polygon->id, "a Recharge conc. TS", series);
        const bool first = mtMapToMt3d({itemOf(c)}) && texts() == warned;
        ui.messages.clear();
        const bool again = mtMapToMt3d({itemOf(c)}) && texts().empty();
        for (const std::string& text : texts()) std::fprintf(stderr, "%s\n", text.c_str());
        std::fprintf(stderr, first && again ? "as expected\n" : "first %d again %d\n", first, again);
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "as expected");
}

}  // namespace
