// The model data tied to the 3D grid's cells and layers through inserted and merged slices.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "GridFixture.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRenumber.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/HufArrayEdits.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowGridEdits.h"
#include "models/modpath/ModpathGridData.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportGridEdits.h"

namespace {

// Checks that MODFLOW, MT3D and MODPATH data keep matching the grid. A test fills the models'
// global tables by hand, edits the grid through the ordinary insert, merge or renumber call, and
// reads the tables back; the installed observers carry the change between the two. Tests without
// model tables of some kind leave them empty, and TearDown drops whatever was set.
class GridModelCarryTest : public GridFixture {
 protected:
  // The models follow the grid's edits through the observers they install at start-up.
  void SetUp() override {
    GridFixture::SetUp();
    mfInstallGridEditObserver();
    mtInstallGridEditObserver();
    mpInstallGridEditObserver();
  }
  void TearDown() override {
    // The observers go first, then the model data, and the base fixture last: barriers and point
    // sources point at grid cells, so they have to be gone before the grid is torn down.
    fdiResetGridEditObservers();
    mfDeleteBarriers(mfBarrierData());
    mfBcfRecord().reset();
    mfModelData().reset();
    mfDeleteGridData();
    mtSimulation().sourceSink.reset();
    mtSimulation().basic.reset();
    mtSimulation().dispersion.reset();
    mtSpecies().clear();
    mpSetLayerData(nullptr);
    GridFixture::TearDown();
  }

  // The TRPT of each dispersion layer entry.
  static std::vector<double> trpts() {
    // Reads through the dispersion record without a check, so a test must create it before calling
    // this.
    std::vector<double> values;
    for (const dispersionlayerrec& layer : mtSimulation().dispersion->layers) values.push_back(layer.trpt);
    return values;
  }

  static int index(const gridcellrec& c, int direction) {
    return direction == 0 ? c.i() : direction == 1 ? c.j() : c.k();
  }

  static gridcellrec* cellAt(int i, int j, int k, int direction, int at) {
    int ijk[3] = {i, j, k};
    ijk[direction] = at;
    return geGet3DCell(ijk[0], ijk[1], ijk[2]);
  }

  // A per-column array of rows x cols whose value at (row, col) is 10 * row + col.
  static mfcolumnarray numbered(int rows, int cols) {
    // Values are stored row by row: numbered(2, 3) holds 0, 1, 2, 10, 11, 12. The tens tell the
    // row and the units the column, so a misplaced copy shows at once.
    mfcolumnarray m{rows, cols, {}};
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) m.values.push_back(10.0 * r + c);
    return m;
  }

  // The column number counts from 0; column 2 of numbered(2, 3) is {2, 12}.
  static std::vector<double> column(const mfcolumnarray& m, int col) {
    std::vector<double> out;
    for (int r = 0; r < m.rows; ++r) out.push_back(m.at(r, col));
    return out;
  }

  // A stored array control of rows x columns whose value at (row, column) is 10 * column + row.
  static EArrayControl numberedControl(int rows, int columns) {
    // The call takes columns before rows, and the matrix is indexed by column first. Swapping
    // either would transpose the data.
    EArrayControl a;
    a.createAndInitCells(0.0, columns, rows);
    mfmatrix& m = *a.LoadValues();
    for (int c = 0; c < columns; ++c)
      for (int r = 0; r < rows; ++r) m[c][r] = 10.0 * c + r;
    // Flushed before the cells are freed, so that the values written into the loaded matrix are
    // kept by the control.
    a.FlushValues();
    a.freeCells();
    return a;
  }

  // Row r of numberedControl(3, 2), counted from 0, reads {r, 10 + r}.
  static std::vector<double> rowValues(const EArrayControl& a, int row) {
    std::vector<double> out;
    for (int c = 0; c < a.columns(); ++c) {
      double v = 0.0;
      a.GetValue(row, c, v);
      out.push_back(v);
    }
    return out;
  }

  // Barrier data of the given number of layers, each barrier (cell a, cell b) in the layer given.
  struct Barrier {
    // Layers count from 1, like the k index of the cells.
    int layer;
    gridcellrec *a, *b;
  };
  // The new record starts with one layer, and each insert adds one after layer k, so three layers
  // take two inserts. Appending a barrier raises its layer's own count; tests that check the total
  // in mfBarrierData() set that themselves.
  static void makeBarriers(int layers, const std::vector<Barrier>& barriers) {
    mfBarrierData() = std::make_unique<mfhfbrec>();
    mfBarrierData()->layers = std::make_unique<mfhfblayerrec>();
    for (int k = 1; k < layers; ++k) mfInsertHFBLayer(k);
    for (const Barrier& b : barriers) mfAppendBarrier(*mfHFBLayerEntry(b.layer), b.a, b.b, nullptr, "test");
  }
};

