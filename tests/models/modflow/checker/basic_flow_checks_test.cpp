// The basic-package, output, BCF, areal and LPF checks: sections with their headers, warnings and
// errors, per-layer collapse, and the zero and parameter-key tests.
#include <new>

#include "CheckerFixture.h"
#include "base/Messages.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

using Codes = std::vector<int>;

// The tests here share one pattern: build a grid, spoil chosen cells, run a check through run()
// and compare the records in order. A section opens with its own header code, such as -3. After it
// come the warnings, or -1 if there are none, then the errors, or -2 if there are none.
// Suppressing warnings drops the -1 line along with them.
class BasicCheck : public CheckerFixture {
 protected:
  // Two columns, two layers: layer 1 from 20 to 10 (type 1) starting at 15, layer 2 from 10 to 0.
  void twoLayers() {
    simulation(1, 2, 2);
    forEachCell([](mfcellrec& c, int k) {
      c.top = 30.0 - 10.0 * k, c.bottom = 20.0 - 10.0 * k;
      c.startingHead = k == 1 ? 15.0 : 0.0;
    });
    layerType(1, 1);
  }
};

// Column widths 10, 15 and 15.0002 give a largest ratio of 1.5, which passes. Widths 10, 15.1 and
// 14.9 give 1.51, and the wider cell of that pair, column 2, carries the record.
TEST_F(BasicCheck, SizeJumpsAlongJAreReportedAtTheLargerStep) {
  const struct {
    std::vector<double> edges;
    Records jumps;
  } cases[] = {{{0, 10, 25, 40.0002}, {}}, {{0, 10, 25.1, 40}, {{56, -2, -1}}}};
  for (const auto& c : cases) {
    simulation(1, 3, 1);
    ge3DGrid().edgesX = c.edges;
    Records jumps;
    // Other findings of the basic check do not matter here, so code 56 alone is compared.
    for (const mcErrorRecord& r : run(mfiCheckBasic))
      if (r.code == 56) jumps.push_back(r);
    Records expected = c.jumps;
    // Cell ids belong to the grid built for this case, so the expected id is filled in here and
    // not in the table.
    for (mcErrorRecord& r : expected) r.first = id(1, 2, 1);
    EXPECT_EQ(jumps, expected);
  }
}

TEST_F(BasicCheck, SectionsListWarningsThenErrorsAndSuppressingKeepsTheErrors) {
  twoLayers();
  cell(1, 1, 1).ibound = -1, cell(1, 1, 1).startingHead = 5.0;  // constant head below its bottom
  cell(1, 2, 1).bottom = 21.0;                                  // above its top, and above its head
  cell(1, 1, 2).bottom = 9.95;                                  // thinner than 0.1, so its size jumps
  // The flag starts at 1, so the 0 read after the run must come from the check itself having found
  // layer errors.
  mcSetNoLayerErrors(1);
  const int a = id(1, 1, 1), b = id(1, 2, 1), c = id(1, 1, 2);
  // Record 37 carries the layer number 2, whose heads twoLayers() leaves at 0.0. Cell b has a
  // thickness of 20 - 21 = -1 and gets 811, while c has 10 - 9.95 = 0.05 and gets 81. A head below
  // the bottom is warning 25 in b but error 32 in the constant-head cell a.
  EXPECT_EQ(run(mfiCheckBasic),
            (Records{{-3, -1, -1}, {37, 2, -1}, {57, c, -1}, {25, b, -1}, {32, a, -1}, {811, b, -1}, {81, c, -1}}));
  EXPECT_EQ(mcNoLayerErrors(), 0);
  EXPECT_EQ(run(mfiCheckBasic, true), (Records{{-3, -1, -1}, {32, a, -1}, {811, b, -1}, {81, c, -1}}));
}

