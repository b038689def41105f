// The SIP, PCG2 and SSOR files of MODFLOW-88/96 simulations in both forms.
#include <gtest/gtest.h>

#include <string>

#include "models/modflow/import/SolverImport.h"
#include "ImportFixture.h"

using SolverImport = ImportFixture;

// Reads each solver file in a form it accepts and checks values from both of its records, so that
// a shifted field would show.
TEST_F(SolverImport, RecordLinesCommentsAndTheSeedColumns) {
  write("m.pcg", "# outer\n25 40 1\n#inner\n0.01 0.02 0.9 0 1 2 0.7\n");
  mfpcg2rec pcg;
  ASSERT_EQ(mfImportPCG2(path("m.pcg"), pcg, true), 1) << messages();
  EXPECT_EQ(pcg.iter1, 40);
  EXPECT_DOUBLE_EQ(pcg.relax, 0.9);
  EXPECT_EQ(pcg.mutpcg, 2);
  // The last value of the second record, which the failure messages call damp, is stored in
  // sameDecomposition.
  EXPECT_DOUBLE_EQ(pcg.sameDecomposition, 0.7);
  EXPECT_EQ(pcg.fileName, "m.pcg");

  write("m.sip", "        50         5\n       1.0     0.001         1       0.5         7\n");
  mfsiprec sip;
  // A value that differs from the file's 0.5 makes it visible that the first SIP file leaves wseed
  // untouched.
  sip.wseed = 0.25;
  ASSERT_EQ(mfImportSIP(path("m.sip"), sip, false), 1) << messages();
  EXPECT_EQ(sip.iprsip, 0);  // the first token of the twenty columns over WSEED
  EXPECT_DOUBLE_EQ(sip.wseed, 0.25);
  // Only the third value of the second record changes, from 1 to 0. With 0 the two last fields are
  // read separately, giving 0.5 and 7.
  write("m.sip", "        50         5\n       1.0     0.001         0       0.5         7\n");
  ASSERT_EQ(mfImportSIP(path("m.sip"), sip, false), 1) << messages();
  EXPECT_DOUBLE_EQ(sip.wseed, 0.5);
  EXPECT_EQ(sip.iprsip, 7);

  write("m.sor", "30\n1.2 0.005 3\n");
  mfssorrec sor;
  ASSERT_EQ(mfImportSSOP(path("m.sor"), sor, true), 1) << messages();
  EXPECT_EQ(sor.mxiter, 30);
  EXPECT_DOUBLE_EQ(sor.accl, 1.2);
  EXPECT_EQ(sor.iprsor, 3);
}

TEST_F(SolverImport, FailuresNameTheRecordLine) {
  struct {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"m.sip", "50 5\n# seeds\n1.0 0.001 1 0.0 0\n", "Error reading m.sip at line 2. Failed reading accl."},
      {"m.sip", "50 5\n1.0 0.001 1\n", "Error reading m.sip at line 2. Failed reading wseed."},
      {"m.sip", "50\n", "Error reading m.sip at line 1. Failed reading nparm."},
      {"m.sip", "50 5\n", "Error reading m.sip. Premature end of file. Cannot read line containing accl, hclose, ipcalc, "
                          "wseed, iprsip."},
      {"m.pcg", "# only\n", "Error reading m.pcg. Premature end of file. Cannot read line containing mxiter, iteri, npcond."},
      {"m.pcg", "25 x 1\n", "Error reading m.pcg at line 1. Failed reading interi."},
      {"m.pcg", "25 40 1\n#\n0.01 0.02 0.9 0 1 2\n", "Error reading m.pcg at line 2. Failed reading damp."},
      {"m.sor", "30\n1.2\n", "Error reading m.sor at line 2. Failed reading hclose."},
  };
  for (const auto& c : cases) {
    // The messages are compared as a whole, so those of the previous case must go first.
    ui.messages.clear();
    write(c.file, c.text);
    mfsiprec sip;
    mfpcg2rec pcg;
    mfssorrec sor;
    const std::string name = c.file;
    const int read = name == "m.sip" ? mfImportSIP(path(name), sip, true)
                     : name == "m.pcg" ? mfImportPCG2(path(name), pcg, true)
                                       : mfImportSSOP(path(name), sor, true);
    EXPECT_EQ(read, 0) << c.text;
    EXPECT_EQ(messages(), std::string(c.message) + "\n") << c.text;
  }
  mfsiprec sip;
  EXPECT_EQ(mfImportSIP(path("none.sip"), sip, true), 0);
  EXPECT_EQ(ui.messages.back().text, "Error opening file: " + path("none.sip"));
}
