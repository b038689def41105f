// The biodegradation section of the UTCHEM input file: when it is written, its optional cards, and
// the component numbers by which its cards name species.
#include <gtest/gtest.h>

#include "UtchemFilesFixture.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

// Heading lines of the cards, used as search keys in the written file. The spacing inside each
// string counts, because the data lines are located relative to the heading.
constexpr const char* kKinetics = "*----NBC   NMET    IBKIN  IBPP";
constexpr const char* kInitial = "*----KC   ITYPE   CINIT   RABIO  NPABIO";
constexpr const char* kCombination = "*----ISUB IEA  IBS  BRMAX  BRMAXB  YXS     AKS   AKA    FEA";
constexpr const char* kCounts = "*----ISUB IEA  IBS  COMPBIO  NIHB  NPROD  NNUT  ICOMET";
constexpr const char* kInhibitors = "*----ISUB  IEA   IBS   IHB  BSIHB";
constexpr const char* kCometabolism = "*----ISUB  IEA   IBS   TC  IRLIM";
constexpr const char* kGrowth = "*----ISUB  IEA   IBS   IGROW     REDI   AKR    FRP   FRC";
constexpr const char* kFirstOrder = "*----ISUB  IPR  FPR";

class UtchemBiologicalCardsTest : public UtchemFilesFixture {
 protected:
  // Oil is the substrate (chemical), chloride the acceptor, one other species the biomass: components
  // 2, 5 and 9.
  chsimrec& bioSimulation() {
    // The combinations built here refer to species by id; the component numbers 2, 5 and 9 come
    // into being when the file is written.
    chsimrec& sim = newSimulation(3, 2, 1);
    sim.standard[CH_OIL].bio.ITYPE = 1;
    sim.standard[CH_CHLORIDE].bio.ITYPE = 1;
    sim.otherSpecies.emplace_back(chspeciesdef{"bugs_bo", CH_OTHER, 1});
    // Filled in member order: type, initial concentration, rate and an empty list of product
    // pairs, followed by the nine values of the IBS card from DEN 1.5 to ADSBIO 7e-8. Nearly all
    // the values differ, so a column out of place would show.
    sim.otherSpecies[0].bio = {2, 0.5, 0.25, {}, 1.5, 2e-5, 3e-6, 4, 0.1, 0.2, 5, 6, 7e-8};
    chmetcomborec c;
    c.substrate = {sim.standard[CH_OIL].id}, c.acceptor = {sim.standard[CH_CHLORIDE].id};
    c.biomass = {sim.otherSpecies[0].id};
    c.BRMAX = 1;
    // Two equal combinations, so a test can alter one and compare its line with that of the other.
    sim.biology.combinations = {c, c};
    return sim;
  }
};

TEST_F(UtchemBiologicalCardsTest, TheSectionNeedsABiologicalSpecies) {
  chsimrec& sim = bioSimulation();
  // Turns the biomass species into a chemical one. Three chemical species and two combinations
  // remain, yet the section must not be written.
  sim.otherSpecies[0].bio.ITYPE = 1;
  writeInput();
  EXPECT_FALSE(has("CC    BIOLOGICAL DATA")) << "chemical species and combinations alone";
  sim.otherSpecies[0].bio.ITYPE = 2;
  writeInput();
  // The frame line is 2 + 66 + 1 = 69 characters wide. The last argument of after counts lines
  // from the marker: -1 is the line above it and, by default, the line below is taken.
  const std::string framed = "CC" + std::string(66, ' ') + "*";
  EXPECT_EQ(after("CC    BIOLOGICAL DATA", 0, -1), framed);
  EXPECT_EQ(after("CC    BIOLOGICAL DATA"), framed);
  EXPECT_EQ(after("*----  DENBLK"), "       1.65");
  // NBC counts the three species that have a type, NMET the two combinations.
  EXPECT_EQ(after(kKinetics), "      3      2       0     0");
  EXPECT_EQ(after(kInitial), "      2    1    0.000000  0.000000   0");
  // The third line below the heading, since components 2 and 5 come first.
  EXPECT_EQ(after(kInitial, 0, 3), "      9    2    0.500000  0.250000   0");
  EXPECT_EQ(after("*----IBS DEN   RCOL    TCOL   COLNUM  ENDOG  ENDOGB  CBI   CBIOMN ADSBIO"),
            "     9  1.500000 2.000000e-05 3.000000e-06 4 0.100000 0.200000 5 6 7.000000e-08");
  EXPECT_EQ(after(kCombination), "     2   5   9  1.000000 0.000000 0.000000 0.000000 0.000000 0.000000");
  EXPECT_EQ(after(kCounts, 0, 2), "     2   5   9     0       0      0      0      0");
  EXPECT_TRUE(has("CC  WELL DATA")) << "the well section follows";
  // With the kinetics flags at their defaults and no associations, first-order products or
  // cometabolism, none of these optional cards may appear.
  for (const char* marker : {"*----BTMIN   BTMAX", "*----BIORME   BTMAX", "*----IMTVAR", kInhibitors, kCometabolism,
                             kFirstOrder, "*----ISUB  IEA   IBS   ICSUB(J)"})
    EXPECT_FALSE(has(marker)) << marker;
}

