// The "TPROGS" group of the project file.
#include <hdf5.h>

#include "geom/borehole/tprogs/TprogsHdf5.h"
#include "geom/tprogs/TprogsFixture.h"
#include "zopa/H5Handle.h"

TEST_F(TprogsTest, TheProjectGroupRoundTripsEveryChainAndAMissingGroupChangesNothing) {
  tprogsrec& tp = tpGetTprogs();
  useMaterials({3, 5});
  tp.exists = 1, tp.background = 5, tp.azimuth = -20.0, tp.tsimOption = 1;
  tp.vertical.proportions = {0.3, 0.7};
  tp.vertical.measuredLags = {0.5, 1.0, 1.5};
  tp.vertical.measuredTPs.assign(3, {});
  // The marked entry is off the diagonal of the last matrix, so a lost matrix or a swap of rows
  // and columns would show.
  tp.vertical.measuredTPs[2][1][0] = 0.4;
  tp.vertical.lensRatios = {6.0, 7.0};
  tp.strike.ratioRates[0][1] = 0.125;
  tp.dip.lensLengths = {11.0, 12.0};
  tp.vertical.discreteLag = 0;
  tp.strike.mcmodOption = 2;
  // A copy, taken before the delete; tp is a reference to the live record and shows whatever the
  // read puts back.
  const tprogsrec saved = tp;

  const std::string file = path("project.h5");
  {
    // The handle closes the file when the block ends, before it is opened again for reading.
    const H5Handle h5(H5Fcreate(file.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
    tpWriteHdf5Data(h5.get(), 1);
  }
  // Empties the material set and the measured lags, so what they hold afterwards came from the
  // file.
  tpDeleteSimulation();
  {
    const H5Handle h5(H5Fopen(file.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
    tpReadHdf5Data(h5.get());
  }
  EXPECT_TRUE(tpIsSimulationDefined());
  EXPECT_EQ(tp.materials, saved.materials);
  EXPECT_EQ(tp.background, 5);
  EXPECT_EQ(tp.azimuth, -20.0);
  EXPECT_EQ(tp.tsimOption, 1);
  // Only the vertical chain was given 0.3 and 0.7; after the read the dip chain has them too.
  EXPECT_EQ(tp.dip.proportions, saved.vertical.proportions);
  EXPECT_EQ(tp.vertical.measuredLags, saved.vertical.measuredLags);
  ASSERT_EQ(tp.vertical.measuredTPs.size(), 3u);
  EXPECT_EQ(tp.vertical.measuredTPs[2][1][0], 0.4);
  EXPECT_EQ(tp.vertical.lensRatios, saved.vertical.lensRatios) << "the vertical ratios come back from here";
  EXPECT_EQ(tp.strike.ratioRates[0][1], 0.125);
  EXPECT_EQ(tp.dip.lensLengths, saved.dip.lensLengths);
  EXPECT_EQ(tp.vertical.discreteLag, 0);
  EXPECT_EQ(tp.strike.mcmodOption, 2);
  EXPECT_EQ(tp.vertical.entropyFactors, saved.vertical.entropyFactors);

  const std::string empty = path("empty.h5");
  { const H5Handle h5(H5Fcreate(empty.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose); }
  const H5Handle h5(H5Fopen(empty.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
  // The record still holds the simulation just read, so a read that reset it before looking for
  // the group would show.
  tpReadHdf5Data(h5.get());
  EXPECT_EQ(tp.materials, saved.materials) << "no group, no change";
  EXPECT_TRUE(tpIsSimulationDefined());
}
