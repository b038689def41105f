// Array kinds moved between the 3D grid's cells, the packages' array records and 3D arrays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModflowFixture.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/tree/TreePaths.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/HufSurfaces.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/SimulationDataHelpers.h"
#include "models/modpath/ModpathGridData.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// Moves array kinds between cells, package records and 3D arrays and checks both ends of each
// move. Records are indexed [column][row] and 3D arrays [layer][column][row] unless the swapped
// layout is asked for, while cells are addressed from 1 as (row, column, layer). Fill values such
// as 9 or -5 show which entries a call left alone. Transport data, particle tracking data and the
// array editors are global, so they are set up by the tests that need them and removed at
// teardown.
class CellArraysTest : public ModflowFixture {
 protected:
  void TearDown() override {
    // These globals go before the base teardown. The editors installed by some tests hold
    // references to local variables of those tests, so they must not stay installed.
    mtSimulation().basic.reset();
    mpSetLayerData(nullptr);
    mfSetArrayEditors({});
    ModflowFixture::TearDown();
  }
  static mfcellrec& mf(int i, int j, int k) { return *mfCellRecord(geGet3DCell(i, j, k)); }
  // A record of one value per cell of a grid of ni rows and nj columns, value 100 j + i (from 1).
  static arrayrec numbered(int ni, int nj) {
    arrayrec rec;
    // The outer size is the number of columns. Passing one column too few is how a test makes a
    // record that does not fit the grid.
    rec.values.assign(static_cast<size_t>(nj), std::vector<double>(static_cast<size_t>(ni)));
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) rec.values[j][i] = 100.0 * (j + 1) + (i + 1);
    return rec;
  }
  // Needs the grid to exist. Each cell gets a separate default record, owned by the transport
  // store.
  static void giveCellsTransportRecords() {
    for (gridcellrec* cell : ge3DGrid().cells) mtSetCellRecord(cell, std::make_unique<mtcellrec>());
  }
  // A basic-transport record of the given number of layers.
  static mtbasicrec& newBasic(int layers) {
    // A record from an earlier call is destroyed here, and references to it end with it.
    mtSimulation().basic = std::make_unique<mtbasicrec>();
    mtSimulation().basic->layers.resize(static_cast<size_t>(layers));
    return *mtSimulation().basic;
  }
  static void setModelExists(GridModel model, bool exists) {
    // The flag is captured by value because the hook is called after this function has returned.
    fdiSetGridModelHooks(model, {[exists] { return exists; }, [] {}});
  }
};

TEST_F(CellArraysTest, AnIboundListOfTheWrongSizeChangesNothingNotEvenTheActiveCellCache) {
  newSimulation(3, 2, 2);  // 12 cells
  gridrec& g = ge3DGrid();
  // The cache is filled on purpose, so that a call which drops it can be told from one that does
  // not.
  g.BuildActiveCells(nullptr);
  ASSERT_FALSE(g.activeCells.empty());

  // Eleven values for twelve cells: the list is refused before any cell or the cache is touched.
  mfSetCellIbounds(std::vector<int32_t>(11, 0));
  EXPECT_FALSE(g.activeCells.empty());
  for (const gridcellrec* c : g.cells) EXPECT_EQ(mfCellRecord(c)->ibound, 1);

  std::vector<int32_t> ibound(12);
  // The values repeat -1, 0, 1, so each kind of IBOUND occurs and a shift by one cell would show.
  for (int c = 0; c < 12; ++c) ibound[c] = c % 3 - 1;
  mfApplyIboundVector(ibound);
  // A list that is accepted changes which cells are active, so the cached list has to be dropped.
  EXPECT_TRUE(g.activeCells.empty());
  std::vector<int32_t> read;
  mfGetIboundVector(read);
  EXPECT_EQ(read, ibound);
}

