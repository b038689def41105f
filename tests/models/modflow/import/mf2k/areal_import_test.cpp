// What the RCH and EVT importers leave in the model: the parameter clusters' key values in the
// period-1 rates and their records, each period's arrays and reuse flags, and the failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "Mf2kImportFixture.h"
#include "support/ProgressPercents.h"
#include "support/SilentProgressBar.h"

namespace {

// Areal value kinds of the model data.
constexpr int kSurface = 0, kDepth = 1, kEtRate = 2, kEtLayer = 3, kRecharge = 4, kRechargeLayer = 5;

// The small set's DIS with that many periods; more than one make the model transient.
std::string disOfPeriods(int periods) {
  std::string dis = "3 3 3 " + std::to_string(periods) +
                    " 4 2\n0 0 0\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                    "CONSTANT -20.0\n";
  for (int p = 0; p < periods; ++p) dis += "1.0 1 1.0 SS\n";
  return dis;
}

// A zone array holding 1, 2, 3, 5 and 7, and the multiplier array M1 of 2.0 everywhere.
const char* kZones = "1\nZ1\nINTERNAL 1 (FREE) 0\n1 2 3\n3 7 0\n7 5 0\n";

// An INTERNAL array of the nine values start, start + 1, ...
std::string internalArray(double start, double multiplier = 1.0) {
  std::string text = "INTERNAL " + std::to_string(multiplier) + " (FREE) 0\n";
  for (int n = 0; n < 9; ++n) text += std::to_string(start + n) + (n % 3 == 2 ? "\n" : " ");
  return text;
}

struct periodarray {
  std::vector<double> values;
  double multiplier = 0.0;
};

periodarray periodArray(int period, int kind) {
  periodarray a;
  if (mfModelData()) mfModelData()->GetArealPeriodArray(period, kind, &a.values, &a.multiplier);
  return a;
}

bool reused(int period, int kind) { return mfModelData() && mfModelData()->GetArealUseLast(period, kind); }

}  // namespace

class ArealImport : public Mf2kImportFixture {
 protected:
  void SetUp() override {
    Mf2kImportFixture::SetUp();
    useZones();
  }
  void useZones() {
    files["m.zon"] = kZones;
    files["m.mlt"] = "1\nM1\nCONSTANT 2.0\n";
  }
  // The LPF of a transient model reads the specific storage too, its OC a line for every period.
  void usePeriods(int periods) {
    files["m.dis"] = disOfPeriods(periods);
    files["m.oc"] = "HEAD SAVE UNIT 30\n";
    for (int p = 1; p <= periods; ++p) files["m.oc"] += "PERIOD " + std::to_string(p) + " STEP 1\n    SAVE HEAD\n";
    files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
    for (int k = 0; k < 3; ++k) files["m.lpf"] += "CONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 1e-5\n";
  }
  void withRch(const std::string& text) {
    files["m.mfn"] += "RCH 18 m.rch\n";
    files["m.rch"] = text;
  }
  void withEvt(const std::string& text) {
    files["m.mfn"] += "EVT 19 m.evt\n";
    files["m.evt"] = text;
  }
};

