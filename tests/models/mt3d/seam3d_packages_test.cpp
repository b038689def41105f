// The SEAM3D package records: biodegradation sized from the species definition and kept in step
// when the definition changes, dechlorination with its defaults, tables and rows, and the names the
// cometabolism and NAPL dialogs list.
#include <gtest/gtest.h>

#include "TransportFixture.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"

namespace {

using Strings = std::vector<std::string>;

class Seam3dPackagesTest : public TransportFixture {
 protected:
  // A SEAM3D simulation on a grid of nx x ny x nz cells (I runs along y) with the definition and
  // its species.
  void seam3d(int nx, int ny, int nz, const EMtSeam3DDefineSpecies& d) {
    newSimulation(nx, ny, nz);
    mtNewSimulation();
    ASSERT_TRUE(mtSimulation().basic);
    mtSimulation().flavour = kSeam3d;
    mtSeam3DDefineSpecies() = d;
    mtSetSeam3DDefaultSpecies(d, mtSpecies());
  }
  static EMtSeam3DDefineSpecies definition(int substrates, std::initializer_list<unsigned char EMtSeam3DDefineSpecies::*> on) {
    EMtSeam3DDefineSpecies d;
    d.numSubstrates = substrates;
    d.aerobicDegradation = 0;
    for (auto flag : on) d.*flag = 1;
    return d;
  }
};

TEST_F(Seam3dPackagesTest, BiodegradationScreenCellFollowsTheGrid) {
  struct {
    int ni, nj, nk, i, j, k;
  } const cases[] = {{1, 1, 1, 1, 1, 1}, {5, 8, 3, 2, 4, 1}};
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(seam3d(c.nj, c.ni, c.nk, EMtSeam3DDefineSpecies{}));
    ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage());
    const biodegradationrec& bio = *mtSimulation().biodegradation;
    EXPECT_EQ((std::vector<int>{bio.iscr, bio.jscr, bio.kscr}), (std::vector<int>{c.i, c.j, c.k})) << c.ni;
    EXPECT_EQ(bio.fileName, "filename.bio");
    EXPECT_EQ(bio.niter, 1);
    mtDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(Seam3dPackagesTest, BiodegradationListsAreSizedByTheRowSets) {
  using D = EMtSeam3DDefineSpecies;
  ASSERT_NO_FATAL_FAILURE(seam3d(2, 2, 3, definition(2, {&D::aerobicDegradation, &D::mnIVReduction, &D::methanogenesis})));
  mtSimulation().packages[mtpkg::bio] = true;
  ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage());
  const biodegradationrec& bio = *mtSimulation().biodegradation;
  EXPECT_EQ(bio.yield.count, 6);
  EXPECT_EQ(bio.yield.values.size(), 6u);
  EXPECT_EQ(bio.akini.count, 3);
  EXPECT_EQ(bio.xkd.count, 3);
  EXPECT_EQ(bio.minConc.count, 2 + 2);  // substrates, then O2 and Mn(IV)
  EXPECT_EQ(bio.agam.count, 2 * 2);     // O2- and Mn(IV)- per substrate
  EXPECT_EQ(bio.endh.count, 2);
  ASSERT_EQ(bio.startConcArrays.size(), 3u);
  EXPECT_EQ(bio.startConcArrays[2].size(), 4u);
  EXPECT_EQ(bio.startConcArrays[2][3].kind, kArrayConstant);
  EXPECT_EQ(bio.startConcArrays[2][3].value, 1.0);
  ASSERT_EQ(bio.vspmaxArrays.size(), 3u);
  EXPECT_EQ(bio.vspmaxArrays[0].size(), 6u);
  EXPECT_EQ(transport(1, 1, 1).acceptors().size(), 6u);
  EXPECT_EQ(transport(2, 2, 3).populations().size(), 4u);
  const EMtSeam3DDefineSpecies& d = *mtSeam3DDefineSpecies();
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::P), (Strings{"Mn-O2", "Methane-O2", "Methane-Mn"}));
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::S), (Strings{"Mn(IV)", "Aerobes", "Mn(IV) Reducers", "Methanogens"}));

  // Resizing keeps the front of a longer cell list and refills the record with zeros.
  transport(1, 1, 1).acceptors() = {1, 2, 3, 4, 5, 6, 7, 8};
  mtSimulation().biodegradation->yield.values[0] = 4.0;
  mtResizeSeam3DBiodegradationPackage();
  EXPECT_EQ(transport(1, 1, 1).acceptors(), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(mtSimulation().biodegradation->yield.values[0], 0.0);
}

