// Points and arcs of MODFLOW coverages mapped to boundary cells: the values per type, per-end
// interpolation along arcs, series, the command's coverage choice and checks.
#include "MapToModflowFixture.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"

#include "models/modflow/maptomf/BcCellCaches.h"
#include "models/modflow/maptomf/PeriodTimes.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "data/RefTime.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/observations/ScreenLayers.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/Particles.h"

namespace {

class MapSourcesSinks : public MapToModflowFixture {};

// Four arcs of different types go through one run and are read back from separate lists. The order
// of values differs by type: general heads and rivers hold the conductance second, after the head
// or stage, while drains hold it first and the elevation second.
TEST_F(MapSourcesSinks, ArcValuesFollowTheConductanceRuleAndTheEnds) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"General Head", "River", "Drain", "Specified Flow"});
  // The first three lie in one cell each, the river along all 10 units of it; the flow arc crosses a row.
  arcOf(c, 5.0, 91.0, 5.0, 99.0, "gen. head", {{"Cond.", -1.0}});
  arcOf(c, 15.0, 90.0, 15.0, 100.0, "river",
        {{"Cond.", 2.5}, {"Node1 Head-Stage", 10.0}, {"Node2 Head-Stage", 20.0}, {"Node1 Bot. elev.", 4.0},
         {"Node2 Bot. elev.", 4.0}});
  arcOf(c, 25.0, 90.0, 25.0, 100.0, "drain", {{"Cond.", 0.0}, {"Node1 Bot. elev.", 3.0}, {"Node2 Bot. elev.", 3.0}});
  // At y = 55 the arc runs through row 5 and all ten columns, so each cell holds 10 of its 100
  // units and takes 50 x 10 / 100 = 5.
  arcOf(c, 0.0, 55.0, 100.0, 55.0, "spec. flow", {{"Flow rate", 50.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));

  const auto ghb = entries(kGhb);
  ASSERT_EQ(ghb.size(), 1u);
  EXPECT_DOUBLE_EQ(ghb[0].values[1], -1.0);  // a constant not above 0 stays as it is
  const auto rivers = entries(0);
  ASSERT_EQ(rivers.size(), 1u);
  EXPECT_NEAR(rivers[0].values[0], 15.0, 1e-9);  // the stage halfway along the arc
  EXPECT_NEAR(rivers[0].values[1], 25.0, 1e-9);  // 2.5 per unit length x 10
  EXPECT_DOUBLE_EQ(rivers[0].values[2], 4.0);
  const auto drains = entries(1);
  ASSERT_EQ(drains.size(), 1u);
  EXPECT_DOUBLE_EQ(drains[0].values[0], 0.0);
  EXPECT_DOUBLE_EQ(drains[0].values[1], 3.0);
  const auto flows = entries(kWell);
  ASSERT_EQ(flows.size(), 10u);
  for (const Entry& e : flows) EXPECT_NEAR(e.values[0], 5.0, 1e-9);  // 50 shared by 10 of 100 units
  EXPECT_TRUE(mfPackages().generalHead && mfPackages().river && mfPackages().drain && mfPackages().well);
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().ghb1], 16);
}

