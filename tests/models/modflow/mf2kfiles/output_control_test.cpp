// The output control file and the link file written, and output control files read back.
#include <gtest/gtest.h>

#include "Mf2kFileFixture.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"

namespace {

using Mf2kOutputControl = Mf2kFileFixture;

// Writes output control files for given steps per period and reads them back, in the word form
// directly and in the numeric form through an installed importer; the link file is checked as text
// only. This helper counts how often a part occurs, moving on one character after each hit, so
// overlapping hits count too. The importer hook is shared state and has to be removed by the test
// that sets it.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(Mf2kOutputControl, PeriodBlocksFollowTheInterval) {
  mfoutputchoices choices;
  choices.saveHeads = choices.saveFlows = false;
  ASSERT_TRUE(mfWriteOutputControlFile(path("a.oc"), choices, {3, 3}));
  const std::string every = read("a.oc");
  // Two periods of three steps give six blocks when every step is written.
  EXPECT_EQ(count(every, "PERIOD "), 6);
  EXPECT_EQ(count(every, "    PRINT BUDGET\n"), 6);
  EXPECT_TRUE(every.ends_with("PERIOD 2 STEP 2\n    PRINT BUDGET\nPERIOD 2 STEP 3\n    PRINT BUDGET\n")) << every;
  // Now only step 3 of each period gets a block, and the heads and drawdown choices add their
  // header lines ahead of the blocks.
  choices.lastStepOnly = choices.saveHeads = choices.printDrawdown = true;
  ASSERT_TRUE(mfWriteOutputControlFile(path("a.oc"), choices, {3, 3}));
  EXPECT_EQ(read("a.oc"), "HEAD SAVE UNIT 30\nDRAWDOWN PRINT FORMAT 0\n"
                          "PERIOD 1 STEP 3\n    PRINT DRAWDOWN\n    PRINT BUDGET\n    SAVE HEAD\n"
                          "PERIOD 2 STEP 3\n    PRINT DRAWDOWN\n    PRINT BUDGET\n    SAVE HEAD\n");
  // The directory does not exist, so the file cannot be opened.
  EXPECT_FALSE(mfWriteOutputControlFile(path("no/a.oc"), choices, {1}));
}

TEST_F(Mf2kOutputControl, WrittenFilesReadBack) {
  mfoutputchoices written;
  written.printHeads = written.saveDrawdown = true;
  for (bool last : {false, true}) {
    written.lastStepOnly = last;
    // The second period has four steps, so the two intervals give different files; in the first
    // period the single step is also the last.
    ASSERT_TRUE(mfWriteOutputControlFile(path("a.oc"), written, {1, 4}));
    std::FILE* f = std::fopen(path("a.oc").c_str(), "r");
    mfoutputchoices back;
    ASSERT_TRUE(mfReadOutputControlFile(f, back, {1, 4}, false));
    std::fclose(f);
    EXPECT_TRUE(back.printHeads && back.saveHeads && back.saveDrawdown && back.saveFlows);
    EXPECT_FALSE(back.printDrawdown);
    EXPECT_EQ(back.lastStepOnly, last);
  }
}

TEST_F(Mf2kOutputControl, ReadCases) {
  int numeric = 0;
  // The importer counts its calls in a local variable captured by reference, so it must be
  // uninstalled before this test returns.
  mfSetImportOutput([&numeric](std::FILE*, mfoutputchoices&) { return ++numeric > 0; });
  // STEP 10 of 10 makes the first case last-step-only, while STEP 2 of 3 in the second does not.
  // The third and fourth share one text: a missing period fails unless the steady argument is set.
  const struct {
    const char* text;
    std::vector<int> steps;
    bool steady, ok, lastStep;
  } cases[] = {
      {"# oc\nHEAD SAVE UNIT 30\nPERIOD 1 STEP 10\n    SAVE HEAD\n", {10}, false, true, true},
      {"Period 1 Step 1\nPERIOD 2 STEP 2\n", {1, 3}, false, true, false},
      {"PERIOD 1 STEP 1\n", {1, 3}, false, false, false},  // the second period's line is missing
      {"PERIOD 1 STEP 1\n", {1, 3}, true, true, false},
      {"PERIOD x STEP 1\n", {2}, false, false, false},
      {"HEAD SAVE\n", {2}, false, false, false},
  };
  for (const auto& c : cases) {
    std::FILE* f = textFile(c.text);
    mfoutputchoices choices;
    EXPECT_EQ(mfReadOutputControlFile(f, choices, c.steps, c.steady), c.ok) << c.text;
    EXPECT_EQ(choices.lastStepOnly, c.lastStep) << c.text;
    std::fclose(f);
  }
  // None of the word-form cases, failing ones included, may fall through to the numeric importer.
  EXPECT_EQ(numeric, 0);
  std::FILE* f = textFile("0 1 1 0\n");
  mfoutputchoices choices;
  EXPECT_TRUE(mfReadOutputControlFile(f, choices, {1}, true));
  EXPECT_EQ(numeric, 1) << "the numeric form goes to its importer";
  std::fclose(f);
  mfSetImportOutput(nullptr);
  // The same numeric text fails once no importer is installed.
  f = textFile("0 1 1 0\n");
  EXPECT_FALSE(mfReadOutputControlFile(f, choices, {1}, true));
  std::fclose(f);
}

TEST_F(Mf2kOutputControl, LinkFileNamesTheRunsFlowFile) {
  // Run 12 is padded to three digits, site012.hff, and true selects the standard header.
  ASSERT_TRUE(mfWriteLinkFile(path("site"), 12, true));
  EXPECT_EQ(read("site.lmt"), "# MF2K-MT3DMS LINKER FILE\n#\nOUTPUT_FILE_NAME site012.hff\nOUTPUT_FILE_UNIT\n"
                              "OUTPUT_FILE_HEADER standard\nOUTPUT_FILE_FORMAT unformatted\n");
  // A run of -1 leaves the number out of the name, and false selects the extended header.
  ASSERT_TRUE(mfWriteLinkFile(path("site"), -1, false));
  EXPECT_NE(read("site.lmt").find(" site.hff\nOUTPUT_FILE_UNIT\nOUTPUT_FILE_HEADER extended\n"), std::string::npos);
}

}  // namespace
