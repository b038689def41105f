// The transport package checks: source/sink mixing over point sources and areal arrays, the two
// reaction variants in layer and cell-by-cell form, and the SEAM3D packages.
#include <gtest/gtest.h>

#include <memory>

#include "CheckerFixture.h"
#include "models/modflow/checker/TransportChecks.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// Runs the transport checks over records filled in by hand and compares the whole ordered list of
// messages, so an extra, lost or reordered one fails. SetUp gives a small two-species model whose
// cells have transport records; a test then creates the package records it needs, puts bad values
// in them and calls a helper, which returns the records of a fresh list. The package records and
// the species list outlive a test, so TearDown must empty them.
class TransportChecksTest : public CheckerFixture {
 protected:
  void SetUp() override {
    CheckerFixture::SetUp();
    simulation(2, 2, 3, 2);
    mtSpeciesList() = {EMtSpecies{"a"}, EMtSpecies{"b"}};
    for (gridcellrec* c : ge3DGrid().cells) mtSetCellRecord(c, std::make_unique<mtcellrec>());
  }
  void TearDown() override {
    // No package record may exist at the start of a test: several expectations, such as the empty
    // list of a missing reaction package, rest on that.
    mtSourceSinkRecord().reset();
    mtReactionRecord().reset();
    mtRt3dReactionRecord().reset();
    mtBiodegradationRecord().reset();
    mtNaplRecord().reset();
    mtReductiveDechlorinationRecord().reset();
    mtSpeciesList().clear();
    CheckerFixture::TearDown();
  }
  static mtcellrec& transport(int i, int j, int k) { return *mtCellRecord(geGet3DCell(i, j, k)); }
  static mtssmrec& ssm() {
    // Created at the first call, so a test that never calls ssm() runs the check without the
    // record.
    if (!mtSourceSinkRecord()) mtSourceSinkRecord() = std::make_unique<mtssmrec>();
    return *mtSourceSinkRecord();
  }
  // A point source of the type at the cell in the period (from 0), one value per species.
  static void source(int period, int type, int cellId, std::vector<double> values) {
    mfpointsourcerec r;
    r.cell = ge3DGrid().cells[static_cast<size_t>(cellId - 1)];
    r.typeCode = type;
    r.values = std::move(values);
    mfModelData()->AddMt3dPointSource(kMt3dPointSourceToken, r, period);
  }
  // Each period's recharge concentrations: one constant-valued loaded array per species.
  static void recharge(double value) {
    for (int n = 0; n < mfModelData()->GetNumStressPeriods(); ++n) {
      std::vector<EArrayControl>& arrays = mfModelData()->Period(n)->rechargeConcentration;
      arrays.resize(2);
      for (EArrayControl& a : arrays) ASSERT_TRUE(a.createAndInitCells(value, 2, 2));
    }
  }
  static Records sourceSink(bool suppress = false) {
    mcErrorList list;
    mtiCheckSourceSink(list, {static_cast<unsigned char>(suppress ? 1 : 0), 1, 0});
    return list.records;
  }
  static Records reaction(bool suppress = false) {
    mcErrorList list;
    mtiCheckReaction(list, {static_cast<unsigned char>(suppress ? 1 : 0), 1, 0});
    return list.records;
  }
  static Records of(void (*check)(mcErrorList&)) {
    mcErrorList list;
    check(list);
    return list.records;
  }
};

TEST_F(TransportChecksTest, SourceSinkWithoutFlagsWarnsOnce) {
  EXPECT_EQ(sourceSink(), (Records{{-6, -1, -1}, {16, -1, -1}, {-2, -1, -1}}));
  EXPECT_EQ(sourceSink(true), (Records{{-6, -1, -1}, {-2, -1, -1}}));
}