// One parameter block in each package, the period-1 rates and the records it leaves.
TEST_F(ArealImport, ParameterClustersKeyPeriodOneAndMakeOneRecordPerName) {
  const struct {
    const char* definitions;
    int count;
    std::vector<double> rch, evt;  // period-1 rates after the block; empty: the import fails
    int rchKey, evtKey;            // the one record's key; 0: no record
  } cases[] = {
      // Over ALL the cells take the value times the multiplier, as MODFLOW-2000 gives them.
      {"P X 5.0 1\nNONE ALL\n", 1, {5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5, 5}, 0, 0},
      {"P X 5.0 1\nM1 ALL\n", 1, {10, 10, 10, 10, 10, 10, 10, 10, 10}, {10, 10, 10, 10, 10, 10, 10, 10, 10}, 0, 0},
      {"P X 5.0 1\nNONE Z1 3 7\n", 1, {0, 0, 3, 3, 3, 0, 3, 0, 0}, {0, 0, 3, 3, 3, 0, 3, 0, 0}, 3, 3},
      // The writers' pilot-point names: no recharge record, an ET one.
      {"sc2v17 X 5.0 1\nNONE Z1 3 7\n", 1, {0, 0, 3, 3, 3, 0, 3, 0, 0}, {0, 0, 3, 3, 3, 0, 3, 0, 0}, 0, 3},
      // A second definition of the name (which MODFLOW-2000 refuses) adds cells keyed to the record.
      {"P X 5.0 1\nNONE Z1 3\np X 9.0 1\nNONE Z1 7\n", 2, {0, 0, 3, 3, 3, 0, 3, 0, 0}, {0, 0, 3, 3, 3, 0, 3, 0, 0},
       3, 3},
      // A zone cluster through a multiplier array: MODFLOW-2000's rates, and still the record.
      {"P X 5.0 1\nM1 Z1 3\n", 1, {0, 0, 10, 10, 0, 0, 0, 0, 0}, {0, 0, 10, 10, 0, 0, 0, 0, 0}, 3, 3},
      {"P X 5.0 1\nNONE Z1 1 2 word 3\n", 1, {1, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0}, 1, 1},
      // A zone 0 ends the list.
      {"P X 5.0 1\nNONE Z1 3 0 7\n", 1, {0, 0, 3, 3, 0, 0, 0, 0, 0}, {0, 0, 3, 3, 0, 0, 0, 0, 0}, 3, 3},
      // RCH keys by the first zone that is not the catch-all; EVT by the first zone alone.
      {"P X 5.0 1\nNONE Z1 -999 5\n", 1, {0, 0, 0, 0, 0, 0, 0, 5, 0}, {0, 0, 0, 0, 0, 0, 0, 5, 0}, 5, 0},
      {"P X 5.0 1\nNONE ALL\nQ X 2.0 0\n", 2, {5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5, 5}, 0, 0},
      {"P X 5.0 1\nNONE Z1\n", 1, {}, {}, 0, 0},
      {"P X 5.0 1\nNONE NOSUCH 3\n", 1, {}, {}, 0, 0},
      {"P X 5.0 1\nNOSUCH Z1 3\n", 1, {}, {}, 0, 0},
      {"P X 5.0 2\nNONE Z1 3\n", 1, {}, {}, 0, 0},
      {"P X five 1\nNONE Z1 3\n", 1, {}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    for (const bool rch : {true, false}) {
      reset();
      useZones();
      // PARTYP X stands for the package's own type name, written in lower case for RCH.
      std::string definitions = c.definitions;
      for (size_t at; (at = definitions.find(" X ")) != std::string::npos;)
        definitions.replace(at, 3, rch ? " rch " : " EVT ");
      // The period names the first definition.
      const std::string used = definitions.substr(0, definitions.find(' '));
      if (rch)
        withRch("PARAMETER " + std::to_string(c.count) + "\n1 0\n" + definitions + "1\n" + used + "\n");
      else
        withEvt("PARAMETER " + std::to_string(c.count) + "\n1 0\n" + definitions + "1 1 1\nCONSTANT 1.0\n" + used +
                "\nCONSTANT 2.0\n");
      const std::vector<double>& rates = rch ? c.rch : c.evt;
      const std::string shown = importSet();
      const std::string label = std::string(rch ? "RCH: " : "EVT: ") + c.definitions;
      if (rates.empty()) {
        EXPECT_NE(shown.find(rch ? "Error reading recharge file." : "Error reading evapotranspiration file."),
                  std::string::npos)
            << label << shown;
        EXPECT_EQ(mfSimulation(), nullptr) << label;
        continue;
      }
      ASSERT_EQ(shown, "") << label;
      EXPECT_EQ(periodArray(0, rch ? kRecharge : kEtRate).values, rates) << label;
      const int key = rch ? c.rchKey : c.evtKey;
      std::vector<EMf2kParam*> records;  // the LPF's HK record aside
      EMf2kParam::CollectByType(mfSimulation()->parameters, rch ? kParamRecharge : kParamET, records);
      ASSERT_EQ(records.size(), key != 0 ? 1u : 0u) << label;
      if (key == 0) continue;
      EXPECT_EQ(records[0]->name, std::string(c.definitions).substr(0, 1) == "P" ? "P" : "sc2v17") << label;
      EXPECT_EQ(records[0]->key, key) << label;
      EXPECT_EQ(records[0]->startValue, 5.0) << label;
    }
  }
}

// A period's rates are what MODFLOW-2000 makes of the parameters it names: their sum where several
// cover a cell, and of a time-varying parameter the instance named.
TEST_F(ArealImport, PeriodsTakeTheSumOfTheParametersTheyName) {
  const struct {
    const char* rch;
    std::vector<double> first, second;
  } cases[] = {
      {"PARAMETER 2\n1 0\nA RCH 5.0 1\nNONE ALL\nB RCH 2.0 1\nNONE Z1 3\n2\nA\nB\n1\nA\n",
       {5, 5, 7, 7, 5, 5, 5, 5, 5},
       {5, 5, 5, 5, 5, 5, 5, 5, 5}},
      {"PARAMETER 1\n1 0\nT RCH 1.0 1 INSTANCES 2\nwet\nNONE Z1 3\ndry\nNONE Z1 7\n1\nT dry\n1\nT WET\n",
       {0, 0, 0, 0, 1, 0, 1, 0, 0},
       {0, 0, 1, 1, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    reset();
    useZones();
    usePeriods(2);
    withRch(c.rch);
    ASSERT_EQ(importSet(), "") << c.rch;
    EXPECT_EQ(periodArray(0, kRecharge).values, c.first) << c.rch;
    EXPECT_EQ(periodArray(1, kRecharge).values, c.second) << c.rch;
  }
}

TEST_F(ArealImport, RchOptionsPeriodsAndReuse) {
  ASSERT_EQ(importSet(), "");
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().rch1], 0) << "no RCH entry leaves the package table";
  EXPECT_EQ(mfPackages().recharge, nullptr);

  const struct {
    const char* label;
    int periods;
    std::string rch;
    int option;
    std::vector<periodarray> recharge;  // per period
    std::vector<double> layers;         // period 1's layer indicators; empty: none read
    int reusing;                        // the period (from 0) flagged to reuse the one before, or -1
  } cases[] = {
      {"a parameter line, then NRCHOP and a unit; the period's rates are its parameters'", 1,
       "parameter 2\n3 50\nA RCH 1.0 1\nNONE Z1 3\nB RCH 1.0 1\nNONE Z1 7\n1\nA\n", 3,
       {{{0, 0, 3, 3, 0, 0, 0, 0, 0}, 1.0}}, {}, -1},
      {"INRECH -1 copies the period before", 2, "1 0\n1\n" + internalArray(1, 2.0) + "-1\n", 1,
       {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 2.0}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 1.0}}, {}, 1},
      {"with parameters INRECH 2 names two of them for a later period", 3,
       "PARAMETER 2\n1 0\nA RCH 1.0 1\nNONE Z1 3\nB RCH 1.0 1\nNONE Z1 7\n1\nA\n2\nA\nB\n-1\n", 1,
       {{{0, 0, 3, 3, 0, 0, 0, 0, 0}, 1.0}, {{0, 0, 3, 3, 7, 0, 7, 0, 0}, 1.0}, {{0, 0, 3, 3, 7, 0, 7, 0, 0}, 1.0}},
       {}, 2},
      {"a period naming no defined parameter fails", 1, "PARAMETER 1\n1 0\nA RCH 1.0 1\nNONE Z1 3\n1\nB\n", 1, {}, {},
       -1},
      {"NRCHOP 2 reads the layers", 1, "2 0\n1 1\n" + internalArray(1) + "CONSTANT 2\n", 2,
       {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 1.0}}, {2, 2, 2, 2, 2, 2, 2, 2, 2}, -1},
      {"a negative count reads no rates and no usage line", 1, "PARAMETER -1\n2 0\n5 1\nCONSTANT 3\n", 2,
       {{{0, 0, 0, 0, 0, 0, 0, 0, 0}, 1.0}}, {3, 3, 3, 3, 3, 3, 3, 3, 3}, -1},
  };
  for (const auto& c : cases) {
    reset();
    useZones();
    usePeriods(c.periods);
    withRch(c.rch);
    if (c.recharge.empty()) {
      EXPECT_NE(importSet().find("Error reading recharge file."), std::string::npos) << c.label;
      continue;
    }
    ASSERT_EQ(importSet(), "") << c.label;
    EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().rch1], 1) << c.label;
    EXPECT_EQ(mfPackages().recharge->option, c.option) << c.label;
    for (int p = 0; p < c.periods; ++p) {
      const periodarray a = periodArray(p, kRecharge);
      EXPECT_EQ(a.values, c.recharge[p].values) << c.label << ", period " << p + 1;
      EXPECT_EQ(a.multiplier, c.recharge[p].multiplier) << c.label << ", period " << p + 1;
      EXPECT_EQ(reused(p, kRecharge), p == c.reusing) << c.label << ", period " << p + 1;
    }
    if (!c.layers.empty()) {
      EXPECT_EQ(periodArray(0, kRechargeLayer).values, c.layers) << c.label;
    }
  }
}