TEST_F(CellArraysTest, IntegerKindsFillFromTheCellsAndZoneTypesShowIboundsUnsigned) {
  newSimulation(2, 2, 1);
  mf(1, 1, 1).ibound = -1;
  mf(2, 1, 1).ibound = 0;
  mf(1, 2, 1).lakeNumber = 7;
  geGet3DCell(2, 2, 1)->material = 4;
  struct Case {
    int kind;
    std::vector<int32_t> byIJ;  // cells (1,1), (2,1), (1,2), (2,2)
  };
  // IBOUND -1 appears as 1 under the zone type, and cells without a lake give -1. The top is not
  // an integer kind, so its array keeps the fill value 9.
  for (const Case& c : {Case{kArrayIbound, {-1, 0, 1, 1}}, Case{kArrayZoneType, {1, 0, 1, 1}},
                        Case{kArrayLakeId, {-1, -1, 7, -1}}, Case{kArrayMaterialIds, {1, 1, 1, 4}},
                        Case{kArrayTop, {9, 9, 9, 9}}}) {
    SCOPED_TRACE(c.kind);
    mfintarray3d a = mfNewIntArray3D(9);
    mfFillIntArray3DFromCells(c.kind, a, false);
    // The last index is the row, so [0][0][1] is cell (2,1) and [0][1][0] is cell (1,2).
    EXPECT_EQ((std::vector<int32_t>{a[0][0][0], a[0][0][1], a[0][1][0], a[0][1][1]}), c.byIJ);
  }
  // The swapped flag has to be the same for making and filling the array, since it decides both
  // the shape and the index order.
  mfintarray3d swapped = mfNewIntArray3D(9, true);
  mfFillIntArray3DFromCells(kArrayLakeId, swapped, true);
  EXPECT_EQ(swapped[0][0][1], 7) << "[k][i][j]";

  // The activity array of a flow kind carries the signed IBOUND, so the cell with -1 is shown as
  // -1.
  mfintarray3d activity = mfNewIntArray3D(5);
  mfFillActivityArray3D(kArrayStartingHeads, activity);
  EXPECT_EQ(activity[0][0][0], -1);
  mfintarray3d untouched = mfNewIntArray3D(5);
  mfFillActivityArray3D(kArrayIbound, untouched);
  EXPECT_EQ(untouched[0][0][0], 5) << "IBOUND has no activity array";
}

TEST_F(CellArraysTest, CopyingRecordsSkipsConstantAndShortLayersAndFreesWhatItCopied) {
  newSimulation(3, 2, 3);  // MODFLOW rows ni and columns nj of the grid
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  std::vector<mfbcflayerrec>& layers = mfBcfRecord()->layers;
  // The three layers cover a full record, a constant without values and a record that lacks one
  // column.
  layers[0].arrays[kBcfTop] = numbered(ni, nj);
  layers[1].arrays[kBcfTop].value = 55.0;  // a constant only
  layers[2].arrays[kBcfTop] = numbered(ni, nj - 1);
  // No record contains -1, so a cell that still has it was not written.
  for (gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->top = -1.0;

  mfCopyArrayRecsToCells(kArrayTop, 0);
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j) {
      // Column 3, row 2 receives 302, which would be 203 if the two indices were exchanged.
      EXPECT_EQ(mf(i, j, 1).top, 100.0 * j + i);
      EXPECT_EQ(mf(i, j, 2).top, -1.0) << "a constant layer is skipped";
      EXPECT_EQ(mf(i, j, 3).top, -1.0) << "a short record writes nothing";
    }
  // Values that reached the cells are released from the record, whereas the record that did not
  // fit keeps its own.
  EXPECT_FALSE(layers[0].arrays[kBcfTop].hasValues());
  EXPECT_TRUE(layers[2].arrays[kBcfTop].hasValues());

  // numbered() only supplies the shape here; the loop below replaces every number with -1.
  mfPackages().basic->ibound[1] = numbered(ni, nj);
  for (auto& column : mfPackages().basic->ibound[1].values)
    for (double& v : column) v = -1.0;
  mfPackages().basic->startingHeads[0] = numbered(ni, nj);
  mfCopyArrayRecsToCells(kArrayIbound, 0);
  mfCopyArrayRecsToCells(kArrayStartingHeads, 0);
  EXPECT_EQ(mf(1, 1, 2).ibound, -1);
  // Layer 1 has no IBOUND values in its record, so its cells keep 1.
  EXPECT_EQ(mf(1, 1, 1).ibound, 1);
  EXPECT_EQ(mf(2, 3, 1).startingHead, 302.0);
}