TEST_F(TransportChecksTest, SourceSinkZeroAndNegativeConcentrations) {
  ssm().useWells = 1;
  ssm().useRivers = 1;
  ssm().useRecharge = 1;
  const int a = id(1, 1, 1), b = id(2, 2, 3);
  source(0, 1, a, {1e-15, 0.0});   // 1e-15 is not zero for a point source; 0.0 is
  source(0, 1, b, {-1.0, 5.0, -7.0});  // the third value is past the mobile species
  recharge(1e-15);                 // zero for the areal arrays
  mfModelData()->Period(1)->pointSourceFlag = true;  // period 2 reuses: not tested
  source(1, 1, a, {0.0, -3.0});
  // Message 17 is a's zero and 18 is b's negative value. The 18 stands last although point sources
  // are read for the 17 before the recharge: negatives are listed after the zeros. Each period
  // gets one 29, not one per species array. The last field is 1 for a's second value and for b's
  // first alike, so it is no species index.
  EXPECT_EQ(sourceSink(), (Records{{-6, -1, -1},
                                   {17, a, 1},
                                   {22, -1, -1},
                                   {29, 1, -1},
                                   {29, 2, -1},
                                   {18, b, 1}}));
  mfModelData()->Period(1)->rechargeConcFlag = true;
  // Only the second species of the first period turns negative, which yields 30 with the period
  // counted from 1. The first species keeps its 1e-15, whose message is suppressed.
  mfModelData()->Period(0)->rechargeConcentration[1].createAndInitCells(-2.0, 2, 2);
  EXPECT_EQ(sourceSink(true), (Records{{-6, -1, -1}, {18, b, 1}, {30, 1, -1}}));
}

TEST_F(TransportChecksTest, Mt3dmsReactionInLayerForm) {
  mtReactionRecord() = std::make_unique<mtrctrec>();
  mtrctrec& rct = *mtReactionRecord();
  rct.bulkDensity = {1.0, -1.0, 1.0};
  rct.sorptionConst1 = {{0.0, -1.0}, {0.0, 0.0}, {-2.0, -2.0}};
  rct.rateConstSorbed = {{0.0, 0.0}, {0.0, 0.0}, {0.0, -1.0}};
  // The lists run by layer, then by species: layer 3 holds -2.0 twice in sorptionConst1 and gets
  // 43 twice, while layer 1 gets it once. Zeros pass.
  EXPECT_EQ(reaction(), (Records{{-7, -1, -1}, {-1, -1, -1}, {42, 2, -1}, {43, 1, -1}, {43, 3, -1}, {43, 3, -1},
                                 {46, 3, -1}}));
  rct = mtrctrec();
  EXPECT_EQ(reaction(true), (Records{{-7, -1, -1}, {-2, -1, -1}}));
  mtReactionRecord().reset();
  // Without a record not even the -7 appears, unlike source/sink mixing, which still reports -6
  // and 16.
  EXPECT_TRUE(reaction().empty());
}

TEST_F(TransportChecksTest, Mt3dmsReactionCellByCell) {
  mtReactionRecord() = std::make_unique<mtrctrec>();
  mtReactionRecord()->cellByCell = 1;
  mtReactionRecord()->bulkDensity = {-1.0, -1.0, -1.0};  // the layer values are not read
  EXPECT_EQ(reaction(true), (Records{{-7, -1, -1}, {-2, -1, -1}}));
  mtcellrec& t = transport(2, 1, 2);
  t.rhob = -1.0;
  t.srconc() = {0.0, -1.0};
  t.sp1() = {-1.0};
  t.rc2() = {-0.0};  // not below zero
  const int c = id(2, 1, 2);
  EXPECT_EQ(reaction(true), (Records{{-7, -1, -1}, {79, c, -1}, {82, c, -1}, {80, c, -1}}));
  // Cells without a transport record are passed over, and the result is the same as for cells with
  // no negative value.
  for (gridcellrec* cell : ge3DGrid().cells) mtSetCellRecord(cell, nullptr);
  EXPECT_EQ(reaction(true), (Records{{-7, -1, -1}, {-2, -1, -1}}));
}

