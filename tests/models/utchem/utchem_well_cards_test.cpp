// The well-data section: the boundary cards, the wells and every injection period's cards.
#include <gtest/gtest.h>

#include "UtchemFilesFixture.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemWellSeries.h"
#include "plots/series/XYSeries.h"

namespace {

using UtchemWellCardsTest = UtchemFilesFixture;

// One simulation is rewritten for each case, so every field that a case varies must be set again
// in the loop. A title that is missing from the file reads as "absent".
TEST_F(UtchemWellCardsTest, TheFirstPeriodFollowsTheBoundaryFlagsAndTheTimeStepOption) {
  chsimrec& sim = newSimulation(3, 2, 1);
  chinjperiodrec& period = sim.time.periods.front();
  // The four step values all differ, so two swapped columns would fail the check of the DT card.
  period.duration = 10, period.DT = 0.5, period.DCLIM = 0.25, period.DTMAX = 2, period.DTMIN = 0.125;
  period.ITIME = 1;
  struct Case {
    unsigned char ibl, ibr, ibt;
    int izone, autoTimeStep;
    std::string ibound;
    bool boundaryFlags, left, right;
  };
  // One boundary flag is enough for IBOUND 1 and the flags card. The left and right cards also
  // need IZONE 0: the third case sets IBL but has zone 1 and gets no PBL card.
  const std::vector<Case> cases{
      {0, 0, 0, 2, 0, "  0  2", false, false, false},
      {1, 1, 0, 0, 1, "  1  0", true, true, true},
      {1, 0, 0, 1, 0, "  1  1", true, false, false},
      {0, 0, 1, 2, 0, "  1  2", true, false, false},
  };
  for (const Case& c : cases) {
    chboundrec& b = sim.boundaries;
    b.IBL = c.ibl, b.IBR = c.ibr, b.IBT = c.ibt, b.IZONE = c.izone;
    sim.time.autoTimeStep = c.autoTimeStep;
    writeInput();
    const std::string what = c.ibound + (c.autoTimeStep ? " automatic" : " constant");
    EXPECT_EQ(after("*----IBOUND IZONE"), c.ibound) << what;
    const std::string flags = "  " + std::to_string(c.ibl) + "  " + std::to_string(c.ibr) + "  " +
                              std::to_string(c.ibt) + "  0  0";
    EXPECT_EQ(after("*----IBL IBR IBT WTABL WTABR"), c.boundaryFlags ? flags : "absent") << what;
    EXPECT_EQ(after("*----PBL C1BL C5BL C6BL"), c.left ? "  0  0  0  0" : "absent") << what;
    EXPECT_EQ(has("*----PBR C1BR C5BR C6BR"), c.right) << what;
    EXPECT_EQ(after("*----NWELL IRO ITIME NWREL"), "  0  2  1  0") << what;
    // The only period lasts 10, so its end appears both as TINJ and as RSTC.
    EXPECT_EQ(after("*----TINJ CUMPR1 CUMHI1 WRHPV WRPRF RSTC"), "  10  1  1  1  1  10") << what;
    EXPECT_EQ(after("*----DT DCLIM DTMAX DTMIN"), c.autoTimeStep ? "  0.5  0.25  2  0.125" : "absent") << what;
    // Titles are matched as whole lines: the longer automatic title also starts with "*----DT" and
    // still does not count as this card.
    EXPECT_EQ(after("*----DT"), c.autoTimeStep ? "absent" : "  0.5") << what;
    // The step card closes the section, and with it the whole file.
    EXPECT_EQ(input.back(), c.autoTimeStep ? "  0.5  0.25  2  0.125" : "  0.5") << what;
  }
}

// Takes the length of each period, not its end time. The old periods are replaced by default ones,
// so other period fields must be set after this call.
void setPeriods(chsimrec& sim, const std::vector<double>& durations) {
  sim.time.periods.assign(durations.size(), chinjperiodrec{});
  for (std::size_t p = 0; p < durations.size(); ++p) sim.time.periods[p].duration = durations[p];
}

// The section from its title line to the end of the file.
std::string wellSection(const std::vector<std::string>& input) {
  std::string text;
  bool in = false;
  for (const std::string& line : input) {
    in = in || line == "CC  WELL DATA";
    // The flag is raised before this test, so the title line itself belongs to the result. Every
    // line gets a newline, the last one too.
    if (in) text += line + "\n";
  }
  return text;
}

// Periods after the first open with IBMOD and use shorter titles, such as IBOUND without IZONE,
// which lets the counts below tell them apart from the first period's cards.
TEST_F(UtchemWellCardsTest, LaterPeriodsRepeatTheBoundaryAndWellCards) {
  chsimrec& sim = newSimulation(3, 2, 1);
  setPeriods(sim, {10, 5, 5});
  chboundrec& b = sim.boundaries;
  struct Case {
    unsigned char ibl;
    int izone;
    std::string ibmod;
    int firstPbl, pbl;  // PBL cards in the first period and in all
  };
  // A nonzero zone holds back the PBL card in the first period only: with IBL 1, zone 1 gives two
  // cards over three periods and zone 0 gives three.
  for (const Case& c : std::vector<Case>{{0, 2, "  0", 0, 0}, {1, 1, "  1", 0, 2}, {1, 0, "  1", 1, 3}}) {
    b.IBL = c.ibl, b.IZONE = c.izone;
    writeInput();
    const std::string what = std::to_string(c.ibl) + " zone " + std::to_string(c.izone);
    EXPECT_EQ(after("*----IBMOD"), c.ibmod) << what;
    // The first period has no IBMOD card, so occurrence 1 belongs to the third period.
    EXPECT_EQ(after("*----IBMOD", 1), c.ibmod) << what;
    EXPECT_EQ(count("*----IBOUND"), c.ibl ? 2 : 0) << what;
    EXPECT_EQ(count("*----PBL C1BL C5BL C6BL"), c.pbl) << what;
    // The offset counts from the title line. Two CC lines stand above each title, so -3 reaches
    // the last data line of the card before, which is the PBL line only if that card was written.
    const bool firstHasPbl = after("*----NWELL IRO ITIME NWREL", 0, -3) == "  0  0  0  0";
    EXPECT_EQ(firstHasPbl, c.firstPbl == 1) << what;
  }
  for (int p = 0; p < 3; ++p) {
    // The card holds the running end time, not the length: durations 10, 5 and 5 end at 10, 15 and
    // 20.
    const std::string end = std::to_string(10 + 5 * p);
    EXPECT_EQ(after("*----TINJ CUMPR1 CUMHI1 WRHPV WRPRF RSTC", p), "  " + end + "  1  1  1  1  " + end);
    EXPECT_EQ(after("*----DT", p), "  1") << "constant steps: the DT card in every period";
  }
  EXPECT_EQ(after("*----NWELL IRO ITIME NWREL"), "  0  2  0  0");
  // This card normally carries one flag for each well after IRO and ITIME; without wells only
  // those two remain.
  EXPECT_EQ(after("*----IRO ITIME IFLAG"), "  2  0");
  EXPECT_EQ(after("*----NWEL2"), "  0");
  EXPECT_EQ(after("*----NWEL1", 1), "  0");
}

// The well type decides which of the injection, pressure and production cards appear, and also the
// sign of the limits. Each case starts with a new well, so no schedule value carries over from the
// case before.
TEST_F(UtchemWellCardsTest, EachWellTypeWritesItsRateCards) {
  chsimrec& sim = newSimulation(3, 2, 1);
  // Water to polymer: four components.
  for (int kind : {CH_CHLORIDE, CH_CALCIUM, CH_ALCOHOL1, CH_ALCOHOL2}) sim.standard[kind].ICF = 0;
  sim.standard[CH_POLYMER].ICF = 1;
  // The injection lines hold one concentration for each written component, so this count fixes
  // their expected width below.
  ASSERT_EQ(chWrittenComponents(sim).size(), 4u);
  struct Case {
    int type;
    std::string limits;
    int injectionLines, pressureCards, productionCards;
  };
  // Types 0 and 2 write injection lines, types 1 and 2 a pressure, and type 3 a production rate.
  // Type 2 therefore has two cards, and types 1 and 3 have negative upper limits.
  for (const Case& c : std::vector<Case>{{0, "0  0.0  5000  0.0  10000", 1, 0, 0},
                                         {1, "0  0.0  -5000  0.0  -10000", 0, 1, 0},
                                         {2, "0  0.0  5000  0.0  10000", 1, 1, 0},
                                         {3, "0  0.0  -5000  0.0  -10000", 0, 0, 1}}) {
    sim.wells.clear();
    sim.wells.emplace_back();
    chwellrec& well = sim.wells.back();
    well.type = c.type, well.IW = 2, well.JW = 3, well.RW = 0.5, well.SWELL = 2;
    // The new well gets its series here, so this has to come before the ids of PWF and QI are
    // used.
    chSyncWellSeries(sim);
    const double pressure = 3000, rate = 7;
    // Only the value at the first time is changed, which is the one the single period writes.
    xySetYValue(well.PWF.id(), 0, &pressure);
    xySetYValue(well.QI[0].id(), 0, &rate);
    writeInput();
    const std::string what = "type " + std::to_string(c.type);
    EXPECT_EQ(after("*----NWELL IRO ITIME NWREL"), "  1  2  0  1") << what;
    // IFLAG is the type plus one, so type 3 is written as 4.
    EXPECT_EQ(after("*----IDW IW JW IFLAG RW SWELL IDIR IFIRST ILAST IPRF"),
              "  1  2  3  " + std::to_string(c.type + 1) + "  0.5  2  3  1  1  0")
        << what;
    EXPECT_EQ(after("*----WELLNAME"), "well") << what;
    EXPECT_EQ(after("*----ICHECK PWFMIN PWFMAX QTMIN QTMAX"), c.limits) << what;
    const std::string injection = "*----ID(M) QI(M,L), C(M,KC,L)";
    // The title is counted once, although three data lines follow it.
    EXPECT_EQ(count(injection), c.injectionLines) << what;
    if (c.injectionLines) {
      // The line holds the well number, the rate and four concentrations. The three lines stand
      // for QI[0] to QI[2], and only the first was given a rate.
      EXPECT_EQ(after(injection, 0, 1), "  1  7  0  0  0  0") << what;
      EXPECT_EQ(after(injection, 0, 2), "  1  0  0  0  0  0") << what;
      EXPECT_EQ(after(injection, 0, 3), "  1  0  0  0  0  0") << what;
    }
    EXPECT_EQ(count("*----ID(M) PWF(M)"), c.pressureCards) << what;
    if (c.pressureCards) {
      EXPECT_EQ(after("*----ID(M) PWF(M)"), "  1  3000") << what;
    }
    EXPECT_EQ(count("*----ID(M) QI(M)"), c.productionCards) << what;
    if (c.productionCards) {
      EXPECT_EQ(after("*----ID(M) QI(M)"), "  1  7") << what;
    }
  }
}

TEST_F(UtchemWellCardsTest, AutomaticStepsWriteTheLimitsInEveryPeriod) {
  chsimrec& sim = newSimulation(3, 2, 1);
  setPeriods(sim, {2, 3});
  sim.time.autoTimeStep = 1;
  // Only the second period is changed, so its card below shows that each period writes its own
  // values: DT is 0.5 and the other three limits keep their default of 1.
  sim.time.periods[1].DT = 0.5, sim.time.periods[1].ITIME = 1;
  sim.wells.resize(2);
  sim.wells[1].type = 3;
  writeInput();
  EXPECT_EQ(count("*----DT"), 0);
  EXPECT_EQ(after("*----DT DCLIM DTMAX DTMIN", 1), "  0.5  1  1  1");
  // After IRO and ITIME comes one flag for each well, again the type plus one: type 0 gives 1 and
  // type 3 gives 4.
  EXPECT_EQ(after("*----IRO ITIME IFLAG"), "  2  1  1  4");
  // The count of wells comes first and their numbers, starting from 1, follow.
  EXPECT_EQ(after("*----NWEL2"), "  2  1  2");
}

TEST_F(UtchemWellCardsTest, ASimulationWithoutPeriodsIsRefused) {
  chsimrec& sim = newSimulation(3, 2, 1);
  sim.time.periods.clear();
  chwritefailure failure;
  EXPECT_FALSE(chWriteInputFiles(sim, (folder / "run.uts").string(), &failure));
  // The refusal comes before any file is opened, so the failure names no path and no input file is
  // left behind.
  EXPECT_TRUE(failure.path.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "run.utc"));
}