// A grid row is a column of these arrays and a grid column is a row, which is why the row
// insertion calls mfInsertHufArrayColumn and widens cols from 3 to 4. Insertion copies the slice
// at the given position, counted from 1: 0, 1, 2 becomes 0, 1, 1, 2. A merge keeps the last slice
// of the span, so merging all three grid rows leaves {2, 12}.
TEST_F(GridModelCarryTest, ColumnArraysGainACopyOrLoseTheMergedSlices) {
  struct Case {
    const char* name;
    void (*edit)(mfcolumnarray&);
    int rows, cols;
    std::vector<double> values;
  } cases[] = {
      {"row insertion after row 2",
       [](mfcolumnarray& m) { mfInsertHufArrayColumn(m, 2); },
       2,
       4,
       {0, 1, 1, 2, 10, 11, 11, 12}},
      {"column insertion after column 2",
       [](mfcolumnarray& m) { mfInsertHufArrayRow(m, 2); },
       3,
       3,
       {0, 1, 2, 10, 11, 12, 10, 11, 12}},
      {"rows 1..3 merged", [](mfcolumnarray& m) { mfMergeHufArrayColumns(2, m, 1); }, 2, 1, {2, 12}},
      {"columns 1..2 merged", [](mfcolumnarray& m) { mfMergeHufArrayRows(1, m, 1); }, 1, 3, {10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mfcolumnarray m = numbered(2, 3);
    c.edit(m);
    EXPECT_EQ(m.rows, c.rows);
    EXPECT_EQ(m.cols, c.cols);
    EXPECT_EQ(m.values, c.values);
  }
}

// The two kinds of array are laid out differently: the HUF arrays hold nj rows by ni columns, the
// concentration controls ni rows by nj columns. One grid row inserted must therefore widen the
// first and lengthen the second.
TEST_F(GridModelCarryTest, RowsAndColumnsWidenAndNarrowTheHufAndConcentrationArrays) {
  build3D(3, 2, 1, 1, 2, 3);  // ni 3, nj 2: the arrays hold 2 rows of 3
  mfgriddata& mf = mfNewGridData();
  mf.huf = std::make_unique<mfhufrec>();
  mf.huf->units.resize(1);
  mf.huf->units[0].arrays[0] = mf.huf->units[0].arrays[1] = numbered(2, 3);
  mf.rechargeInUse = true;
  mfModelData() = std::make_unique<EMfModelData>();
  mfModelData()->SetNumStressPeriods(1);
  mfperiodrec& period = *mfModelData()->Period(0);
  // One control per species, in the order of the species list: the first belongs to the mobile one
  // and the second to the immobile one. Both must change shape.
  period.rechargeConcentration = {numberedControl(3, 2), numberedControl(3, 2)};
  period.etConcentration = {numberedControl(3, 2)};  // the package is not in use
  mtSimulation().sourceSink = std::make_unique<mtsourcesinkrec>();
  mtSpecies() = {EMtSpecies{"mobile", 1}, EMtSpecies{"immobile", 0}};

  gridcellrec* picked = geGet3DCell(2, 1, 1);
  // Splitting row 2 puts the twin at array position 2 and moves the old third row, {2, 12}, to
  // position 3.
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitI, *picked, geiSliceMiddle(false, kSplitI, *picked)));
  for (const mfcolumnarray* m : {&mf.huf->units[0].arrays[0], &mf.huf->units[0].arrays[1]}) {
    ASSERT_EQ(m->cols, 4);
    EXPECT_EQ(column(*m, 2), column(*m, 1)) << "the new row copies the picked one";
    EXPECT_EQ(column(*m, 3), (std::vector<double>{2, 12}));
  }
  for (const EArrayControl* a : {&period.rechargeConcentration[0], &period.rechargeConcentration[1]}) {
    ASSERT_EQ(a->rows(), 4);
    EXPECT_EQ(rowValues(*a, 2), rowValues(*a, 1)) << "the new row copies the picked one";
    EXPECT_EQ(rowValues(*a, 3), (std::vector<double>{2, 12}));
  }
  EXPECT_EQ(period.etConcentration[0].rows(), 3);

  // Rows 3 and 4 (the twin and the old row 3) merge; the immobile species' arrays narrow too, since
  // the source/sink file writes one for every species.
  ASSERT_TRUE(geiMergeGridSlices(false, kSplitI, 3, 4));
  // The merge keeps the old row 3 and drops the twin, so the arrays come back to exactly what they
  // were before the insert.
  for (const EArrayControl* a : {&period.rechargeConcentration[0], &period.rechargeConcentration[1]}) {
    ASSERT_EQ(a->rows(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(rowValues(*a, r), rowValues(numberedControl(3, 2), r));
  }

  // Fetched anew, because the edits above filed the cells in a new array and the former pointer no
  // longer names a cell of the grid.
  picked = geGet3DCell(1, 2, 1);
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitJ, *picked, geiSliceMiddle(false, kSplitJ, *picked)));
  const mfcolumnarray& top = mf.huf->units[0].arrays[0];
  ASSERT_EQ(top.rows, 3);
  // Values lie row by row, so these ranges are the third and the second row. The split column was
  // the last, so its copy is the new last row.
  EXPECT_EQ(std::vector<double>(top.values.begin() + 2 * top.cols, top.values.end()),
            std::vector<double>(top.values.begin() + top.cols, top.values.begin() + 2 * top.cols));
}