// Surface p, rate 10 p and depth 100 p (p from 1) with multipliers 2, 3 and 4 in the first period, in
// every period but the reused ones.
TEST_F(ArealImport, EvtPeriodsGoThroughTheTenPeriodBlocks) {
  for (const int periods : {1, 25}) {
    reset();
    usePeriods(periods);
    std::string evt = "2 0\n";
    for (int p = 1; p <= periods; ++p) {
      // Period 11 reuses its surface and period 12 its rate: the first slots of the second block.
      const bool surface = p != 11, rate = p != 12;
      evt += std::string(surface ? "1 " : "-1 ") + (rate ? "1 " : "-1 ") + "1 " + (p == 2 ? "-1\n" : "1\n");
      if (surface) evt += internalArray(p, p == 1 ? 2.0 : 1.0);
      if (rate) evt += internalArray(10 * p, p == 1 ? 3.0 : 1.0);
      evt += internalArray(100 * p, p == 1 ? 4.0 : 1.0);
      if (p != 2) evt += "CONSTANT " + std::to_string(p % 3 + 1) + "\n";
    }
    withEvt(evt);
    ASSERT_EQ(importSet(), "") << periods;
    EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().evt1], 1);
    EXPECT_EQ(mfPackages().evapotranspiration->option, 2);
    for (int p = 1; p <= periods; ++p) {
      const int surfaceFrom = p == 11 ? 10 : p, rateFrom = p == 12 ? 11 : p;
      const periodarray surface = periodArray(p - 1, kSurface), rate = periodArray(p - 1, kEtRate);
      const periodarray depth = periodArray(p - 1, kDepth);
      ASSERT_EQ(surface.values.size(), 9u) << p;
      EXPECT_EQ(surface.values[4], surfaceFrom + 4) << "period " << p;
      EXPECT_EQ(rate.values[4], 10 * rateFrom + 4) << "period " << p;
      EXPECT_EQ(depth.values[4], 100 * p + 4) << "period " << p;
      // A reused slot carries 1.0, not the multiplier the slot held a block before.
      EXPECT_EQ(surface.multiplier, p == 1 ? 2.0 : 1.0) << "period " << p;
      EXPECT_EQ(rate.multiplier, p == 1 ? 3.0 : 1.0) << "period " << p;
      EXPECT_EQ(depth.multiplier, p == 1 ? 4.0 : 1.0) << "period " << p;
      const int layerFrom = p == 2 ? 1 : p;
      EXPECT_EQ(periodArray(p - 1, kEtLayer).values[0], layerFrom % 3 + 1) << "period " << p;
    }
  }
  EXPECT_TRUE(reused(10, kSurface));
  EXPECT_FALSE(reused(10, kEtRate));
  EXPECT_TRUE(reused(11, kEtRate));
  EXPECT_TRUE(reused(1, kEtLayer));
}