TEST_F(BasicCheck, WholeLayersCollapseTo821Or82AndACleanModelEndsWithBothNoneLines) {
  twoLayers();
  // Both cells of layer 1 are upside down (5 - 10 = -5) and both of layer 2 are 0.05 thick, so
  // each layer gives one record with its layer number in place of a cell id. The head of 12 lies
  // above both bottoms and adds no head error.
  forEachCell([](mfcellrec& c, int k) {
    if (k == 1) c.top = 5.0, c.bottom = 10.0;
    if (k == 2) c.top = 10.0, c.bottom = 9.95;
    c.startingHead = 12.0;
  });
  mcSetNoLayerErrors(1);
  const Records records = run(mfiCheckBasic, true);
  EXPECT_EQ(records, (Records{{-3, -1, -1}, {821, 1, -1}, {82, 2, -1}}));
  EXPECT_EQ(mcNoLayerErrors(), 0);

  twoLayers();
  // Heads of 15 lie above both bottoms and replace the zeros of layer 2, which would otherwise
  // bring back warning 37.
  forEachCell([](mfcellrec& c, int) { c.startingHead = 15.0; });
  EXPECT_EQ(codes(run(mfiCheckBasic)), (Codes{-3, -1, -2}));
  EXPECT_EQ(codes(run(mfiCheckBasic, true)), (Codes{-3, -2}));
}

TEST_F(BasicCheck, TheOutputSectionWarnsWhenOutputControlIsOff) {
  simulation(1, 1, 1);
  // Taken after simulation(), because a later call would replace the simulation this reference
  // reaches into.
  int& unit = mfPackages().basic->iunit[mfIunitSlots().out1];
  unit = 0;
  EXPECT_EQ(codes(run(mfiCheckOutput)), (Codes{-4, 29, -2}));
  // Code 29 is a warning: suppressing it leaves the header and the line for no errors.
  EXPECT_EQ(codes(run(mfiCheckOutput, true)), (Codes{-4, -2}));
  unit = 1;
  EXPECT_EQ(codes(run(mfiCheckOutput)), (Codes{-4, -1, -2}));
}

