// The species list: SEAM3D and RT3D default species, the mobile-first order, unique names and the
// names the dialogs show.
#include <gtest/gtest.h>

#include "TransportFixture.h"

namespace {

class SpeciesTest : public TransportFixture {
 protected:
  static std::string names(const std::vector<EMtSpecies>& species) {
    std::string out;
    for (const EMtSpecies& s : species) out += s.name + (s.mobile ? " " : "- ");
    return out;
  }
  static EMtSeam3DDefineSpecies none() {
    EMtSeam3DDefineSpecies d;
    d.numSubstrates = 0, d.aerobicDegradation = 0;
    return d;
  }
};

TEST_F(SpeciesTest, ASeam3DDefinitionGivesItsSpeciesInGroupOrder) {
  struct Case {
    const char* label;
    void (*set)(EMtSeam3DDefineSpecies&);
    const char* species;
  };
  const Case cases[] = {
      {"counts", [](EMtSeam3DDefineSpecies& d) { d.numRecalcitrant = 2, d.numDaughters = 2, d.numTracers = 1; },
       "Tracer_1 Daughter_1 Daughter_2 Recalcitrant1 Recalcitrant2 "},
      {"nitrate", [](EMtSeam3DDefineSpecies& d) { d.no3Reduction = 1; }, "O2 NO3 "},
      {"nitrate tracked", [](EMtSeam3DDefineSpecies& d) { d.no3Reduction = 1, d.trackNOX = 1; }, "O2 NO3 NOX "},
      {"aerobic", [](EMtSeam3DDefineSpecies& d) { d.aerobicDegradation = 1, d.numSubstrates = 1; }, "Substrate_1 O2 "},
      {"product without its process", [](EMtSeam3DDefineSpecies& d) { d.trackMnII = 1; }, ""},
      {"all", [](EMtSeam3DDefineSpecies& d) {
         d.numNutrients = 1, d.so4Reduction = 1, d.trackH2S = 1, d.feIIIReduction = 1, d.trackFeII = 1,
         d.methanogenesis = 1, d.includePCE = 1;
       },
       "SO4 Nutrient_1 Fe (II) H2S CH4 PCE TCE DCE VC Ethene Chloride "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EMtSeam3DDefineSpecies d = none();
    c.set(d);
    std::vector<EMtSpecies> species = speciesOf({{"old", false}});
    EXPECT_TRUE(mtSetSeam3DDefaultSpecies(d, species));
    EXPECT_EQ(names(species), c.species);
  }
}

TEST_F(SpeciesTest, RT3DReactionModelsGiveTheirDefaultSpecies) {
  const std::pair<int, const char*> cases[] = {
      {0, ""},
      {1, "BTEX Oxygen "},
      {4, "Aqueous conc Solid conc- "},
      {5, "Electron Donor Electron Acceptor Aqueous-phase bacteria Soil-phase bacteria- "},
      {7, "PCE TCE DCE VC ETH Cl "},
      {10, ""},
      {11, ""},
  };
  for (const auto& [model, expected] : cases) {
    std::vector<EMtSpecies> species = speciesOf({{"old", true}});
    mtSetRT3DDefaultSpecies(species, model);
    EXPECT_EQ(names(species), expected) << "model " << model;
  }
}

TEST_F(SpeciesTest, MobileSpeciesComeFirstInTheirOrder) {
  std::vector<EMtSpecies> species = speciesOf({{"A", false}, {"B", true}, {"C", false}, {"D", true}});
  mtSortSpeciesMobileFirst(species);
  EXPECT_EQ(names(species), "B D A- C- ");
}

TEST_F(SpeciesTest, ARepeatedNameGetsTheFirstFreeIndexAndOneWarningPerRun) {
  const std::vector<EMtSpecies> species = speciesOf({{"A", true}, {"A_1", true}, {"a", true}});
  const std::string warning = "Duplicate species name exists: An index will be added to the species name";
  std::string name = "A";
  EXPECT_FALSE(mtMakeUniqueSpeciesName(name, 0, species));
  EXPECT_EQ(name, "A_2");
  name = "A";
  EXPECT_FALSE(mtMakeUniqueSpeciesName(name, 4, species));
  EXPECT_EQ(name, "A_2");
  name = "A_1";
  EXPECT_TRUE(mtMakeUniqueSpeciesName(name, 2, species)) << "only the names before the position count";
  EXPECT_EQ(name, "A_1");
  name = "A";
  EXPECT_TRUE(mtMakeUniqueSpeciesName(name, 3, species));
  EXPECT_EQ(name, "A_2");
  name = "A";
  EXPECT_TRUE(mtMakeUniqueSpeciesName(name, 1, species));
  EXPECT_EQ(name, "A");
  EXPECT_EQ(texts(), (std::vector<std::string>{warning}));
}

TEST_F(SpeciesTest, DialogsSeeTheirOwnNameLists) {
  mtSpecies() = speciesOf({{"B", true}, {"A", false}});
  std::vector<std::string> list{"stale"};
  EXPECT_EQ(mtGetSpeciesNameList(kSourceSinkMixingDialog, true, list), 2);
  EXPECT_EQ(list, (std::vector<std::string>{"B (mobile)", "A"}));
  mtGetSpeciesNameList(kSourceSinkMixingDialog, false, list);
  EXPECT_EQ(list, (std::vector<std::string>{"B"}));

  mtSimulation().flavour = kSeam3d;
  mtSpecies().clear();
  EXPECT_EQ(mtGetSpeciesNameList(kGridLayersDialog, true, list), 0) << "no definition: no populations";
  mtSeam3DDefineSpecies() = none();
  mtSeam3DDefineSpecies()->aerobicDegradation = 1;
  mtSeam3DDefineSpecies()->mnIVReduction = 1;
  mtSimulation().packages[mtpkg::rdp] = true;
  EXPECT_EQ(mtGetSpeciesNameList(kGridLayersDialog, true, list), 5);
  EXPECT_EQ(list, (std::vector<std::string>{"Mn(IV) (immobile)", "Aerobes (immobile)", "Mn(IV) Reducers (immobile)",
                                            "PCE/TCE Reducers (immobile)", "DCE/VC Reducers (immobile)"}));
  EXPECT_EQ(mtGetSpeciesNameList(4146, true, list), 0);
}

TEST_F(SpeciesTest, ANewSeam3DDefinitionFollowsTheBiodegradationSwitch) {
  for (bool bio : {false, true}) {
    mtSimulation().packages[mtpkg::bio] = bio;
    std::optional<EMtSeam3DDefineSpecies> slot;
    ASSERT_TRUE(mtInitializeSeam3DDefineSpecies(slot));
    EXPECT_EQ(slot->numSubstrates, bio ? 1 : 0);
    EXPECT_EQ(slot->aerobicDegradation, bio ? 1 : 0);
    slot->numTracers = 4;
    ASSERT_TRUE(mtInitializeSeam3DDefineSpecies(slot));
    EXPECT_EQ(slot->numTracers, 4) << "an existing definition stays";
  }
}

}  // namespace
