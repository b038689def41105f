// What the biodegradation and tracer dialogs edit, without their windows: combination names and
// roles, the association lists, the property tables and their cell rules, the kinetics controls and
// the bulk density question.
#include <gtest/gtest.h>

#include "models/utchem/UtchemBulkDensity.h"
#include "models/utchem/UtchemCombinations.h"
#include "models/utchem/UtchemKinetics.h"
#include "models/utchem/UtchemPropertyTables.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "wingui/dialogs/Questions.h"

#include "GridFixture.h"

namespace {

// Builds a species through chSetSpeciesName and then sets its bio.ITYPE. In these tests type 1
// makes it chemical, 2 biological, and 0 neither, as the tracers have it.
chspeciesrec named(const char* name, int kind, int type) {
  chspeciesrec s;
  chSetSpeciesName(s, name, kind);
  s.bio.ITYPE = type;
  return s;
}

// toluene (chemical NAPL), then the other species oxygen (chemical) and bugs (biological).
class UtchemBiodegradationTest : public ::testing::Test {
 protected:
  // The order fixes the indices the tests rely on: toluene is napl[0], oxygen otherSpecies[0] and
  // bugs otherSpecies[1]. It also fixes their rows in the general species table.
  void SetUp() override {
    sim.napl.push_back(named("toluene", CH_NAPL, 1));
    sim.otherSpecies.push_back(named("oxygen", CH_OTHER, 1));
    sim.otherSpecies.push_back(named("bugs", CH_OTHER, 2));
  }
  // A reference holds the species' id, not its name or index, so it can remain in a combination
  // after the species itself is gone.
  chspeciesref ref(const chspeciesrec& s) const { return {s.id}; }
  chmetcomborec fullCombination() const {
    chmetcomborec c;
    c.substrate = ref(sim.napl[0]), c.acceptor = ref(sim.otherSpecies[0]), c.biomass = ref(sim.otherSpecies[1]);
    return c;
  }
  chsimrec sim;
};

TEST_F(UtchemBiodegradationTest, ACombinationIsNamedOnlyWhenAllThreeRolesNameExistingSpecies) {
  EXPECT_EQ(chCombinationName(sim, fullCombination()), "toluene_oxygen_bugs");
  // An id that no species of the fixture is expected to have. It stands for a species deleted
  // since, while chspeciesref{} stands for a role that was never set.
  const chspeciesref gone{987654};
  for (int role = 0; role < 3; ++role)
    for (chspeciesref missing : {chspeciesref{}, gone}) {
      chmetcomborec c = fullCombination();
      // The pointers lead into the fresh copy c, so each pass spoils one role and leaves the other
      // two valid. Three roles with two kinds of missing reference give six cases.
      chspeciesref* roles[3] = {&c.substrate, &c.acceptor, &c.biomass};
      *roles[role] = missing;
      EXPECT_EQ(chCombinationName(sim, c), "not defined") << role << " " << missing.species;
    }
  EXPECT_EQ(chSpeciesDisplayName(sim, gone), "") << "a species that is gone shows no name";
  EXPECT_EQ(chSpeciesDisplayName(sim, ref(sim.otherSpecies[1])), "bugs");
}

TEST_F(UtchemBiodegradationTest, RolesAreSetByDisplayNameOnlyInRowsOfTheList) {
  std::vector<chmetcomborec> combinations(1);
  struct Case {
    int row, column;
    const char* text;
    bool changes;
  };
  // Rows and columns count as in a grid control, from 1. Row 1 is combinations[0], and columns 2,
  // 3 and 4 are substrate, acceptor and biomass. With one entry in the list, rows 0 and 2 lie
  // outside it, and column 1 holds no role. The accepted cases come first, so that the refused
  // ones have a complete name they could damage.
  const Case cases[] = {
      {1, 2, "toluene", true}, {1, 3, "oxygen", true}, {1, 4, "bugs", true},
      {0, 2, "oxygen", false}, {2, 2, "oxygen", false}, {1, 1, "oxygen", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chSetCombinationSpecies(sim, combinations, c.row, c.column, c.text), c.changes) << c.row << c.column;
  EXPECT_EQ(chCombinationName(sim, combinations[0]), "toluene_oxygen_bugs") << "the refused notices changed nothing";
  // The result tells whether the cell is a role cell of the list, not whether the name was found,
  // so an unknown name still returns true and leaves the reference at 0.
  EXPECT_TRUE(chSetCombinationSpecies(sim, combinations, 1, 3, "no such species"));
  EXPECT_EQ(combinations[0].acceptor.species, 0) << "an unmatched name clears the role";
  EXPECT_EQ(chSpeciesByDisplayName(sim, "water").species, sim.standard[CH_WATER].id) << "standard components too";
}

TEST_F(UtchemBiodegradationTest, CombinationsAreAddedAtTheCurrentPositionAndEntriesBeforeTheSelectedOne) {
  std::vector<chmetcomborec> combinations;
  // With no current entry (-1) and an empty list, the new combination becomes entry 0 and current
  // is moved to it.
  int current = -1;
  chAddCombination(combinations, current);
  EXPECT_EQ(current, 0);
  ASSERT_EQ(combinations.size(), 1u);
  EXPECT_EQ(chCombinationName(sim, combinations[0]), "not defined");
  // Entry 0 is filled in so that it can be told from the blank combinations added next.
  combinations[0] = fullCombination();
  // current is still 0, so the blank entry goes in before the full one, which is pushed to index
  // 1.
  chAddCombination(combinations, current);
  EXPECT_EQ(chCombinationName(sim, combinations[1]), "toluene_oxygen_bugs") << "the current one moved down";
  // Index 7 is beyond the two entries, so the new one is appended as index 2 and the full
  // combination stays at index 1.
  current = 7;
  chAddCombination(combinations, current);
  EXPECT_EQ(combinations.size(), 3u);
  EXPECT_EQ(chCombinationName(sim, combinations[1]), "toluene_oxygen_bugs") << "beyond the list: at the end";

  // This reference into the vector stays valid because no combination is added from here on; the
  // loop changes only the lists inside this one.
  chmetcomborec& c = combinations[1];
  struct Kind {
    int kind;
    std::size_t numbers;
  };
  // Beside its species, a product or an inhibitor carries one number, a nutrient two and a
  // competing species none.
  for (const Kind& k : {Kind{CH_PRODUCTS, 1}, Kind{CH_INHIBITORS, 1}, Kind{CH_NUTRIENTS, 2}, Kind{CH_COMPETING, 0}}) {
    // Traced through the three calls: toluene goes into the empty list, oxygen goes in before it,
    // and position 5 is beyond the end and appends. The result is oxygen, toluene, oxygen.
    chInsertAssociation(c, k.kind, 0, ref(sim.napl[0]));
    chInsertAssociation(c, k.kind, 0, ref(sim.otherSpecies[0]));
    chInsertAssociation(c, k.kind, 5, ref(sim.otherSpecies[0]));
    ASSERT_EQ(chAssociationCount(c, k.kind), 3) << k.kind;
    EXPECT_EQ(chAssociationSpecies(c, k.kind, 0).species, sim.otherSpecies[0].id) << "inserted before entry 0";
    EXPECT_EQ(chAssociationSpecies(c, k.kind, 1).species, sim.napl[0].id);
    EXPECT_EQ(chAssociationSpecies(c, k.kind, 2).species, sim.otherSpecies[0].id) << "the same species twice";
    // A new entry starts with all its numbers at zero; for a competing species the vector is
    // empty.
    EXPECT_EQ(chAssociationNumbers(c, k.kind, 1), std::vector<double>(k.numbers, 0.0));
    // Offers 0.5 as number 0 and 1.5 as number 1. A nutrient takes both, a product or an inhibitor
    // refuses the second, and a competing species refuses both.
    for (int n = 0; n < 2; ++n)
      EXPECT_EQ(chSetAssociationNumber(c, k.kind, 1, n, 0.5 + n), n < static_cast<int>(k.numbers)) << k.kind << n;
    EXPECT_FALSE(chSetAssociationNumber(c, k.kind, 3, 0, 1.0)) << "an entry beyond the list";
    // Three entries have indices 0 to 2, so 3 is the first invalid index.
    EXPECT_FALSE(chEraseAssociation(c, k.kind, 3));
    EXPECT_FALSE(chEraseAssociation(c, k.kind, -1));
    // Erasing the first entry moves toluene to index 0, and its numbers must move with it.
    EXPECT_TRUE(chEraseAssociation(c, k.kind, 0));
    EXPECT_EQ(chAssociationSpecies(c, k.kind, 0).species, sim.napl[0].id);
    if (k.numbers > 0) { EXPECT_EQ(chAssociationNumbers(c, k.kind, 0)[0], 0.5); }
  }
  // The nutrient's second number is FN. It was set to 0.5 + 1 while toluene was entry 1, and after
  // the erasure toluene is entry 0.
  EXPECT_EQ(c.nutrients[0].FN, 1.5);
}

TEST_F(UtchemBiodegradationTest, ASpeciesMadeNeitherLeavesTheChemicalListButKeepsItsRateAndProducts) {
  sim.napl[0].bio.RABIO = 0.25;
  sim.napl[0].bio.pairs.push_back({ref(sim.otherSpecies[0]), 0.75});
  EAttTable table = chGeneralSpeciesTable(sim);
  // The standard components fill rows 0 to 6, so toluene is row 7, oxygen row 8 and bugs row 9.
  // The edits below depend on these rows.
  ASSERT_EQ(table.GetNumRows(), 10) << "seven used standard components and three further species";
  std::string name;
  ASSERT_TRUE(table.GetStringValueByName(7, "Species", name));
  EXPECT_EQ(name, "toluene");
  EXPECT_EQ(table.GetColumnEditor(1), ATT_EDIT_COMBOBOX);
  // The edits change the table alone; the simulation takes them over in
  // chApplyGeneralSpeciesTable.
  table.SetIntValueByName(7, "Type", 0);
  table.SetDoubleValueByName(9, "Initial conc.", 3.5);
  chApplyGeneralSpeciesTable(sim, table);
  // The list of type 1 now holds oxygen alone, as toluene has type 0.
  EXPECT_EQ(chListedSpecies(sim, 1).size(), 1u);
  EXPECT_EQ(chListedSpecies(sim, 1)[0]->id, sim.otherSpecies[0].id);
  // The rate and the product pair survive the change of type, so they are still there if the
  // species is made chemical again.
  EXPECT_EQ(sim.napl[0].bio.RABIO, 0.25);
  ASSERT_EQ(sim.napl[0].bio.pairs.size(), 1u);
  EXPECT_EQ(sim.otherSpecies[1].bio.CINIT, 3.5);
  EXPECT_EQ(chBiologicalSpeciesTable(sim).GetNumRows(), 1);
}

TEST_F(UtchemBiodegradationTest, TracersAreListedWaterOilFirstAndKeepTkt) {
  EXPECT_EQ(chTracerTable(sim).GetNumRows(), 0) << "no tracers: an empty table";
  // The other tracer is created first on purpose: the table must still put the water tracers ahead
  // of it, which makes og1 the last row, index 2.
  sim.otherTracers.push_back(named("og1", CH_OIL_TRACER, 0));
  sim.waterTracers.push_back(named("wo1", CH_WATER_TRACER, 0));
  sim.waterTracers.push_back(named("wo2", CH_WATER_TRACER, 0));
  // TKT has no column in the table, so applying the table must leave this value alone.
  sim.otherTracers[0].TKT = 9.0;
  EAttTable table = chTracerTable(sim);
  ASSERT_EQ(table.GetNumRows(), 3);
  ASSERT_EQ(table.GetNumColumns(), 5);
  EXPECT_EQ(table.GetColumnName(1), "Partition coeff. \n (fraction)");
  std::string last;
  table.GetStringValue(2, 0, last);
  EXPECT_EQ(last, "og1");
  // Each column receives its own index as value, so two columns exchanged on the way back into TK,
  // TKS, RDC and RET would show.
  for (int c = 1; c < 5; ++c) table.SetDoubleValue(2, c, c);
  chApplyTracerTable(sim, table);
  const chspeciesrec& og = sim.otherTracers[0];
  EXPECT_EQ(og.TK, 1.0);
  EXPECT_EQ(og.TKS, 2.0);
  EXPECT_EQ(og.RDC, 3.0);
  EXPECT_EQ(og.RET, 4.0);
  EXPECT_EQ(og.TKT, 9.0);
}

TEST_F(UtchemBiodegradationTest, AerobicValuesAreEditableOnlyWhileTheirRowUsesThem) {
  sim.biology.combinations.assign(1, fullCombination());
  EAttTable table = chAerobicTable(sim);
  struct Case {
    int aerobic, consumes;
    bool capacity, reduction, power;  // columns 2, 3 and 4 to 7
  };
  // Without the aerobic flag columns 2 to 7 are closed, whatever the second flag says. The aerobic
  // flag alone opens columns 2 and 3, and columns 4 to 7 need both flags. Column 1 stays editable
  // throughout, so a closed row can be opened again.
  for (const Case& c : {Case{0, 0, false, false, false}, Case{0, 1, false, false, false}, Case{1, 0, true, true, false},
                        Case{1, 1, true, true, true}}) {
    table.SetIntValueByName(0, "Aerobic biodegredation", c.aerobic);
    table.SetIntValueByName(0, "Power reduction", c.consumes);
    EXPECT_TRUE(chAerobicCellEditable(table, 0, 1));
    EXPECT_EQ(chAerobicCellEditable(table, 0, 2), c.capacity);
    EXPECT_EQ(chAerobicCellEditable(table, 0, 3), c.reduction);
    for (int column = 4; column <= 7; ++column) EXPECT_EQ(chAerobicCellEditable(table, 0, column), c.power) << column;
  }
  // The last case left both flags at 1, which is why ICOMET and IRLIM are expected to be 1 after
  // the table is applied.
  table.SetDoubleValueByName(0, "Consumption coeff.", 0.125);
  chApplyAerobicTable(sim, table);
  EXPECT_EQ(sim.biology.combinations[0].ICOMET, 1);
  EXPECT_EQ(sim.biology.combinations[0].IRLIM, 1);
  EXPECT_EQ(sim.biology.combinations[0].FRC, 0.125);
}

// Runs all five models, 0 to 4, with both choices. Model 4 decides whether the controls are
// enabled, while the choice of effectiveness factor or Damkohler number decides the label and
// which edit is shown; the two do not influence each other.
TEST(UtchemKineticsTest, OnlyTheAutomaticModelOpensTheMassTransferControls) {
  for (int model = 0; model < 5; ++model)
    for (bool effectiveness : {false, true}) {
      const chmasstransferstate s = chMassTransferState(model, effectiveness);
      EXPECT_EQ(s.controlsEnabled, model == 4);
      EXPECT_EQ(s.valueEnabled, model == 4);
      EXPECT_EQ(s.effectivenessShown, effectiveness) << "the chosen control's edit is shown under every model";
      EXPECT_STREQ(s.label, effectiveness ? "Effectiveness factor" : "Damkohler number");
    }
  EXPECT_EQ(chKineticsModels().size(), 5u);
}

// Answers every number question with a set value, keeping what it was asked.
class RealAnswers : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  // The question is recorded before it is answered, so shown holds the value the user would have
  // found in the edit and not the answer. Without an answer the value stays untouched and the
  // result is false, as when the user cancels.
  bool askReal(const std::string& t, const std::string& p, double& value, int, double minimum, double, int) override {
    title = t, prompt = p, shown = value, lowest = minimum;
    if (answer) value = *answer;
    return answer.has_value();
  }
  // Empty means that the question is cancelled.
  std::optional<double> answer;
  std::string title, prompt;
  double shown = 0.0, lowest = 0.0;
};

class UtchemBulkDensityTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    chInstallUtchem();
    setQuestionAsker(&answers);
  }
  // The asker is a member of this fixture, so it has to be unregistered before the fixture is
  // destroyed, or a dangling pointer would stay behind. The simulation is deleted before the base
  // class takes down its own state.
  void TearDown() override {
    setQuestionAsker(nullptr);
    chDeleteSimulation();
    GridFixture::TearDown();
  }
  RealAnswers answers;
};

TEST_F(UtchemBulkDensityTest, TheDefaultStaysUntilANumberIsConfirmedAndANegativeOneIsTaken) {
  EXPECT_FALSE(chBulkDensityCommand()) << "no simulation";
  build3D(2, 2, 1);
  ASSERT_TRUE(chNewSimulation(true));
  // answers.answer is still empty here, so the question is put and then refused.
  EXPECT_FALSE(chBulkDensityCommand()) << "cancelled";
  EXPECT_EQ(chGetSimulation()->biology.DENBLK, 1.65);
  EXPECT_EQ(answers.shown, 1.65);
  EXPECT_EQ(answers.title, "Bulk Density");
  EXPECT_EQ(answers.prompt, "Bulk Density:");
  // The lower limit is the most negative finite float, so in effect there is none, and -2.5 below
  // is accepted.
  EXPECT_EQ(answers.lowest, -3.4028234663852886e38);
  answers.answer = -2.5;
  EXPECT_TRUE(chBulkDensityCommand());
  EXPECT_EQ(chGetSimulation()->biology.DENBLK, -2.5);
}

}  // namespace