// Each table gets distinct values per layer, so that the checks can tell a copied entry from a new
// one and from one that moved. The layer inserted under layer 1 becomes layer 2, and the old
// layers 2 and 3 become 3 and 4. Some tables copy layer 1 into the twin, others give it fresh
// defaults.
TEST_F(GridModelCarryTest, ALayerInsertGivesEveryLayerTableATwinAndAMergeTakesTheMergedOnesAway) {
  build3D(2, 2, 3, 1, 2, 3);
  mfgriddata& mf = mfNewGridData();
  for (double v : {1.0, 2.0, 3.0}) mf.flowRealArrays.push_back({kArrayConstant, v, -1, {}});
  mf.flowIntegerArrays.push_back({2, 0.0, -1, {{4.0}}});  // a table that does not reach every layer
  mfBcfRecord() = std::make_unique<mfbcfrec>();
  std::vector<mfbcflayerrec>& layers = mfBcfRecord()->layers;
  ASSERT_TRUE(mfInitializeBCFLayer(layers, 3));
  for (int k = 0; k < 3; ++k) layers[k].anisotropy = k + 1.0;
  mf.huf = std::make_unique<mfhufrec>();
  mf.huf->wetDryArrays.resize(3);
  mf.huf->layerTypes = {7, 8, 9};
  makeBarriers(3, {{1, geGet3DCell(1, 1, 1), geGet3DCell(2, 1, 1)}, {2, geGet3DCell(1, 1, 2), geGet3DCell(2, 1, 2)}});
  mf.hufItems.resize(1);
  mf.hufItems[0].units.resize(1);
  // Raw value sets, one complete for the 2 x 2 columns and one with a single value. The insert
  // turns them into per-column arrays, filling the short one with zeros: {5} becomes {5, 0, 0, 0}.
  mf.hufItems[0].units[0].valueSets[0] = {1, 2, 3, 4};
  mf.hufItems[0].units[0].valueSets[1] = {5};
  mtSimulation().basic = std::make_unique<mtbasicrec>();
  std::vector<mtlayerrec>& transport = mtSimulation().basic->layers;
  transport.resize(3);
  transport[0].laycon = 1;
  transport[1].prsity.value = 0.5;
  mtSimulation().dispersion = std::make_unique<dispersionrec>();
  for (double v : {0.1, 0.2, 0.3}) mtSimulation().dispersion->layers.push_back({v, 1.0, 0.0, {}});
  mpSetLayerData(std::make_unique<mpLayerData>());
  mpLayerData& mp = *mpGetLayerData();
  // Only layer 1 has a confining bed, so a 1 in the second place after the insert can only be the
  // twin's copy.
  mp.confiningBed = {1, 0, 0};
  mp.porosity.resize(3);

  gridcellrec* picked = geGet3DCell(1, 1, 1);
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitK, *picked, geiSliceMiddle(false, kSplitK, *picked)));
  std::vector<double> reals;
  for (const arrayrec& r : mf.flowRealArrays) reals.push_back(r.value);
  // Layer 1's value is doubled and the rest shift down: 1, 2, 3 becomes 1, 1, 2, 3.
  EXPECT_EQ(reals, (std::vector<double>{1, 1, 2, 3}));
  ASSERT_EQ(mf.flowIntegerArrays.size(), 2u) << "the short table reaches the twin";
  EXPECT_EQ(mf.flowIntegerArrays[1].values, mfmatrix{{4.0}});
  ASSERT_EQ(layers.size(), 4u);
  EXPECT_EQ(layers[0].layerType, 1);
  EXPECT_EQ(layers[1].layerType, 0) << "only the top layer carries the mark";
  // Anisotropy is copied to the twin although the layer type is not: type 1 stays with the top
  // layer.
  EXPECT_EQ(layers[1].anisotropy, 1.0);
  EXPECT_EQ(mf.huf->wetDryArrays.size(), 4u);
  EXPECT_EQ(mf.huf->layerTypes, (std::vector<int>{7, 7, 8, 9}));
  ASSERT_EQ(mfNumHFBLayerEntries(), 4);
  EXPECT_EQ(mfHFBLayerEntry(2)->numBarriers, 0) << "the new layer's barrier list starts empty";
  ASSERT_EQ(mfHFBLayerEntry(3)->numBarriers, 1);
  EXPECT_EQ(mfHFBLayerEntry(3)->first->cell1, geGet3DCell(1, 1, 3)) << "the old layer 2's cell, now in layer 3";
  EXPECT_EQ(trpts(), (std::vector<double>{0.1, 1.0, 0.2, 0.3})) << "the twin gets a new layer's dispersion";
  ASSERT_EQ(transport.size(), 4u);
  EXPECT_EQ(transport[0].laycon, 1);
  EXPECT_EQ(transport[1].laycon, 0);
  EXPECT_EQ(transport[1].prsity.kind, kArrayConstant) << "the twin gets a new layer's arrays";
  EXPECT_EQ(transport[2].prsity.value, 0.5);
  ASSERT_EQ(mp.confiningBed.size(), 4u);
  EXPECT_EQ(mp.confiningBed[1], 1);
  EXPECT_EQ(mp.porosity.size(), 4u);
  const mfhufunitrec& unit = mf.hufItems[0].units[0];
  EXPECT_EQ(unit.arrays[0].values, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(unit.arrays[1].values, (std::vector<double>{5, 0, 0, 0}));
  EXPECT_EQ(unit.arrays[1].rows * unit.arrays[1].cols, 4);

  // Layers 2 (the twin) and 3 (the old layer 2) merge under layer 3's entries.
  ASSERT_TRUE(geiMergeGridSlices(false, kSplitK, 2, 3));
  // The list is emptied first because it still holds the values from before the merge. Keeping
  // layer 3's entry gives 1, 2, 3; keeping the twin's would give 1, 1, 3.
  reals.clear();
  for (const arrayrec& r : mf.flowRealArrays) reals.push_back(r.value);
  EXPECT_EQ(reals, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(layers.size(), 3u);
  // The twin's default of 1.0 disappears with it, which shows that the lower of the two merged
  // layers supplied the entry.
  EXPECT_EQ(trpts(), (std::vector<double>{0.1, 0.2, 0.3}));
  EXPECT_EQ(transport.size(), 3u);
  EXPECT_EQ(mfNumHFBLayerEntries(), 3) << "the merged-away layer's barrier list goes";
}

// Merging rows 2 and 3 keeps the cells of row 3 as the new row 2, and row 4 becomes row 3. The
// barriers between rows 1 and 2 lose a cell and go, one in each layer, while the one between rows
// 3 and 4 lives on between rows 2 and 3. The total drops from 3 to 1.
TEST_F(GridModelCarryTest, AMergeDropsTheBarriersOfCellsThatGoAndALayerMergeFromTheTopKeepsLayerOnesTop) {
  build3D(4, 1, 2, 1, 2, 3);
  mfNewGridData();
  const auto cell = [](int i, int k) { return geGet3DCell(i, 1, k); };
  makeBarriers(2, {{1, cell(1, 1), cell(2, 1)}, {1, cell(3, 1), cell(4, 1)}, {2, cell(1, 2), cell(2, 2)}});
  // Set by hand to match the three barriers, so that the merge has a total to count down from.
  mfBarrierData()->numBarriers = 3;
  ASSERT_TRUE(geiMergeGridSlices(false, kSplitI, 2, 3));
  ASSERT_EQ(mfNumHFBLayerEntries(), 2);
  ASSERT_EQ(mfHFBLayerEntry(1)->numBarriers, 1);
  EXPECT_EQ(mfHFBLayerEntry(1)->first->cell2, cell(3, 1)) << "the old row 4's cell, now row 3";
  EXPECT_EQ(mfHFBLayerEntry(2)->numBarriers, 0);
  EXPECT_EQ(mfBarrierData()->numBarriers, 1);
  mfDeleteBarriers(mfBarrierData());  // the barriers point at the grid's cells
  daDelete3DGridData(0);

  // From here on MODFLOW reports that it exists, and the cells carry their own tops and bottoms.
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  build3D(1, 1, 3, 1, 2, -3);
  for (gridcellrec* c : ge3DGrid().cells) {
    mfNewCellRecord(c);
    // Layer k spans 40 - 10k down to 30 - 10k, so layers 1 and 2 cover 30..20 and 20..10. Their
    // merger must run from 30 to 10; keeping layer 2's record unchanged would leave the top at 20.
    mfCellRecord(c)->top = 40.0 - 10.0 * c->k();
    mfCellRecord(c)->bottom = 30.0 - 10.0 * c->k();
  }
  ASSERT_TRUE(geiMergeGridSlices(false, kSplitK, 1, 2));
  const gridcellrec* merged = geGet3DCell(1, 1, 1);
  EXPECT_EQ(mfCellRecord(merged)->top, 30.0);
  EXPECT_EQ(mfCellRecord(merged)->bottom, 10.0);
}

// The barrier data keep one list per layer whichever axis the layers run along: a layer inserted
// into a grid layered along x gets its own list, and the barriers below it stay deletable.
TEST_F(GridModelCarryTest, ALayerInsertGivesTheBarrierDataANewListWhateverTheLayersAxis) {
  struct Case {
    const char* layers;
    int iAxis, jAxis, kAxis;
  } cases[] = {{"down z", -2, 1, -3}, {"along x", 2, 3, 1}};
  // The sizes passed to build3D go by x, y and z, so layers down z number 2 and layers along x
  // number 3. The expected counts are therefore taken from nk and not written as constants.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layers);
    build3D(3, 2, 2, c.iAxis, c.jAxis, c.kAxis);
    mfNewGridData();
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    ASSERT_GE(nk, 2);
    // The barrier starts in layer 2, below the layer that is split, so it has to move to list 3.
    makeBarriers(nk, {{2, geGet3DCell(1, 1, 2), geGet3DCell(2, 1, 2)}});
    mfBarrierData()->numBarriers = 1;
    ASSERT_TRUE(geiInsertGridInterface(false, kSplitK, *geGet3DCell(1, 1, 1),
                                       geiSliceMiddle(false, kSplitK, *geGet3DCell(1, 1, 1))));
    ASSERT_EQ(mfNumHFBLayerEntries(), nk + 1);
    EXPECT_EQ(mfHFBLayerEntry(2)->numBarriers, 0) << "the new layer's list starts empty";
    ASSERT_EQ(mfHFBLayerEntry(3)->numBarriers, 1);
    mfbarrierrec* barrier = mfHFBLayerEntry(3)->first.get();
    EXPECT_EQ(barrier->cell1, geGet3DCell(1, 1, 3)) << "the old layer 2's cell, now in layer 3";
    // The call is given only the barrier, so its layer's list has to be found from the barrier
    // itself. Had the insert left it in a list that does not match its cells, the count in list 3
    // would stay at 1.
    mfDeleteBarrier(barrier);
    EXPECT_EQ(mfHFBLayerEntry(3)->numBarriers, 0) << "found in its layer's list";
    EXPECT_EQ(mfBarrierData()->numBarriers, 0);
    // Barriers point at grid cells, so they go before the grid does.
    mfDeleteBarriers(mfBarrierData());
    daDelete3DGridData(0);
  }
}

