// The name-file entries of an imported simulation and the solver readers that reach their files
// through them.
#include <gtest/gtest.h>

#include "Mf2kFileFixture.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/SolverEntries.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using Mf2kNameFile = Mf2kFileFixture;

// Reads name files into a table of entries and looks these up by type or unit, which also opens
// the file an entry names. The solver readers take the same table, find their own entry in it and
// read that file into the simulation or the shared package records. The fixture writes the small
// input files first, because a lookup fails when the listed file does not open. Package records,
// the SIP importer and the import progress outlive a test, so the tests that touch them set and
// clear them explicitly.
TEST_F(Mf2kNameFile, EntriesAreFoundByTypeAndUnit) {
  write("site.mfn", "# name file\nLIST 2 site.lst\n\ngmg 19 site.gmg\nDATA(BINARY) 30 site.hed\nDIS 11 site.dis\n");
  write("site.gmg", "0.01 10 0.02 20\n0.3 1 2\n1 3\n");
  write("site.dis", "EXTERNAL 19 1.0 (free) 0\n");
  mfnamefile table;
  ASSERT_TRUE(mfReadNameFile(path("site.mfn"), table));
  // The comment line and the blank line make no entry, which leaves LIST, GMG, DATA and DIS; index
  // 2 is therefore the DATA(BINARY) line.
  ASSERT_EQ(table.entries.size(), 4u);
  EXPECT_TRUE(table.entries[2].binary);
  mfnamefileentry entry;
  // The file spells the type in lower case, so the match does not depend on case.
  ASSERT_TRUE(mfFindNameFileEntry(table, entry, "GMG"));
  EXPECT_EQ(entry.unit, 19);
  ASSERT_NE(entry.file, nullptr);
  EXPECT_FALSE(mfFindNameFileEntry(table, entry, "LIST")) << "a listed file that does not open";
  EXPECT_FALSE(mfFindNameFileEntry(table, entry, "OC"));
  ASSERT_TRUE(mfFindNameFileEntryByUnit(table, entry, 11));
  EXPECT_EQ(entry.fileType, "DIS");

  // EXTERNAL 19 reaches the GMG file's first two lines of numbers through the table.
  std::vector<double> values;
  double mult = 0;
  // Seven values need four from the first line of the GMG file and three from the second; its
  // third line is not reached.
  EXPECT_TRUE(mf2kRead1DArray(entry.file.get(), values, 7, mult, mfArraySource(table, 11, 7)));
  EXPECT_EQ(values, (std::vector<double>{0.01, 10, 0.02, 20, 0.3, 1, 2}));
}

// A file named with letters beyond ASCII, as a project saved as "Höhe" writes them, is found again.
TEST_F(Mf2kNameFile, AnEntryNamedBeyondAsciiOpensItsFile) {
  write("H\xC3\xB6he.mfn", "DIS 11 H\xC3\xB6he.dis\n");
  write("H\xC3\xB6he.dis", "1 1 1 1 4 2\n");
  mfnamefile table;
  ASSERT_TRUE(mfReadNameFile(path("H\xC3\xB6he.mfn"), table));
  mfnamefileentry entry;
  ASSERT_TRUE(mfFindNameFileEntry(table, entry, "DIS"));
  EXPECT_NE(entry.file, nullptr);
}