TEST_F(BasicCheck, BcfZeroAndNegativeValuesByLayer) {
  const struct {
    const char* name;
    // Leakance joins a layer to the one below, so the last layer has none to test. With two layers
    // of zeros a single 8 comes back, and with one layer nothing does.
    int layers;
    std::function<void()> set;
    Codes codes;
    // Rows that stop after their codes get a confined layer, a steady run and warnings switched
    // on.
    int type = 0;
    bool transient = false;
    bool suppress = false;
  } cases[] = {
      {"a one-layer grid tests no leakance",
       1,
       [] { forEachCell([](mfcellrec& c, int) { mfSetCellVerticalConductivity(c, 0.0); }); },
       {-5, -1, -2}},
      {"zero leakance above the last layer",
       2,
       [] { forEachCell([](mfcellrec& c, int) { mfSetCellVerticalConductivity(c, 0.0); }); },
       {-5, 8, -2}},
      {"a confined layer all zero",
       1,
       [] { forEachCell([](mfcellrec& c, int) { mfSetCellTransmissivity(c, 0.0); }); },
       {-5, 4, -2}},
      {"one cell not zero lists the others",
       1,
       [] {
         forEachCell([](mfcellrec& c, int) { mfSetCellTransmissivity(c, 0.0); });
         // One nonzero cell of the two keeps the layer from collapsing: code 3 for the remaining
         // cell takes the place of code 4 for the layer.
         mfSetCellTransmissivity(cell(1, 1, 1), 1.0);
       },
       {-5, 3, -2}},
      {"negative transmissivity", 1, [] { mfSetCellTransmissivity(cell(1, 2, 1), -1.0); }, {-5, -1, 1}},
      {"a steady run tests no storage",
       1,
       [] { forEachCell([](mfcellrec& c, int) { mfSetCellPrimaryStorage(c, 0.0); }); },
       {-5, -1, -2}},
      {"a transient run tests zero storage",
       1,
       [] {
         forEachCell([](mfcellrec& c, int) {
           mfSetCellPrimaryStorage(c, 0.0);
           // A sound secondary storage leaves the zero primary storage as the one possible cause
           // of 18.
           mfSetCellSecondaryStorage(c, 1.0);
         });
       },
       {-5, 18, -2},
       0,
       true},
      {"a convertible layer's negative secondary storage is no error",
       1,
       [] {
         forEachCell([](mfcellrec& c, int) {
           mfSetCellPrimaryStorage(c, 1.0);
           mfSetCellSecondaryStorage(c, -1.0);
         });
       },
       {-5, -1, -2},
       1,
       true},
      {"negative secondary storage of a type-2 layer",
       1,
       [] {
         // The same values as in the case before, but with layer type 2, where the secondary
         // storage is tested and gives error 20.
         forEachCell([](mfcellrec& c, int) {
           mfSetCellPrimaryStorage(c, 1.0);
           mfSetCellSecondaryStorage(c, -1.0);
         });
       },
       {-5, -1, 20},
       2,
       true},
      {"suppressed warnings skip the zero tests, not the negative ones",
       1,
       [] {
         // This zero would be a warning and is skipped; the negative value in the other cell is an
         // error and still gives code 1.
         mfSetCellTransmissivity(cell(1, 1, 1), 0.0);
         mfSetCellTransmissivity(cell(1, 2, 1), -1.0);
       },
       {-5, 1},
       0,
       false,
       true},
  };
  for (const auto& c : cases) {
    simulation(1, 2, c.layers, c.transient ? 2 : 1);
    // The BCF check needs a simulation that does not use LPF, and simulation() makes a new one for
    // each case.
    mfSimulation()->usesLpf = false;
    // Sound values go in before the case's own change, so a finding can come from that change
    // alone.
    forEachCell([](mfcellrec& cell, int) {
      mfSetCellTransmissivity(cell, 1.0);
      mfSetCellHorizontalConductivity(cell, 1.0);
    });
    for (int k = 1; k <= c.layers; ++k) layerType(k, c.type);
    c.set();
    EXPECT_EQ(codes(run(mfiCheckBCF, c.suppress)), c.codes) << c.name;
  }
}

TEST_F(BasicCheck, RechargeZeroInOnePeriodOnly) {
  simulation(1, 2, 1, 2);
  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, {{1.0, 2.0}}, 1.0));
  // The array index counts periods from 0 but the record counts from 1, so zeros at index 1 are
  // reported as period 2.
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(1, 4, {{0.0, 0.0}}, 1.0));
  EXPECT_EQ(run(mfiCheckRecharge), (Records{{-6, -1, -1}, {38, -1, 2}, {-2, -1, -1}}));
  EXPECT_EQ(codes(run(mfiCheckRecharge, true)), (Codes{-6, -2}));
}

TEST_F(BasicCheck, LpfZeroIsBelow1e15AndParameterKeysAreNotNegative) {
  // A negative conductivity is cut to a whole number and looked up as a parameter key: -3.7
  // becomes -3. It is accepted if a parameter of type HK has that key, and is otherwise reported
  // as 95.
  const struct {
    const char* name;
    double hk;
    int parameterType;  // of the parameter keyed -3; -1 for none
    int expected;       // the code of the tested cell; 0 for none
  } cases[] = {
      {"1e-15 is not zero", 1e-15, -1, 0},           {"-0.0 is zero", -0.0, -1, 85}, {"an HK key", -3.7, kParamHK, 0},
      {"a key of another type", -3.7, kParamVK, 95}, {"no parameter", -3.7, -1, 95},
  };
  for (const auto& c : cases) {
    simulation(1, 2, 1);
    // The second cell stays at 1.0, so a finding names the tested cell and not the whole layer.
    forEachCell([](mfcellrec& cell, int) { mfSetCellHorizontalConductivity(cell, 1.0); });
    mfSetCellHorizontalConductivity(cell(1, 1, 1), c.hk);
    if (c.parameterType >= 0) mfSimulation()->parameters = {{"P", c.parameterType, -3, 1.0}};
    const Records records = run(mfiCheckLPF);
    EXPECT_EQ(codes(records), (Codes{-15, c.expected ? c.expected : -1})) << c.name;
    EXPECT_EQ(records.back().first, c.expected ? id(1, 1, 1) : -1) << c.name;
  }
}

