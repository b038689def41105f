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

namespace {

using Files = std::map<std::string, std::string>;

// Three layers of 3 x 3 cells, steady, confined, one constant head in the corner of layer 1 and
// recharge on the top.
Files baseSet() {
  std::string lpf = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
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

const std::string kZones = "1\nZ1\nINTERNAL 1 (FREE) 0\n4 4 9\n4 9 9\n0 0 0\n";

// Two hydrogeologic units over the three layers, isotropic, for HUF parameters to follow.
const std::string kHufUnits = "0 -888.0 2 2 0\n0 0 0\n0 0 0\nu1\nCONSTANT 10.0\nCONSTANT 15.0\nu2\nCONSTANT -5.0\n"
                              "CONSTANT 15.0\nu1 1.0 1.0\nu2 1.0 1.0\n";

// The base set over two transient periods of two steps, with storage.
Files transientFiles() {
  std::string lpf = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
  for (int k = 0; k < 3; ++k) lpf += "CONSTANT 10.0\nCONSTANT 1.0\nCONSTANT 1.0E-4\n";
  return {{"m.dis", "3 3 3 2 4 2\n0 0 0\nCONSTANT 100.0\nCONSTANT 100.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                    "CONSTANT -10.0\nCONSTANT -20.0\n1.0 2 1.0 TR\n1.0 2 1.0 TR\n"},
          {"m.lpf", lpf},
          {"m.oc", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 2\n    SAVE HEAD\nPERIOD 2 STEP 2\n    SAVE HEAD\n"},
          {"m.rch", "1 0\n1\nCONSTANT 1.0E-3\n-1\n"}};
}

Files with(Files files, const Files& more) {
  for (const auto& [name, text] : more) files[name] = text;
  return files;
}

// The heads of every layer record of a MODFLOW-2000 head file: a 44-byte header (NCOL and NROW at
// bytes 32 and 36) and NCOL x NROW reals.
std::vector<float> headsOf(const std::string& file) {
  std::vector<float> heads;
  for (std::size_t at = 0; at + 44 <= file.size();) {
    std::int32_t columns = 0, rows = 0;
    std::memcpy(&columns, file.data() + at + 32, 4);
    std::memcpy(&rows, file.data() + at + 36, 4);
    const std::size_t count = static_cast<std::size_t>(std::max(columns, 0)) * std::max(rows, 0);
    at += 44;
    if (count == 0 || at + 4 * count > file.size()) break;
    for (std::size_t n = 0; n < count; ++n, at += 4) {
      float head = 0.0f;
      std::memcpy(&head, file.data() + at, 4);
      heads.push_back(head);
    }
  }
  return heads;
}

struct formcase {
  const char* name;
  Files changes;        // files replaced or added; an empty text removes the file
  std::string entries;  // name-file lines added
  bool relativePath = false;
  std::string warning;  // the one message the import shows, if any
};

class PackageFormsRoundTrip : public Mf2kImportFixture {
 protected:
  // The HUF units' materials go with the test.
  void TearDown() override {
    mlDeleteAllMaterials();
    Mf2kImportFixture::TearDown();
  }
  static std::map<std::string, std::string> set(const formcase& c) {
    Files files = baseSet();
    files["m.mfn"] += c.entries;
    for (const auto& [name, text] : c.changes)
      if (text.empty())
        files.erase(name);
      else
        files[name] = text;
    return files;
  }
  void check(const formcase& c) {
    SCOPED_TRACE(c.name);
    reset();
    files = set(c);
    writeAll();
    const std::vector<float> original = headsOf(mf2kRunSet(folder, "m"));
    const std::filesystem::path nameFile = folder / "m.mfn";
    mfImportModflowFile(c.relativePath ? std::filesystem::relative(nameFile).string() : nameFile.string());
    ASSERT_NE(mfSimulation(), nullptr) << messages();
    if (c.warning.empty())
      EXPECT_EQ(messages(), "");
    else
      EXPECT_NE(messages().find(c.warning), std::string::npos) << messages();
    ASSERT_TRUE(mf2kWriteSetAs(folder, "back")) << messages();
    const std::vector<float> back = headsOf(mf2kRunSet(folder, "back"));
    ASSERT_EQ(back.size(), original.size());
    if (!testModflow2000Path().empty()) EXPECT_FALSE(original.empty());
    double largest = 0.0;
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
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here: set ZELT_MF2K";
}

TEST_F(PackageFormsRoundTrip, ParameterClustersGiveTheCellsTheProgramsValues) {
  const formcase cases[] = {
      {"a recharge parameter over ALL cells", {{"m.rch", "PARAMETER 1\n1 0\nR1 RCH 1.0E-3 1\nNONE ALL\n1\nR1\n"}}, ""},
      {"an ET parameter over ALL cells",
       {{"m.evt", "PARAMETER 1\n1 0\nE1 EVT 5.0E-4 1\nNONE ALL\n1 1 1\nCONSTANT 5.5\nE1\nCONSTANT 2.0\n"}},
       "EVT 19 m.evt\n"},
      {"a zone 0 ends the cluster's zones",
       {{"m.zon", kZones}, {"m.rch", "PARAMETER 1\n1 0\nR1 RCH 1.0E-3 1\nNONE Z1 4 0 9\n1\nR1\n"}},
       "ZONE 13 m.zon\n"},
      {"recharge parameters named by a later period",
       with(transientFiles(),
            {{"m.zon", kZones},
             {"m.rch", "PARAMETER 2\n1 0\nR1 RCH 1.0E-3 1\nNONE Z1 4\nR2 RCH 3.0E-3 1\nNONE Z1 9\n"
                       "1\nR1\n2\nR1\nR2\n"}}),
       "ZONE 13 m.zon\n"},
  };
  for (const formcase& c : cases) check(c);
  if (testModflow2000Path().empty()) GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here: set ZELT_MF2K";
}

TEST_F(PackageFormsRoundTrip, PackageItemsReadAsTheProgramReadsThem) {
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

// A HUF unit holds one value of a property: a cluster that varies within the unit is refused.
TEST_F(PackageFormsRoundTrip, HufClustersThatVaryWithinAUnitAreRefused) {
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
    files = {{"m.mfn", "DIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nHUF2 15 m.huf\n"},
             {"m.dis", baseSet()["m.dis"]},
             {"m.ba6", baseSet()["m.ba6"]},
             {"m.mlt", "1\nM2\nINTERNAL 1.0 (FREE) 0\n1 1 1\n1 2 1\n1 1 1\n"},
             {"m.zon", kZones},
             {"m.huf", kHufUnits + "K1 HK 5.0 1\n" + c.clusters}};
    EXPECT_NE(importSet().find(c.message), std::string::npos) << c.clusters << messages();
    EXPECT_EQ(mfSimulation(), nullptr) << c.clusters;
  }
}

}  // namespace
