// The well-data section of a simulation without wells: the boundary cards of the first injection
// period, the well count and the period's end and time-step cards.
#include <gtest/gtest.h>

#include "UtchemFilesFixture.h"

namespace {

using UtchemWellCardsTest = UtchemFilesFixture;

TEST_F(UtchemWellCardsTest, TheFirstPeriodFollowsTheBoundaryFlagsAndTheTimeStepOption) {
  chsimrec& sim = newSimulation(3, 2, 1);
  chinjperiodrec& period = sim.time.periods.front();
  period.duration = 10, period.DT = 0.5, period.DCLIM = 0.25, period.DTMAX = 2, period.DTMIN = 0.125;
  period.ITIME = 1;
  struct Case {
    unsigned char ibl, ibr, ibt;
    int izone, autoTimeStep;
    std::string ibound;
    bool boundaryFlags, left, right;
  };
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
    EXPECT_EQ(after("*----TINJ CUMPR1 CUMHI1 WRHPV WRPRF RSTC"), "  10  1  1  1  1  10") << what;
    EXPECT_EQ(after("*----DT DCLIM DTMAX DTMIN"), c.autoTimeStep ? "  0.5  0.25  2  0.125" : "absent") << what;
    EXPECT_EQ(after("*----DT"), c.autoTimeStep ? "absent" : "  0.5") << what;
    EXPECT_EQ(input.back(), c.autoTimeStep ? "  0.5  0.25  2  0.125" : "  0.5") << what;
  }
}

}  // namespace