TEST_F(TransportChecksTest, Rt3dReactionAndTolerances) {
  mtRt3dReactionRecord() = std::make_unique<rt3drctrec>();
  rt3drctrec& rct = *mtRt3dReactionRecord();
  rct.sorptionType = 1;
  rct.bulkDensity = {0.0, 0.0, -1.0};
  rct.sorptionConst1 = {{-1.0, 0.0}};
  rct.sorptionConst2 = {{-1.0, -1.0}};  // only read for sorption types above 1
  mtSpeciesList() = {{"a", 1, -1.0, 0.0}, {"b", 1, 0.0, -1.0}};
  // The order follows the layers, not the message numbers: 48 for layer 1 precedes 47 for layer 3.
  // The two tolerance messages name no species.
  EXPECT_EQ(of(mtiCheckRT3DReaction),
            (Records{{-7, -1, -1}, {48, 1, -1}, {47, 3, -1}, {50, -1, -1}, {51, -1, -1}}));
  // The layer values are still negative, but the cell-by-cell form leaves them unread, and an
  // empty species list has no tolerances to test.
  rct.cellByCell = 1;
  mtSpeciesList().clear();
  EXPECT_EQ(of(mtiCheckRT3DReaction), (Records{{-7, -1, -1}, {-2, -1, -1}}));
}

TEST_F(TransportChecksTest, Seam3dPackages) {
  transport(1, 2, 1).dechlorinators[0] = -0.0;
  // The cells are checked even before the package record exists, and -0.0 is not below zero.
  EXPECT_EQ(of(mtiCheckReductiveDechlorination), (Records{{-12, -1, -1}, {-2, -1, -1}, {-1, -1, -1}}));
  transport(1, 2, 1).dechlorinators[1] = -4.0;
  transport(2, 2, 1).dechlorinators[0] = -4.0;
  mtReductiveDechlorinationRecord() = std::make_unique<seamrdrec>();
  mtReductiveDechlorinationRecord()->stoichFactor[8] = -1.0;
  // Only the four chlorinated compounds count; ethene and chloride (4, 5) are not among them.
  mtReductiveDechlorinationRecord()->minChlorinatedConc[3] = -1.0;
  mtReductiveDechlorinationRecord()->minChlorinatedConc[4] = -1.0;
  mtReductiveDechlorinationRecord()->minChlorinatedConc[5] = -1.0;
  // 94 and 101 carry the array index counted from 0, here 3 and 8, while 95 carries a cell id and
  // appears once for each bad cell.
  EXPECT_EQ(of(mtiCheckReductiveDechlorination), (Records{{-12, -1, -1},
                                                          {95, id(1, 2, 1), -1},
                                                          {95, id(2, 2, 1), -1},
                                                          {94, 3, -1},
                                                          {101, 8, -1},
                                                          {-1, -1, -1}}));

  EXPECT_TRUE(of(mtiCheckBiodegradation).empty());
  mtBiodegradationRecord() = std::make_unique<seambiorec>();
  seambiorec& bio = *mtBiodegradationRecord();
  bio.xkd = {{-1.0}, 1};  // option 0: not read
  bio.stochopt = true;
  transport(2, 2, 3).acceptors() = {1.0, -1.0};
  EXPECT_EQ(of(mtiCheckBiodegradation), (Records{{-9, -1, -1}, {72, 1, -1}, {-1, -1, -1}}));
  bio.kscr = 9;
  bio.deathOption = 2;
  transport(2, 2, 3).acceptors().clear();
  EXPECT_EQ(of(mtiCheckBiodegradation), (Records{{-9, -1, -1}, {58, -1, -1}, {71, 0, -1}}));

  mtNaplRecord() = std::make_unique<seamnaplrec>();
  mtNaplRecord()->numTracersInNapl = 1;
  mtNaplRecord()->numRecalcitrantsInNapl = 1;
  mtNaplRecord()->solubility = {0.0, -1.0};
  transport(1, 1, 1).napl = std::array<double, 2>{-1.0, -1.0};
  const int c = id(1, 1, 1);
  // One tracer and one recalcitrant make two solubilities; the 1 in 74 is the index of the
  // negative one. Both NAPL values of the cell are negative, which gives 77 and 78 with its id.
  EXPECT_EQ(of(mtiCheckNAPL), (Records{{-10, -1, -1}, {74, 1, -1}, {77, c, -1}, {78, c, -1}}));
}

}  // namespace