// An arc's cells reach the list from its end node back to its start node, each with the arc's
// length inside it.
TEST_F(MapSourcesSinks, ADrainArcListsItsCellsFromItsLastToItsFirst) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Drain"});
  // The arc starts and ends in the middle of a cell, so the cells hold 5, 10 and 5 of its 20
  // units. The lengths read the same both ways, so only the cell ids below prove the order.
  arcOf(c, 5.0, 95.0, 25.0, 95.0, "drain", {{"Cond.", 1.0}, {"Node1 Bot. elev.", 3.0}, {"Node2 Bot. elev.", 3.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const auto drains = entries(1);
  ASSERT_EQ(drains.size(), 3u);
  const int cells[] = {cellId(1, 1, 3), cellId(1, 1, 2), cellId(1, 1, 1)};
  const double conductances[] = {5.0, 10.0, 5.0};
  for (std::size_t n = 0; n < 3; ++n) {
    EXPECT_EQ(drains[n].cell, cells[n]) << n;
    EXPECT_NEAR(drains[n].values[0], conductances[n], 1e-9) << n;
  }
}

// A series that ends before the last period is held at its last value and said so once while the
// program runs; the flag is the process's, so the runs go in a fresh one.
TEST_F(MapSourcesSinks, ASeriesShortOfThePeriodsWarnsOnceWhileTheProgramRuns) {
  // In this style the child process starts the test program again from the beginning, so it can't
  // inherit a warning flag that an earlier test has already set.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string warned =
      "Some xy series do not cover the range of times specified by the MODFLOW stress periods. Values will be "
      "extrapolated from the information that is available.";
  // The periods end at 20 and the series at 5, so the first run has to warn and the second has to
  // stay silent. Results inside the child don't reach the parent as test failures, so the child
  // prints its verdict to stderr, where the parent matches it along with the exit code. Leaving by
  // _Exit skips the destructors and exit handlers.
  EXPECT_EXIT(
      {
        simulation(10, 10, 1, {{10.0, 1}, {10.0, 1}});
        coveragerec* c = sources({"Wells"});
        fpointrec* p = feature(c, 35.0, 35.0, 5.0, "well", {});
        setInt(c, FK_POINT, p->info->id, "Flow rate TS",
               xyNewSeries("", std::vector<double>{0.0, 5.0}, std::vector<double>{2.0, 2.0}, "rate"));
        const bool first = mfiRunMapToModflow({c}) && ui.messages.size() == 1 && ui.messages[0].text == warned;
        ui.messages.clear();
        const bool again = mfiRunMapToModflow({c}) && ui.messages.empty();
        for (const MessageBoxRequest& m : ui.messages) std::fprintf(stderr, "%s\n", m.text.c_str());
        std::fprintf(stderr, first && again ? "as expected\n" : "first %d again %d\n", first, again);
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "as expected");
}

TEST_F(MapSourcesSinks, ARunRedrawsTheMODFLOWParticleSets) {
  simulation(2, 2, 1);
  coveragerec* c = sources({"Drain"});
  arcOf(c, 5.0, 11.0, 5.0, 19.0, "drain", {{"Cond.", 1.0}, {"Node1 Bot. elev.", 3.0}, {"Node2 Bot. elev.", 3.0}});
  // The reference leads to a container that outlives the test, which is why it is emptied at the
  // end; otherwise the set would still be there for later tests.
  EParticles& particles = mpModflowParticles();
  particles.NewSet(false, true);
  particles.AddParticle(EParticle{}, 0);
  // The flag is put to 0 after the particle is added, so a value found after the run can only come
  // from the run itself.
  particles.GetSet(0).dirty = 0;
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(particles.GetSet(0).dirty, kSetDirtyAll) << "their pathline colours may follow the IBOUND zones";
  particles.Clear();
}

TEST_F(MapSourcesSinks, PolygonCellsTakeTheirAreaAsTheShare) {
  simulation(10, 10, 2);
  coveragerec* c = sources({"River", "Specified Flow"});
  // A polygon has no ends, so its head and bottom are single attributes without the Node1 and
  // Node2 prefixes that arcs use, and every cell gets the same 9.0.
  polygonOf(c, 0.0, 0.0, 20.0, 20.0, "river", {{"Cond.", 0.01}, {"Head-Stage", 9.0}, {"Bot. elev.", 4.0}});
  polygonOf(c, 50.0, 50.0, 100.0, 60.0, "spec. flow", {{"Flow rate", 50.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const auto rivers = entries(0);
  ASSERT_EQ(rivers.size(), 4u);  // layer 1 of the four columns inside, none of those along the loop
  for (const Entry& e : rivers) {
    // Cell ids count through a whole layer of 10 x 10 before the next one starts, so an id up to
    // 100 means layer 1 of the two.
    EXPECT_LE(e.cell, 100);
    EXPECT_NEAR(e.values[1], 1.0, 1e-9);  // 0.01 x 100 square units
    EXPECT_DOUBLE_EQ(e.values[0], 9.0);
  }
  const auto flows = entries(kWell);
  ASSERT_EQ(flows.size(), 5u);
  for (const Entry& e : flows) EXPECT_NEAR(e.values[0], 10.0, 1e-9);  // 50 over 500 square units, 100 a cell
}

TEST_F(MapSourcesSinks, ASeepageFaceDrainsTheTopActiveCellOfItsColumns) {
  simulation(10, 10, 3);  // tops 30, 20, 10
  coveragerec* c = sources({"Seepage Face"});
  // The drain's elevation is the top of the cell plus the offset, 30 + 0.5 = 30.5, and its
  // conductance is 2 per unit length x 10 units = 20.
  arcOf(c, 5.0, 90.0, 5.0, 100.0, "seepage face", {{"Cond.", 2.0}, {"Node1 Elev. offset", 0.5}, {"Node2 Elev. offset", 0.5}});
  fpointrec* p = point(c, 55.0, 55.0, 0.0, "seepage face");
  set(c, FK_POINT, p->info->id, "Cond.", 3.0);
  // With layer 1 inactive the point's drain moves to layer 2 and takes that layer's top, 20. A
  // point has no length, so its conductance of 3 is used whole.
  mfCellRecord(mfCellAt(1, 5, 6))->ibound = 0;  // the point's face starts in layer 2
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::map<int, std::vector<double>> drains;
  for (const Entry& e : entries(1)) drains[e.cell] = e.values;
  const std::map<int, std::vector<double>> expected{{cellId(1, 1, 1), {20.0, 30.5}}, {cellId(2, 5, 6), {3.0, 20.0}}};
  EXPECT_EQ(drains, expected);
}

TEST_F(MapSourcesSinks, ThePeriodValueOfAnArcIsInterpolatedAtTheCellsPosition) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"River"});
  farcrec* a = arcOf(c, 5.0, 0.0, 5.0, 100.0, "river", {{"Node1 Head-Stage", 10.0}, {"Node2 Head-Stage", 20.0}});
  // The context is built anew on each call, so the second reading sees the attributes changed in
  // between. The cell lies a quarter of the way from the start node, which gives 10 + 0.25 x (20 -
  // 10) = 12.5 for the constant ends.
  const auto contextAtQuarter = [&] {
    EMfMapContext context = mfiArcContext(*c, atts(c), *a);
    context.SetCell(nullptr, 1.0, 0.25);
    context.periodEnd = 10.0;
    return context;
  };
  EXPECT_DOUBLE_EQ(contextAtQuarter().PeriodValue("Head-Stage"), 12.5);
  // Two constant ends are not a mixed arc, so the first reading must leave nothing noted.
  EXPECT_EQ(fmCountMixedEndArcPaths(), 0);

  // A series of 8 at the start node, 5.0 at the end: 0.75 x 8 + 1.25, and the arc noted once.
  const int series = xyNewSeries("", std::vector<double>{0.0, 10.0}, std::vector<double>{8.0, 8.0}, "stage");
  setInt(c, FK_ARC, a->id, "Node1 Head-Stage TS", series);
  set(c, FK_ARC, a->id, "Node2 Head-Stage", 5.0);
  EMfMapContext context = contextAtQuarter();
  EXPECT_DOUBLE_EQ(context.PeriodValue("Head-Stage"), 7.25);
  // Reading the same arc again stands for its further cells and periods; the count below must stay
  // at 1.
  context.PeriodValue("Head-Stage");
  ASSERT_EQ(fmCountMixedEndArcPaths(), 1);
  const std::string warning = fmArcEndWarningText();
  EXPECT_EQ(warning.substr(warning.find("Arc id(s):\t")), "Arc id(s):\t" + std::to_string(a->id) + "\n");
  // rfind with position 0 can only match at the very start, so this checks that the warning begins
  // with the text.
  EXPECT_EQ(warning.rfind("The following arc(s) have constant values at one end and transient data on the other."
                          "\n\nCoverage path:\t",
                          0),
            0u);
}

TEST_F(MapSourcesSinks, TheConstantEndWarningListsEachPathsArcsInOrderAndARunShowsItOnce) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"General Head"});
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{7.0, 7.0}, "head");
  std::vector<farcrec*> arcs{arcOf(c, 5.0, 0.0, 5.0, 20.0, "gen. head", {{"Cond.", 1.0}}),
                             arcOf(c, 95.0, 0.0, 95.0, 20.0, "gen. head", {{"Cond.", 1.0}})};
  // Only the second end gets a series while the first keeps its constant, which is what makes both
  // arcs count as mixed.
  for (farcrec* a : arcs) setInt(c, FK_ARC, a->id, "Node2 Head-Stage TS", series);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  int shown = 0;
  for (const MessageBoxRequest& m : ui.messages)
    if (m.text.find("Arc id(s):\t" + std::to_string(arcs[0]->id) + ",  " + std::to_string(arcs[1]->id) + "\n") !=
        std::string::npos)
      ++shown;
  EXPECT_EQ(shown, 1);
  // The run has to empty the notes once it has shown them; otherwise the next run, on a coverage
  // without arcs, would repeat the warning.
  EXPECT_EQ(fmCountMixedEndArcPaths(), 0);
  ui.messages.clear();
  ASSERT_TRUE(mfiRunMapToModflow({sources({"General Head"})}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MapSourcesSinks, WellsTakeTheirScreensAndNameTheScreensOutsideTheGrid) {
  simulation(10, 10, 3);  // tops 30, 20, 10
  coveragerec* c = sources({"Wells"});
  // Without a screen the point's own z picks the layer: 25 lies between the tops 30 and 20, so
  // layer 1 takes the whole rate.
  feature(c, 35.0, 35.0, 25.0, "well", {{"Flow rate", -100.0}});
  // The screen from 25 to 15 has 5 units in layer 1 and 5 in layer 2, so each gets half of -60.
  // The z of 0 plays no part once "Use screen" is set.
  fpointrec* screened =
      feature(c, 55.0, 55.0, 0.0, "well", {{"Flow rate", -60.0}, {"Top scr.", 25.0}, {"Bot. scr.", 15.0}});
  setInt(c, FK_POINT, screened->info->id, "Use screen", 1);
  // This screen lies wholly above the top of 30, so the well gets no cell at all and appears only
  // in the warning, under the name set below.
  fpointrec* above =
      feature(c, 75.0, 75.0, 0.0, "well", {{"Flow rate", -1.0}, {"Top scr.", 50.0}, {"Bot. scr.", 40.0}});
  setInt(c, FK_POINT, above->info->id, "Use screen", 1);
  EXPECT_TRUE(atts(c).GetTable(FK_POINT)->SetStringValueByName(atts(c).GetTable(FK_POINT)->FindRowById(above->info->id),
                                                               "Name", "W3"));
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::map<int, double> rates;
  for (const Entry& e : entries(kWell)) rates[e.cell] = e.values[0];
  const std::map<int, double> expected{{cellId(1, 7, 4), -100.0}, {cellId(1, 5, 6), -30.0}, {cellId(2, 5, 6), -30.0}};
  EXPECT_EQ(rates, expected);
  EXPECT_EQ(warnings("The following well screens do not intersect the MODFLOW grid and will not be included in "
                     "the model: W3."),
            1);
}

// Each list names its wells in the coverage's order (its newest point first), joined by ", " and closed
// by a full stop, and the lists come one message each: outside the grid, above it, below it.
TEST_F(MapSourcesSinks, ScreensBeyondTheGridAreListedByWhereTheyLeaveIt) {
  simulation(10, 10, 3);  // tops 30, 20, 10, bottom 0
  coveragerec* c = sources({"Wells"});
  // Against a grid from 30 down to 0, A and B stick out at the top, C sticks out at the bottom and
  // D misses the grid altogether. E fits and must appear in no list. B, made after A, is named
  // before it.
  const struct {
    const char* name;
    double top, bottom;
  } wells[] = {{"A", 40.0, 25.0}, {"B", 35.0, 15.0}, {"C", 5.0, -5.0}, {"D", 50.0, 40.0}, {"E", 25.0, 15.0}};
  double x = 15.0;
  for (const auto& w : wells) {
    fpointrec* p = feature(c, x, 55.0, 0.0, "well", {{"Flow rate", -10.0}, {"Top scr.", w.top}, {"Bot. scr.", w.bottom}});
    // Each well moves one column on, so no two of them share a cell.
    x += 10.0;
    setInt(c, FK_POINT, p->info->id, "Use screen", 1);
    ASSERT_TRUE(atts(c).GetTable(FK_POINT)->SetStringValueByName(atts(c).GetTable(FK_POINT)->FindRowById(p->info->id),
                                                                 "Name", w.name));
  }
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::vector<std::string> listed;
  for (const MessageBoxRequest& m : ui.messages)
    if (m.text.find("well screens") != std::string::npos) listed.push_back(m.text);
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "The following well screens do not intersect the MODFLOW grid and will not be included in "
                        "the model: D.",
                        "The following well screens extend above the MODFLOW grid and will have their top elevations "
                        "changed to match the grid: B, A.",
                        "The following well screens extend below the MODFLOW grid and will have their bottom "
                        "elevations changed to match the grid: C."}));
}

