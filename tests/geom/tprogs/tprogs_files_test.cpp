// The input files of GAMEAS, MCMOD and TSIM, and the measured probabilities read back.
#include <fstream>

#include "geom/borehole/tprogs/GameasFiles.h"
#include "geom/borehole/tprogs/TprogsFiles.h"
#include "geom/borehole/tprogs/TprogsWizard.h"
#include "geom/tprogs/TprogsFixture.h"

TEST_F(TprogsTest, McmodParGivesLagCountsBackgroundPositionAndNudgedMatrices) {
  useMaterials({2, 5, 8});
  tprogsrec& tp = tpGetTprogs();
  tp.background = 8;  // the third smallest id
  tp.vertical.maxLag = 10.0, tp.vertical.lagSpacing = 0.3, tp.vertical.mcmodOption = TP_MODE_RATES;
  tp.strike.mcmodOption = TP_MODE_RATIO;
  ASSERT_TRUE(tpWriteMcmodPar());
  const std::vector<std::string> l = lines("mcmod.par");
  ASSERT_EQ(l.size(), 26u);
  EXPECT_EQ(l[0], "3");
  EXPECT_EQ(l[1], "0.333333\t0.333333\t0.333333\t");
  // The background goes out as its 1-based position among the sorted ids, not as its id: 8 becomes
  // 3.
  EXPECT_EQ(l[2], "3");
  EXPECT_EQ(l[3], path("mcmod.dbg"));
  EXPECT_EQ(l[6], "0.05\t0.05\t0.05");
  EXPECT_EQ(l[9], "100\t1.000000") << "the strike chain's lags";
  EXPECT_EQ(l[10], "1") << "strike mode 4 runs on rates";
  EXPECT_EQ(l[20], path("mcmod_tpzm.eas"));
  // 10 / 0.3 = 33.3 rounds down to 33 lags.
  EXPECT_EQ(l[21], "33\t0.300000");
  EXPECT_EQ(l[22], "1");
  EXPECT_EQ(l[23], "-0.999900\t0.500000\t0.500000\t") << "equal diagonal entries written apart";
  EXPECT_EQ(tp.vertical.transitionRates[0][0], -1.0) << "the record keeps its values";

  // The option that wrote 1 for the strike chain writes 2 for the vertical one, followed by the
  // file of measured probabilities and the lag number in place of the rate matrix.
  tp.vertical.mcmodOption = TP_MODE_RATIO;
  tp.vertical.discreteLag = 4;
  ASSERT_TRUE(tpWriteMcmodPar());
  const std::vector<std::string> fit = lines("mcmod.par");
  EXPECT_EQ(fit[22], "2");
  EXPECT_EQ(fit[23], path("datatpz.eas"));
  EXPECT_EQ(fit[24], "4");
}

TEST_F(TprogsTest, TsimParOfAOneLayerGrid) {
  build3D(4, 3, 1);
  useMaterials({1, 2});
  tpGetTprogs().realizations = 3;
  double top = 0, bottom = 0;
  ASSERT_TRUE(tpWriteTsimPar(top, bottom));
  const std::vector<std::string> l = lines("tsim.par");
  ASSERT_EQ(l.size(), 23u);
  EXPECT_EQ(l[0], "2");
  EXPECT_EQ(l[2], path("tsim.bgr"));
  EXPECT_EQ(l[7], "3");
  EXPECT_EQ(l[8], "0.0\t4\t10.0");
  EXPECT_EQ(l[9], "0.0\t3\t10.0");
  // A single layer is written with a size of 1, unlike the 10 of the other two axes.
  EXPECT_EQ(l[10], "0.0\t1\t1.000000");
  EXPECT_EQ(l[14], path("mcmod_tpxyz.bgr"));
  EXPECT_EQ(l[21], "4\t0.00001\t-1");
}

TEST_F(TprogsTest, GameasParListsTheIndicatorColumnsAndEveryPair) {
  useMaterials({1, 2, 3, 4});
  ASSERT_TRUE(tpWriteGameasPar(0.5, 20));
  const std::vector<std::string> l = lines("gameas.par");
  // Twelve leading lines, then one for each ordered pair of the four materials, so the last pair,
  // (4, 4), is at index 12 + 15 = 27.
  ASSERT_EQ(l.size(), 12u + 16u);
  EXPECT_EQ(l[1], path("data.eas"));
  EXPECT_EQ(l[3], "4\t4\t5\t6\t7");
  EXPECT_EQ(l[6], "20");
  EXPECT_EQ(l[7], "0.5");
  EXPECT_EQ(l[8], "0.25");
  EXPECT_EQ(l[10], "0.0  90.0  0.25  -90.0  22.50  0.25");
  EXPECT_EQ(l[12], "1\t1\t11");
  EXPECT_EQ(l[27], "4\t4\t11");
}

