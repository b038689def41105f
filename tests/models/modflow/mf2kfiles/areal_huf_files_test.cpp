// The recharge, ET and HUF2 files: period records with reused values, the layer arrays, parameters
// with the recharge catch-all and their ZONE and MULT arrays, and the HUF material parameters.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/mf2kfiles/EvtFile.h"
#include "models/modflow/mf2kfiles/HufFile.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/mf2kfiles/RchFile.h"
#include "models/modflow/mf2kfiles/ZoneMultFiles.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// The kinds of areal array, as SetArealPeriodArray and SetArealUseLast take them.
enum { kEtSurface = 0, kEtDepth = 1, kEtRate = 2, kEtLayer = 3, kRechargeRate = 4, kRechargeLayer = 5 };

class ArealHufFiles : public Mf2kBcFixture {
 protected:
  // A 2-column, 1-row, 1-layer simulation of the periods with the recharge or ET record.
  void arealSimulation(int periods, bool recharge, int option) {
    // Lets a test call this once for each of its cases, every one starting from a fresh store.
    if (mfSimulation()) dropSimulation();
    simulation(2, 1, 1, periods);
    if (recharge) {
      ASSERT_TRUE(mfInitializeRecharge());
      mfPackages().recharge->option = option;
      mfPackages().recharge->itop = 1;
    } else {
      ASSERT_TRUE(mfInitializeET());
      mfPackages().evapotranspiration->option = option;
      mfPackages().evapotranspiration->itop = 1;
    }
  }
  // Values are stored even for a reused period, so a test can show that they stay out of the file.
  // The flag is written on each call, so a later call without it turns reuse off again.
  static void setPeriod(int period, int kind, std::vector<double> values, bool reused = false) {
    ASSERT_TRUE(mfModelData()->SetArealPeriodArray(period, kind, {values}, 1.0));
    mfModelData()->SetArealUseLast(period, kind, reused);
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // Writes the recharge file with the ZONE and MULT files open around it.
  bool writeRechargeWithArrays() {
    // The ZONE and MULT files are opened before the export, which adds arrays to them, and closed
    // whether or not it succeeds, so their text is complete on disk when a test reads it.
    mfparameterarrays arrays;
    arrays.target = mfarraytarget{base()};
    if (!mfOpenZoneAndMultiplierFiles(arrays, base())) return false;
    const bool written = mfExportRCH(*mfSimulation(), base(), -1, &arrays);
    CloseArrayFiles(arrays);
    return written;
  }
};

TEST_F(ArealHufFiles, RechargeWithoutParametersWritesEachPeriodsRatesAndLayersByTheOption) {
  // Only option 2 writes layer arrays. Its second period reuses the rates (-1) but still has
  // layers of its own, and as both are 2 they shrink to CONSTANT 2; the stored 0.5 rates do not
  // appear in any case.
  const struct {
    int option;
    const char* expected;
  } cases[] = {
      {1, "1 40 1\n1 1\nINTERNAL 1.0 (free) -1\n0.1 0.2 \n-1 1\n"},
      {2, "2 40 1\n1 1\nINTERNAL 1.0 (free) -1\n0.1 0.2 \nINTERNAL 1 (free) -1\n1 2 \n-1 1\nCONSTANT 2\n"},
      {3, "3 40 1\n1 1\nINTERNAL 1.0 (free) -1\n0.1 0.2 \n-1 1\n"},
  };
  for (const auto& c : cases) {
    arealSimulation(2, true, c.option);
    setPeriod(0, kRechargeRate, {0.1, 0.2});
    setPeriod(1, kRechargeRate, {0.5, 0.5}, true);
    setPeriod(0, kRechargeLayer, {1.0, 2.0});
    setPeriod(1, kRechargeLayer, {2.0, 2.0});
    ASSERT_TRUE(mfExportRCH(*mfSimulation(), base(), -1, nullptr));
    EXPECT_EQ(read("model.rch"), c.expected) << c.option;
  }
}

TEST_F(ArealHufFiles, RechargeParametersAddTheCatchAllForThePeriodsTheyLeaveUncovered) {
  arealSimulation(3, true, 1);
  mfSimulation()->parameters = {{"RCH_4", kParamRecharge, -4, 0.002}};
  // Negative rates are parameter keys, here -4 for RCH_4; positive ones are plain rates. Periods 1
  // and 3 each have one plain cell, so the catch-all RCH_999 gets the instances SP1 and SP3, while
  // period 2 is keys throughout and needs none. The header counts two parameters, the catch-all
  // included.
  setPeriod(0, kRechargeRate, {-4.0, 0.1});
  setPeriod(1, kRechargeRate, {-4.0, -4.0});
  setPeriod(2, kRechargeRate, {0.2, -4.0});
  ASSERT_TRUE(writeRechargeWithArrays());
  // The key occurs in every period, so every period names the parameter; the catch-all varies in
  // time, each period uncovered naming the instance of its own rates.
  EXPECT_EQ(read("model.rch"), "PARAMETER 2        \n1 40 1\nRCH_4 RCH 0.002 1\nRCHLAY1 RCHLAY1 -4\n"
                               "RCH_999 RCH 1.0 1 INSTANCES 2\nSP1\nRCHLAY1 RCHLAY1 -999\nSP3\nRCHLAY3 RCHLAY3 -999\n"
                               "2 1\nRCH_4 0\nRCH_999 SP1 20\n1 1\nRCH_4 0\n2 1\nRCH_4 0\nRCH_999 SP3 20\n");
  const std::string zones = read("model.zon"), multipliers = read("model.mlt");
  // In period 1 the cell with the key is zone -4 with multiplier 1.0, and the plain cell is zone
  // -999 with its own rate 0.1 as multiplier. The catch-all's value of 1.0 therefore gives back
  // 1.0 x 0.1 = 0.1.
  EXPECT_TRUE(has(zones, "RCHLAY1\nINTERNAL 1 (free) -1\n-4 -999 \nRCHLAY2\nCONSTANT -4\nRCHLAY3\n")) << zones;
  EXPECT_TRUE(has(multipliers, "RCHLAY1\nINTERNAL 1.0 (free) -1\n1.0 0.1 \n")) << multipliers;

  // Keys in every cell of every period: no catch-all, and the user's count stays.
  setPeriod(0, kRechargeRate, {-4.0, -4.0});
  setPeriod(2, kRechargeRate, {-4.0, -4.0});
  ASSERT_TRUE(writeRechargeWithArrays());
  const std::string covered = "1 1\nRCH_4 0\n";
  EXPECT_EQ(read("model.rch"),
            "PARAMETER 1        \n1 40 1\nRCH_4 RCH 0.002 1\nRCHLAY1 RCHLAY1 -4\n" + covered + covered + covered);

  // A period reusing the rates before it names no parameter and needs no catch-all of its own.
  setPeriod(0, kRechargeRate, {-4.0, 0.1});
  setPeriod(2, kRechargeRate, {0.2, -4.0}, true);
  ASSERT_TRUE(writeRechargeWithArrays());
  const std::string reused = read("model.rch");
  // Only period 1 still needs the catch-all, so it is written without instances.
  EXPECT_TRUE(has(reused, "RCH_999 RCH 1.0 1\nRCHLAY1 RCHLAY1 -999\n2 1\n")) << reused;
  // The six characters include the line break before -1, so the last period is shown to be exactly
  // this line with nothing after it.
  EXPECT_EQ(reused.substr(reused.size() - 6), "\n-1 1\n") << reused;
}

TEST_F(ArealHufFiles, EtPeriodsWriteTheirArraysUnlessReused) {
  // Each period's arrays follow in the order surface, rate, depth and, with option 2 only, layer.
  // The equal depths become CONSTANT 2.0, and the 3.0 and 4.0 of the reused second period are
  // never written.
  const struct {
    int option;
    const char* layerArray;
  } cases[] = {{1, ""}, {2, "CONSTANT 1\n"}};
  for (const auto& c : cases) {
    arealSimulation(2, false, c.option);
    setPeriod(0, kEtSurface, {10.0, 11.0});
    setPeriod(0, kEtRate, {0.01, 0.02});
    setPeriod(0, kEtDepth, {2.0, 2.0});
    setPeriod(0, kEtLayer, {1.0, 1.0});
    for (int kind : {kEtSurface, kEtRate, kEtDepth, kEtLayer}) setPeriod(1, kind, {3.0, 4.0}, true);
    ASSERT_TRUE(mfExportEVT(*mfSimulation(), base(), nullptr));
    EXPECT_EQ(read("model.evt"), std::to_string(c.option) +
                                     " 40 1\n1 1 1 1\nINTERNAL 1.0 (free) -1\n10.0 11.0 \nINTERNAL 1.0 (free) -1\n"
                                     "0.01 0.02 \nCONSTANT 2.0\n" + c.layerArray + "-1 -1 -1 -1\n")
        << c.option;
  }
}

TEST_F(ArealHufFiles, EtParametersOfAPeriodGiveItsRateCountAndLines) {
  arealSimulation(1, false, 1);
  mfSimulation()->parameters = {{"ET_2", kParamET, -2, 0.004}, {"ET_3", kParamET, -3, 0.5}};
  setPeriod(0, kEtSurface, {10.0, 10.0});
  // Both cells hold keys, so there is no catch-all. In "1 2 1 1" the second number is the count of
  // parameters giving the rate, and their names stand between the surface and depth arrays where
  // the rates would be.
  setPeriod(0, kEtRate, {-2.0, -3.0});
  setPeriod(0, kEtDepth, {2.0, 2.0});
  mfparameterarrays arrays;
  arrays.target = mfarraytarget{base()};
  ASSERT_TRUE(mfOpenZoneAndMultiplierFiles(arrays, base()));
  ASSERT_TRUE(mfExportEVT(*mfSimulation(), base(), &arrays));
  CloseArrayFiles(arrays);
  EXPECT_EQ(read("model.evt"), "PARAMETER 2\n1 40 1\nET_3 EVT 0.5 1\nEVTLAY1 EVTLAY1 -3\nET_2 EVT 0.004 1\n"
                               "EVTLAY1 EVTLAY1 -2\n1 2 1 1\nCONSTANT 10.0\nET_3 0\nET_2 0\nCONSTANT 2.0\n");
  EXPECT_TRUE(has(read("model.zon"), "EVTLAY1\nINTERNAL 1 (free) -1\n-2 -3 \n")) << read("model.zon");
}

// The SEN file lists the recharge and ET parameters their package files define, and no other:
// MODFLOW-2000 stops at a SEN line whose name no package gave it.
TEST_F(ArealHufFiles, TheSensitivityFileListsTheArealParametersTheirFilesDefine) {
  struct Case {
    bool recharge;
    int steadyState;
    std::vector<double> rates;
    std::vector<std::string> listed, absent;
  };
  // Key -5 is in no cell, so the second parameter is never listed. A plain rate of 0.5 beside the
  // key brings in the catch-all; keys in both cells leave it out.
  const Case cases[] = {
      {true, 1, {-4.0, 0.5}, {"RCH_4 ", "RCH_999 "}, {"RCH_5 "}},
      {false, 1, {-4.0, 0.5}, {"ET_4 ", "ET_999 "}, {"ET_5 "}},
      {false, 1, {-4.0, -4.0}, {"ET_4 "}, {"ET_5 ", "ET_999 "}},
      // A transient EVT file takes no parameters at all.
      {false, 0, {-4.0, 0.5}, {}, {"ET_4 ", "ET_5 ", "ET_999 "}},
  };
  for (const Case& c : cases) {
    arealSimulation(1, c.recharge, 1);
    EMfSimulation& s = *mfSimulation();
    s.steadyState = c.steadyState;
    mfiunitslots& slots = mfIunitSlots();
    // Marks the package as in use for the simulation, through the unit slot of recharge or ET.
    mfPackages().basic->iunit[c.recharge ? slots.rch1 : slots.evt1] = 1;
    const int type = c.recharge ? kParamRecharge : kParamET;
    const std::string word = c.recharge ? "RCH" : "ET";
    s.parameters = {{word + "_4", type, -4, 0.004}, {word + "_5", type, -5, 0.5}};
    setPeriod(0, c.recharge ? kRechargeRate : kEtRate, c.rates);
    if (!c.recharge) {
      setPeriod(0, kEtSurface, {10.0, 10.0});
      setPeriod(0, kEtDepth, {2.0, 2.0});
    }
    ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
    const std::string sen = read("model.snn");
    // The file starts with its parameter count, so an extra name would show here even if no case
    // names it as absent.
    EXPECT_EQ(sen.substr(0, 2), std::to_string(c.listed.size()) + " ") << sen;
    // The line break before and the space after match a whole name at the start of a line: "RCH_4
    // " would not match RCH_40.
    for (const std::string& name : c.listed) EXPECT_TRUE(has(sen, "\n" + name)) << name << "\n" << sen;
    for (const std::string& name : c.absent) EXPECT_FALSE(has(sen, "\n" + name)) << name << "\n" << sen;
  }
}

// Adds a hydrogeologic unit set to the areal fixture; each test changes the record huf() returns
// and then reads the text write() gives.
class HufFile : public ArealHufFiles {
 protected:
  // Two grid layers and two units, upper and lower, of the materials.
  mfhufrec& huf(int upperMaterial, int lowerMaterial) {
    // Each call makes a new simulation, so settings such as useBinary or steadyState have to be
    // made after it, and the record must be taken again.
    if (mfSimulation()) dropSimulation();
    simulation(2, 1, 2, 1);
    mfSimulation()->name = base();
    mfhufrec& h = *mfNewHUFData(2);
    h.units.resize(2);
    h.units[0].name = "upper", h.units[0].materialId = upperMaterial;
    h.units[1].name = "lower", h.units[1].materialId = lowerMaterial;
    for (mfhufunitrec& u : h.units) u.constants[kHufThickness] = 5.0;
    // A known conductivity for material 4, which the tests find again as "MHK_4 HK 12.5".
    mlSetModflowProperty(mlGetMaterialById(4), "HK", 12.5);
    return h;
  }
  std::string write() {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(mfExportHUF(*mfSimulation(), base(), nullptr));
    return read("model.huf");
  }
};

TEST_F(HufFile, UnitsOfOneMaterialShareItsParameters) {
  // A parameter's last number counts the units it applies to. With both units on material 4, HK
  // has 2; when the lower unit takes vertical anisotropy, the material's VK and VANI parameters
  // have 1 unit each.
  const struct {
    bool steady, lowerVertical;
    std::vector<std::string> present, absent;
  } cases[] = {
      {true, false, {"MHANI_4 HANI 1.0 2\n", "MHK_4 HK 12.5 2\nupper  NONE    ALL\nlower  NONE    ALL\n", "MVK_4 VK"},
       {"MSS_", "MSY_", "MVANI_4"}},
      {false, true, {"MVANI_4 VANI 3.0 1\nlower  NONE    ALL\n", "MVK_4 VK 0.0 1\nupper  NONE    ALL\n",
                     "MSS_4 SS 0.0 2\n", "MSY_4 SY 0.0 2\n", "upper    0    0\nlower    0    1\n"},
       {}},
  };
  for (const auto& c : cases) {
    mfhufrec& h = huf(4, 4);
    mfSimulation()->steadyState = c.steady ? 1 : 0;
    h.units[1].verticalChoice = c.lowerVertical ? 1 : 0;
    const std::string text = write();
    // Steady state writes HANI, HK and VK. The transient case adds SS and SY, and VANI for the
    // lower unit, which makes 6.
    const int nphuf = c.steady ? 3 : 6;
    // Searching backwards from position 0 can match only at the start, so this checks the header
    // alone.
    EXPECT_EQ(text.rfind("# Generated by KVX 6.0\n40  -888.0  2  " + std::to_string(nphuf) + "  0\n", 0), 0u) << text;
    for (const std::string& part : c.present) EXPECT_TRUE(has(text, part)) << part << "\n" << text;
    for (const std::string& part : c.absent) EXPECT_FALSE(has(text, part)) << part << "\n" << text;
  }
}

// Wetting on takes a wet/dry array for each convertible layer before the units' arrays.
TEST_F(HufFile, WettingDecidesTheLayerFlagsAndWhereTheArrayNumbersStart) {
  // Wet/dry arrays take the first file numbers, one for each convertible layer. Without wetting
  // the upper unit's top is huf1; with two convertible layers it is huf3, and with one it is huf2,
  // even though that wet/dry array is written as a constant and not as a file.
  const struct {
    int wetting;
    std::vector<int> types;
    const char *flags, *firstTop;
  } cases[] = {{0, {1, 1}, "1    1    \n0    0    \nupper\n", "model_huf1.mbn"},
               {1, {1, 1}, "1    1    \n1    1    \n1.0   1   0\n", "model_huf3.mbn"},
               {1, {1, 0}, "1    0    \n1    0    \n1.0   1   0\nCONSTANT 1.0\nupper\n", "model_huf2.mbn"}};
  for (const auto& c : cases) {
    mfhufrec& h = huf(4, 3);
    mfSimulation()->useBinary = true;
    h.wettingAllowed = c.wetting;
    h.layerTypes = c.types;
    // Two different values, because equal ones could be written as a constant and leave no binary
    // file to look for.
    h.units[0].arrays[kHufTop] = {2, 1, {10.0, 12.0}};  // a row per grid column
    const std::string text = write();
    EXPECT_TRUE(has(text, c.flags)) << text;
    EXPECT_TRUE(has(text, std::string("upper\nOPEN/CLOSE ") + c.firstTop)) << text;
    EXPECT_TRUE(std::filesystem::exists(path(c.firstTop))) << c.firstTop;
  }
}

// A set written under another base than the simulation's (a project save, a numbered run) names and
// makes its binary arrays beside its own files, where the simulator looks for them.
TEST_F(HufFile, BinaryArraysFollowTheBaseTheFileIsWrittenUnder) {
  mfhufrec& h = huf(4, 3);
  mfSimulation()->useBinary = true;
  h.units[0].arrays[kHufTop] = {2, 1, {10.0, 12.0}};
  // The folder has to exist before the export can make files in it.
  std::filesystem::create_directories(path("saved"));
  ASSERT_TRUE(mfExportHUF(*mfSimulation(), path("saved/project"), nullptr));
  const std::string text = read("saved/project.huf");
  // The array is named without its folder, relative to the HUF file that refers to it.
  EXPECT_TRUE(has(text, "upper\nOPEN/CLOSE project_huf1.mbn")) << text;
  EXPECT_TRUE(std::filesystem::exists(path("saved/project_huf1.mbn")));
  EXPECT_FALSE(std::filesystem::exists(path("model_huf1.mbn")));
}

TEST_F(HufFile, AUserParameterTakesTheMaterialParameterItsKeyMatches) {
  huf(4, 4);
  // Set after huf(), which puts 12.5 there. The value -7 is now a key matching HK_7, so that
  // parameter with its own value 3.0 takes the place of MHK_4 for both units, and the total stays
  // at 3.
  mlSetModflowProperty(mlGetMaterialById(4), "HK", -7.0);
  mfSimulation()->parameters = {{"HK_7", kParamHK, -7, 3.0}};
  const std::string text = write();
  EXPECT_TRUE(has(text, "40  -888.0  2  3  0\n")) << text;
  EXPECT_TRUE(has(text, "lower    0    0\nHK_7 HK 3.0 2\nupper NONE    ALL\nlower NONE    ALL\nMHANI_4")) << text;
  EXPECT_FALSE(has(text, "MHK_4")) << text;
}

TEST_F(HufFile, AFileThatCannotBeMadeIsReported) {
  huf(4, 4);
  // The folder "missing" is never made, so opening the file fails.
  const std::string name = path("missing/model.huf");
  EXPECT_FALSE(mfiExportHUF(*mfSimulation(), *mfGetHUFData(), name, nullptr));
  // Fatal, since the next line reads the first message and there must be one.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error opening file: " + name);
}

}  // namespace