// The screen reports are shared with the observation writers; what they met before the run must not
// name a well whose screen fits the grid.
TEST_F(MapSourcesSinks, ScreenReportsLeftByEarlierWritersNameNoWell) {
  simulation(10, 10, 3);  // tops 30, 20, 10
  int top = 0, bottom = 0;
  std::vector<double> shares;
  // These two calls and the flag set after them fill the shared reports just as an earlier writer
  // would. The run has to start from empty reports, or it would warn although its only well fits.
  mfiGetScreenLayers(50.0, 40.0, 5, 6, 3, top, bottom, true, shares);  // wholly above the grid
  mfiGetScreenLayers(35.0, 25.0, 5, 6, 3, top, bottom, true, shares);  // through the grid's top
  mfScreenReports().allConductivitiesZero = true;
  coveragerec* c = sources({"Wells"});
  fpointrec* fits = feature(c, 55.0, 55.0, 0.0, "well", {{"Flow rate", -60.0}, {"Top scr.", 25.0}, {"Bot. scr.", 15.0}});
  setInt(c, FK_POINT, fits->info->id, "Use screen", 1);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  for (const MessageBoxRequest& m : ui.messages) EXPECT_EQ(m.text.find("well screen"), std::string::npos) << m.text;
  // The screen from 25 to 15 crosses layers 1 and 2, so the well is mapped as usual, one entry in
  // each.
  EXPECT_EQ(entries(kWell).size(), 2u);
}

