// The output-control file in its word and numeric forms, and the MODFLOW-2000 import's hook.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "models/modflow/import/OutputControlImport.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
#include "ImportFixture.h"

// Writes small output-control files to disk, reads them back and checks both the output package
// record and the choices returned to the MODFLOW-2000 import. simulation has to run before import,
// because a numeric file must hold a record for each time step and import dereferences the output
// record. The first two tests pass a path to mfImportOutput. The last two open the file
// themselves, after installing the importer hook, and clear that hook at the end.
class OutputControlImport : public ImportFixture {
 protected:
  // A simulation of 3 layers with periods of the given time steps (transient when more than one).
  void simulation(std::vector<int> steps) {
    newSimulation(2, 2, 3);
    mfSetNumStressPeriods(static_cast<int>(steps.size()));
    // A single period is not enough for a steady state: {1} gives 1, but {2} and {3, 2} give 0.
    mfSimulation()->steadyState = steps.size() == 1 && steps[0] == 1 ? 1 : 0;
    for (std::size_t p = 0; p < steps.size(); ++p) {
      mfstressperiodrec period;
      period.numTimeSteps = steps[p];
      mfSetStressPeriod(static_cast<int>(p), kCallerModflow, period);
    }
    mfInitializeOutput();
  }
  int import(const std::string& text, bool wordForm) {
    write("m.oc", text);
    return mfImportOutput(path("m.oc"), *mfPackages().output, wordForm);
  }
};

TEST_F(OutputControlImport, WordFormUpToItsPeriodLine) {
  simulation({1});
  mfoutputrec& oc = *mfPackages().output;
  oc.fileName = "kept.oc";
  // Starting from 0 shows that the 1 expected below comes from the COMPACT BUDGET line.
  oc.saveCellByCell = 0;
  EXPECT_EQ(import("# options\nHEAD PRINT FORMAT 10\nHEAD SAVE UNIT 30\nCOMPACT BUDGET AUX\nPERIOD 1 STEP 1\n", true), 1);
  EXPECT_EQ(oc.headFormat, 10);
  // The 30 in the text is not kept as the unit here, whereas the numeric form further down stores
  // its 35 as read.
  EXPECT_EQ(oc.headUnit, 1);
  EXPECT_EQ(oc.saveCellByCell, 1) << "COMPACT BUDGET: the simulation saves its cell-by-cell flows";
  EXPECT_EQ(oc.fileName, "kept.oc");
  // A file that ends without a PERIOD line returns 0, and so does a format that is not a number.
  // Both fail without a message.
  EXPECT_EQ(import("HEAD PRINT FORMAT 10\n", true), 0);
  EXPECT_EQ(import("DRAWDOWN PRINT FORMAT x\nPERIOD 1\n", true), 0);
  EXPECT_TRUE(ui.messages.empty()) << messages();
  // A number first is no keyword: the file is the numeric form.
  EXPECT_EQ(import("         1         2        30        35\n        -1         0         0         0\n", true), 1)
      << messages();
  EXPECT_EQ(oc.drawdownUnit, 35);
  EXPECT_EQ(oc.fileName, "m.oc");
}

TEST_F(OutputControlImport, NumericFormReadsEveryTimeStepAndItsFlagLines) {
  const std::string flags = "         1         0         1         0\n";
  const std::string step = "        -1         0         0         0\n";
  // Periods of 3 and 2 steps need five records after the first line, so the file with four ends
  // too early.
  simulation({3, 2});
  EXPECT_EQ(import("         0         0        30        35\n" + step + step + step + step + step, false), 1)
      << messages();
  EXPECT_EQ(import("         0         0        30        35\n" + step + step + step + step, false), 0);
  EXPECT_EQ(ui.messages.back().text,
            "Error reading m.oc. Premature end of file. Cannot read line containing incode, ihddfl, ibudfl, icbcfl.");
  // A positive first value asks for one flag line per layer. The 2 is not a count: three lines
  // follow for the three layers, then four more step records complete the five.
  const std::string layers = "         2         0         0         0\n" + flags + flags + flags;
  EXPECT_EQ(import("         0         0        30        35\n" + layers + step + step + step + step, false), 1)
      << messages();
  // A first value of 0 takes a single flag line for all layers. That line holds just one of its
  // four flags, so the second, ddpr, fails.
  EXPECT_EQ(import("         0         0        30        35\n" + std::string("         0         0         0         0\n") +
                       "         1\n",
                   false),
            0);
  EXPECT_EQ(ui.messages.back().text, "Error reading m.oc at line 3. Failed reading ddpr.");
  // Numeric fields are ten columns wide. These nine characters all fall into the first one, which
  // leaves nothing for iddnfm.
  EXPECT_EQ(import("1 2 30 35\n", false), 0);
  EXPECT_EQ(ui.messages.back().text, "Error reading m.oc at line 1. Failed reading iddnfm.");
}