TEST_F(ArealImport, EvtOptionsAndParameterCounts) {
  const struct {
    const char* label;
    const char* evt;
    int option;
    double rate, depth;  // of cell (1, 1) in period 1
  } cases[] = {
      {"NEVTOP 3 is kept and reads no INIEVT", "3 0\n1 1 1 1\nCONSTANT 5\nCONSTANT 2\nCONSTANT 1\n", 3, 2, 1},
      {"NEVTOP 4 stores 1", "4 0\n1 1 1 1\nCONSTANT 5\nCONSTANT 2\nCONSTANT 1\n", 1, 2, 1},
      {"a negative count reads no rates and no usage line", "PARAMETER -1\n1 0\n1 4 1\nCONSTANT 5\nCONSTANT 6\n", 1,
       0, 6},
      {"a parameter over ALL gives the rates its value", "PARAMETER 1\n1 0\nP EVT 0.5 1\nNONE ALL\n1 1 1\n"
       "CONSTANT 5\nP\nCONSTANT 6\n", 1, 0.5, 6},
  };
  for (const auto& c : cases) {
    reset();
    useZones();
    withEvt(c.evt);
    ASSERT_EQ(importSet(), "") << c.label;
    EXPECT_EQ(mfPackages().evapotranspiration->option, c.option) << c.label;
    EXPECT_EQ(periodArray(0, kSurface).values[0], 5.0) << c.label;
    EXPECT_EQ(periodArray(0, kEtRate).values[0], c.rate) << c.label;
    EXPECT_EQ(periodArray(0, kDepth).values[0], c.depth) << c.label;
  }
}