// A source/sink feature makes the cells it reaches variable-head, a specified-head cell too, before
// its entries are made; an inactive cell stays inactive.
TEST_F(MapSourcesSinks, AWellOverASpecifiedHeadCellMakesItVariableHead) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Wells"});
  feature(c, 35.0, 35.0, 5.0, "well", {{"Flow rate", -100.0}});
  feature(c, 55.0, 55.0, 5.0, "well", {{"Flow rate", -50.0}});
  // In MODFLOW a negative IBOUND marks a specified head, 0 an inactive cell and a positive value a
  // variable head. Both cells are set before the run, since the run itself reads and changes them.
  mfCellRecord(mfCellAt(1, 7, 4))->ibound = -1;
  mfCellRecord(mfCellAt(1, 5, 6))->ibound = 0;
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(ibound(1, 7, 4), 1);
  EXPECT_EQ(ibound(1, 5, 6), 0);
  std::map<int, double> rates;
  for (const Entry& e : entries(kWell)) rates[e.cell] = e.values[0];
  // The second well lies over the inactive cell, so it leaves no entry and its rate of -50 is not
  // moved elsewhere.
  EXPECT_EQ(rates, (std::map<int, double>{{cellId(1, 7, 4), -100.0}}));
}

// Only a source or sink of the flow makes the cells it reaches variable head: an observation point,
// a barrier or a feature that only the transport model reads leaves a specified-head cell specified.
TEST_F(MapSourcesSinks, OnlySourcesAndSinksMakeTheirCellsVariableHead) {
  const struct Case {
    const char* type;
    bool arc;
    int ibound;
  } cases[] = {
      {"obs. pt", false, -1},
      {"barrier", true, -1},
      {"spec. conc.", false, -1},
      {"mass loading", true, -1},
      {"well", false, 1},
      {"drain", true, 1},
  };
  simulation(10, 10, 1);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    // The coverage allows all the types under test, so the feature's own type is the only thing
    // that can change the outcome.
    coveragerec* c = coverage({"Head"}, {"Wells", "Barrier", "Drain", "Specified Conc.", "Mass Loading"});
    if (k.arc)
      arcOf(c, 35.0, 0.0, 35.0, 100.0, k.type, {{"Hyd. char.", 0.1}, {"Cond.", 1.0}});
    else
      feature(c, 35.0, 35.0, 5.0, k.type, {{"Flow rate", -100.0}});
    // The simulation is shared by all cases, so both cells are set again each time; a well or
    // drain turns the first one to 1. An arc at x = 35 passes through both cells, a point at y =
    // 35 only through the one in row 7.
    mfCellRecord(mfCellAt(1, 7, 4))->ibound = -1;
    mfCellRecord(mfCellAt(1, 3, 4))->ibound = 0;
    ASSERT_TRUE(mfiRunMapToModflow({c}));
    EXPECT_EQ(ibound(1, 7, 4), k.ibound);
    EXPECT_EQ(ibound(1, 3, 4), 0);
  }
}