TEST_F(Mf2kNameFile, ALineThatDoesNotReadKeepsTheTable) {
  write("bad.mfn", "LIST 2 site.lst\nDIS x site.dis\n");
  mfnamefile table;
  mfnamefileentry old;
  old.fileType = "OLD";
  table.entries.push_back(old);
  EXPECT_FALSE(mfReadNameFile(path("bad.mfn"), table));
  ASSERT_EQ(table.entries.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error reading the name file " + path("bad.mfn") + " on line 2.");
  EXPECT_FALSE(mfReadNameFile(path("none.mfn"), table));
}

TEST_F(Mf2kNameFile, SolverEntriesReadTheirFiles) {
  write("site.mfn", "GMG 19 site.gmg\nLMG 20 site.lmg\nSIP 21 site.sip\n");
  // The 4 on the third line is what brings in a fourth line with the relaxation, 0.6; the GMG
  // files of the other tests have 3 there and end.
  write("site.gmg", "0.01 10 0.02 20\n0.3 1 2\n1 4\n0.6\n");
  write("site.lmg", "3 2 5 1\n10 20 0.5 -1 2\n");
  write("site.sip", "50 5\n");
  mfnamefile table;
  ASSERT_TRUE(mfReadNameFile(path("site.mfn"), table));
  EMfSimulation simulation("site");
  EXPECT_TRUE(mfReadGMGEntry(table, simulation));
  EXPECT_EQ(simulation.gmg.relaxation, 0.6);
  EXPECT_TRUE(mfReadLMGEntry(table, simulation));
  // This is the last number of the first LMG line, the only 1 in that file.
  EXPECT_EQ(simulation.lmg.accelerationType, 1);
  EXPECT_FALSE(mfReadPCGEntry(table)) << "no PCG entry";

  // The record must be gone before the importer is tried, since an existing one makes the reader
  // succeed without importing.
  mfPackages().sip.reset();
  EXPECT_FALSE(mfReadSIPEntry(table)) << "no importer installed yet";
  EXPECT_EQ(mfPackages().sip, nullptr);
  mfSetImportSIP([](std::FILE*) { return true; });
  EXPECT_TRUE(mfReadSIPEntry(table));
  EXPECT_NE(mfPackages().sip, nullptr);
  // From here success can only come from the record already present, as no importer is left to
  // call.
  mfSetImportSIP(nullptr);
  EXPECT_TRUE(mfReadSIPEntry(table)) << "an existing record is kept";
  mfPackages().sip.reset();
}

// Each solver file adds its share of the simulation's files to the import's shared progress, also
// the one an existing record leaves unread; a file that fails adds nothing.
TEST_F(Mf2kNameFile, SolverEntriesAddTheirShareOfTheImportProgress) {
  const std::string gmg = "0.01 10 0.02 20\n0.3 1 2\n1 3\n", sip = "50 5\n";
  write("site.mfn", "GMG 19 site.gmg\nSIP 21 site.sip\nLMG 20 site.lmg\n");
  write("site.gmg", gmg);
  write("site.sip", sip);
  write("site.lmg", "3 2 5 1\n");  // breaks off before its second line
  mfnamefile table;
  ASSERT_TRUE(mfReadNameFile(path("site.mfn"), table));
  EMfSimulation simulation("site");
  // The sizes are 28 and 5 bytes, so the total is 4 * 33 = 132. GMG brings the progress to 28/132
  // and the two SIP reads to 38/132, well short of 1.
  const double total = 4.0 * static_cast<double>(gmg.size() + sip.size());
  mfResetImportProgress();
  mfImportProgress().on = true;
  mfImportProgress().totalSize = total;

  EXPECT_TRUE(mfReadGMGEntry(table, simulation));
  EXPECT_DOUBLE_EQ(mfImportProgress().done, static_cast<double>(gmg.size()) / total);
  mfPackages().sip.reset();
  mfSetImportSIP([](std::FILE*) { return true; });
  EXPECT_TRUE(mfReadSIPEntry(table));
  mfSetImportSIP(nullptr);
  EXPECT_TRUE(mfReadSIPEntry(table)) << "an existing record is kept";
  EXPECT_DOUBLE_EQ(mfImportProgress().done, static_cast<double>(gmg.size() + 2 * sip.size()) / total);
  // The progress after this failure is compared with the same 38/132 as before it.
  EXPECT_FALSE(mfReadLMGEntry(table, simulation));
  EXPECT_DOUBLE_EQ(mfImportProgress().done, static_cast<double>(gmg.size() + 2 * sip.size()) / total);
  mfPackages().sip.reset();
  mfResetImportProgress();
}

}  // namespace