// A definition changed without a resize leaves shorter lists than the pages show: fitting grows them
// (values kept, zeros and constant arrays added) and sizes the methanotrophs' values.
TEST_F(Seam3dPackagesTest, FittingGrowsListsToTheDefinitionsRows) {
  using D = EMtSeam3DDefineSpecies;
  ASSERT_NO_FATAL_FAILURE(seam3d(2, 2, 2, definition(1, {&D::aerobicDegradation})));
  ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage());
  biodegradationrec& bio = *mtSimulation().biodegradation;
  bio.yield.values[0] = 2.5;
  mtSeam3DDefineSpecies()->no3Reduction = 1;
  mtSeam3DDefineSpecies()->methanotrophs = 1;
  mtSeam3DDefineSpecies()->numNutrients = 2;
  mtFitSeam3DBiodegradationPackage(bio);
  EXPECT_EQ(bio.yield.count, 3);
  EXPECT_EQ(bio.yield.values, (std::vector<double>{2.5, 0.0, 0.0}));
  EXPECT_EQ(bio.nutrientHalfSat.count, 3 * 2);
  ASSERT_EQ(bio.startConcArrays.size(), 2u);
  EXPECT_EQ(bio.startConcArrays[1].size(), 3u);  // Aerobes, NO3 Reducers, Methanotrophs
  EXPECT_EQ(bio.akhalfn, (std::vector<double>{0.0, 0.0}));
  ASSERT_EQ(bio.methanotrophRateArrays.size(), 2u);
  EXPECT_EQ(bio.methanotrophRateArrays[1].value, 1.0);
}

TEST_F(Seam3dPackagesTest, DechlorinationDefaultsTablesAndRows) {
  using D = EMtSeam3DDefineSpecies;
  ASSERT_NO_FATAL_FAILURE(seam3d(2, 2, 3, definition(1, {&D::aerobicDegradation, &D::includePCE})));
  ASSERT_TRUE(mtInitializeSeam3DReductPackage());
  const reductrec& rd = *mtSimulation().reductiveDechlorination;
  ASSERT_EQ(rd.startConc.size(), 3u);
  for (const auto& layer : rd.startConc)
    for (const arrayrec& a : layer) EXPECT_TRUE(a.kind == kArrayConstant && a.value == 1.0);
  EXPECT_EQ(rd.stoichFactor[0], 0.7923);
  EXPECT_EQ(rd.stoichFactor[8], 0.568);
  EXPECT_EQ(rd.deathRateOption[0], 0);
  EXPECT_EQ(rd.numInhibition, 10);
  EXPECT_EQ(rd.numDirectOx, 2);
  EXPECT_EQ(rd.numUseCoeff, 2);
  const EMtSeam3DDefineSpecies& d = *mtSeam3DDefineSpecies();
  EXPECT_EQ(mtGetReductInhibitionRows(d), (Strings{"PCE - O2", "TCE - O2", "TCE - PCE", "DCE - O2", "DCE - PCE",
                                                    "DCE - TCE", "VC - O2", "VC - PCE", "VC - TCE", "VC - DCE"}));

  EMtSeam3DDefineSpecies noPce = definition(1, {&D::no3Reduction});
  const reductrows stoich = mtGetReductStoichRows(noPce);
  EXPECT_EQ(stoich.labels.size(), 7u);
  EXPECT_EQ(stoich.positions.front(), 2);
  EXPECT_EQ(stoich.positions.back(), 8);
  EXPECT_EQ(mtGetReductChainRows(noPce, false).positions, (std::vector<int>{1, 2, 3}));
  // The sizing counts O2 with nitrate reduction; the page's rows go by each acceptor's own flag.
  mtSeam3DDefineSpecies() = noPce;
  mtSizeReductTables();
  EXPECT_EQ(mtSimulation().reductiveDechlorination->numUseCoeff, 4);
  EXPECT_EQ(mtGetReductUseRows(noPce), (Strings{"NO3-DCE", "NO3-VC"}));

  // The copy keeps the destination's layer arrays.
  std::unique_ptr<reductrec> copy;
  ASSERT_TRUE(mtCopySeam3DReductPackage(*mtSimulation().reductiveDechlorination, copy));
  EXPECT_TRUE(copy->startConc.empty());
  EXPECT_EQ(copy->useCoeff.size(), 4u);
}