// A well's rate is its total: shared by the active cells of its layer range, never repeated in each.
TEST_F(MapSourcesSinks, AWellsRateIsSharedByTheActiveLayersOfItsRange) {
  // The layers are equally thick, so the active ones share evenly: -5000 becomes -2500 in each of
  // two, or stays whole when one of them is inactive. An inactiveLayer of 0 means that none is
  // switched off.
  const struct Case {
    const char* name;
    int from, to, inactiveLayer;
    std::map<int, double> rates;  // by layer
  } cases[] = {
      {"two active layers", 1, 2, 0, {{1, -2500.0}, {2, -2500.0}}},
      {"one of two active", 1, 2, 2, {{1, -5000.0}}},
      {"one layer", 2, 2, 0, {{2, -5000.0}}},
      {"three layers", 1, 3, 0, {{1, -5000.0 / 3}, {2, -5000.0 / 3}, {3, -5000.0 / 3}}},
  };
  simulation(10, 10, 3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // An earlier case may have switched a layer off, so all three are made active again before
    // this case switches off its own.
    for (int layer = 1; layer <= 3; ++layer) mfCellRecord(mfCellAt(layer, 7, 4))->ibound = 1;
    if (k.inactiveLayer > 0) mfCellRecord(mfCellAt(k.inactiveLayer, 7, 4))->ibound = 0;
    coveragerec* c = sources({"Wells"});
    // The point's z of 25 lies in layer 1, yet the case with range 2 to 2 expects its rate in
    // layer 2, so the coverage's range decides and not the height.
    layerRange(c, k.from, k.to);
    feature(c, 35.0, 35.0, 25.0, "well", {{"Flow rate", -5000.0}});
    ASSERT_TRUE(mfiRunMapToModflow({c}));
    std::map<int, double> rates;
    for (const Entry& e : entries(kWell)) {
      int layer = 0, row = 0, column = 0;
      ASSERT_TRUE(mfCellPosition(e.cell, layer, row, column));
      EXPECT_EQ(row * 100 + column, 704);
      // Rates are added up rather than assigned, so a layer that received the rate twice would
      // show a wrong total instead of hiding it.
      rates[layer] += e.values[0];
    }
    // The sizes are compared first because reading rates[layer] below would insert a missing layer
    // with a rate of 0.
    ASSERT_EQ(rates.size(), k.rates.size());
    for (const auto& [layer, rate] : k.rates) EXPECT_NEAR(rates[layer], rate, 1e-9) << "layer " << layer;
  }
}

// The arc passes through the ten cells of column 1. Row 1 is inactive and row 2 has a
// specified-head entry, which leaves eight. A cell in that list is skipped, unlike a cell with
// only an IBOUND of -1, which a source or sink turns to variable head.
TEST_F(MapSourcesSinks, InactiveAndSpecifiedHeadCellsTakeNoEntries) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"General Head"});
  arcOf(c, 5.0, 0.0, 5.0, 100.0, "gen. head", {{"Cond.", 1.0}});
  mfCellRecord(mfCellAt(1, 1, 1))->ibound = 0;
  const std::vector<int> chd{cellId(1, 2, 1)};
  const BcCellSeries heads(1, {1.0});
  ASSERT_TRUE(mfModelData()->AddBcCells(kChd, chd, {""}, {""}, {1.0}, {0}, &heads, &heads));
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const auto ghb = entries(kGhb);
  EXPECT_EQ(ghb.size(), 8u);
  for (const Entry& e : ghb) EXPECT_TRUE(e.cell != cellId(1, 1, 1) && e.cell != chd[0]);

  // A cell past the end of the activity array is left, never read beyond it.
  EMfBcCacheSet caches;
  // The transfer finds its caches through this shared pointer rather than an argument. It has to
  // go back to null before the local caches go out of scope, or later code would follow a dangling
  // pointer.
  mfCurrentBcCacheSet() = &caches;
  EMfMapContext context;
  context.atts = &atts(c);
  context.kind = FK_ARC;
  context.featureId = c->arcs.head->id;
  context.bcType = "gen. head";
  context.cell = mfCellAt(1, 10, 10);
  // The activity array covers only ten cells while the context names the last of the grid's
  // hundred. The call must still succeed and add nothing.
  EXPECT_TRUE(mfiTransferCellPeriods(context, {}, std::vector<int>(10, 1)));
  mfCurrentBcCacheSet() = nullptr;
  EXPECT_EQ(caches.generalHead.NumEntries(), 0);
}

TEST_F(MapSourcesSinks, AnAutoAssignedFeatureReachesOnlyTheLayersThatHoldItsHead) {
  simulation(10, 10, 3);  // tops 30, 20, 10, bottom 0
  // With 1 the layer that holds the head is taken: 15 lies between 20 and 10, so layer 2, while 35
  // is above the grid and falls to layer 1. With 2 the layers below come along as well, and with 0
  // the head is ignored.
  const struct Case {
    int automatic;
    double head;
    std::set<int> layers;
  } cases[] = {{1, 15.0, {2}}, {1, 35.0, {1}}, {2, 15.0, {2, 3}}, {0, 15.0, {1}}};
  for (const Case& k : cases) {
    coveragerec* c = sources({"General Head", "Layer range"});
    farcrec* a = arcOf(c, 5.0, 95.0, 5.0, 85.0, "gen. head",
                       {{"Cond.", 1.0}, {"Node1 Head-Stage", k.head}, {"Node2 Head-Stage", k.head}});
    setInt(c, FK_ARC, a->id, "Auto assign layer", k.automatic);
    ASSERT_TRUE(mfiRunMapToModflow({c}));
    std::set<int> layers;
    // Only this round's layers are expected, although the cases share one simulation, so each run
    // has to replace the general-head entries of the round before.
    for (const Entry& e : entries(kGhb)) {
      int layer = 0, row = 0, column = 0;
      ASSERT_TRUE(mfCellPosition(e.cell, layer, row, column));
      layers.insert(layer);
    }
    EXPECT_EQ(layers, k.layers) << k.automatic << " " << k.head;
  }
}