// A long recharge or ET file moves the display as it is read: after each stress period, and after
// each parameter definition (RCH) or cluster (EVT), not only once the file has been read. Comments
// between the items make the files long while their grids stay small.
TEST_F(ArealImport, ALongFileMovesTheProgressAsItIsRead) {
  constexpr int kItems = 40;
  const std::string comment = "# " + std::string(1000, '-') + "\n";
  std::string rchPeriods = "1 0\n", evtPeriods = "1 0\n", rchDefinitions = "PARAMETER 40\n1 0\n";
  std::string evtClusters = "PARAMETER 1\n1 0\nP EVT 0.5 40\n";
  for (int n = 1; n <= kItems; ++n) {
    rchPeriods += comment + "1\n" + internalArray(n);
    evtPeriods += comment + "1 1 1\nCONSTANT 5\nCONSTANT 2\nCONSTANT 1\n";
    rchDefinitions += comment + "P" + std::to_string(n) + " RCH 1.0 1\nNONE ALL\n";
    evtClusters += comment + "NONE ALL\n";
  }
  const struct {
    const char* label;
    int periods;
    bool rch;
    std::string text;
  } cases[] = {
      {"RCH periods", kItems, true, rchPeriods},
      {"EVT periods", kItems, false, evtPeriods},
      {"RCH definitions", 1, true, rchDefinitions + "0\n"},
      {"EVT clusters", 1, false, evtClusters + "1 0 1\nCONSTANT 5\nCONSTANT 6\n"},
  };
  for (const auto& c : cases) {
    reset();
    useZones();
    usePeriods(c.periods);
    c.rch ? withRch(c.text) : withEvt(c.text);
    InstalledSilentProgressBar bar;
    ui.statusTexts.clear();
    ASSERT_EQ(importSet(), "") << c.label;
    const std::set<int> between = progressPercentsBetween(ui.statusTexts, 5, 95);
    EXPECT_GE(between.size(), 10u) << c.label;
  }
}

// Files cut short anywhere, and counts made huge, fail their step with its message; the sanitizers
// watch for the rest.
TEST_F(ArealImport, TruncatedAndMutatedFilesFailTheirStep) {
  const struct {
    const char* entry;
    const char* file;
    std::string text;
    const char* message;
  } packages[] = {
      {"RCH 18 m.rch\n", "m.rch",
       "PARAMETER 1\n2 0\nA RCH 1.0 2\nNONE Z1 3\nM1 ALL\n1 1\nA\nCONSTANT 1\n-1 -1\n", "Error reading recharge file."},
      {"RCH 18 m.rch\n", "m.rch", "2 0\n1 1\n" + internalArray(1) + "CONSTANT 1\n", "Error reading recharge file."},
      {"EVT 19 m.evt\n", "m.evt",
       "PARAMETER 1\n2 0\nA EVT 1.0 1\nNONE Z1 3\n1 1 1 1\nCONSTANT 1\nA\nCONSTANT 2\nCONSTANT 1\n",
       "Error reading evapotranspiration file."},
  };
  for (const auto& p : packages) {
    for (size_t cut = 0; cut + 2 < p.text.size(); ++cut) {
      reset();
      useZones();
      files["m.mfn"] += p.entry;
      files[p.file] = p.text.substr(0, cut);
      const std::string shown = importSet();
      // A cut inside the last number may leave a shorter number; any other cut fails.
      if (mfSimulation()) continue;
      EXPECT_NE(shown.find(p.message), std::string::npos) << p.file << " cut at " << cut << ": " << shown;
    }
  }
  const struct {
    const char* entry;
    const char* file;
    const char* text;
    const char* message;
  } huge[] = {
      {"RCH 18 m.rch\n", "m.rch", "PARAMETER 2000000000\n1 0\n", "Error reading recharge file."},
      {"RCH 18 m.rch\n", "m.rch", "PARAMETER 1\n1 0\nA RCH 1.0 2000000000\nNONE ALL\n", "Error reading recharge file."},
      {"RCH 18 m.rch\n", "m.rch", "1 0\n2000000000\n", "Error reading recharge file."},
      {"EVT 19 m.evt\n", "m.evt", "PARAMETER 2000000000\n1 0\n", "Error reading evapotranspiration file."},
      {"EVT 19 m.evt\n", "m.evt", "PARAMETER 1\n1 0\nA EVT 1.0 2000000000\nNONE ALL\n",
       "Error reading evapotranspiration file."},
      {"EVT 19 m.evt\n", "m.evt", "PARAMETER 1\n1 0\nA EVT 1.0 1\nNONE ALL\n1 2000000000 1\nCONSTANT 1\n",
       "Error reading evapotranspiration file."},
  };
  for (const auto& h : huge) {
    reset();
    useZones();
    files["m.mfn"] += h.entry;
    files[h.file] = h.text;
    EXPECT_NE(importSet().find(h.message), std::string::npos) << h.text << messages();
  }
}

