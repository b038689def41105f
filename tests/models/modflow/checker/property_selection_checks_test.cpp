// Material forms of LPF and HUF, drains and general heads, the ET surface against cell bottoms,
// barriers, and what a record's selection takes.
#include "CheckerFixture.h"
#include "core/shell/CurrentModule.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

using Codes = std::vector<int>;
constexpr int kDrain = 1;

class PropertyChecks : public CheckerFixture {
 protected:
  void TearDown() override {
    mlClearMaterials();
    CheckerFixture::TearDown();
  }
  // Materials 1 and 2 with every MODFLOW property 1.0.
  static modflowmatrec& material(int id) {
    materialrec& m = *mlGetMaterialById(id);
    modflowmatrec& r = *m.modflow;
    r.horizK = r.horizAnisotropy = r.vertK = r.vertAnisotropy = r.specificStorage = r.specificYield = 1.0;
    return r;
  }
};

TEST_F(PropertyChecks, LpfMaterialsOfInactiveCellsMeetOnlyTheStorageTests) {
  simulation(1, 2, 1, 2);
  modflowmatrec &first = material(1), &second = material(2);
  first.horizK = 0.0, first.specificStorage = 0.0;
  second.horizK = 0.0, second.specificStorage = -1.0;
  geGet3DCell(1, 2, 1)->material = 2;
  cell(1, 2, 1).ibound = 0;
  mfBcfRecord()->dataArraysOrMaterials = 1;
  EXPECT_EQ(run(mfiCheckLPF), (Records{{-15, -1, -1}, {111, 1, -1}, {119, 1, -1}, {120, 2, -1}}));
  EXPECT_EQ(run(mfiCheckLPF, true), (Records{{-15, -1, -1}}));
}

TEST_F(PropertyChecks, AHufMaterialOfUnitsOfBothVerticalChoicesIsTestedAsBoth) {
  simulation(1, 1, 2);
  modflowmatrec& m = material(3);
  m.vertK = 0.0, m.vertAnisotropy = 0.0;
  mfhufrec* huf = mfNewHUFData(2);
  ASSERT_NE(huf, nullptr);
  for (int choice : {0, 1}) {
    mfhufunitrec unit;
    unit.materialId = 3, unit.verticalChoice = choice;
    huf->units.push_back(unit);
  }
  EXPECT_EQ(codes(run(mfiCheckHUF)), (Codes{-16, 115, 116}));
}

// A material id that names no material (cells of material 0, a HUF unit whose material was never
// given) has no properties to test: the check neither reports it nor adds it to the project.
TEST_F(PropertyChecks, AnIdWithoutAMaterialIsNeitherReportedNorMade) {
  simulation(1, 2, 1, 2);
  material(1);
  geGet3DCell(1, 2, 1)->material = 0;
  mfBcfRecord()->dataArraysOrMaterials = 1;
  mfhufrec* huf = mfNewHUFData(1);
  ASSERT_NE(huf, nullptr);
  for (int id : {1, 7}) {
    mfhufunitrec unit;
    unit.materialId = id;
    huf->units.push_back(unit);
  }
  for (const auto check : {mfiCheckLPF, mfiCheckHUF}) {
    const Records records = run(check);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].code, -1);
    EXPECT_EQ(mlGetNumMaterials(), 1);
    EXPECT_EQ(mlFindMaterialById(0), nullptr);
    EXPECT_EQ(mlFindMaterialById(7), nullptr);
  }
}

TEST_F(PropertyChecks, DrainZeroTestsDifferAndOnlyUnconfinedDrainsMeetTheBottom) {
  const struct {
    const char* name;
    double conductance, elevation;
    int layerType;
    Codes codes;
  } cases[] = {
      {"a conductance of 1e-15 is zero", 1e-15, 7.0, 1, {-9, 48, -2}},
      {"an elevation of 1e-15 is not", 1.0, 1e-15, 0, {-9, -1, -2}},
      {"below the bottom of a type-1 layer", 1.0, 5.0, 1, {-9, -1, 33}},
      {"below the bottom of a type-0 layer", 1.0, 5.0, 0, {-9, -1, -2}},
  };
  for (const auto& c : cases) {
    simulation(1, 1, 1);
    cell(1, 1, 1).bottom = 6.0;
    layerType(1, c.layerType);
    const BcCellSeries cond = {{c.conductance}}, elevation = {{c.elevation}};
    ASSERT_TRUE(mfModelData()->AddBcCells(kDrain, {id(1, 1, 1)}, {""}, {""}, {1.0}, {0}, &cond, &elevation));
    EXPECT_EQ(codes(run(mfiCheckDrain)), c.codes) << c.name;
  }
}