TEST_F(MapSourcesSinks, ValuesComeFromATinUnderTheCellWhenTheFeatureNamesOne) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"River"});
  const std::string surface = flatTin(12.0, 20.0, 110.0);  // not over column 1
  // The attributes say 4 and the TIN says 12, so the stage found in a cell tells which of the two
  // it came from. Each arc has its own column.
  auto river = [&](double x, const std::string& start, const std::string& end) {
    farcrec* a = arcOf(c, x, 95.0, x, 85.0, "river",
                       {{"Cond.", 1.0}, {"Node1 Head-Stage", 4.0}, {"Node2 Head-Stage", 4.0}});
    EAttTable& table = *atts(c).GetTable(FK_ARC);
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(a->id), "Node1 Head-Stage TIN", start));
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(a->id), "Node2 Head-Stage TIN", end));
  };
  river(55.0, surface, surface);
  river(75.0, surface, "");  // the ends differ: the attributes
  river(5.0, surface, surface);  // outside the TIN: its nearest vertex
  river(35.0, "{00000000-0000-0000-0000-0000000000ff}", "{00000000-0000-0000-0000-0000000000ff}");
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  // Each arc also reaches row 2, but only the cells of row 1 are checked. A cell without an entry
  // would read as 0, which matches neither source.
  std::map<int, double> stage;
  for (const Entry& e : entries(kRiver)) stage[e.cell] = e.values[0];
  EXPECT_DOUBLE_EQ(stage[cellId(1, 1, 6)], 12.0);
  EXPECT_DOUBLE_EQ(stage[cellId(1, 1, 8)], 4.0);
  EXPECT_DOUBLE_EQ(stage[cellId(1, 1, 1)], 12.0);
  EXPECT_DOUBLE_EQ(stage[cellId(1, 1, 4)], 4.0) << "a text that names no TIN";
}

// More cells than one batch holds reach the store whole and in the order they were mapped.
TEST_F(MapSourcesSinks, RiverCellsBeyondOneBatchReachTheStoreInTheirOrder) {
  simulation(10, 10, 1);
  // The count goes past two whole batches, so the cells can't all wait in one batch, and FlushAll
  // has to bring out whatever the last one still holds.
  constexpr int kCells = 2 * EMfBcCache::kBatchSize + 2000;
  {
    EMfBcCacheSet caches;
    // The cell ids repeat every 100, so they can't show the order alone; the running number stored
    // as the stage makes every entry distinct, and a lost or swapped batch shows at once.
    for (int n = 0; n < kCells; ++n) {
      const double values[] = {static_cast<double>(n), 1.0, 0.5};
      caches.river.AddCell(n % 100 + 1, 1.0, "", "", values);
    }
    ASSERT_TRUE(caches.FlushAll());
  }
  const std::vector<Entry> rivers = entries(0);
  ASSERT_EQ(rivers.size(), static_cast<std::size_t>(kCells));
  for (int n = 0; n < kCells; ++n) {
    ASSERT_EQ(rivers[n].cell, n % 100 + 1) << n;
    ASSERT_EQ(rivers[n].values[0], n) << n;
  }
}

TEST_F(MapSourcesSinks, UseLastFlagsMarkThePeriodsThatRepeat) {
  simulation(10, 10, 1, {{1.0, 1}, {1.0, 1}, {1.0, 1}});
  coveragerec* c = sources({"Wells"});
  fpointrec* p = feature(c, 35.0, 35.0, 5.0, "well", {});
  // -5 over the first two periods, -9 over the third.
  const int series =
      xyNewSeries("", std::vector<double>{0.0, 2.0, 2.0, 3.0}, std::vector<double>{-5.0, -5.0, -9.0, -9.0}, "rate");
  setInt(c, FK_POINT, p->info->id, "Flow rate TS", series);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  // Periods count from 0 here: 1 is the second period, which repeats -5, and 2 is the third, where
  // the rate steps to -9. The series has two points at time 2 to make that step sharp.
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kWell));
  EXPECT_FALSE(mfModelData()->GetBcUseLast(2, kWell));
}

TEST_F(MapSourcesSinks, UseLastFlagsTakeValuesWithinTwoToTheMinus52OfTheirSumAsRepeated) {
  simulation(10, 10, 1, {{1.0, 1}, {1.0, 1}, {1.0, 1}});
  coveragerec* c = sources({"Wells"});
  fpointrec* p = feature(c, 35.0, 35.0, 5.0, "well", {});
  // The second period's rate lies two units of the last place above the first's, the third's 2^-50 above.
  const double rate = -1.0, close = -(1.0 + 0x1p-51), far = -(1.0 + 0x1p-49);
  // Two points at each period boundary keep every rate constant within its period, so the period
  // means are the exact numbers and no slope blurs the tiny differences.
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0, 1.0, 2.0, 2.0, 3.0},
                                 std::vector<double>{rate, rate, close, close, far, far}, "rate");
  setInt(c, FK_POINT, p->info->id, "Flow rate TS", series);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  // The first two rates differ by 2^-51 and their sum is about 2, so the limit is 2 x 2^-52 =
  // 2^-51 and they count as equal. The third differs from the second by 2^-49 - 2^-51, three times
  // that limit, so it is a new value.
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kWell));
  EXPECT_FALSE(mfModelData()->GetBcUseLast(2, kWell));
}

