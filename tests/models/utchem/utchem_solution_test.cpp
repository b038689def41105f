// Reading a UTCHEM solution back: the solution list's DATA lines, the missing-file warning, the
// folder that a second read replaces and an empty read removes, the super file's reference time, and
// the datasets that load from their files only when used, refusing a file of other counts.
#include "models/utchem/UtchemSolution.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "data/DataSet.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSolutionList.h"
#include "platform/process/FakeProgram.h"
#include "wingui/dialogs/FileNames.h"
#include "support/RecordingFileNameAsker.h"

namespace {

// An ASCII dataset file of the 3 x 2 x 1 grid: nd values 1, 2, ... in one step at time 0.
std::string asciiDataset(const std::string& name, int nd) {
  // ND and NC get the same number, so a file made for other than 6 values misses the grid in both
  // counts.
  std::string text = "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND " + std::to_string(nd) + "\nNC " + std::to_string(nd) +
                     "\nNAME \"" + name + "\"\nTS 0 0.0\n";
  for (int i = 1; i <= nd; ++i) text += std::to_string(i) + "\n";
  return text + "ENDDS\n";
}

// Each test starts from an empty project tree and a grid of 3 x 2 x 1 = 6 cells. Solution files go
// into a folder of the test's own, where the reader finds them by the paths it is given.
class UtchemSolutionTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    ptResetTree();
    geInstallGridDataSetOwners();
    build3D(3, 2, 1);
  }
  void TearDown() override {
    GridFixture::TearDown();
    ptResetTree();
  }
  // The name is appended directly, so folder() has to end with a separator.
  std::string path(const std::string& name) const { return dir.folder() + name; }
  // The UTCHEM solution folders under the 3D grid's root.
  static std::vector<ETreeItem*> folders() {
    std::vector<ETreeItem*> found;
    // Without a 3D grid root in the tree the list stays empty, so "no folder" and "no root" look
    // alike to the caller.
    if (ETreeItem* root = ptGetModuleRoot(MK_GRID3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  // Direct children only, in tree order, which the tests rely on when they index the result.
  static std::vector<ETreeItem*> children(const ETreeItem* parent) {
    std::vector<ETreeItem*> items;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) items.push_back(c);
    return items;
  }
  static functionrec* onlyDataset() {
    // Null means no dataset or more than one, so a test that asserts the result also checks that
    // there is exactly one.
    functionrec* first = ge3DGrid().scalarData.head();
    return first && !first->next ? first : nullptr;
  }

  FakeProgramFolder dir;
};

TEST_F(UtchemSolutionTest, ListedFilesBecomeOneFolderAndMissingOnesAreReportedTogether) {
  dir.file("conc.dat", asciiDataset("conc", 6));
  // The lines end in different ways on purpose, and the name must come out without the carriage
  // return. The STEP line has DAT but not DATA and names no file.
  dir.file("run.dss", "DATA conc.dat\r\nDATA gone.dat\nSTEP 1 DAT\n");
  dir.file("run.dss.echo", "echo\n");
  for (int read = 0; read < 2; ++read) {
    // The path is that of a super file that does not exist; the list run.dss is found beside it by
    // its base name. Taking the messages empties them, so each round must report the missing file
    // once.
    ASSERT_TRUE(chReadSolution(path("run.uts")));
    EXPECT_EQ(ui.takeMessageTexts(),
              std::vector<std::string>{"The following solution files could not be found: gone.dat\n"});
  }
  const std::vector<ETreeItem*> found = folders();
  ASSERT_EQ(found.size(), 1u) << "reading twice replaces the first folder";
  EXPECT_EQ(found[0]->GetName(), "run (UTCHEM)");
  EXPECT_EQ(fnGetSolutionRecord(found[0])->filePath, path("run.dss"));
  const std::vector<ETreeItem*> items = children(found[0]);
  // The dataset and the echo file; the file that was not found leaves no item behind.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->GetName(), "conc");
  auto* echo = dynamic_cast<ETreeItemTxtFile*>(items[1]);
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->GetName(), "run.dss.echo");
  functionrec* dataset = onlyDataset();
  ASSERT_TRUE(dataset);
  EXPECT_EQ(dataset->GetRefTime(), DATASET_NONE) << "no super file, no reference time";
  EXPECT_EQ(dataset->dataCode, kChSolutionDataCode);
  EXPECT_EQ(dataset->GetNumValues(), 6);
  EXPECT_EQ(dataset->GetNumActive(), 6);
}