// Names are read only from inside the species list: a list that does not follow the definition
// gives empty names rather than reading past its end.
TEST_F(Seam3dPackagesTest, CometabolismAndNaplNamesStayInsideTheSpeciesList) {
  EMtSeam3DDefineSpecies d;
  d.numRecalcitrant = 1;
  d.cometabolizeTCE = d.cometabolizeVC = 1;
  std::vector<EMtSpecies> species;
  mtSetSeam3DDefaultSpecies(d, species);
  EXPECT_EQ(mtGetCometabolismCompounds(d, species), (Strings{"Recalcitrant1", "TCE", "VC"}));
  species.resize(2);
  EXPECT_EQ(mtGetCometabolismCompounds(d, species), (Strings{"", "TCE", "VC"}));

  EMtSeam3DDefineSpecies n;
  n.numTracers = 2;
  n.includePCE = 1;
  mtSetSeam3DDefaultSpecies(n, species);
  n.numRecalcitrant = 1;
  const mtnapllimits limits = mtGetNAPLLimits(n, true, true);
  EXPECT_EQ(limits.limit[naplgroup::tracers], 2);
  EXPECT_EQ(limits.limit[naplgroup::hydrocarbons], 1);
  EXPECT_EQ(limits.limit[naplgroup::chlorinated], 3);
  EXPECT_EQ(limits.limit[naplgroup::recalcitrants], 1);
  EXPECT_EQ(mtGetNAPLLimits(n, false, false).limit[naplgroup::chlorinated], 0);
  EXPECT_EQ(mtGetNAPLLimits(n, false, false).limit[naplgroup::recalcitrants], 0);
  EXPECT_EQ(mtGetNAPLComponentName(n, species, naplgroup::hydrocarbons, 0, true, false), "Substrate_1");
  EXPECT_EQ(mtGetNAPLComponentName(n, species, naplgroup::chlorinated, 1, true, false), "TCE");
  n.includePCE = 0;
  EXPECT_EQ(mtGetNAPLComponentName(n, species, naplgroup::chlorinated, 1, true, false), "DCE");
}

TEST_F(Seam3dPackagesTest, NewNaplAndCometabolismRecords) {
  ASSERT_NO_FATAL_FAILURE(seam3d(1, 1, 1, EMtSeam3DDefineSpecies{}));
  mtSimulation().basic->btnFile = "model.btn";
  ASSERT_TRUE(mtInitializeSeam3DNAPLDissolutionPackage() && mtInitializeSeam3DCometPackage());
  const naplrec& napl = *mtSimulation().napl;
  EXPECT_EQ(napl.fileName, "model.npl");
  EXPECT_TRUE(napl.initialMassFraction.empty());
  EXPECT_EQ(napl.inertMolecularWeight, 0.0);
  for (double v : *mtSimulation().cometabolism) EXPECT_EQ(v, 0.0);
}

}  // namespace