TEST_F(CellArraysTest, PorosityReachesTheOtherModelOnlyWhenThatModelExists) {
  struct Case {
    // Each kind writes its own model's cells in any case and the other model's cells only if that
    // model exists. Here 0.3 and 0.0 are what the flow and transport cells hold when nothing is
    // copied to them, and 0.25 is the copied value.
    int kind;
    bool otherExists;
    double modflow, transport;
  };
  for (const Case& c : {Case{kArrayTransportPorosity, false, 0.3, 0.25}, Case{kArrayTransportPorosity, true, 0.25, 0.25},
                        Case{kArrayAquiferPorosity, false, 0.25, 0.0}, Case{kArrayAquiferPorosity, true, 0.25, 0.25}}) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " other " << c.otherExists);
    newSimulation(2, 2, 1);
    giveCellsTransportRecords();
    // Only the model opposite to the kind under test is ever reported as existing, and both hooks
    // are set again for each case.
    setModelExists(GridModel::Modpath, c.kind == kArrayTransportPorosity && c.otherExists);
    setModelExists(GridModel::Transport, c.kind == kArrayAquiferPorosity && c.otherExists);
    arrayrec rec;
    rec.values.assign(2, std::vector<double>(2, 0.25));
    // Both models' layer data are made for every case, because the record lookup below is
    // dereferenced and either kind may be asked for.
    newBasic(1);
    mpSetLayerData(std::make_unique<mpLayerData>());
    mpGetLayerData()->porosity.resize(1);
    *mfGetLayerArrayRec(c.kind, 0, 0) = rec;
    mfCopyArrayRecsToCells(c.kind, 0);
    const gridcellrec* cell = geGet3DCell(1, 1, 1);
    EXPECT_EQ(mfCellRecord(cell)->porosity, c.modflow);
    EXPECT_EQ(mtCellRecord(cell)->prsity, c.transport);
    // Simulation and grid are removed inside the loop so that the next case starts with default
    // porosities.
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

TEST_F(CellArraysTest, TransportKindsReachTheLayerRecordsAndTheCells) {
  newSimulation(2, 2, 2);
  giveCellsTransportRecords();
  mtbasicrec& mt = newBasic(2);
  // Only layer 2 gets species, which makes the lookup of species index 1 in layer 1 fail below.
  mt.layers[1].sconc.resize(2);
  // The lookup returns the address of the record itself, so writing through it changes the
  // package. Species and layer both count from 0.
  EXPECT_EQ(mfGetLayerArrayRec(kArrayHtop, 0, 1), &mt.layers[1].htop);
  EXPECT_EQ(mfGetLayerArrayRec(kArrayStartingConcentration, 1, 1), &mt.layers[1].sconc[1]);
  EXPECT_EQ(mfGetLayerArrayRec(kArrayStartingConcentration, 1, 0), nullptr) << "layer 1 has no species";
  // A kind without layer records, and a layer past the last one, also give null.
  EXPECT_EQ(mfGetLayerArrayRec(kArrayLakeId, 0, 0), nullptr);
  EXPECT_EQ(mfGetLayerArrayRec(kArrayTop, 0, 5), nullptr);

  mt.layers[1].icbund.values.assign(2, std::vector<double>(2, 0.0));
  // The cache is built before the copy, because ICBUND must drop it just as IBOUND does.
  ge3DGrid().BuildActiveCells(nullptr);
  mfCopyArrayRecsToCells(kArrayIcbund, 0);
  EXPECT_EQ(mtCellRecord(geGet3DCell(1, 1, 2))->icbund, 0);
  // The record of layer 1 holds no values, so its cells keep their default of 1.
  EXPECT_EQ(mtCellRecord(geGet3DCell(1, 1, 1))->icbund, 1);
  EXPECT_TRUE(ge3DGrid().activeCells.empty());
  mfintarray3d activity = mfNewIntArray3D(7);
  mfFillActivityArray3D(kArrayHtop, activity);
  EXPECT_EQ(activity[1][0][0], 0) << "transport kinds take ICBUND";
  EXPECT_EQ(activity[0][0][0], 1);
}

TEST_F(CellArraysTest, NamesAndUnitsLabelsByKind) {
  std::string length;
  // The expected label is asked from the units code, so the test does not depend on which length
  // unit is set. The table below keeps a pointer into this string, which must stay unchanged until
  // the loop ends.
  ASSERT_TRUE(gnGetUnitsLabel(20100, length));
  struct Case {
    int kind;
    const char *longName, *shortName, *units;
  };
  for (const Case& c : {Case{kArrayHydraulicConductivity, "Hydraulic Conductivity", "HK", length.c_str()},
                        Case{kArrayLakeId, "Lake ID", "Lake ID", "none"}, Case{kArrayIbound, "Ibound Array", "Ibound", "none"},
                        Case{kArrayRechargeRate, "Recharge Rate", "RCH Rate", "none"},
                        Case{kArrayVerticalAnisotropy, "Vertical Anisotropy (Kh/Kv)", "VK/VANI", "none"},
                        Case{kArrayIcbund, "ICBUND Array", "ICBUND", "none"}, Case{99, "", "", "none"}}) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(mfGetArrayName(c.kind, false), c.longName);
    EXPECT_EQ(mfGetArrayName(c.kind, true), c.shortName);
    // The overload that writes into a string must leave it alone for kind 99, so it starts with a
    // text that can be recognised.
    std::string kept = "kept";
    mfGetArrayName(c.kind, kept, true);
    EXPECT_EQ(kept, *c.shortName ? c.shortName : "kept") << "a kind without a name leaves the text as it was";
    std::string units;
    mfGetArrayUnitsLabel(c.kind, units);
    EXPECT_EQ(units, c.units);
  }
}