TEST_F(UtchemSolutionTest, ADatasetLoadsItsFileOnFirstUseIntoAFileOfItsOwn) {
  const std::string text = asciiDataset("conc", 6);
  dir.file("conc.dat", text);
  dir.file("run.dss", "DATA conc.dat\n");
  ASSERT_TRUE(chReadSolution(path("run.dss")));
  functionrec* dataset = onlyDataset();
  ASSERT_TRUE(dataset);
  EXPECT_EQ(dataset->loadMode, LOAD_SOLUTION_BACKED) << "nothing is loaded before use";
  std::vector<float> values;
  std::vector<unsigned char> active;
  // Asking for values is what triggers the load. Afterwards the dataset works on another file, so
  // the path differs and the solution file keeps its text.
  ASSERT_TRUE(dataset->GetScalarValues(0, values, active));
  EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4, 5, 6}));
  EXPECT_NE(dataset->GetFilePath(), path("conc.dat"));
  EXPECT_EQ(dir.read("conc.dat"), text) << "the solution file is never written";
  EXPECT_TRUE(ui.messageTexts().empty());
}

// Guards the load of a file that does not fit the grid: refused before anything is allocated for it.
TEST_F(UtchemSolutionTest, AFileOfOtherCountsIsRefusedByNameAndStaysUnloaded) {
  // Four values against the six cells of the grid.
  dir.file("small.dat", asciiDataset("small", 4));
  dir.file("run.dss", "DATA small.dat\n");
  // Reading the list succeeds all the same, since the file's counts only matter once the dataset
  // is used.
  ASSERT_TRUE(chReadSolution(path("run.dss")));
  functionrec* dataset = onlyDataset();
  ASSERT_TRUE(dataset);
  // The file holds one time step, but a dataset whose file was refused reports none.
  EXPECT_EQ(dataset->GetNumTimesteps(), 0);
  std::vector<float> values;
  std::vector<unsigned char> active;
  EXPECT_FALSE(dataset->GetScalarValues(0, values, active));
  const std::vector<std::string> texts = ui.messageTexts();
  // Stops here when there is no message, as texts[0] would otherwise reach into an empty vector.
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(texts[0].find("small.dat"), std::string::npos) << texts[0];
}