TEST_F(OutputControlImport, TheModflow2000HookReadsNumericFiles) {
  simulation({1});
  mfiInstallOutputImporter();
  mfPackages().output->fileName = "m.oc";
  write("m.oc", "         1         2        31        36\n         0         0         0         0\n"
                "         0         0         1         0\n");
  std::FILE* file = std::fopen(path("m.oc").c_str(), "r");
  mfoutputchoices choices;
  EXPECT_TRUE(mfImportOutput(file, choices));
  // The test opened the file and closes it, so the hook must leave it open.
  std::fclose(file);
  EXPECT_EQ(mfPackages().output->headUnit, 31);
  mfSetImportOutput({});
}

// Read as the MODFLOW-2000 import reads it, a numeric file's time-step records decide what the
// simulation prints and saves: a model imported this way saves the heads it saved before.
TEST_F(OutputControlImport, ANumericFileGivesTheSwitchesItsTimeStepRecordsAskFor) {
  const auto records = [](std::initializer_list<std::array<int, 4>> lines) {
    std::string text;
    char field[64];
    for (const auto& l : lines) {
      // Four ten-column fields, a newline and the terminator take 42 characters, well within the
      // 64 of the buffer.
      std::snprintf(field, sizeof field, "%10d%10d%10d%10d\n", l[0], l[1], l[2], l[3]);
      text += field;
    }
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    bool printHeads, saveHeads, printDrawdown, saveDrawdown, saveFlows;
  };
  // The first row of each case holds the formats and then the head and drawdown units; a step row
  // holds incode, ihddfl, ibudfl and icbcfl. In the first case icbcfl 1 saves flows, and the third
  // flag saves heads on unit 30. The second sets the same flag with unit 0, so heads are printed
  // but not saved. In the third ihddfl is 0, which leaves its four set flags without effect.
  const Case cases[] = {
      {"heads and flows saved, flags kept for the next step",
       records({{0, 0, 30, 35}, {0, 1, 0, 1}, {0, 0, 1, 0}, {-1, 1, 0, 0}}), false, true, false, false, true},
      {"no head unit: printed only", records({{0, 0, 0, 35}, {0, 1, 0, 0}, {1, 0, 1, 0}, {-1, 0, 0, 0}}), true,
       false, false, false, false},
      {"flags set but no step asks for output", records({{0, 0, 30, 35}, {0, 0, 0, 0}, {1, 1, 1, 1}, {-1, 0, 0, 0}}),
       false, false, false, false, false},
      {"one layer of three saves drawdown",
       records({{0, 0, 30, 35}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}, {-1, 0, 0, 0}}), false, false,
       false, true, false},
  };
  // One period of two steps matches the {2} passed to the reader below, and the three layers
  // account for the three flag rows of the last case.
  simulation({2});
  mfiInstallOutputImporter();
  for (const Case& c : cases) {
    write("m.oc", c.text);
    std::FILE* file = std::fopen(path("m.oc").c_str(), "r");
    mfoutputchoices choices;
    EXPECT_TRUE(mfReadOutputControlFile(file, choices, {2}, false)) << c.what << messages();
    std::fclose(file);
    EXPECT_EQ(choices.printHeads, c.printHeads) << c.what;
    EXPECT_EQ(choices.saveHeads, c.saveHeads) << c.what;
    EXPECT_EQ(choices.printDrawdown, c.printDrawdown) << c.what;
    EXPECT_EQ(choices.saveDrawdown, c.saveDrawdown) << c.what;
    EXPECT_EQ(choices.saveFlows, c.saveFlows) << c.what;
    EXPECT_FALSE(choices.lastStepOnly) << c.what;
  }
  mfSetImportOutput({});
}