TEST_F(CellArraysTest, RealArraysFromMaterialsTakeEachKindsPropertyAndAddMissingMaterials) {
  newSimulation(2, 1, 2);
  materialrec* m = mlGetMaterialById(3);
  // The material's flow record has to be made before its properties can be set on the next line.
  mlNewModflowMatRec(m->modflow);
  m->modflow->horizK = 12.0, m->modflow->vertK = 2.0, m->modflow->vertAnisotropy = 6.0;
  // The layer flag chooses what the vertical kind reads: with 0 the vertical conductivity, 2.0,
  // and with 1 the anisotropy, 6.0. The horizontal kind gives 12.0 in both layers.
  mfBcfRecord()->layers[0].layvka = 0;
  mfBcfRecord()->layers[1].layvka = 1;
  mfintarray3d ids = mfNewIntArray3D(3);
  // Material 42 is not in the list yet, and filling the arrays has to cope with it.
  ids[1][1][0] = 42;  // [k][j][i]: the grid has one MODFLOW row and two columns
  for (const auto& [kind, layer1, layer2] : {std::tuple{kArrayHorizontalK, 12.0, 12.0}, std::tuple{kArrayVerticalK, 2.0, 6.0},
                                             std::tuple{kArrayTop, -5.0, -5.0}}) {
    SCOPED_TRACE(kind);
    // The top is not a material property, so its array keeps the fill value -5.
    mfrealarray3d values = mfNewRealArray3D(-5.0);
    mfFillRealArray3DFromMaterials(kind, ids, values);
    EXPECT_EQ(values[0][0][0], layer1);
    EXPECT_EQ(values[1][0][0], layer2);
  }
  EXPECT_TRUE(mlFindMaterialById(42)) << "a missing id is added to the list";
}

TEST_F(CellArraysTest, AnEditorThatAnswersCancelChangesNothingAndOkWritesBack) {
  newSimulation(2, 2, 1);
  // Flags left by building the simulation are cleared, so that a flag found later comes from an
  // edit.
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_EQ(mfEditCellIntArray(kArrayIbound, 1, -1, 0), 0) << "no editor: Cancel";
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0) << "Cancel leaves the project unmodified";
  std::string title;
  // This stands in for the user: it changes one entry and answers OK by returning true. The
  // request tells which of its two arrays is in use, and just that one may be indexed.
  mfSetArrayEditors({[&](ArrayEditRequest& r) {
                       title = r.title;
                       if (r.integer) r.integers[0][0][0] = 0;
                       else r.reals[0][1][1] = 8.5;
                       return true;
                     },
                     {}});
  EXPECT_EQ(mfEditCellIntArray(kArrayIbound, 1, -1, 0), 1);
  EXPECT_EQ(title, "Ibound Array");
  EXPECT_EQ(mf(1, 1, 1).ibound, 0);
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "OK marks the project, whoever opened the sheet";
  // The flags are cleared again, or the real array's edit would pass on the mark left by the
  // integer one.
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_EQ(mfEditCellRealArray(kArrayHorizontalK, 1, -1, 0), 1);
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
  // The cells hold what the files get; the layer's record keeps the multiplier 1.
  EXPECT_EQ(mfCellHorizontalConductivity(mf(2, 2, 1)), 8.5);
  // A cell that the editor did not change keeps its value when the whole array is written back.
  EXPECT_EQ(mfCellHorizontalConductivity(mf(1, 1, 1)), 1.0);
  const arrayrec& hk = mfBcfRecord()->layers[0].arrays[kBcfHydraulicConductivity];
  // The edited values are not stored a second time in the layer's record, which stays a constant.
  EXPECT_FALSE(hk.hasValues());
  EXPECT_EQ(hk.kind, kArrayConstant);
}