// The barriers and the transport point sources hold cell records, which every edit files in a new
// array: each edit leaves them on the same cells (by place), at those cells' new records.
TEST_F(GridModelCarryTest, BarriersAndPointSourcesStayOnTheirCellsThroughEdits) {
  struct Case {
    const char* edit;
    std::function<bool()> apply;
  };
  const Case cases[] = {
      {"a column inserted before them",
       [] { return geiInsertGridInterface(false, kSplitJ, *geGet3DCell(1, 1, 1), 0.5); }},
      {"two rows before them merged", [] { return geiMergeGridSlices(false, kSplitI, 1, 2); }},
      {"the grid renumbered",
       [] {
         geRenumber3DGrid(-2, 1, -3, 1, 2, 3);
         return true;
       }},
  };
  build3D(4, 4, 2, 1, 2, 3);
  mfNewGridData();
  // The barrier joins columns 3 and 4 of row 3 in layer 2. The point source sits in its second
  // cell, so one expected cell serves for both checks.
  makeBarriers(2, {{2, geGet3DCell(3, 3, 2), geGet3DCell(3, 4, 2)}});
  mfModelData() = std::make_unique<EMfModelData>();
  mfModelData()->SetNumStressPeriods(2);
  mfModelData()->AddMt3dPointSourceToAllPeriods({geGet3DCell(3, 4, 2), 2, {1.5}});
  // Identifies a cell by its centroid, since i, j, k and the id may all change in an edit. The
  // first check compares the pointer with the grid's record for that id, which catches a pointer
  // left on an old record.
  const auto placeOf = [](const gridcellrec* c) {
    EXPECT_EQ(ge3DGrid().cells[c->id() - 1], c) << "a held record is the grid's own";
    Point3d p;
    geGet3DCellCentroid(&p, static_cast<int>(c->id()));
    return std::array<double, 3>{p.x, p.y, p.z};
  };
  // This reference is held through all edits: the barrier record itself stays in place and only
  // its two cell pointers are set anew.
  const mfbarrierrec& barrier = *mfHFBLayerEntry(2)->first;
  const auto first = placeOf(barrier.cell1), second = placeOf(barrier.cell2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    ASSERT_TRUE(c.apply());
    ASSERT_EQ(mfHFBLayerEntry(2)->numBarriers, 1);
    EXPECT_EQ(placeOf(barrier.cell1), first);
    EXPECT_EQ(placeOf(barrier.cell2), second);
    for (int p = 0; p < 2; ++p) {
      // Periods count from 0 here, and each has its own list, so the new record must reach both.
      ASSERT_EQ(mfModelData()->GetMt3dSources(p)->size(), 1u);
      EXPECT_EQ(mfModelData()->GetMt3dSources(p)->front().cell, barrier.cell2) << "period " << p;
    }
    EXPECT_EQ(mfModelData()->FindMt3dPointSource(barrier.cell2, 2), 0) << "found by its new record";
  }
}

