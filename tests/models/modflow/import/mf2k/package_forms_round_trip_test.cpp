// Small MODFLOW-2000 sets in the forms the program reads (quoted formats, units read on, OPEN/CLOSE
// and SFAC lists, parameter clusters, ET option 3, a negative lake THETA, later-period recharge
// parameters, a relative path): each runs in the real MODFLOW-2000, is imported, written back and
// run again with the same heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/materials/MaterialList.h"
#include "models/modflow/import/mf2k/Mf2kImportFixture.h"
#include "models/modflow/import/mf2k/Mf2kSetRuns.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Parameters.h"

namespace {

using Files = std::map<std::string, std::string>;

// Three layers of 3 x 3 cells, steady, confined, one constant head in the corner of layer 1 and
// recharge on the top.
Files baseSet() {
  // The third number of the first line is the parameter count, 0 here, so the arrays are read
  // straight from the file. The five lines after it hold one flag per layer, and the first of
  // them, 0 0 0, makes the layers confined.
  std::string lpf = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
  // The records go layer by layer, horizontal conductivity first and then the vertical one. The
  // base set's one period is steady, so no storage record may stand between them: the next layer's
  // conductivity would be read in its place.
  for (int k = 0; k < 3; ++k) lpf += "CONSTANT 10.0\nCONSTANT 1.0\n";
  return {
      {"m.mfn", "LIST 2 m.lst\nDIS 11 m.dis\nBAS6 14 m.ba6\nLPF 15 m.lpf\nPCG 16 m.pcg\nOC 17 m.oc\n"
                "RCH 18 m.rch\nDATA(BINARY) 30 m.hed\n"},
      {"m.dis", "3 3 3 1 4 2\n0 0 0\nCONSTANT 100.0\nCONSTANT 100.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                "CONSTANT -10.0\nCONSTANT -20.0\n1.0 1 1.0 SS\n"},
      {"m.ba6", "FREE\nINTERNAL 1 (FREE) 0\n-1 1 1\n1 1 1\n1 1 1\nCONSTANT 1\nCONSTANT 1\n-999.0\n"
                "CONSTANT 5.0\nCONSTANT 5.0\nCONSTANT 5.0\n"},
      {"m.lpf", lpf},
      {"m.pcg", "50 30 1\n1.0E-7 1.0E-7 1.0 2 1 0 1.0\n"},
      {"m.oc", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n    SAVE HEAD\n"},
      {"m.rch", "1 0\n1\nCONSTANT 1.0E-3\n"},
  };
}

// Zone 4 covers three cells and zone 9 the three others of the first two rows. The last row holds
// 0, so a cluster that names 4 and 9 still leaves those three cells without a value.
const std::string kPackageFormsRoundTripZones = "1\nZ1\nINTERNAL 1 (FREE) 0\n4 4 9\n4 9 9\n0 0 0\n";

// Two hydrogeologic units over the three layers, isotropic, for HUF parameters to follow.
const std::string kHufUnits = "0 -888.0 2 2 0\n0 0 0\n0 0 0\nu1\nCONSTANT 10.0\nCONSTANT 15.0\nu2\nCONSTANT -5.0\n"
                              "CONSTANT 15.0\nu1 1.0 1.0\nu2 1.0 1.0\n";

// The base set over two transient periods of two steps, with storage.
Files transientFiles() {
  // The same layer flags as in the base set; the added storage records below follow from the TR
  // periods of the DIS text, not from a flag here.
  std::string lpf = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
  // With a transient period each confined layer reads a third record, its specific storage. This
  // loop and the TR words in m.dis must change together, or the records after the first layer
  // shift by one.
  for (int k = 0; k < 3; ++k) lpf += "CONSTANT 10.0\nCONSTANT 1.0\nCONSTANT 1.0E-4\n";
  return {{"m.dis", "3 3 3 2 4 2\n0 0 0\nCONSTANT 100.0\nCONSTANT 100.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                    "CONSTANT -10.0\nCONSTANT -20.0\n1.0 2 1.0 TR\n1.0 2 1.0 TR\n"},
          {"m.lpf", lpf},
          {"m.oc", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 2\n    SAVE HEAD\nPERIOD 2 STEP 2\n    SAVE HEAD\n"},
          {"m.rch", "1 0\n1\nCONSTANT 1.0E-3\n-1\n"}};
}

// Lays the second set over a copy of the first: a file named in both takes its whole text from the
// second, and nothing is merged within a file. A case can thus start from the transient files and
// still bring its own m.rch.
Files with(Files files, const Files& more) {
  for (const auto& [name, text] : more) files[name] = text;
  return files;
}

// One row of a test's table, a set of differences from the base set. The members with defaults
// come last, so a case that needs none of them ends after its name-file lines.
struct formcase {
  const char* name;
  Files changes;        // files replaced or added; an empty text removes the file
  // These are added to the base name file before the changes apply, so a case that replaces m.mfn
  // itself must list its files there and leave this empty.
  std::string entries;  // name-file lines added
  bool relativePath = false;
  std::string warning = {};  // the one message the import shows, if any
  std::vector<std::vector<double>> hk = {};  // when given, the HK of each layer's cells MODFLOW-2000 reads
};

// The HK each layer's cells stand for in the imported model, row by row: a cell holding an HK
// parameter's key stands for the parameter's value.
std::vector<std::vector<double>> hkStoodFor() {
  // The arrays come back as stored, with one multiplier per layer kept apart, so the loop below
  // has to combine the two itself.
  std::vector<mfRealLayer> hk;
  std::vector<double> multipliers;
  mfGetImportedArrays(kArrayHorizontalK, hk, multipliers);
  std::vector<std::vector<double>> out;
  for (std::size_t k = 0; k < hk.size(); ++k) {
    out.emplace_back();
    for (const auto& row : hk[k])
      for (double v : row) {
        // The product is what an ordinary cell stands for: a stored 5 under a multiplier of 2
        // gives 10. The key is compared with the stored number, before the multiplier, and a match
        // replaces the product by the parameter's value, unscaled.
        double value = v * multipliers[k];
        for (const EMf2kParam& p : mfSimulation()->parameters)
          if (p.type == kParamHK && mfMatchesKeyValue(v, p.key)) value = p.startValue;
        out.back().push_back(value);
      }
  }
  return out;
}

// Carries each case through the same steps: the set is built, run, imported, written under another
// name and run again. The test bodies hold tables of cases and hand them on one by one.
class PackageFormsRoundTrip : public Mf2kImportFixture {
 protected:
  // The HUF units' materials go with the test.
  void TearDown() override {
    mlDeleteAllMaterials();
    Mf2kImportFixture::TearDown();
  }
  static std::map<std::string, std::string> set(const formcase& c) {
    Files files = baseSet();
    // The extra entries go in before the changes are applied. In the other order they would be
    // appended to a name file that a case had replaced.
    files["m.mfn"] += c.entries;
    for (const auto& [name, text] : c.changes)
      if (text.empty())
        files.erase(name);
      else
        files[name] = text;
    return files;
  }
  // An ASSERT that fails leaves this function alone, so the loop in the calling test still goes on
  // to its next case. The trace names the case in each failure reported from here.
  void check(const formcase& c) {
    SCOPED_TRACE(c.name);
    // Several cases share one fixture object within a test, so the model and the messages of the
    // case before must go first.
    reset();
    files = set(c);
    writeAll();
    // The reference heads come from the set as written above, before the importer has touched
    // anything. Without the program the list is empty, and so is the one from the written set,
    // which lets the import and the writing be checked anyway.
    const std::vector<float> original = mf2kHeadsOf(mf2kRunSet(folder, "m"));
    const std::filesystem::path nameFile = folder / "m.mfn";
    // The relative form is taken from the current directory of the test process and names the same
    // file as the full path.
    mfImportModflowFile(c.relativePath ? std::filesystem::relative(nameFile).string() : nameFile.string());
    ASSERT_NE(mfSimulation(), nullptr) << messages();
    if (!c.hk.empty()) {
      const std::vector<std::vector<double>> hk = hkStoodFor();
      // The expected layers are indexed by the imported layer number below, so the counts have to
      // agree before the loop starts.
      ASSERT_EQ(hk.size(), c.hk.size());
      for (std::size_t k = 0; k < hk.size(); ++k)
        for (std::size_t n = 0; n < hk[k].size() && n < c.hk[k].size(); ++n)
          EXPECT_NEAR(hk[k][n], c.hk[k][n], 1e-9) << "layer " << k + 1 << ", cell " << n + 1;
    }
    // Messages are examined before the set is written back, so what the writer shows does not
    // count here. A case without a warning demands complete silence from the import; one with a
    // warning demands that its text is among the messages.
    if (c.warning.empty())
      EXPECT_EQ(messages(), "");
    else
      EXPECT_NE(messages().find(c.warning), std::string::npos) << messages();
    ASSERT_TRUE(mf2kWriteSetAs(folder, "back")) << messages();
    const std::vector<float> back = mf2kHeadsOf(mf2kRunSet(folder, "back"));
    // The comparison below indexes both lists with one counter, so equal sizes are a precondition.
    ASSERT_EQ(back.size(), original.size());
    // Two empty lists would compare as equal, so where the program is present the first run must
    // have produced heads.
    if (!testModflow2000Path().empty()) { EXPECT_FALSE(original.empty()); }
    double largest = 0.0;
    // The heads are single precision; widening the first one makes the subtraction run in double,
    // so it adds no rounding of its own.
    for (std::size_t n = 0; n < back.size(); ++n) largest = std::max(largest, std::fabs(double{back[n]} - original[n]));
    EXPECT_LE(largest, 1e-6) << "the largest head difference";
  }
};

TEST_F(PackageFormsRoundTrip, ArrayRecordsReadAsTheProgramReadsThem) {
  const formcase cases[] = {
      {"quoted formats with commas",
       {{"m.zon", "1\nZ1\nINTERNAL 1 '(I1,2I2)' 0\n4 4 9\n4 9 9\n0 0 0\n"},
        {"m.ba6", "FREE\nINTERNAL 1 '(I2,2I2)' 0\n-1 1 1\n 1 1 1\n 1 1 1\nCONSTANT 1\nCONSTANT 1\n-999.0\n"
                  "CONSTANT 5.0\nCONSTANT 5.0\nCONSTANT 5.0\n"},
        {"m.rch", "PARAMETER 1\n1 0\nR1 RCH 1.0E-3 1\nNONE Z1 4\n1\nR1\n"}},
       "ZONE 13 m.zon\n"},
      {"a quoted free format and OPEN/CLOSE widths against the name file's folder",
       {{"m.dis", "3 3 3 1 4 2\n0 0 0\nINTERNAL 1.0 '(FREE)' 0\n50 100 150\nOPEN/CLOSE delc.txt 1.0 (FREE) 0\n"
                  "CONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\nCONSTANT -20.0\n1.0 1 1.0 SS\n"},
        {"delc.txt", "80 100 120\n"}},
       ""},
      {"three layers read on from one EXTERNAL unit",
       {{"m.lpf", "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\nEXTERNAL 44 1.0 (FREE) 0\nCONSTANT 1.0\n"
                  "EXTERNAL 44 1.0 (FREE) 0\nCONSTANT 1.0\nEXTERNAL 44 1.0 (FREE) 0\nCONSTANT 1.0\n"},
        {"m.ext", "10 10 10\n10 20 10\n10 10 10\n2 2 2\n2 2 2\n2 2 2\n30 30 30\n30 30 30\n30 30 30\n"}},
       "DATA 44 m.ext\n"},
  };
  for (const formcase& c : cases) check(c);
  // The skip stands after the loop on purpose: the imports and the writing have been checked by
  // then, and the test reports that the head comparison had nothing to compare.
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here: set ZELT_MF2K";
}

TEST_F(PackageFormsRoundTrip, ParameterClustersGiveTheCellsTheProgramsValues) {
  // In "Z1 4 0 9" the 0 closes the list, so the 9 after it counts for nothing and recharge falls
  // on the three cells of zone 4. In the last case period 1 names R1 alone and period 2 both, so
  // zone 9 goes from no recharge to 3.0E-3 while zone 4 stays at 1.0E-3.
  const formcase cases[] = {
      {"a recharge parameter over ALL cells", {{"m.rch", "PARAMETER 1\n1 0\nR1 RCH 1.0E-3 1\nNONE ALL\n1\nR1\n"}}, ""},
      {"an ET parameter over ALL cells",
       {{"m.evt", "PARAMETER 1\n1 0\nE1 EVT 5.0E-4 1\nNONE ALL\n1 1 1\nCONSTANT 5.5\nE1\nCONSTANT 2.0\n"}},
       "EVT 19 m.evt\n"},
      {"a zone 0 ends the cluster's zones",
       {{"m.zon", kPackageFormsRoundTripZones}, {"m.rch", "PARAMETER 1\n1 0\nR1 RCH 1.0E-3 1\nNONE Z1 4 0 9\n1\nR1\n"}},
       "ZONE 13 m.zon\n"},
      {"recharge parameters named by a later period",
       with(transientFiles(),
            {{"m.zon", kPackageFormsRoundTripZones},
             {"m.rch", "PARAMETER 2\n1 0\nR1 RCH 1.0E-3 1\nNONE Z1 4\nR2 RCH 3.0E-3 1\nNONE Z1 9\n"
                       "1\nR1\n2\nR1\nR2\n"}}),
       "ZONE 13 m.zon\n"},
  };
  for (const formcase& c : cases) check(c);
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here: set ZELT_MF2K";
}

TEST_F(PackageFormsRoundTrip, PackageItemsReadAsTheProgramReadsThem) {
  // In the ET case the centre cell of layer 1 is inactive, so its ET belongs to layer 2. SFAC
  // turns the well's -5.0 into -10.0 and the river's conductance of 100.0 into 50.0. In the HUF
  // case u1 gets 5.0 x 2.0 = 10.0 and u2 2.0; the units meet at -5, halfway through layer 2, whose
  // conductivity is then (5 x 10 + 5 x 2) / 10 = 6.
  const formcase cases[] = {
      {"ET at the highest active cell",
       {{"m.ba6", "FREE\nINTERNAL 1 (FREE) 0\n-1 1 1\n1 0 1\n1 1 1\nCONSTANT 1\nCONSTANT 1\n-999.0\n"
                  "CONSTANT 5.0\nCONSTANT 5.0\nCONSTANT 5.0\n"},
        {"m.evt", "3 0\n1 1 1\nCONSTANT 5.5\nCONSTANT 5.0E-4\nCONSTANT 2.0\n"}},
       "EVT 19 m.evt\n"},
      // The lake's one leakance stands in its cell and the cells beside it, as the model keeps it.
      {"a negative lake THETA with its solver values in a transient simulation",
       with(transientFiles(),
            {{"m.ba6", "FREE\nINTERNAL 1 (FREE) 0\n-1 1 1\n1 1 1\n1 1 0\nCONSTANT 1\nCONSTANT 1\n-999.0\n"
                  "CONSTANT 5.0\nCONSTANT 5.0\nCONSTANT 5.0\n"},
        {"m.lak", "1 0\n-0.5 50 0.001 0.2\n6.0\n1 1 0\nINTERNAL 1 (FREE) 0\n0 0 0\n0 0 0\n0 0 1\nCONSTANT 0\n"
                  "CONSTANT 0\nINTERNAL 1.0 (FREE) 0\n0 0 0\n0 0 1.0\n0 1.0 1.0\nCONSTANT 0.0\nCONSTANT 0.0\n0\n"
                  "0.001 0.0 0.0 0.0\n-1 -1 0\n"}}),
       "LAK 20 m.lak\n"},
      {"lists in OPEN/CLOSE files, on EXTERNAL units and scaled by SFAC",
       {{"m.wel", "1 0\n1\nOPEN/CLOSE wells.txt\n"},
        {"wells.txt", "SFAC 2.0\n2 2 2 -5.0\n"},
        {"m.riv", "1 0\n1\nSFAC 0.5\n1 3 3 4.0 100.0 3.0\n"},
        {"m.ghb", "1 0\n1\nEXTERNAL 45\n"},
        {"m.ghl", "3 1 3 6.0 20.0\n"}},
       "WEL 21 m.wel\nRIV 22 m.riv\nGHB 23 m.ghb\nDATA 45 m.ghl\n"},
      {"a set opened by a relative path", {}, "", true},
      {"HUF clusters through a multiplier array and zones that cover the unit",
       {{"m.mfn", "LIST 2 m.lst\nDIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nHUF2 15 m.huf\n"
                  "PCG 16 m.pcg\nOC 17 m.oc\nRCH 18 m.rch\nDATA(BINARY) 30 m.hed\n"},
        {"m.mlt", "1\nM1\nCONSTANT 2.0\n"},
        {"m.zon", "1\nZ1\nINTERNAL 1 (FREE) 0\n4 4 9\n4 9 9\n4 4 4\n"},
        {"m.huf", kHufUnits + "K1 HK 5.0 1\nu1 M1 ALL\nK2 HK 2.0 1\nu2 NONE Z1 4 9\n"}},
       "",
       false,
       "m.huf was not generated by KVX."},
  };
  for (const formcase& c : cases) check(c);
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here: set ZELT_MF2K";
}

// An LPF file of the base set whose HK is given by the parameters, each layer's VKA a constant.
std::string lpfByParameters(int count, const std::string& definitions) {
  // The count goes into the first line and must equal the number of parameters in the definitions,
  // which follow the layer flags directly.
  std::string lpf = "0 -888.0 " + std::to_string(count) + "\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n" + definitions;
  // Where parameters define HK, a layer has a lone print code, the 0 here, in place of the HK
  // array. The vertical conductivity has no parameter and still needs its array record.
  for (int k = 0; k < 3; ++k) lpf += "0\nCONSTANT 1.0\n";
  return lpf;
}

// Read row by row, zone 3 is cells 6 to 9, while zones 1 and 2 share the first five, so clusters
// on 1 2 and on 3 together cover the layer once.
const std::string kLayerZones = "1\nZN1\nINTERNAL 1 (FREE) 0\n1 1 2\n1 2 3\n3 3 3\n";

TEST_F(PackageFormsRoundTrip, LpfParametersGiveTheHkMf2kReads) {
  const std::vector<double> four(9, 4.0), two(9, 2.0);
  // The expected values are worked by hand. HK_A gives 4 to cells 1 to 5 and HK_B 10 to the rest.
  // HK_M gives 10 x 1.0 up to 10 x 1.7 over eight cells, and the ninth, in zone 3, takes HK_R's 2.
  // In the last case HK_S and HK_T overlap on zone 3, where 4 + 6 = 10.
  const formcase cases[] = {
      {"clusters that differ by layer",
       {{"m.zon", kLayerZones},
        {"m.lpf", lpfByParameters(2, "HK_A HK 4.0 3\n1 NONE ZN1 1 2\n2 NONE ALL\n3 NONE ALL\nHK_B HK 10.0 1\n"
                                     "1 NONE ZN1 3\n")}},
       "ZONE 13 m.zon\n",
       false,
       "",
       {{4, 4, 4, 4, 4, 10, 10, 10, 10}, four, four}},
      {"a zone cluster through a multiplier array",
       {{"m.zon", "1\nZN1\nINTERNAL 1 (FREE) 0\n1 1 1\n1 1 1\n1 1 3\n"},
        {"m.mlt", "1\nMULT1\nINTERNAL 1.0 (FREE) 0\n1.0 1.1 1.2\n1.3 1.4 1.5\n1.6 1.7 1.0\n"},
        {"m.lpf", lpfByParameters(2, "HK_M HK 10.0 1\n1 MULT1 ZN1 1\nHK_R HK 2.0 3\n1 NONE ZN1 3\n2 NONE ALL\n"
                                     "3 NONE ALL\n")}},
       "MULT 12 m.mlt\nZONE 13 m.zon\n",
       false,
       "",
       {{10, 11, 12, 13, 14, 15, 16, 17, 2}, two, two}},
      {"two parameters over a cell add",
       {{"m.zon", kLayerZones},
        {"m.lpf", lpfByParameters(2, "HK_S HK 4.0 3\n1 NONE ALL\n2 NONE ALL\n3 NONE ALL\nHK_T HK 6.0 1\n"
                                     "1 NONE ZN1 3\n")}},
       "ZONE 13 m.zon\n",
       false,
       "",
       {{4, 4, 4, 4, 4, 10, 10, 10, 10}, four, four}},
  };
  for (const formcase& c : cases) check(c);
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here: set ZELT_MF2K";
}

TEST_F(PackageFormsRoundTrip, PeriodsBedsAndSpecifiedHeadsAsMf2kReadsThem) {
  // The flag 1 makes layer 1 convertible, so in a transient run it reads four records, the last
  // being the specific yield of 0.2.
  std::string storage = "0 -888.0 0\n1 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\nCONSTANT 10.0\nCONSTANT 1.0\n"
                        "CONSTANT 1.0E-4\nCONSTANT 0.2\n";
  // Layers 2 and 3 are confined and stop at specific storage, hence the start at 1.
  for (int k = 1; k < 3; ++k) storage += "CONSTANT 10.0\nCONSTANT 1.0\nCONSTANT 1.0E-4\n";
  // Parameter values multiply the list's factors: the specified head is 2.0 x 3.0 = 6.0 and the
  // river's conductance 50.0 x 1.0. The well parameter of the fourth case is first named in period
  // 2, so period 1 pumps nothing. In the last case RV's second instance is defined as b and called
  // as B, and QW uses Y before X, so instances go by name without regard to case, not by the order
  // of their definition.
  const formcase cases[] = {
      {"LAYCBD over several lines",
       {{"m.dis", "3 3 3 1 4 2\n0\n0 0\nCONSTANT 100.0\nCONSTANT 100.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                  "CONSTANT -10.0\nCONSTANT -20.0\n1.0 1 1.0 SS\n"}},
       ""},
      {"one transient period of one step",
       {{"m.dis", "3 3 3 1 4 2\n0 0 0\nCONSTANT 100.0\nCONSTANT 100.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                  "CONSTANT -10.0\nCONSTANT -20.0\n5.0 1 1.0 TR\n"},
        {"m.lpf", storage},
        {"m.wel", "1 0\n1\n1 2 2 -20.0\n"}},
       "WEL 21 m.wel\n"},
      {"specified-head parameters",
       {{"m.chd", "PARAMETER 1 1\n1\nCH_1 CHD 2.0 1\n3 3 3 3.0 3.0\n0 1\nCH_1\n"}},
       "CHD 25 m.chd\n"},
      {"list parameters named period by period",
       with(transientFiles(), {{"m.riv", "PARAMETER 1 1\n1 0\nRV RIV 50.0 1\n1 3 3 4.0 1.0 3.0\n0 1\nRV\n0 1\nRV\n"},
                               {"m.wel", "PARAMETER 1 1\n1 0\nQW Q -20.0 1\n2 2 2 1.0\n0 0\n0 1\nQW\n"}}),
       "RIV 22 m.riv\nWEL 21 m.wel\n"},
      {"time-varying list parameters",
       with(transientFiles(), {{"m.riv", "PARAMETER 1 2\n1 0\nRV RIV 50.0 1 INSTANCES 2\nA\n1 3 3 4.0 1.0 3.0\nb\n"
                                         "1 1 3 4.5 1.0 3.0\n0 1\nRV a\n0 1\nRV B\n"},
                               {"m.wel", "PARAMETER 1 2\n1 0\nQW Q -20.0 1 INSTANCES 2\nX\n2 2 2 1.0\nY\n3 2 2 1.0\n"
                                         "0 1\nQW Y\n0 1\nQW X\n"}}),
       "RIV 22 m.riv\nWEL 21 m.wel\n"},
  };
  for (const formcase& c : cases) check(c);
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here: set ZELT_MF2K";
}

// MODFLOW-2000 runs PES only with observations: a set without them is written as a forward run, with
// one warning, and runs as the original does without its SEN and PES lines.
TEST_F(PackageFormsRoundTrip, EstimationWithoutObservationsIsWrittenAsAForwardRun) {
  reset();
  files = baseSet();
  // The last row is 4 rather than 0 here, so the cluster on zones 4 and 9 gives the parameter's
  // value to the whole of layer 1.
  files["m.zon"] = "1\nZ1\nINTERNAL 1 (FREE) 0\n4 4 9\n4 9 9\n4 4 4\n";
  files["m.lpf"] = lpfByParameters(1, "HK_1 HK 10.0 3\n1 NONE Z1 4 9\n2 NONE ALL\n3 NONE ALL\n");
  files["m.snn"] = "1 0 0 1\n0 0 0 0\nHK_1 1 0 10.0 1.0 100.0 1.0\n";
  files["m.pes"] = "10 2.0 0.01 0.01\n0 0 0 0 0 0.0 0.001 1.5 0\n2 1 0\n0.8 0.0 1\n0 0 0\n";
  // Taken before the SEN and PES lines are added, so both name files share the same model files
  // and differ in those two processes and in their outputs.
  const std::string forward = files["m.mfn"] + "ZONE 13 m.zon\n";
  // The forward run's own output files.
  std::string own = forward;
  // Both names are five characters long, which the replaced length relies on.
  own.replace(own.find("m.lst"), 5, "f.lst");
  own.replace(own.find("m.hed"), 5, "f.hed");
  files["f.mfn"] = own;
  files["m.mfn"] = forward + "SEN 56 m.snn\nPES 57 m.pes\n";
  writeAll();
  const std::vector<float> original = mf2kHeadsOf(mf2kRunSet(folder, "f"));
  mfImportModflowFile(path("m.mfn"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  // The import itself stays silent about the estimation; the one warning belongs to the writing
  // step below.
  EXPECT_EQ(messages(), "");
  ASSERT_TRUE(mf2kWriteSetAs(folder, "back")) << messages();
  EXPECT_EQ(ui.messages.size(), 1u) << messages();
  EXPECT_NE(messages().find("written as a forward run"), std::string::npos) << messages();
  const std::string names = mf2kReadSetFile(folder, "back.mfn");
  // The blank after the word makes this match a file type at the start of an entry rather than
  // part of a file name.
  EXPECT_EQ(names.find("PES "), std::string::npos) << names;
  EXPECT_EQ(names.find("SEN "), std::string::npos) << names;
  const std::vector<float> back = mf2kHeadsOf(mf2kRunSet(folder, "back"));
  // The skip comes before the last two checks because without the program there are no heads, and
  // the first of them would fail.
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the set is checked; MODFLOW-2000 is not here: set ZELT_MF2K";
  EXPECT_FALSE(original.empty());
  EXPECT_LE(mf2kLargestHeadDifference(back, original), 1e-6);
}

// A HUF unit holds one value of a property: a cluster that varies within the unit is refused.
TEST_F(PackageFormsRoundTrip, HufClustersThatVaryWithinAUnitAreRefused) {
  // Each cluster text begins with the one cluster line that K1 still needs, since K1's header is
  // added in front of it below. Zone 4 covers three of the nine cells, and M2 would give 10 at the
  // centre against 5 around it; NOSUCH is not in the multiplier file.
  const struct {
    const char* clusters;
    const char* message;
  } cases[] = {
      {"u1 NONE Z1 4\nK2 HK 2.0 1\nu2 NONE ALL\n", "The HUF parameter K1 varies within the hydrogeologic unit u1"},
      {"u1 M2 ALL\nK2 HK 2.0 1\nu2 NONE ALL\n", "The HUF parameter K1 varies within the hydrogeologic unit u1"},
      {"u1 NOSUCH ALL\nK2 HK 2.0 1\nu2 NONE ALL\n", "Error reading Mltarr term. Aborting."},
  };
  for (const auto& c : cases) {
    reset();
    // The assignment drops the fixture's other files. These sets are imported but not run, so
    // solver, output control and recharge are left out.
    files = {{"m.mfn", "DIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nHUF2 15 m.huf\n"},
             {"m.dis", baseSet()["m.dis"]},
             {"m.ba6", baseSet()["m.ba6"]},
             {"m.mlt", "1\nM2\nINTERNAL 1.0 (FREE) 0\n1 1 1\n1 2 1\n1 1 1\n"},
             {"m.zon", kPackageFormsRoundTripZones},
             {"m.huf", kHufUnits + "K1 HK 5.0 1\n" + c.clusters}};
    EXPECT_NE(importSet().find(c.message), std::string::npos) << c.clusters << messages();
    // A refused parameter leaves no simulation behind, not one with part of its packages read.
    EXPECT_EQ(mfSimulation(), nullptr) << c.clusters;
  }
}

}  // namespace