TEST_F(UtchemSolutionTest, NothingListedLeavesNoFolderAndOnlyTheEchoFileStillMakesOne) {
  dir.file("run.dss", "# no datasets here\n");
  // A list that names nothing is still a successful read; only a list that is not there, as at the
  // end of this test, gives false.
  ASSERT_TRUE(chReadSolution(path("run.dss")));
  EXPECT_TRUE(folders().empty());
  dir.file("run.dss.echo", "echo\n");
  ASSERT_TRUE(chReadSolution(path("run.dss")));
  ASSERT_EQ(folders().size(), 1u);
  EXPECT_EQ(children(folders()[0]).size(), 1u);
  EXPECT_FALSE(chReadSolution(path("none.uts"))) << "no list, no read";
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(UtchemSolutionTest, TheSuperFilesLastUsedReferenceTimeStampsTheDatasets) {
  dir.file("conc.dat", asciiDataset("conc", 6));
  dir.file("run.dss", "DATA conc.dat\n");
  // The second card comes later but its used flag is 0, so the first one counts.
  dir.file("run.uts", "UTCHEM\nREFTIME  s 1 2000 1 1 12 0 0\nREFTIME  s 0 1990 1 1 0 0 0\n");
  ASSERT_TRUE(chReadSolution(path("run.uts")));
  ASSERT_TRUE(onlyDataset());
  // Dates are counted in days: 36526 for the day itself and 0.5 for its twelve hours.
  EXPECT_DOUBLE_EQ(onlyDataset()->GetRefTime(), 36526.5) << "1 January 2000, noon";
}

// The card the super file is written with reads back as the date it was given.
TEST_F(UtchemSolutionTest, TheSuperFilesOwnReferenceTimeCardReadsBack) {
  chInstallUtchem();
  ASSERT_TRUE(chNewSimulation(true));
  chsimrec& sim = *chGetSimulation();
  sim.time.useRefTime = 1;
  // The card holds whole seconds only, so the comparison below relies on fnDateFromRefTime
  // dropping the .75 too.
  sim.time.referenceTime = reftimerec{2001, 7, 4, 6, 30, 15.75, true};
  FilePtr file = openFile(dir.file("run.uts", chSuperFileText(sim)), "rb");
  ASSERT_TRUE(file);
  EXPECT_DOUBLE_EQ(chReadSuperFileRefTime(file.get()), fnDateFromRefTime(sim.time.referenceTime).days);
  // The fixture's TearDown has no step of its own for the simulation, so the test removes what it
  // made.
  chDeleteSimulation();
}

// The name labels a failing case. The expected value is a day count, or DATASET_NONE when no card
// in the text counts.
struct RefTimeCase {
  const char* name;
  const char* text;
  double expected;
};

TEST(UtchemSolutionListTest, ReferenceTimeCards) {
  // A later card replaces an earlier one only if it is in use and reads in full. Seconds are cut,
  // not rounded: 59.9 becomes 59, which adds 59 / 86400 of a day.
  const RefTimeCase cases[] = {
      {"used flag 0", "REFTIME  s 0 2000 1 1 0 0 0\n", DATASET_NONE},
      {"none", "UTCHEM\nORIGIN 0 0 0\n", DATASET_NONE},
      {"the last used card wins, its seconds whole", "REFTIME s 1 2000 1 1 0 0 0\nREFTIME s 1 2000 1 2 0 0 59.9\n",
       36527.0 + 59.0 / 86400},
      {"a card that does not read is passed over", "REFTIME s 1 2000 1 1 0 0 0\nREFTIME s 1 x\n", 36526.0},
      {"no calendar date", "REFTIME s 1 2000 2 30 0 0 0\n", DATASET_NONE},
      {"REFTIME only as a later word", "ORIGIN REFTIME s 1 2000 1 1 0 0 0\n", DATASET_NONE},
  };
  FakeProgramFolder dir;
  for (const RefTimeCase& c : cases) {
    FilePtr file = openFile(dir.file("run.uts", c.text), "rb");
    ASSERT_TRUE(file);
    EXPECT_DOUBLE_EQ(chReadSuperFileRefTime(file.get()), c.expected) << c.name;
  }
}

TEST(UtchemSolutionListTest, DataLinesNameTheirSecondTokenWithinTheLineLimit) {
  FakeProgramFolder dir;
  // Three times the limit, so the DATA behind it lies beyond what is read of the line, and the
  // remainder must not be taken for a line of its own either.
  const std::string longLine(3 * kChSolutionLineLimit, 'x');
  // A line counts when DATA stands in it in capitals, and its second token is the name, whichever
  // token DATA itself is. So "FILE DATA" yields DATA, a lone DATA yields nothing, the lower-case
  // line is passed over, and quotes hold a name with a blank together.
  const std::string text = "DATA conc.dat 12 extra\nFILE DATA\nDATA\nignored.dat\n" + longLine + " DATA far.dat\n" +
                           "DATA \"with blank.dat\"\n  data lower.dat\n";
  FilePtr file = openFile(dir.file("run.dss", text), "rb");
  ASSERT_TRUE(file);
  EXPECT_EQ(chReadSolutionListNames(file.get()),
            (std::vector<std::string>{"conc.dat", "DATA", "with blank.dat"}))
      << "the far end of an overlong line is not read";
}

TEST_F(UtchemSolutionTest, ANameOnlyInTheSecondColumnIsLookedForAsAFile) {
  // The second token is DATA itself, so the reader looks for a file of that name. As it is the
  // only entry and is not found, no folder is made.
  dir.file("run.dss", "FILE DATA\n");
  ASSERT_TRUE(chReadSolution(path("run.dss")));
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{"The following solution files could not be found: DATA\n"});
  EXPECT_TRUE(folders().empty());
}

}  // namespace

// Read Solution... opens on the UTCHEM super files, not on every file.
TEST_F(UtchemSolutionTest, ReadSolutionOpensOnTheUtchemSuperFiles) {
  RecordingFileNameAsker chooser;
  // The asker is shared by the whole program and is held here as a pointer to a local object, so
  // it must be reset before the test ends.
  setFileNameAsker(&chooser);
  // An empty path makes the reader ask for one, and a question left without an answer ends the
  // read with false.
  EXPECT_FALSE(chReadSolution("")) << "cancelled";
  setFileNameAsker(nullptr);
  EXPECT_EQ(chooser.asked.filter, "UTCHEM Super File (*.uts)|*.uts|All files (*.*)|*.*|");
  EXPECT_EQ(chooser.asked.filterIndex, 0) << "the first type, the super files";
  EXPECT_EQ(chooser.asked.defaultExtension, "*.uts");
}