// Compares the whole section as text, which also catches an extra card, a changed order or a
// missing CC line that the lookups by title would pass over.
TEST_F(UtchemWellCardsTest, OneInjectionWellOverTwoPeriods) {
  chsimrec& sim = newSimulation(10, 10, 1);
  setPeriods(sim, {10, 10});
  sim.wells.emplace_back();
  chwellrec& well = sim.wells.back();
  well.WELLNAME = "inj", well.JW = 5, well.IW = 5;
  chSyncWellSeries(sim);
  const double rate = 100;
  // Two periods have three times, 0, 10 and 20, and the rate is set at all of them so that both
  // periods inject the same amount.
  for (int i = 0; i < 3; ++i) xySetYValue(well.QI[0].id(), i, &rate);
  // Both periods write this same block. The two 0.009 columns are the chloride and calcium values
  // a new well starts with, present in all three lines even where the rate is zero.
  const std::string injection =
      "CC\nCC\n*----ID(M) QI(M,L), C(M,KC,L)\n"
      "  1  100  0  0  0  0  0.009  0.009  0  0\n"
      "  1  0  0  0  0  0  0.009  0.009  0  0\n"
      "  1  0  0  0  0  0  0.009  0.009  0  0\n";
  const std::string expected =
      "CC  WELL DATA\n"
      "CC\n"
      "CC*******************************************************************\n"
      "CC\n"
      "CC\nCC\n*----IBOUND IZONE\n  0  0\n"
      "CC\nCC\n*----NWELL IRO ITIME NWREL\n  1  2  0  1\n"
      "CC\nCC\n*----IDW IW JW IFLAG RW SWELL IDIR IFIRST ILAST IPRF\n  1  5  5  1  1  0  3  1  1  0\n"
      "CC\nCC\n*----WELLNAME\ninj\n"
      "CC\nCC\n*----ICHECK PWFMIN PWFMAX QTMIN QTMAX\n0  0.0  5000  0.0  10000\n" +
      injection +
      "CC\nCC\n*----TINJ CUMPR1 CUMHI1 WRHPV WRPRF RSTC\n  10  1  1  1  1  10\n"
      "CC\nCC\n*----DT\n  1\n"
      "CC\nCC\n*----IBMOD\n  0\n"
      "CC\nCC\n*----IRO ITIME IFLAG\n  2  0  1\n"
      "CC\nCC\n*----NWEL1\n  0\n"
      "CC\nCC\n*----NWEL2\n  1  1\n" +
      injection +
      "CC\nCC\n*----TINJ CUMPR1 CUMHI1 WRHPV WRPRF RSTC\n  20  1  1  1  1  20\n"
      "CC\nCC\n*----DT\n  1\n";
  EXPECT_EQ(wellSection(writeInput()), expected);
}

}  // namespace