TEST_F(MapSourcesSinks, WithAReferenceTimeThePeriodsRunFromTheReferenceDate) {
  simulation(10, 10, 1, {{2.0, 1}, {3.0, 1}});
  mfReferenceTime() = reftimerec{2000, 1, 1, 0, 0, 0.0, true};
  const double start = fnDateFromRefTime(mfReferenceTime()).days;
  const auto times = mfiStressPeriodTimes();
  ASSERT_EQ(times.size(), 2u);
  EXPECT_DOUBLE_EQ(times[0].first, start);
  // The second period runs from 2 to 5 time units after the reference date, converted into the
  // days in which the date is counted.
  EXPECT_NEAR(times[1].first, start + fnTimeSpanFromCurrentUnits(2.0), 1e-9);
  EXPECT_NEAR(times[1].second, start + fnTimeSpanFromCurrentUnits(5.0), 1e-9);

  // A rate rising by 1 per time unit from the reference date: means 1 and 3.5 over the periods.
  coveragerec* c = sources({"Wells"});
  fpointrec* p = feature(c, 35.0, 35.0, 5.0, "well", {});
  const int series = xyNewSeries("", std::vector<double>{start, start + fnTimeSpanFromCurrentUnits(5.0)},
                                 std::vector<double>{0.0, 5.0}, "rate");
  setInt(c, FK_POINT, p->info->id, "Flow rate TS", series);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::vector<BcCellSeries> values;
  // The values are indexed by entry, then by value within the entry, then by period: one well
  // cell, one rate, two periods.
  ASSERT_TRUE(mfModelData()->GetWellValues(&values));
  ASSERT_EQ(values.size(), 1u);
  ASSERT_EQ(values[0].size(), 1u);
  ASSERT_EQ(values[0][0].size(), 2u);
  EXPECT_NEAR(values[0][0][0], 1.0, 1e-6);
  EXPECT_NEAR(values[0][0][1], 3.5, 1e-6);
  // The reference time is shared by the whole program, so it has to be reset; the periods then
  // count from 0 again, the first from 0 to 2.
  mfResetReferenceTime();
  EXPECT_EQ(mfiStressPeriodTimes().front(), (std::pair{0.0, 2.0}));
}

// The two checks differ in force: a model of another kind refuses the run and leaves no cell
// behind, while a different flow package only brings a message and the mapping goes on.
TEST_F(MapSourcesSinks, ChecksStopTheRunBeforeAnythingChanges) {
  simulation(10, 10, 1);
  coveragerec* other = coverage({}, {"General Head"}, 0, "MODAEM");
  arcOf(other, 5.0, 0.0, 5.0, 100.0, "gen. head", {{"Cond.", 1.0}});
  EXPECT_FALSE(mfiRunMapToModflow({other}));
  EXPECT_TRUE(asked("The current conceptual model is not a MODFLOW conceptual model. Aborting."));
  EXPECT_EQ(mfModelData()->GetNumBcs(kGhb), 0);

  coveragerec* c = sources({"General Head"});
  arcOf(c, 5.0, 0.0, 5.0, 100.0, "gen. head", {{"Cond.", 1.0}});
  static_cast<EConModKVX*>(atts(c).GetConMod())->m_flowPackage = "BCF";
  ui.messages.clear();
  EXPECT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_TRUE(asked("The flow package specified with the conceptual model of the coverage(s) being mapped does not "
                    "coincide with the flow package of the current MODFLOW simulation. Some data may be ignored."));
  // The arc runs the full height of column 1, one cell in each of the ten rows.
  EXPECT_EQ(mfModelData()->GetNumBcs(kGhb), 10);
}

TEST_F(MapSourcesSinks, TheGridsKMustRunAlongZEitherWay) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"General Head"});
  arcOf(c, 5.0, 0.0, 5.0, 100.0, "gen. head", {{"Cond.", 1.0}});
  // The grid is shared, so its own axis number is kept here and put back at the end.
  const int numbered = ge3DGrid().kAxis;
  const struct {
    int kAxis;
    // The refused axes come first because they expect a count of 0; after a successful run the ten
    // cells would still be in the list.
    bool runs;
  } cases[] = {{1, false}, {-2, false}, {3, true}, {-3, true}};
  for (const auto& k : cases) {
    ui.messages.clear();
    ge3DGrid().kAxis = k.kAxis;
    EXPECT_EQ(mfiRunMapToModflow({c}), k.runs) << k.kAxis;
    EXPECT_EQ(asked("The 3D grid must have a 'k' orientation along the z-direction."), !k.runs) << k.kAxis;
    EXPECT_EQ(mfModelData()->GetNumBcs(kGhb), k.runs ? 10 : 0) << k.kAxis;
  }
  ge3DGrid().kAxis = numbered;
}

TEST_F(MapSourcesSinks, TheCommandTakesTheGivenCoveragesWithoutAsking) {
  simulation(10, 10, 1);
  coveragerec* a = sources({"Wells"});
  coveragerec* b = sources({"Wells"});
  feature(a, 35.0, 35.0, 5.0, "well", {{"Flow rate", -1.0}});
  feature(b, 65.0, 65.0, 5.0, "well", {{"Flow rate", -2.0}});
  bool asked = false;
  mfSetMapToModelScopeDialog([&](int&) { return asked = true; });
  EXPECT_TRUE(mfMapToModflow(true, {itemOf(a), itemOf(b)}));
  EXPECT_FALSE(asked);
  EXPECT_EQ(mfModelData()->GetNumBcs(kWell), 2);

  // From the menu: the scope dialog starts at "All applicable coverages"; Cancel changes nothing.
  int offered = -1;
  // The scope is passed by reference and already holds the command's proposal, so it is noted
  // before the dialog is cancelled by returning false.
  mfSetMapToModelScopeDialog([&](int& scope) {
    offered = scope;
    return false;
  });
  EXPECT_FALSE(mfMapToModflow(true, {}));
  EXPECT_EQ(offered, 1);
  mfSetMapToModelScopeDialog({});
}