// A barrier sits on the face two cells share. Splitting the slice that holds one of them puts the
// new half next to the other cell: the barrier then joins that half and the other cell, so that its
// two cells stay neighbours; a split elsewhere leaves it on its cells.
TEST_F(GridModelCarryTest, ABarrierStaysOnItsFaceWhenASliceBesideItIsSplit) {
  using Place = std::array<int, 3>;  // i, j, k
  struct Case {
    // Expected places are given as indices after the split. The barrier's cells keep their order,
    // so a barrier held from the higher cell to the lower one stays that way.
    const char* edit;
    Place cell1, cell2;
    int direction;
    Place picked;
    Place after1, after2;
  };
  // In the first case row 1 becomes rows 1 and 2 and the old row 2 becomes row 3, so the shared
  // face now lies between rows 2 and 3. In the second case row 2 becomes rows 2 and 3, and its
  // near half is still row 2, so the indices do not change. The picked cell only names the slice:
  // {1, 2, 1} in the third case splits row 1 for both columns. When a split runs through both
  // cells, the barrier stays with the halves of the lower index.
  const Case cases[] = {
      {"row split in the barrier's first cell", {1, 1, 1}, {2, 1, 1}, kSplitI, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}},
      {"row split in the barrier's second cell", {1, 1, 1}, {2, 1, 1}, kSplitI, {2, 1, 1}, {1, 1, 1}, {2, 1, 1}},
      {"row split, cells held the other way round", {2, 1, 1}, {1, 1, 1}, kSplitI, {1, 2, 1}, {3, 1, 1}, {2, 1, 1}},
      {"column split in the barrier's first cell", {2, 1, 1}, {2, 2, 1}, kSplitJ, {3, 1, 1}, {2, 2, 1}, {2, 3, 1}},
      {"column split in the barrier's second cell", {2, 1, 1}, {2, 2, 1}, kSplitJ, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}},
      {"row split before the barrier", {2, 2, 1}, {3, 2, 1}, kSplitI, {1, 1, 1}, {3, 2, 1}, {4, 2, 1}},
      {"row split after the barrier", {1, 2, 1}, {2, 2, 1}, kSplitI, {3, 1, 1}, {1, 2, 1}, {2, 2, 1}},
      {"column split through both cells", {1, 1, 1}, {2, 1, 1}, kSplitJ, {1, 1, 1}, {1, 1, 1}, {2, 1, 1}},
      {"row split through both cells", {2, 1, 1}, {2, 2, 1}, kSplitI, {2, 2, 1}, {2, 1, 1}, {2, 2, 1}},
      {"layer split through both cells", {1, 1, 1}, {2, 1, 1}, kSplitK, {1, 1, 1}, {1, 1, 1}, {2, 1, 1}},
  };
  const auto cellOf = [](const Place& p) { return geGet3DCell(p[0], p[1], p[2]); };
  // Returns indices here, because the table states where each cell should end up; the pointer
  // check again rules out an old record.
  const auto placeOf = [](const gridcellrec* c) {
    EXPECT_EQ(ge3DGrid().cells[c->id() - 1], c) << "a held record is the grid's own";
    return Place{c->i(), c->j(), c->k()};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // Each case starts on a new grid, so the indices in the table do not depend on the cases
    // before.
    build3D(2, 3, 1);  // 3 rows, 2 columns, 1 layer
    mfNewGridData();
    makeBarriers(1, {{1, cellOf(c.cell1), cellOf(c.cell2)}});
    mfBarrierData()->numBarriers = 1;
    const gridcellrec& picked = *cellOf(c.picked);
    // The split position is worked out while the picked cell is still a record of the grid. After
    // the call that reference is not used again.
    ASSERT_TRUE(geiInsertGridInterface(false, c.direction, picked, geiSliceMiddle(false, c.direction, picked)));
    ASSERT_EQ(mfHFBLayerEntry(1)->numBarriers, 1);
    const mfbarrierrec& barrier = *mfHFBLayerEntry(1)->first;
    EXPECT_EQ(placeOf(barrier.cell1), c.after1);
    EXPECT_EQ(placeOf(barrier.cell2), c.after2);
    // Dropped within the loop, before the next round builds another grid, since the barriers point
    // at this one's cells.
    mfDeleteBarriers(mfBarrierData());
    mfDeleteGridData();
  }
}

