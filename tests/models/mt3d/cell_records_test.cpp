// The transport cell record: its sizes from the species and the SEAM3D definition, the copy onto
// another cell, and the resets of its reaction lists.
#include <gtest/gtest.h>

#include "TransportFixture.h"
#include "models/mt3d/TransportCellRecords.h"

namespace {

// Checks that the lists of a transport cell record follow the global settings: the species, the
// reaction parameters, the flavour and the SEAM3D definition. SetUp defines two mobile species and
// an immobile one, and the tests change the settings before they create, copy or reset records.
// The expected list lengths therefore depend on the order of these changes within a test.
class CellRecordsTest : public TransportFixture {
 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    mtSpecies() = speciesOf({{"a", true}, {"b", true}, {"c", false}});
  }
  static EMtSeam3DDefineSpecies seam3d() {
    EMtSeam3DDefineSpecies d;
    d.numSubstrates = 2;
    // Two acceptor processes times two substrates give the four acceptor values expected below,
    // and the same switches lead to three populations.
    d.aerobicDegradation = 1, d.mnIVReduction = 1;
    return d;
  }
};

TEST_F(CellRecordsTest, ANewRecordIsSizedForTheSpeciesAndTheSeam3DDefinition) {
  // With no species and no definition all eight lists must come out empty, while icbund still
  // starts at 1.
  mtSpecies().clear();
  std::unique_ptr<mtcellrec> empty = mtNewCellRecord();
  for (const std::vector<double>* v : {&empty->sconc(), &empty->srconc(), &empty->sp1(), &empty->sp2(), &empty->rc1(),
                                       &empty->rc2(), &empty->populations(), &empty->acceptors()})
    EXPECT_TRUE(v->empty());
  EXPECT_EQ(empty->icbund, 1);
  EXPECT_EQ(empty->prsity, 0.0);
  EXPECT_FALSE(empty->napl);

  mtSpecies() = speciesOf({{"a", true}, {"b", true}, {"c", false}});
  mtReactionParameters() = {{"k", 1}, {"y", 0}};
  mtSeam3DDefineSpecies() = seam3d();
  std::unique_ptr<mtcellrec> r = mtNewCellRecord();
  EXPECT_EQ(r->sconc(), (std::vector<double>(3, 0.0)));
  EXPECT_EQ(r->sp2(), (std::vector<double>(2, 0.0)));
  EXPECT_EQ(r->reactionParams().size(), 1u) << "one per spatially varied parameter";
  EXPECT_EQ(r->populations().size(), 3u) << "Mn(IV), Aerobes, Mn(IV) Reducers";
  EXPECT_EQ(r->acceptors().size(), 4u) << "O2- and Mn(IV)- for two substrates";
  mtSeam3DDefineSpecies()->methanotrophs = 1;
  EXPECT_EQ(mtNewCellRecord()->populations().size(), 4u);
}

TEST_F(CellRecordsTest, ACopyIsSizedForTheCurrentSettings) {
  mtcellrec source;
  source.icbund = -1;
  source.prsity = 0.25, source.rhob = 1.7;
  source.dechlorinators[1] = 3.0;
  source.srconc() = {1.0, 2.0};  // sized for the two mobile species
  source.sp1() = {4.0, 5.0, 6.0};
  source.reactionParams() = {7.0};
  source.populations() = {8.0};
  mtcellrec target;
  // The target starts with values the source lacks, so the copy has to clear them and not merely
  // overwrite what the source holds.
  target.napl = std::array<double, 2>{1.0, 2.0};
  target.rc1() = {9.0};
  target.populations() = {9.0};

  mtCopyMT3DCellAtts(target, source);
  EXPECT_EQ(target.icbund, -1);
  EXPECT_EQ(target.prsity, 0.25);
  EXPECT_EQ(target.rhob, 1.7);
  EXPECT_EQ(target.dechlorinators[1], 3.0);
  EXPECT_EQ(target.srconc(), (std::vector<double>{1.0, 2.0, 0.0}));
  EXPECT_EQ(target.sp1(), (std::vector<double>{4.0, 5.0, 6.0}));
  EXPECT_TRUE(target.rc1().empty()) << "the source has none";
  EXPECT_EQ(target.reactionParams(), (std::vector<double>{7.0}));
  EXPECT_TRUE(target.populations().empty()) << "no SEAM3D definition";
  EXPECT_FALSE(target.napl);

  // The same source now gives other lengths, because the settings decide them: sp1 is cut from
  // three values to two, and populations grows from one value to three, filled up with 0.0.
  mtSimulation().flavour = kRt3d;
  mtSeam3DDefineSpecies() = seam3d();
  source.napl = std::array<double, 2>{0.5, 0.6};
  mtCopyMT3DCellAtts(target, source);
  EXPECT_EQ(target.sp1(), (std::vector<double>{4.0, 5.0})) << "RT3D sorbs the mobile species only";
  EXPECT_EQ(target.populations(), (std::vector<double>{8.0, 0.0, 0.0}));
  ASSERT_TRUE(target.napl);
  EXPECT_EQ((*target.napl)[1], 0.6);
}

TEST_F(CellRecordsTest, TheResetsRefillEveryCellsLists) {
  newSimulation(2, 1, 1);
  mtNewSimulation();
  // A list of the wrong length with a nonzero value shows that the reset refills with zeros and
  // does not keep the 5.0.
  transport(1, 1, 1).rc1() = {5.0};
  mtResetCellReactionArrays();
  EXPECT_EQ(transport(1, 1, 1).rc1(), (std::vector<double>(3, 0.0)));
  mtSimulation().flavour = kRt3d;
  mtResetCellReactionArrays();
  for (const std::vector<double>* v : {&transport(1, 2, 1).srconc(), &transport(1, 2, 1).rc1(), &transport(1, 2, 1).rc2()})
    EXPECT_TRUE(v->empty());
  EXPECT_EQ(transport(1, 2, 1).sp1().size(), 2u);

  mtReactionParameters() = {{"k", 1}, {"y", 0}};
  // With true each parameter gets a value, also "y" with its flag 0, unlike a new record, which
  // counts the flagged ones only.
  mtResetCellParameterValues(true);
  EXPECT_EQ(transport(1, 1, 1).reactionParams().size(), 2u);
  mtResetCellParameterValues(false);
  EXPECT_TRUE(transport(1, 1, 1).reactionParams().empty());
}

TEST_F(CellRecordsTest, NewParametersKeepEachCellsValueOfTheNamesThatStay) {
  newSimulation(2, 1, 1);
  mtNewSimulation();
  mtReactionParameters() = {{"k", 1}, {"y", 1}, {"z", 0}};
  transport(1, 1, 1).reactionParams() = {1.0, 2.0, 3.0};
  transport(1, 2, 1).reactionParams() = {4.0};  // short: the rest counts as 0.0
  // Values are matched by name through the old list: z was third (3.0), "new" has no old value
  // (0.0) and k was first (1.0). The changed flags play no part.
  mtReplaceReactionParameters({{"z", 1}, {"new", 0}, {"k", 0}});
  EXPECT_EQ(transport(1, 1, 1).reactionParams(), (std::vector<double>{3.0, 0.0, 1.0}));
  EXPECT_EQ(transport(1, 2, 1).reactionParams(), (std::vector<double>{0.0, 0.0, 4.0}));
  EXPECT_EQ(mtReactionParameters().size(), 3u);
}

}  // namespace
