// The SIP, PCG2 and SOR files written from their records; the GMG and LMG package files written from
// their records and read back.
#include <gtest/gtest.h>

#include <functional>

#include "Mf2kFileFixture.h"
#include "base/io/LineReader.h"
#include "models/modflow/mf2kfiles/SipPcgSorFiles.h"
#include "models/modflow/mf2kfiles/SolverFiles.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

using Mf2kSolverFiles = Mf2kFileFixture;

// The SIP and SOR texts come from default records, so they also pin the defaults. In the PCG2 text
// 50, 30 and the closing 0.5 are the values set here.
TEST_F(Mf2kSolverFiles, SipPcgAndSorWriteTwoLinesFromTheirRecords) {
  mfpcg2rec pcg;
  pcg.mxiter = 50;
  pcg.iter1 = 30;
  pcg.sameDecomposition = 0.5;
  const struct {
    const char* name;
    // The exporters take different record types, so each is wrapped to share one signature. The
    // PCG2 wrapper refers to the local record, which outlives the table.
    std::function<int(const std::string&)> exportTo;
    const char* text;
  } cases[] = {
      {"a.sip", [](const std::string& p) { return mfExportSIP(mfsiprec{}, p); }, "50 5\n 1.0 0.001 1 0.0 0\n"},
      {"a.pcg", [&pcg](const std::string& p) { return mfExportPCG2(pcg, p); }, "50 30 1\n 0.01 0.01 1.0 0 0 0 0.5\n"},
      {"a.sor", [](const std::string& p) { return mfExportSOR(mfssorrec{}, p); }, "50\n 1.0 0.001 0\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.exportTo(path(c.name)), 1) << c.name;
    EXPECT_EQ(read(c.name), c.text);
    // The package set writer names the file in its one report of what it could not write.
    EXPECT_EQ(c.exportTo(path(std::string("no/such/") + c.name)), 0) << c.name;
  }
}

// One number in the file carries both the type and the value. Type 0 writes the acceleration
// itself, 1.5; type 1 writes -1.0; type 2 writes -2.0 and adds a line that starts with the maximum
// acceleration.
TEST_F(Mf2kSolverFiles, LmgAccelerationTypesWriteTheirDampValue) {
  const struct {
    int type;
    const char* text;
  } cases[] = {
      {0, "3.2  2.2  5.4  1\n25  50  0.01  1.5  0"},
      {1, "3.2  2.2  5.4  1\n25  50  0.01  -1.0  0"},
      {2, "3.2  2.2  5.4  1\n25  50  0.01  -2.0  0\n0.9  0.2"},
  };
  for (const auto& c : cases) {
    mflmgsettings lmg;
    lmg.accelerationType = c.type;
    lmg.acceleration = 1.5;
    lmg.maxAcceleration = 0.9;
    ASSERT_TRUE(WriteLMGFile(lmg, path("a.lmg")));
    EXPECT_EQ(read("a.lmg"), c.text);
    mflmgsettings back;
    // The 7.0 is a marker: it survives reading types 1 and 2, whose files hold no constant
    // acceleration, and is replaced by 1.5 for type 0.
    back.acceleration = 7.0;
    std::FILE* f = std::fopen(path("a.lmg").c_str(), "r");
    ASSERT_TRUE(ReadLMGFile(f, path("a.lmg"), back));
    std::fclose(f);
    EXPECT_EQ(back.accelerationType, c.type);
    EXPECT_EQ(back.acceleration, c.type == 0 ? 1.5 : 7.0);
    // Only type 2 has the extra line with 0.9; for the other types the record keeps its default of
    // 1.0.
    EXPECT_EQ(back.maxAcceleration, c.type == 2 ? 0.9 : 1.0);
  }
}

TEST_F(Mf2kSolverFiles, LmgDampOfZeroReadsAsConstantOne) {
  std::FILE* f = textFile("# c\n3 2 5 1.0\n10 20 0.5 0.0 2\n");
  mflmgsettings lmg;
  // Type and acceleration start at other values, so the test shows that the reader sets both when
  // the fourth number of the second data line is 0.0.
  lmg.accelerationType = 2;
  lmg.acceleration = 4.0;
  ASSERT_TRUE(ReadLMGFile(f, "site.lmg", lmg));
  EXPECT_EQ(lmg.accelerationType, 0);
  EXPECT_EQ(lmg.acceleration, 1.0);
  EXPECT_EQ(lmg.maxInnerIterations, 20);
  EXPECT_EQ(lmg.printing, 2);
  std::fclose(f);
}

TEST_F(Mf2kSolverFiles, AnLmgSwitchOutsideTheIntegersIsRefusedWithAMessage) {
  // The fourth number of the first data line is read as a real and then has to fit an integer.
  // Both 1e30 and -3e9 lie outside the range, the latter below -2,147,483,648, and nan has no
  // integer value.
  for (const char* text : {"# c\n3 2 5 1e30\n10 20 0.5 0.0 2\n", "# c\n3 2 5 -3e9\n10 20 0.5 0.0 2\n",
                           "# c\n3 2 5 nan\n10 20 0.5 0.0 2\n"}) {
    ui.messages.clear();
    std::FILE* f = textFile(text);
    mflmgsettings lmg;
    EXPECT_FALSE(ReadLMGFile(f, "site.lmg", lmg)) << text;
    std::fclose(f);
    ASSERT_EQ(ui.messages.size(), 1u) << text;
    // A result of 0 from rfind with start 0 means that the message begins with this text. The line
    // number after it is left open.
    EXPECT_EQ(ui.messages[0].text.rfind("Failed reading site.lmg at line ", 0), 0u) << ui.messages[0].text;
  }
  std::FILE* f = std::fopen((std::string(ZELT_TEST_DATA) + "/bad-inputs/lmg-switch-1e30.lmg").c_str(), "r");
  ASSERT_NE(f, nullptr);
  mflmgsettings lmg;
  EXPECT_FALSE(ReadLMGFile(f, "lmg-switch-1e30.lmg", lmg));
  std::fclose(f);
}

// Coarsening 4 adds a fourth line with the relaxation factor. With 3 the file ends after three
// lines and the factor stays at 1.0, while a file that says 4 and lacks the line is refused.
TEST_F(Mf2kSolverFiles, GmgReadsRelaxOnlyForCoarseningFour) {
  mfgmgsettings gmg;
  gmg.coarsening = 4;
  gmg.relaxation = 0.75;
  ASSERT_TRUE(WriteGMGFile(gmg, path("a.gmg")));
  EXPECT_EQ(read("a.gmg"), "0.001 50 0.001 50\n0.5 0 4\n0 4\n0.75\n");
  const struct {
    const char* text;
    bool ok;
    double relax;
  } cases[] = {
      {"0.01 10 0.02 20\n0.3 1 2\n1 4\n0.6\n", true, 0.6},
      {"0.01 10 0.02 20\n0.3 1 2\n1 3\n", true, 1.0},
      {"0.01 10 0.02 20\n0.3 1 2\n1 4\n", false, 1.0},
  };
  for (const auto& c : cases) {
    std::FILE* f = textFile(c.text);
    mfgmgsettings back;
    EXPECT_EQ(ReadGMGFile(f, "site.gmg", back), c.ok) << c.text;
    EXPECT_EQ(back.relaxation, c.relax);
    // These hold in the refused case too, since the values read before the failure stay in the
    // record.
    EXPECT_EQ(back.maxOuterIterations, 20);
    EXPECT_EQ(back.smoothing, 1);
    std::fclose(f);
  }
}

TEST_F(Mf2kSolverFiles, ReadingFailuresWarn) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"# only comments\n", "Error reading 1st line of file. Aborting."},
      {"0.01 10 x 20\n", "Failed reading site.gmg at line 1."},
      {"0.01 10 0.02 20\n0.3 1 2\n", "Failed reading site.gmg at line 2."},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    std::FILE* f = textFile(c.text);
    ioSetLineNumber(f, 0);
    mfgmgsettings gmg;
    EXPECT_FALSE(ReadGMGFile(f, "site.gmg", gmg));
    ASSERT_EQ(ui.messages.size(), 1u) << c.text;
    EXPECT_EQ(ui.messages[0].text, c.message);
    std::fclose(f);
  }
  ui.messages.clear();
  // The GMG writer reports a file it cannot open by itself, with one message.
  EXPECT_FALSE(WriteGMGFile({}, path("no/such/a.gmg")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error opening GMG file. Aborting.");
}

}  // namespace