namespace {

// Every period's values of the six areal kinds (times their multipliers) and reuse flags.
struct arealstate {
  std::vector<std::vector<double>> values;
  std::vector<bool> reuse;
};

arealstate captureAreal(int periods) {
  arealstate s;
  for (int p = 0; p < periods; ++p)
    for (int kind = kSurface; kind <= kRechargeLayer; ++kind) {
      periodarray a = periodArray(p, kind);
      if (kind != kEtLayer && kind != kRechargeLayer)
        for (double& v : a.values) v *= a.multiplier;
      s.values.push_back(a.values);
      s.reuse.push_back(reused(p, kind));
    }
  return s;
}

}  // namespace

// A set with recharge parameters and ET over two periods, written by the program's own writers and
// imported again, gives the same recharge and ET and the same recharge parameter.
TEST_F(ArealImport, WrittenRechargeAndEtReadBackTheSame) {
  usePeriods(2);
  // R0's cells go through the multiplier array: they hold its rates, not its key.
  files["m.zon"] = std::string(kZones).replace(0, 1, "2") + "Z2\nINTERNAL 1 (FREE) 0\n-1 1 1\n1 -1 1\n1 1 -1\n";
  withRch("PARAMETER 2\n2 0\nR0 RCH 1.0 1\nM1 Z2 1\nRCH_1 RCH 0.5 1\nNONE Z2 -1\n2 1\nR0\nRCH_1\nCONSTANT 1\n-1 -1\n");
  withEvt("2 0\n1 1 1 1\n" + internalArray(1) + internalArray(10, 0.5) + "CONSTANT 3.0\nCONSTANT 2\n-1 1 -1 1\n" +
          internalArray(20) + "CONSTANT 1\n");
  ASSERT_EQ(importSet(), "");
  const arealstate imported = captureAreal(2);
  ASSERT_EQ(imported.values[kRecharge], (std::vector<double>{-1, 2, 2, 2, -1, 2, 2, 2, -1}));
  ASSERT_TRUE(imported.reuse[6 + kRecharge]);

  std::string base = path("written");
  mfExportRequest request;
  request.mode = 4;
  request.name = &base;
  ASSERT_TRUE(mfExportSimulation(*mfSimulation(), request)) << messages();
  std::stringstream written;
  written << std::ifstream(path("written.rch")).rdbuf() << std::ifstream(path("written.evt")).rdbuf();
  ASSERT_NE(written.str().find("RCH_1 RCH"), std::string::npos) << written.str();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
  ui.messages.clear();
  mfImportModflowFile(path("written.mfs"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  const arealstate again = captureAreal(2);
  for (size_t n = 0; n < imported.values.size(); ++n) {
    EXPECT_EQ(again.values[n], imported.values[n]) << "period " << n / 6 + 1 << ", kind " << n % 6;
    EXPECT_EQ(again.reuse[n], imported.reuse[n]) << "period " << n / 6 + 1 << ", kind " << n % 6;
  }
  const EMf2kParam* recharge = EMf2kParam::FindByName(mfSimulation()->parameters, "RCH_1");
  ASSERT_NE(recharge, nullptr);
  EXPECT_EQ(recharge->type, kParamRecharge);
  EXPECT_EQ(recharge->key, -1);
  EXPECT_EQ(recharge->startValue, 0.5);
}