// A layer merge gives the merged layer the span from the bottom of the layer above it (or layer
// one's top) down to the bottom of the last merged layer; the layers below keep their tops on it.
TEST_F(GridModelCarryTest, ALayerMergeSpansTheMergedLayersWhileTheSimulationExists) {
  struct Case {
    int first, last;
    double top, bottom;
  } cases[] = {{1, 2, 30.0, 10.0}, {2, 3, 20.0, 0.0}, {3, 4, 10.0, -10.0}, {2, 4, 20.0, -10.0}};
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  for (const Case& c : cases) {
    // Shows the span as two digits in a failure message: layers 2 to 4 read 24.
    SCOPED_TRACE(c.first * 10 + c.last);
    daDelete3DGridData(0);
    build3D(1, 1, 4, 1, 2, -3);
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfNewCellRecord(cell);
      mfCellRecord(cell)->top = 40.0 - 10.0 * cell->k();
      mfCellRecord(cell)->bottom = 30.0 - 10.0 * cell->k();
    }
    ASSERT_TRUE(geiMergeGridSlices(false, kSplitK, c.first, c.last));
    // The merged layer takes the number of the first layer in the span.
    const mfcellrec* merged = mfCellRecord(geGet3DCell(1, 1, c.first));
    EXPECT_EQ(merged->top, c.top);
    EXPECT_EQ(merged->bottom, c.bottom);
    // Merges that reach layer 4 leave nothing below, so the lookup gives null and the check is
    // skipped. After merging 1 and 2, the old layer 3 follows as layer 2, and its top of 10 must
    // meet the merged bottom with no gap.
    if (const gridcellrec* below = geGet3DCell(1, 1, c.first + 1)) {
      EXPECT_EQ(mfCellRecord(below)->top, c.bottom);
    }
  }
}

}  // namespace