TEST_F(UtchemBiologicalCardsTest, KineticsCardsFollowTheirFlags) {
  chsimrec& sim = bioSimulation();
  chbiodatarec& b = sim.biology;
  // The values all differ, so each data line shows which field it was written from.
  b.BTMIN = 0.5, b.BTMAX = 2, b.BIORME = 0.01, b.DAMX = 3, b.EFMIN = 0.75;
  struct Case {
    int ibtim, ibkin, imtvar;
    std::vector<std::pair<std::string, std::string>> present;
    std::vector<std::string> absent;
  };
  // IBTIM 1 brings the BTMIN card and 2 the BIORME card, while 0 brings neither. IBKIN 4 brings
  // the IMTVAR card, after which IMTVAR 1 adds DAMX, 2 adds EFMIN and 3 adds nothing. In the last
  // case IBKIN is 3, so IMTVAR 1 has no effect.
  const std::vector<Case> cases{
      {0, 4, 3, {{"*----IMTVAR", "3"}}, {"*----BTMIN   BTMAX", "*----BIORME   BTMAX", "*----DAMX", "*----EFMIN"}},
      {1, 4, 1, {{"*----BTMIN   BTMAX", "     0.5 2"}, {"*----DAMX", "3.000000"}}, {"*----EFMIN"}},
      {2, 4, 2, {{"*----BIORME   BTMAX", "     0.01 2"}, {"*----EFMIN", "0.750000"}}, {"*----DAMX"}},
      {0, 3, 1, {}, {"*----IMTVAR", "*----DAMX"}},
  };
  for (const Case& c : cases) {
    b.IBTIM = c.ibtim, b.IBKIN = c.ibkin, b.IMTVAR = c.imtvar;
    writeInput();
    for (const auto& [marker, data] : c.present) EXPECT_EQ(after(marker), data) << c.ibtim << c.ibkin << c.imtvar;
    for (const std::string& marker : c.absent) EXPECT_FALSE(has(marker)) << marker << c.ibtim << c.ibkin << c.imtvar;
  }
}

TEST_F(UtchemBiologicalCardsTest, AssociationsNameTheirSpeciesByComponentNumber) {
  chsimrec& sim = bioSimulation();
  chmetcomborec& second = sim.biology.combinations[1];
  // The substrate becomes calcium, component 6, so the lines of this combination start with 6 5 9
  // and can be told from the 2 5 9 of the first one.
  second.substrate = {sim.standard[CH_CALCIUM].id};
  second.inhibitors = {{{sim.standard[CH_WATER].id}, 0.5}, {{sim.otherSpecies[0].id}, 0.25}};
  second.products = {{{sim.standard[CH_CALCIUM].id}, 0.125}};
  second.competing = {{sim.standard[CH_SURFACTANT].id}};
  second.nutrients = {{{sim.standard[CH_ALCOHOL1].id}, 1.0, 2.0}};
  // Product pairs belong to the species and not to a combination: oil, component 2, yields
  // calcium, component 6, with 0.75. They also raise NPABIO on oil's own line to 1.
  sim.standard[CH_OIL].bio.pairs = {{{sim.standard[CH_CALCIUM].id}, 0.75}};
  writeInput();
  EXPECT_EQ(after(kInhibitors), "     6   5   9  1   0.500000");
  EXPECT_EQ(after(kInhibitors, 0, 2), "     6   5   9  9   0.250000");
  EXPECT_EQ(after("*----ISUB  IEA   IBS   IPR  FPR"), "     6   5   9  6   0.125000");
  EXPECT_EQ(after("*----ISUB  IEA   IBS   ICSUB(J)"), "     6   5   9  3 ");
  EXPECT_EQ(after("*----ISUB  IEA   IBS   ICSUB(J)", 0, 2), "CC") << "only the combination with competitors";
  EXPECT_EQ(after("*----ISUB  IEA   IBS   INUT  AKN   FN"), "     6   5   9  7   1.000000    2.000000");
  EXPECT_EQ(after(kFirstOrder), "    2      6   0.750000");
  EXPECT_EQ(after(kInitial), "      2    1    0.000000  0.000000   1") << "NPABIO";
  EXPECT_EQ(after(kCounts), "     2   5   9     0       0      0      0      0");
  // One competitor, two inhibitors, one product and one nutrient, in the order of the heading; the
  // first combination keeps its zeros.
  EXPECT_EQ(after(kCounts, 0, 2), "     6   5   9     1       2      1      1      0");

  // A substrate deleted since names no component.
  sim.biology.combinations[0].substrate = {sim.napl.emplace_back(chspeciesdef{"gone_nl", CH_NAPL, 1}).id};
  // The combination still holds the id, but no species answers to it any more, so ISUB is written
  // as 0 and the line itself remains.
  sim.napl.clear();
  writeInput();
  // The first 14 characters are the three component fields: 6 for ISUB and 4 each for IEA and IBS.
  EXPECT_EQ(after(kCombination).substr(0, 14), "     0   5   9");
}

TEST_F(UtchemBiologicalCardsTest, CometabolismAddsTheGrowthCardWhenAnyCombinationIsLimited) {
  chsimrec& sim = bioSimulation();
  std::vector<chmetcomborec>& c = sim.biology.combinations;
  // The first combination is cometabolic but IRLIM is 0 in both, so the TC card is written without
  // the growth card.
  c[0].ICOMET = 1, c[0].TC = 0.5, c[0].IGROW = 3, c[0].REDI = 0.25, c[0].FRC = 1;
  writeInput();
  EXPECT_EQ(after(kCometabolism), "     2   5   9  0.500000   0");
  EXPECT_EQ(after(kCometabolism, 0, 2), "CC") << "one line per cometabolic combination";
  EXPECT_FALSE(has(kGrowth));
  // The flag of the second combination is enough to bring the growth card, although its line
  // describes the first, cometabolic one: IGROW 3, REDI 0.25 and FRC 1.
  c[1].IRLIM = 1;  // a combination without cometabolism
  writeInput();
  EXPECT_EQ(after(kGrowth), "     2   5   9  3   0.25  0  0.000000   1.000000");
  EXPECT_EQ(count(kGrowth), 1);
}

}  // namespace