TEST_F(PropertyChecks, TheEtSurfaceBelowBottomsIsReportedForTheFirstColumnOnly) {
  simulation(1, 3, 2);
  ASSERT_TRUE(mfInitializeET());
  forEachCell([](mfcellrec& c, int k) { c.top = 30.0 - 10.0 * k, c.bottom = 20.0 - 10.0 * k; });
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 0, {{5.0, 5.0, 15.0}}, 1.0));  // below the first two
  for (int kind : {1, 2}) ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, kind, {{1.0, 1.0, 1.0}}, 1.0));
  EXPECT_EQ(run(mfiCheckET), (Records{{-7, -1, -1}, {10, 2, -1}, {-1, -1, -1}}))
      << "the first column's one counted cell fails: the record of all, numbered by the layer count";
  EXPECT_EQ(codes(run(mfiCheckET, true)), (Codes{-7, -2}));
}

// Each ET array warns of the periods it leaves all zero under its own code. The one layer is the
// last, which the surface test leaves out, so a surface far below the bottoms is no error.
TEST_F(PropertyChecks, EachEtArrayAllZeroInAPeriodWarnsUnderItsCode) {
  const struct {
    int zeroKind;    // the areal kind left zero in the second period; -1 for none
    Records warnings;
  } cases[] = {
      {0, {{39, -1, 2}}}, {1, {{40, -1, 2}}}, {2, {{41, -1, 2}}}, {-1, {{-1, -1, -1}}},
  };
  for (const auto& c : cases) {
    simulation(1, 2, 1, 2);
    ASSERT_TRUE(mfInitializeET());
    for (int kind : {0, 1, 2})
      for (int period : {0, 1}) {
        const double value = kind == c.zeroKind && period == 1 ? 0.0 : kind == 0 ? -100.0 : 1.0;
        ASSERT_TRUE(mfModelData()->SetArealPeriodArray(period, kind, {{value, value}}, 1.0));
      }
    Records expected = {{-7, -1, -1}};
    expected.insert(expected.end(), c.warnings.begin(), c.warnings.end());
    expected.push_back({-2, -1, -1});
    EXPECT_EQ(run(mfiCheckET), expected) << c.zeroKind;
  }
}

TEST_F(PropertyChecks, ABarrierOfZeroNamesBothCellsAndItsSelectionTakesThem) {
  simulation(1, 3, 1);
  ASSERT_TRUE(mfInitializeBarrier());
  mfAddNewBarrier(geGet3DCell(1, 1, 1), geGet3DCell(1, 2, 1), 0.0, nullptr);
  mfAddNewBarrier(geGet3DCell(1, 2, 1), geGet3DCell(1, 3, 1), 0.5, nullptr);
  const int a = id(1, 1, 1), b = id(1, 2, 1);
  const Records records = run(mfiCheckBarrier);
  EXPECT_EQ(records, (Records{{-14, -1, -1}, {71, a, b}, {-2, -1, -1}}));
  EXPECT_TRUE(mfSelectModflowCheckObjects(&records[1]));
  EXPECT_EQ(seCountSelectedGridCells(), 2);
}

TEST_F(PropertyChecks, SelectionTakesTheNamedCellOrLayerWithItsTool) {
  simulation(2, 2, 2);
  const struct {
    mcErrorRecord record;
    bool handled;
    int tool, selected;
  } cases[] = {
      {{27, 0, -1}, true, 34816, 1},  // the cell, filled in below
      {{28, 2, -1}, true, 34821, 4},  // layer 2's four cells
      {{-3, -1, -1}, false, 0, 0},
      {{29, -1, -1}, false, 0, 0},
  };
  for (auto c : cases) {
    seClearSelectedGridCells(false);
    tnSetCurrentTool(34819);
    if (c.record.code == 27) c.record.first = id(2, 1, 1);
    EXPECT_EQ(mfSelectModflowCheckObjects(&c.record), c.handled) << c.record.code;
    EXPECT_EQ(tnGetCurrentTool(), c.handled ? c.tool : 34819) << c.record.code;
    EXPECT_EQ(seCountSelectedGridCells(), c.selected) << c.record.code;
  }
  EXPECT_FALSE(mfSelectModflowCheckObjects(nullptr));
}

}  // namespace
