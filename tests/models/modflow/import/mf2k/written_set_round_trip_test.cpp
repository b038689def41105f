// Sets using each package the writer writes (DIS, BAS6, ZONE, MULT, LPF with an HK parameter, BCF6,
// HUF2, WEL, RIV, DRN, GHB, CHD, HFB, RCH, EVT, LAK, OC, PCG, SIP, SOR and the super file), written,
// imported from their super file into an empty project and written again into another folder: every
// file is the same, byte for byte, the super file's material cards too, and both run in the real
// MODFLOW-2000 with the heads of the original set's run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/materials/MaterialList.h"
#include "models/modflow/import/mf2k/Mf2kImportFixture.h"
#include "models/modflow/import/mf2k/Mf2kSetRuns.h"

namespace {

std::map<std::string, std::string> everyPackage() {
  // HK parameters on every layer, their clusters differing by layer, cover every active cell, as
  // MODFLOW-2000 requires.
  std::string lpf = "0 -888.0 2\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\nHK_4 HK 3.0 3\n1 NONE Z1 4\n2 M1 ALL\n3 NONE ALL\n"
                    "HK_9 HK 2.0 1\n1 NONE Z1 9\n";
  for (int k = 0; k < 3; ++k) lpf += "0\nCONSTANT 1.0\nCONSTANT 1.0E-4\n";
  return {
      {"m.mfn", "LIST 2 m.lst\nDIS 11 m.dis\nMULT 12 m.mlt\nZONE 13 m.zon\nBAS6 14 m.ba6\nLPF 15 m.lpf\nPCG 16 m.pcg\n"
                "OC 17 m.oc\nRCH 18 m.rch\nEVT 19 m.evt\nLAK 20 m.lak\nWEL 21 m.wel\nRIV 22 m.riv\nDRN 23 m.drn\n"
                "GHB 24 m.ghb\nCHD 25 m.chd\nHFB6 26 m.hfb\nDATA(BINARY) 30 m.hed\n"},
      {"m.dis", "3 3 3 2 4 2\n0 0 0\nINTERNAL 1.0 (FREE) 0\n50 100 150\nCONSTANT 100.0\nCONSTANT 10.0\n"
                "CONSTANT 0.0\nCONSTANT -10.0\nCONSTANT -20.0\n1.0 2 1.0 TR\n2.0 2 1.2 TR\n"},
      {"m.mlt", "1\nM1\nCONSTANT 2.0\n"},
      {"m.zon", "1\nZ1\nINTERNAL 1 (FREE) 0\n4 4 9\n4 9 9\n9 9 9\n"},
      {"m.ba6", "FREE\nINTERNAL 1 (FREE) 0\n-1 1 1\n1 1 1\n1 1 0\nCONSTANT 1\nCONSTANT 1\n-999.0\n"
                "CONSTANT 5.0\nCONSTANT 5.0\nCONSTANT 5.0\n"},
      {"m.lpf", lpf},
      {"m.pcg", "50 30 1\n1.0E-7 1.0E-7 1.0 2 1 0 1.0\n"},
      {"m.oc", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 2\n    SAVE HEAD\nPERIOD 2 STEP 2\n    SAVE HEAD\n"},
      {"m.rch", "PARAMETER 1\n1 0\nR1 RCH 1.0E-3 1\nNONE Z1 4\n1\nR1\n-1\n"},
      {"m.evt", "1 0\n1 1 1\nCONSTANT 5.5\nCONSTANT 5.0E-4\nCONSTANT 2.0\n-1 1 -1\nCONSTANT 1.0E-4\n"},
      {"m.lak", "1 0\n-0.5 50 0.001 0.2\n6.0\n1 1 0\nINTERNAL 1 (FREE) 0\n0 0 0\n0 0 0\n0 0 1\nCONSTANT 0\n"
                "CONSTANT 0\nINTERNAL 1.0 (FREE) 0\n0 0 0\n0 0 1.0\n0 1.0 1.0\nCONSTANT 0.0\nCONSTANT 0.0\n0\n"
                "0.001 0.0 0.0 0.0\n-1 -1 0\n"},
      {"m.wel", "1 0\n1\n2 2 2 -5.0\n-1\n"},
      {"m.riv", "1 0\n1\n1 3 1 4.0 100.0 3.0\n-1\n"},
      {"m.drn", "1 0\n1\n2 1 3 4.5 10.0\n1\n2 1 3 4.0 10.0\n"},
      {"m.ghb", "1 0\n1\n3 1 3 6.0 20.0\n-1\n"},
      {"m.chd", "1\n1\n3 3 1 5.5 5.0\n-1\n"},
      {"m.hfb", "0 0 1\n2 1 1 2 1 0.01\n0\n"},
  };
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line where the second text differs from the first, with its number; empty when the
// texts are the same.
std::string firstDifference(const std::string& second, const std::string& first) {
  if (second == first) return {};
  const std::vector<std::string> a = linesOf(first), b = linesOf(second);
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  const auto at = [n](const std::vector<std::string>& lines) { return n < lines.size() ? lines[n] : "(end)"; };
  return "line " + std::to_string(n + 1) + ": \"" + at(b) + "\" was \"" + at(a) + "\"";
}

// The other flow packages and solvers on a steady set of the same grid: BCF6 with SIP, HUF2 with SOR.
std::map<std::string, std::string> steadySet(const std::string& flowEntry, const std::string& flowFile,
                                             const std::string& flowText, const std::string& solverEntry,
                                             const std::string& solverText) {
  return {
      {"m.mfn", "LIST 2 m.lst\nDIS 11 m.dis\nBAS6 14 m.ba6\n" + flowEntry + " 15 " + flowFile + "\n" + solverEntry +
                    " 16 m.solver\nOC 17 m.oc\nRCH 18 m.rch\nDATA(BINARY) 30 m.hed\n"},
      {"m.dis", "3 3 3 1 4 2\n0 0 0\nCONSTANT 100.0\nCONSTANT 100.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                "CONSTANT -10.0\nCONSTANT -20.0\n1.0 1 1.0 SS\n"},
      {"m.ba6", "FREE\nINTERNAL 1 (FREE) 0\n-1 1 1\n1 1 1\n1 1 1\nCONSTANT 1\nCONSTANT 1\n-999.0\n"
                "CONSTANT 5.0\nCONSTANT 5.0\nCONSTANT 5.0\n"},
      {flowFile, flowText},
      {"m.solver", solverText},
      {"m.oc", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n    SAVE HEAD\n"},
      {"m.rch", "1 0\n1\nCONSTANT 1.0E-3\n"},
  };
}

class WrittenSetRoundTrip : public Mf2kImportFixture {
 protected:
  void TearDown() override {
    mlDeleteAllMaterials();
    Mf2kImportFixture::TearDown();
  }
};

TEST_F(WrittenSetRoundTrip, WriteImportWriteIsByteIdentical) {
  const struct {
    const char* name;
    std::map<std::string, std::string> set;
    int files;              // written at least
    bool withoutMaterials;  // the project holds no material when the set is first written
  } sets[] = {
      {"LPF, PCG and the stress packages", everyPackage(), 17, true},
      {"BCF6 and SIP",
       steadySet("BCF6", "m.bc6",
                 "0 -888.0 0 1.0 1 0\n0 0 0\nCONSTANT 1.0\nCONSTANT 100.0\nCONSTANT 0.1\nCONSTANT 100.0\n"
                 "CONSTANT 0.1\nCONSTANT 100.0\n",
                 "SIP", "50 5\n1.0 1.0E-7 0 0.001 1\n"),
       8, false},
      {"HUF2 and SOR",
       steadySet("HUF2", "m.huf",
                 "0 -888.0 2 2 0\n0 0 0\n0 0 0\nu1\nCONSTANT 10.0\nCONSTANT 15.0\nu2\nCONSTANT -5.0\n"
                 "CONSTANT 15.0\nu1 1.0 1.0\nu2 1.0 1.0\nK1 HK 5.0 1\nu1 NONE ALL\nK2 HK 2.0 1\nu2 NONE ALL\n",
                 "SOR", "500\n1.5 1.0E-6 1\n"),
       8, false},
  };
  for (const auto& set : sets) {
    SCOPED_TRACE(set.name);
    reset();
    files = set.set;
    importSet();
    ASSERT_NE(mfSimulation(), nullptr) << messages();
    // What the program writes is held against MODFLOW-2000's run of the original, not only against
    // a second write.
    const std::vector<float> original = mf2kHeadsOf(mf2kRunSet(folder, "m"));
    // Without materials, the one the import makes for the grid's cells writes no cards.
    if (set.withoutMaterials) mlDeleteAllMaterials();
    const std::filesystem::path first = folder / (std::string(set.name).substr(0, 3) + "a"),
                                second = folder / (std::string(set.name).substr(0, 3) + "b");
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    ASSERT_TRUE(mf2kWriteSetAs(first, "set")) << messages();
    const std::string firstHeads = mf2kRunSet(first, "set");

    reset();
    mfImportModflowFile((first / "set.mfs").string());
    ASSERT_NE(mfSimulation(), nullptr) << messages();
    EXPECT_EQ(messages(), "");
    ASSERT_TRUE(mf2kWriteSetAs(second, "set")) << messages();
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(second)) {
      const std::string name = entry.path().filename().string();
      ++compared;
      EXPECT_EQ(firstDifference(mf2kReadSetFile(second, name), mf2kReadSetFile(first, name)), "") << name;
    }
    EXPECT_GE(compared, set.files);
    const std::string secondHeads = mf2kRunSet(second, "set");
    if (testModflow2000Path().empty()) continue;
    EXPECT_FALSE(firstHeads.empty());
    EXPECT_LE(mf2kLargestHeadDifference(mf2kHeadsOf(firstHeads), original), 1e-6) << "against the original's run";
    EXPECT_EQ(secondHeads, firstHeads);
  }
  if (testModflow2000Path().empty())
    GTEST_SKIP() << "the files are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
}

}  // namespace
