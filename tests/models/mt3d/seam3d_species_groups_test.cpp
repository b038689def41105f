// The SEAM3D species by groups: the split of a species list, the counts, the cometabolism limit,
// and the names and species the processes add.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/mt3d/Seam3dSpeciesGroups.h"

namespace {

std::vector<std::string> namesOf(const std::vector<EMtSpecies>& species) {
  std::vector<std::string> out;
  for (const EMtSpecies& s : species) out.push_back(s.name);
  return out;
}

std::vector<std::string> textsOf(const std::vector<MtSeam3DName>& names) {
  std::vector<std::string> out;
  for (const MtSeam3DName& n : names) out.push_back(n.text);
  return out;
}

std::vector<EMtSpecies> speciesNamed(std::initializer_list<const char*> names) {
  std::vector<EMtSpecies> out;
  for (const char* n : names) {
    EMtSpecies s;
    s.name = n;
    out.push_back(s);
  }
  return out;
}

TEST(Seam3DSpeciesGroups, ASpeciesListInFileOrderSplitsIntoItsGroupsAndComesBackTheSame) {
  EMtSeam3DDefineSpecies d;
  d.numTracers = 1;
  d.numSubstrates = 2;
  d.numNutrients = 1;
  d.numDaughters = 1;
  d.no3Reduction = d.trackNOX = d.methanogenesis = d.mnIVReduction = 1;
  // The species in the file order: the fixed ones sit between the groups.
  std::vector<EMtSpecies> species =
      speciesNamed({"T", "S1", "S2", "O2", "NO3", "N", "NOX", "CH4 (product)", "D", "extra"});
  species[1].mobile = 0;
  const MtSeam3DSpeciesGroups g = mtSplitSeam3DSpecies(species, d, true, false, false);
  EXPECT_EQ(namesOf(g.groups[mtgroup::tracers]), (std::vector<std::string>{"T"}));
  EXPECT_EQ(namesOf(g.groups[mtgroup::substrates]), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(g.groups[mtgroup::substrates][0].mobile, 0) << "an entry keeps its own flags";
  EXPECT_EQ(namesOf(g.groups[mtgroup::nutrients]), (std::vector<std::string>{"N"}));
  EXPECT_EQ(namesOf(g.groups[mtgroup::daughters]), (std::vector<std::string>{"D"}));
  species.pop_back();
  EXPECT_EQ(mtSeam3DSpeciesOf(g), species);
  EXPECT_EQ(textsOf(mtSeam3DNames(g)),
            (std::vector<std::string>{"T", "S1", "S2", "O2", "NO3", "N", "NOX", "CH4 (product)", "D", "Aerobes", "NO3 Reducers",
                                      "Mn(IV) Reducers", "Methanogens", "Mn(IV)"}))
      << "Mn(II) is tracked only when asked; the populations follow the species";
}

TEST(Seam3DSpeciesGroups, AShortListIsFilledUpToTheCountsAndBiodegradationKeepsASubstrate) {
  EMtSeam3DDefineSpecies d;
  d.numTracers = 2;
  d.numSubstrates = 0;
  MtSeam3DSpeciesGroups g = mtSplitSeam3DSpecies(speciesNamed({"only"}), d, true, false, false);
  EXPECT_EQ(namesOf(g.groups[mtgroup::tracers]), (std::vector<std::string>{"only", "Tracers2"}));
  EXPECT_EQ(namesOf(g.groups[mtgroup::substrates]), (std::vector<std::string>{"Substrate1"}));
  EXPECT_EQ(g.definition.numSubstrates, 1);

  d.numSubstrates = 3;
  g = mtSplitSeam3DSpecies({}, d, false, false, false);
  EXPECT_TRUE(g.groups[mtgroup::substrates].empty()) << "no substrates without biodegradation";
  EXPECT_EQ(g.definition.numSubstrates, 0);
}

TEST(Seam3DSpeciesGroups, CountsGrowWithNumberedEntriesAndFewerSubstratesCutTheDaughters) {
  MtSeam3DSpeciesGroups g = mtSplitSeam3DSpecies({}, EMtSeam3DDefineSpecies{}, true, true, false);
  mtSetSeam3DGroupCount(g, mtgroup::substrates, 3);
  mtSetSeam3DGroupCount(g, mtgroup::daughters, 2);
  EXPECT_EQ(namesOf(g.groups[mtgroup::substrates]), (std::vector<std::string>{"Substrate1", "Substrates2", "Substrates3"}));
  EXPECT_EQ(namesOf(g.groups[mtgroup::daughters]), (std::vector<std::string>{"Daughter1", "Daughter2"}));
  mtSetSeam3DGroupCount(g, mtgroup::substrates, 1);
  EXPECT_EQ(namesOf(g.groups[mtgroup::daughters]), (std::vector<std::string>{"Daughter1"}));
  EXPECT_EQ(g.definition.numDaughters, 1);
  EXPECT_EQ(g.definition.numSubstrates, 1);

  // Recalcitrant compounds and cometabolised ones together are at most 3.
  struct Case {
    int ticked, asked, kept;
  };
  for (const Case& c : {Case{3, 2, 0}, Case{2, 3, 1}, Case{2, 1, 1}, Case{0, 3, 3}, Case{1, 1, 1}}) {
    g.definition.cometabolizeTCE = c.ticked > 0;
    g.definition.cometabolizeDCE = c.ticked > 1;
    g.definition.cometabolizeVC = c.ticked > 2;
    mtSetSeam3DGroupCount(g, mtgroup::recalcitrant, c.asked);
    EXPECT_EQ(g.groups[mtgroup::recalcitrant].size(), static_cast<std::size_t>(c.kept)) << c.ticked << " ticked";
    EXPECT_EQ(g.definition.numRecalcitrant, c.kept);
  }
  EXPECT_EQ(g.groups[mtgroup::recalcitrant][0].name, "Recalcitrant1");
}

TEST(Seam3DSpeciesGroups, TheProcessesAddTheirFixedSpeciesAndTheDechlorinationChain) {
  struct Case {
    const char* what;
    void (*set)(MtSeam3DSpeciesGroups&);
    std::vector<std::string> species;
  };
  const Case cases[] = {
      {"rdp without PCE", [](MtSeam3DSpeciesGroups& g) { g.rdp = true; },
       {"O2", "TCE", "DCE", "VC", "Ethene", "Chloride"}},
      {"rdp with PCE", [](MtSeam3DSpeciesGroups& g) { g.rdp = true; g.definition.includePCE = 1; },
       {"O2", "PCE", "TCE", "DCE", "VC", "Ethene", "Chloride"}},
      {"PCE without rdp", [](MtSeam3DSpeciesGroups& g) { g.definition.includePCE = 1; }, {"O2"}},
      {"products", [](MtSeam3DSpeciesGroups& g) {
         EMtSeam3DDefineSpecies& d = g.definition;
         d.mnIVReduction = d.feIIIReduction = d.trackMnII = d.trackFeII = d.methanogenesis = d.so4Reduction = 1;
       }, {"O2", "SO4", "Mn(II)", "Fe(II)", "CH4 (product)"}},
      {"a product without its reduction", [](MtSeam3DSpeciesGroups& g) { g.definition.trackH2S = 1; }, {"O2"}},
      {"NO3 without aerobic degradation", [](MtSeam3DSpeciesGroups& g) {
         g.definition.aerobicDegradation = 0;
         g.definition.no3Reduction = 1;
       }, {"O2", "NO3"}},
      {"nothing", [](MtSeam3DSpeciesGroups& g) { g.definition.aerobicDegradation = 0; }, {}},
  };
  for (const Case& c : cases) {
    MtSeam3DSpeciesGroups g;
    c.set(g);
    std::vector<std::string> expected = c.species;
    EXPECT_EQ(namesOf(mtSeam3DSpeciesOf(g)), expected) << c.what;
    for (const EMtSpecies& s : mtSeam3DSpeciesOf(g)) EXPECT_EQ(s.mobile, 1) << c.what;
  }
  MtSeam3DSpeciesGroups g;
  g.rdp = true;
  const std::vector<std::string> names = textsOf(mtSeam3DNames(g));
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"Aerobes", "PCE/TCE Reducers", "DCE/VC Reducers"}));
}

}  // namespace