// The vertical array holds an anisotropy in a layer whose LAYVKA is set and a conductivity in any
// other: the layer picks the codes, and a layer whose cells all fail collapses to one record.
TEST_F(BasicCheck, LpfVerticalValuesAreTestedAsTheirLayersVerticalChoiceSays) {
  struct Value {
    int column, layer;
    double value;
  };
  struct Finding {
    int code, column, layer;  // column 0: a record of the whole layer
  };
  const struct {
    const char* name;
    int layers;
    std::vector<Value> vertical;
    std::vector<Finding> expected;
  } cases[] = {
      {"a zero conductivity", 2, {{1, 1, 0.0}}, {{83, 1, 1}}},
      {"an anisotropy layer all zero", 2, {{1, 2, 0.0}, {2, 2, 0.0}}, {{108, 0, 2}}},
      {"a negative anisotropy", 2, {{2, 2, -1.0}}, {{109, 2, 2}}},
      {"a conductivity layer all negative", 2, {{1, 1, -1.0}, {2, 1, -1.0}}, {{94, 0, 1}}},
      {"zero tests before negative ones", 2, {{2, 2, -1.0}, {1, 1, 0.0}}, {{83, 1, 1}, {109, 2, 2}}},
      {"one layer has no vertical test", 1, {{1, 1, 0.0}, {2, 1, -1.0}}, {}},
  };
  for (const auto& c : cases) {
    simulation(1, 2, c.layers);
    forEachCell([](mfcellrec& cell, int) {
      mfSetCellHorizontalConductivity(cell, 1.0);
      mfSetCellVerticalConductivity(cell, 1.0);
    });
    // Layer 1 holds conductivities and answers with 83 or 94; layer 2 holds anisotropies and
    // answers with 108 or 109.
    for (int k = 1; k <= c.layers; ++k) mfBcfRecord()->layers[static_cast<size_t>(k - 1)].layvka = k == 2 ? 1 : 0;
    for (const Value& v : c.vertical) mfSetCellVerticalConductivity(cell(1, v.column, v.layer), v.value);
    Records expected{{-15, -1, -1}};
    for (const Finding& f : c.expected) expected.push_back({f.code, f.column ? id(1, f.column, f.layer) : f.layer, -1});
    if (c.expected.empty()) expected.push_back({-1, -1, -1});
    EXPECT_EQ(run(mfiCheckLPF), expected) << c.name;
    // Negative values vanish here too: in the LPF check they are warnings, unlike the negative
    // transmissivity of the BCF check.
    EXPECT_EQ(run(mfiCheckLPF, true), (Records{{-15, -1, -1}})) << c.name << ": warnings suppressed";
  }
}

// Memory running out anywhere in the LPF check is reported under its name and leaves its section
// with the header only: part of the findings would read as all of them.
TEST_F(BasicCheck, LpfRunningOutOfMemoryReportsItAndLeavesTheHeaderOnly) {
  simulation(2, 2, 2, 2);
  forEachCell([](mfcellrec& cell, int) { mfSetCellHorizontalConductivity(cell, 1.0); });
  mfSetCellHorizontalConductivity(cell(1, 1, 1), 0.0);
  mfSetCellPrimaryStorage(cell(2, 2, 2), -1.0);
  // The header and at least two findings must appear when memory suffices; otherwise a list with
  // the header only would prove nothing about the failing runs.
  ASSERT_GE(run(mfiCheckLPF).size(), 3u);
  failEachAllocation(mfiCheckLPF, "mfiCheckLPF", [](const Records& records) { EXPECT_EQ(codes(records), Codes{-15}); });
}

}  // namespace