TEST_F(MapSourcesSinks, ConceptualModelsGiveTheirCoveragesThatTheScopeAllows) {
  simulation(10, 10, 1);
  coveragerec* shown = sources({"Wells"});
  coveragerec* hidden = sources({"Wells"});
  feature(shown, 35.0, 35.0, 5.0, "well", {{"Flow rate", -1.0}});
  feature(hidden, 65.0, 65.0, 5.0, "well", {{"Flow rate", -2.0}});
  hidden->visible = 0;
  std::vector<ETreeItem*> models;
  for (coveragerec* c : {shown, hidden}) models.push_back(ptFindAncestorOfKind(c->treeItem, TI_CONMOD));
  // Scope 2 leaves out the hidden coverage and gives one well, while scope 1 takes both.
  const struct {
    int scope, wells;
  } cases[] = {{2, 1}, {1, 2}};
  for (const auto& c : cases) {
    // Both well cells are emptied before each round, so the count belongs to that round's scope.
    // In the first round there is nothing to remove, and the call still has to return true.
    ASSERT_TRUE(mfModelData()->RemoveBcCells(kWell, {cellId(1, 7, 4), cellId(1, 4, 7)}));
    int asked = 0;
    mfSetMapToModelScopeDialog([&](int& scope) {
      ++asked;
      scope = c.scope;
      return true;
    });
    EXPECT_TRUE(mfMapToModflow(true, models));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(mfModelData()->GetNumBcs(kWell), c.wells) << c.scope;
  }
  mfSetMapToModelScopeDialog({});
}

TEST_F(MapSourcesSinks, WithoutASimulationTheCommandSaysSo) {
  // Only a grid is built, without a simulation, so the refusal comes from the missing simulation
  // and not from a missing grid.
  build3D(2, 2, 1);
  coveragerec* c = sources({"Wells"});
  EXPECT_FALSE(mfMapToModflow(true, {itemOf(c)}));
  EXPECT_TRUE(asked("MODFLOW is not initialized. Unable to proceed with Map->MODFLOW command."));
}

TEST_F(MapSourcesSinks, MappingForModpathAlsoNeedsItsData) {
  simulation(2, 2, 1);
  coveragerec* c = sources({"Wells"});
  // The first flag chooses between the MODFLOW and the MODPATH command. MODPATH fails without its
  // data and works with it, while MODFLOW runs without any. The coverage is empty, which is no
  // reason to fail.
  const struct {
    bool modflow, modpathData, mapped;
  } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
  for (const auto& k : cases) {
    // The data is deleted at the start of each round, so a round that expects none can't find what
    // an earlier one created.
    mpDeleteSimulation();
    if (k.modpathData) {
      ASSERT_EQ(mpNewSimulation(), 1);
    }
    ui.messages.clear();
    EXPECT_EQ(mfMapToModflow(k.modflow, {itemOf(c)}), k.mapped) << k.modflow << k.modpathData;
    EXPECT_EQ(asked("MODPATH is not initialized. Unable to proceed with Map->MODPATH command."), !k.mapped)
        << k.modflow << k.modpathData;
  }
  mpDeleteSimulation();
}

TEST_F(MapSourcesSinks, ScreenLayersFollowTheLayerTops) {
  simulation(1, 1, 3);  // tops 30, 20, 10, bottom 0
  // A top of exactly 20 belongs to layer 2, whose top it is, and not to layer 1 above it. A screen
  // outside the grid gives a top layer greater than the bottom layer and no shares, so a loop from
  // top to bottom does nothing.
  struct Case {
    double top, bottom;
    int topLayer, bottomLayer;
    std::vector<double> shares;
    bool outside;
  } cases[] = {{25.0, 15.0, 1, 2, {0.5, 0.5}, false},
               {20.0, 15.0, 2, 2, {1.0}, false},
               {50.0, 40.0, 100, 99, {}, true}};
  for (const Case& c : cases) {
    int top = 0, bottom = 0;
    std::vector<double> shares;
    // The reports keep what earlier calls noted, so they are emptied before each case, and once
    // more at the end for the tests that follow.
    mfScreenReports() = {};
    mfiGetScreenLayers(c.top, c.bottom, 1, 1, 3, top, bottom, true, shares);
    EXPECT_EQ(top, c.topLayer) << c.top;
    EXPECT_EQ(bottom, c.bottomLayer) << c.top;
    EXPECT_EQ(shares, c.shares) << c.top;
    EXPECT_EQ(mfScreenReports().outsideGrid, c.outside) << c.top;
  }
  mfScreenReports() = {};
}

TEST_F(MapSourcesSinks, AFeaturesLayerRangeKeepsToTheGrid) {
  simulation(10, 10, 3);
  coveragerec* c = sources({"Drain", "Seepage Face", "Layer range"});
  // The coverage's own range of 2 to 2 appears in none of the expected results, which shows that
  // the feature's columns or its type decide.
  layerRange(c, 2, 2);
  // Automatic assignment opens the whole grid whatever the columns say, and so does a seepage
  // face. Otherwise each end is limited to 1 to 3, so 0 to 9 becomes 1 to 3, but a reversed range
  // of 3 to 1 keeps its order.
  const struct {
    const char* type;
    int automatic, from, to;  // -1: the column left empty
    int expectedFrom, expectedTo;
  } cases[] = {
      {"drain", 1, 2, 2, 1, 3},
      {"drain", 0, 0, 9, 1, 3},
      {"drain", 0, 3, 1, 3, 1},
      {"seepage face", 0, 3, 3, 1, 3},
  };
  for (const auto& k : cases) {
    fpointrec* p = point(c, 55.0, 55.0, 0.0, k.type);
    const int id = p->info->id;
    setInt(c, FK_POINT, id, "Auto assign layer", k.automatic);
    setInt(c, FK_POINT, id, "From layer", k.from);
    setInt(c, FK_POINT, id, "To layer", k.to);
    int from = 0, to = 0;
    // The last layer is the first argument and the first layer is the last one; both are
    // references to int, so swapping them would still compile.
    mfiGetFeatureLayerRange(to, atts(c), FK_POINT, id, 3, from);
    EXPECT_EQ(from, k.expectedFrom) << k.type << k.automatic << k.from << k.to;
    EXPECT_EQ(to, k.expectedTo) << k.type << k.automatic << k.from << k.to;
  }
}

}  // namespace
