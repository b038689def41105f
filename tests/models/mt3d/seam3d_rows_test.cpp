// The SEAM3D row sets that follow from a species definition, and the count of acceptor rows.
#include <gtest/gtest.h>

#include "TransportFixture.h"
#include "models/mt3d/Seam3dRows.h"

namespace {

using Rows = std::vector<std::string>;

class Seam3dRowsTest : public TransportFixture {
 protected:
  static EMtSeam3DDefineSpecies only(unsigned char EMtSeam3DDefineSpecies::*flag) {
    EMtSeam3DDefineSpecies d;
    d.numSubstrates = 0, d.aerobicDegradation = 0;
    d.*flag = 1;
    return d;
  }
  static EMtSeam3DDefineSpecies allAcceptors() {
    EMtSeam3DDefineSpecies d;
    d.numSubstrates = 2;
    d.no3Reduction = d.mnIVReduction = d.feIIIReduction = d.so4Reduction = d.methanogenesis = 1;
    return d;
  }
};

TEST_F(Seam3dRowsTest, NitrateReductionBringsAnOxygenRowButNoAerobes) {
  const EMtSeam3DDefineSpecies d = only(&EMtSeam3DDefineSpecies::no3Reduction);
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::A), (Rows{"O2", "NO3"}));
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::R), (Rows{"O2-", "NO3 (oxygen)-", "NO3 (nitrate)-"}));
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::U), (Rows{"O2-", "NO3-"}));
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::H), (Rows{"O2", "NO3 (oxygen)", "NO3 (nitrate)"}));
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::D), (Rows{"NO3 Reducers"}));
  EXPECT_EQ(mtGetSeam3DRows(d, Seam3dRowSet::P), (Rows{"NO3-O2"}));
}

TEST_F(Seam3dRowsTest, SetSizesFollowTheFlags) {
  struct Case {
    const char* label;
    EMtSeam3DDefineSpecies definition;
    std::vector<std::size_t> sizes;  // A, R, U, H, D, S, E, P
  };
  EMtSeam3DDefineSpecies withMethanotrophs = allAcceptors();
  withMethanotrophs.methanotrophs = 1;
  EMtSeam3DDefineSpecies products = only(&EMtSeam3DDefineSpecies::trackH2S);
  products.trackNOX = 1;
  for (const Case& c : {Case{"all acceptors", allAcceptors(), {5, 7, 5, 4, 6, 8, 0, 15}},
                        Case{"and methanotrophs", withMethanotrophs, {5, 7, 5, 4, 6, 9, 0, 15}},
                        Case{"methanogenesis", only(&EMtSeam3DDefineSpecies::methanogenesis), {0, 1, 0, 0, 1, 1, 0, 0}},
                        Case{"products alone", products, {0, 0, 0, 0, 0, 0, 2, 0}}}) {
    SCOPED_TRACE(c.label);
    std::vector<std::size_t> sizes;
    for (Seam3dRowSet set : {Seam3dRowSet::A, Seam3dRowSet::R, Seam3dRowSet::U, Seam3dRowSet::H, Seam3dRowSet::D,
                             Seam3dRowSet::S, Seam3dRowSet::E, Seam3dRowSet::P})
      sizes.push_back(mtGetSeam3DRows(c.definition, set).size());
    EXPECT_EQ(sizes, c.sizes);
  }
  EXPECT_EQ(mtGetSeam3DRows(only(&EMtSeam3DDefineSpecies::methanogenesis), Seam3dRowSet::R), (Rows{"Methane-"}));
}

TEST_F(Seam3dRowsTest, RowsCrossedWithSpeciesNamesFromTheSeam3DOrder) {
  EMtSeam3DDefineSpecies d = only(&EMtSeam3DDefineSpecies::no3Reduction);
  d.numTracers = 1, d.numSubstrates = 2, d.numNutrients = 1, d.numDaughters = 1;
  std::vector<EMtSpecies> species;
  mtSetSeam3DDefaultSpecies(d, species);
  for (std::size_t s = 0; s < species.size(); ++s) species[s].name += "x";
  const Rows substrates = mtGetSeam3DSubstrateNames(d, species);
  EXPECT_EQ(substrates, (Rows{"Substrate_1x", "Substrate_2x"}));
  EXPECT_EQ(mtGetSeam3DNutrientNames(d, species), (Rows{"Nutrient_1x"}));
  EXPECT_EQ(mtGetSeam3DDaughterNames(d, species), (Rows{"Daughter_1x"}));
  EXPECT_EQ(mtCrossSeam3DRows(mtGetSeam3DRows(d, Seam3dRowSet::U), substrates),
            (Rows{"O2-Substrate_1x", "O2-Substrate_2x", "NO3-Substrate_1x", "NO3-Substrate_2x"}));
  EXPECT_EQ(mtCrossSeam3DRows(mtGetSeam3DNutrientNames(d, species), substrates, "-"),
            (Rows{"Nutrient_1x-Substrate_1x", "Nutrient_1x-Substrate_2x"}));
}

TEST_F(Seam3dRowsTest, AcceptorRowsTimesSubstrates) {
  int count = -1;
  mtiSetUpElectronAccetporDialog(kSeam3dUseCoefficientPage, -999, count);
  EXPECT_EQ(count, 0) << "no definition";
  mtSeam3DDefineSpecies() = allAcceptors();
  mtiSetUpElectronAccetporDialog(kSeam3dUseCoefficientPage, -999, count);
  EXPECT_EQ(count, 10);
  mtiSetUpElectronAccetporDialog(-1, -999, count);
  EXPECT_EQ(count, 14);
  mtSeam3DDefineSpecies()->numSubstrates = 0;
  mtiSetUpElectronAccetporDialog(-1, -999, count);
  EXPECT_EQ(count, 0);
}

}  // namespace