TEST_F(CellArraysTest, MaterialIdsEditedWithoutAMaterialSetGetOne) {
  newSimulation(2, 2, 1);
  // The test means nothing if a material set is already active, so it stops here in that case.
  ASSERT_FALSE(ptGetActiveMaterialSetItem());
  // Material ids have their own editor, the second of the two, and the one for ordinary arrays is
  // left empty.
  mfSetArrayEditors({{}, [](mfintarray3d& ids, int) {
                       ids[0][0][0] = 3;
                       return true;
                     }});
  EXPECT_EQ(mfEditCellMaterialIds(1, 1), 1);
  EXPECT_EQ(geGet3DCell(1, 1, 1)->material, 3);
  EXPECT_TRUE(ptGetActiveMaterialSetItem()) << "the edited ids are kept in an active material set";
}

// The array editors show what the cells hold, which is what the package files are written from,
// and what they change goes there: a layer's multiplier stays with its record.
TEST_F(CellArraysTest, TheEditorsShowAndChangeWhatTheCellsHold) {
  // One row, two columns and two layers, so the row index of every array below is 0.
  newSimulation(2, 1, 2);
  mfSetCellHorizontalConductivity(mf(1, 2, 2), 7.0);
  mfSetCellEighth(mf(1, 2, 2), 3.0);
  mf(1, 1, 1).startingHead = 3.0;
  // For each kind, the value its cell holds before the edit and the multiplier its layer record
  // starts with.
  const struct Case {
    int kind;
    double cell, multiplier;
  } cases[] = {{kArrayHorizontalK, 7.0, 1.0}, {kArrayHorizontalAnisotropy, 3.0, 1.0}, {kArrayStartingHeads, 3.0, 1.0},
               {kArrayTop, 20.0, 1.0},        {kArrayBottom, 10.0, 1.0}};
  // The conductivity and the anisotropy were set in cell (1,2,2), so they are looked up at k = 1,
  // j = 1. The other kinds use cell (1,1,1).
  const auto inLayer2 = [](int kind) { return kind == kArrayHorizontalK || kind == kArrayHorizontalAnisotropy; };
  const auto cellOf = [](int kind) -> double {
    if (kind == kArrayHorizontalK) return mfCellHorizontalConductivity(mf(1, 2, 2));
    if (kind == kArrayHorizontalAnisotropy) return mfCellEighth(mf(1, 2, 2));
    if (kind == kArrayStartingHeads) return mf(1, 1, 1).startingHead;
    return kind == kArrayTop ? mf(1, 1, 1).top : mf(1, 1, 1).bottom;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    mfrealarray3d values;
    std::vector<double> multipliers;
    // The values come from the cells and the multipliers from the layer records, without one being
    // applied to the other.
    mfGetPackageArray3D(c.kind, values, multipliers, 0, 0);
    const int k = inLayer2(c.kind) ? 1 : 0, j = inLayer2(c.kind) ? 1 : 0;
    EXPECT_EQ(values[k][j][0], c.cell);
    EXPECT_EQ(multipliers[k], c.multiplier);
    values[k][j][0] = 42.0;
    // With a multiplier of 2 the cell must still hold 42, neither 84 nor 21; the 2 goes to the
    // record alone.
    multipliers[k] = 2.0;
    mfSetPackageArray3D(c.kind, values, multipliers, 0, 0);
    EXPECT_EQ(cellOf(c.kind), 42.0);
    EXPECT_EQ(mfGetLayerArrayRec(c.kind, 0, k)->value, 2.0);
    // Writing back leaves no values in the record, so the cells remain the one place that holds
    // them.
    EXPECT_FALSE(mfGetLayerArrayRec(c.kind, 0, k)->hasValues());
  }
}

// The editor of a hydrogeologic unit's top or thickness shows each layer's cells active or not by
// their IBOUND, like the editors of the layer arrays.
TEST_F(CellArraysTest, HufSurfaceEditorShowsTheCellsActivityByIbound) {
  newSimulation(2, 2, 2);
  mf(1, 1, 1).ibound = 0;
  mf(2, 1, 2).ibound = -1;
  mfintarray3d shown;
  // The editor copies the activity it is shown, then answers Cancel by returning false, which is
  // what the edit call returns below.
  mfSetArrayEditors({[&shown](ArrayEditRequest& r) {
                       shown = r.activity;
                       return false;
                     },
                     {}});
  mfcolumnarray values;
  double constant = 5.0;
  EXPECT_FALSE(mfEditHUFUnitSurface(values, constant, "Edit Top"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0][0][0], 0);
  // [1][0][1] is layer 2, column 1, row 2: the cell that was given -1. Cells that were not changed
  // show 1.
  EXPECT_EQ(shown[1][0][1], -1);
  EXPECT_EQ(shown[1][1][1], 1);
}

}  // namespace