TEST_F(TprogsTest, DataEasSamplesEveryIntervalThreeTimesPerLagSpacing) {
  addBorehole(3, 4, {{10.0, 1}, {9.0, 2}, {8.9, 1}});
  tpGatherMaterials();
  ASSERT_TRUE(tpWriteGameasData(0.75));
  const std::vector<std::string> l = lines("data.eas");
  // Seven header lines come first. The top interval, 1 thick, is split into five parts of 0.2,
  // within the 0.75 / 3 = 0.25 allowed, and sampled at their centres from 9.9 down to 9.1. The
  // last contact starts no interval and adds nothing.
  ASSERT_EQ(l.size(), 7u + 5u + 1u);
  EXPECT_EQ(l[0], "Data");
  EXPECT_EQ(l[1], "5");
  EXPECT_EQ(l[7], "3.0\t 4.0\t 9.9\t1\t0");
  EXPECT_EQ(l[8], "3.0\t 4.0\t 9.7\t1\t0");
  EXPECT_EQ(l[11], "3.0\t 4.0\t 9.1\t1\t0");
  EXPECT_EQ(l[12], "3.0\t 4.0\t 8.95\t0\t1") << "a thin interval gives one sample at its middle";

  EXPECT_FALSE(tpWriteGameasData(0.0));
  EXPECT_EQ(ui.messages.back().text, "The lag spacing must be greater than 0.");
}

TEST_F(TprogsTest, MeasuredProbabilitiesGiveRatesAndLensLengths) {
  // Material 1 forms two units, 10 to 8 and 7 to 4, since the contact at 5 does not change the
  // material; material 2 forms one, 8 to 7.
  addBorehole(0, 0, {{10, 1}, {8, 2}, {7, 1}, {5, 1}, {4, 2}});
  tpGatherMaterials();
  useMaterials(tpGetTprogs().materials);
  markovchainrec& chain = tpGetTprogs().vertical;
  tpMeasureEmbeddedFromBoreholes(chain);
  EXPECT_EQ(chain.maxLag, 6.0);
  EXPECT_EQ(chain.embeddedTPs[0][1], 1.0);
  // The changes at 8 and 7 count, the one at the bottom contact does not: one of two leads from 2
  // to 1.
  EXPECT_EQ(chain.embeddedFreqs[1][0], 0.5);

  // Proportions, six lines passed over, then each lag with its matrix row by row. The temporary
  // stream is closed at the end of the statement, so the reader finds the complete file.
  std::ofstream(path("datatpz.eas")) << "0.6 0.4\nh\nh\nh\nh\nh\nh\n0.5 0.8 0.2 0.1 0.9\n1.0 0.7 0.3 0.2 0.8\n"
                                        "1.5 0.6 0.4 0.3 0.7\n";
  tpReadMeasuredTPs(chain);
  ASSERT_EQ(chain.measuredLags.size(), 3u);
  EXPECT_EQ(chain.proportions[0], 0.6);
  // The slopes of the 1 to 2 curve over the three lag steps are 0.2 / 0.5 = 0.4, then 0.1 / 0.5 =
  // 0.2 twice; 0.57 weighs the first, and the sum is 0.314.
  EXPECT_NEAR(chain.transitionRates[0][1], 0.29 * 0.2 + 0.57 * 0.4 + 0.14 * 0.2, 1e-12);
  EXPECT_EQ(chain.lensLengths[0], 2.5) << "two units of material 1, five thick together";
  EXPECT_EQ(chain.transitionRates[1][1], -1.0);

  // Two lags are too few for the estimate: nothing changes.
  std::ofstream(path("datatpz.eas")) << "0.1 0.9\nh\nh\nh\nh\nh\nh\n0.5 0.8 0.2 0.1 0.9\n1.0 0.7 0.3 0.2 0.8\n";
  tpReadMeasuredTPs(chain);
  EXPECT_EQ(chain.measuredLags.size(), 3u);
  EXPECT_EQ(chain.proportions[0], 0.6);
}

TEST_F(TprogsTest, OutsideTheGridOnlyBoreholesOfTheGridTakePartUnlessAllAreUsed) {
  // Two cells of 10 reach to 20 along x and y, so (50, 50) lies outside.
  build3D(2, 2, 2);
  boreholerec* inside = addBorehole(5, 5, {{15, 1}, {5, 2}});
  boreholerec* outside = addBorehole(50, 50, {{15, 1}, {5, 3}});
  EXPECT_TRUE(tpBoreholeTakesPart(inside));
  EXPECT_FALSE(tpBoreholeTakesPart(outside));
  tpGetTprogs().useAllBoreholes = 1;
  EXPECT_TRUE(tpBoreholeTakesPart(outside));
}
