// The SEEP2D run dialog against the test's own stand-in for the executable: the end prompt answered and
// not listed, a normal end that checks "Read solution on exit" and reads the solution on Close, Abort,
// a crash on standard error, and the elapsed time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <chrono>

#include "Seep2dProfile.h"
#include "data/DataSetImport.h"
#include "data/DataSetOwner.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "models/seep2d/Seep2dSolution.h"
#include "models/seep2d/Seep2dSolutionBlocks.h"
#include "models/seep2d/ui/CDlgSpWrapper.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Runs CDlgSpWrapper against a real child process and watches it only through the dialog's own
// controls, found by the ids below. A test hands start a script, which goes into the run folder
// before the dialog is made and shown, then pumps Qt events with processUntil until a label, list
// line or button shows the awaited state. A click on Close then runs the readers that SetUp
// installed, and the tests look for the result in the project tree.
enum { kStatus = 2178, kElapsed = 2270, kLines = 2268, kReadSolution = 2246, kAbortClose = 2269 };

class Seep2dRunDialogTest : public Seep2dTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    Seep2dTest::SetUp();
    meInstallMeshDataSetOwners();
    spInstallSolutionSectionReaders();
    spSetSolutionReaders({[](const std::string& path, ETreeItem* item) { return daReadDatasetFile(path, item); },
                          daRead2DMeshData});
    buildProfile();
    dir.file("run.sps", "SEEP2DSUP\n");
  }
  // The dialog goes first, while the readers it may call are still installed; the project tree is
  // reset last.
  void TearDown() override {
    dialog.reset();
    spSetSolutionReaders({});
    fnSetSeepSectionReader({});
    fnSetSeepBinarySectionReader({});
    fnResetDataSetOwners();
    Seep2dTest::TearDown();
    ptResetTree();
  }
  // The dialog on the stand-in playing the script, shown; the clock reads 1000 s at the start and
  // 4725 s after it.
  void start(const std::string& script, const std::string& superFile = "run.sps") {
    dir.file("fake_seep2d.txt", script);
    dialog = std::make_unique<CDlgSpWrapper>(FAKE_SEEP2D, dir.folder() + superFile);
    // The first call gives the start time and each later one the same end time, so the elapsed
    // time is 3725 s however long the run really takes.
    dialog->wallClock = [calls = 0]() mutable { return calls++ == 0 ? 1000.0 : 4725.0; };
    dialog->show();
  }
  // Both conditions are needed: after Abort the button reads "Close" at once, while the status may
  // still start with "Running" until the process has ended.
  bool ended() { return button()->text() == "Close" && !text(kStatus).startsWith("Running"); }
  QAbstractButton* button() { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog.get(), kAbortClose)); }
  QCheckBox* readSolution() { return qobject_cast<QCheckBox*>(kitDialogItem(dialog.get(), kReadSolution)); }
  QString text(int id) { return qobject_cast<QLabel*>(kitDialogItem(dialog.get(), id))->text(); }
  QStringList lines() {
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(dialog.get(), kLines));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Handles events in slices of up to 10 ms, because the dialog's progress depends on the event
  // loop. A condition that never comes true gives false after 30 s, so the test fails instead of
  // hanging.
  static bool processUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  FakeProgramFolder dir;
  std::unique_ptr<CDlgSpWrapper> dialog;
};

TEST_F(Seep2dRunDialogTest, ANormalEndChecksReadingAndCloseReadsTheSolution) {
  start("SEEP2D stand-in\n!solution 9\n!press\nall done\n");
  ASSERT_TRUE(processUntil([this] { return ended(); })) << lines().join("\n").toStdString();
  // Skips the first nine lines and compares all the rest, so an extra line, such as a listed
  // prompt, fails as well.
  EXPECT_EQ(lines().mid(9), (QStringList{"Executable started", "SEEP2D stand-in", "all done", "Seep2d finished."}))
      << "the prompt was answered with a line feed and is not listed";
  EXPECT_EQ(text(kStatus), "Finished");
  EXPECT_TRUE(readSolution()->isChecked());
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_EQ(dialog->result(), 1);
  ETreeItem* folder = fnFindSolutionFolder(ptGetModuleRoot(3), "run (SEEP2D)", 7);
  ASSERT_TRUE(folder);
  std::vector<std::string> names;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"total head", "flowrate", "run.out"}));
  EXPECT_EQ(spAnalysis().totalFlowRate, 5.0) << "five nodes of +1";
}

TEST_F(Seep2dRunDialogTest, CloseChecksTheSolutionItReadAndTellsOfAnInvalidValue) {
  // Both cases run in one fixture with the last head as the only difference: 9 reads without a
  // message, nan marks the first data set unreadable and gives exactly one message.
  struct Case {
    const char* lastHead;
    bool invalid;
  };
  const Case cases[] = {{"9", false}, {"nan", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastHead);
    ui.messages.clear();
    start(std::string("!solution 9 ") + c.lastHead + "\n");
    ASSERT_TRUE(processUntil([this] { return ended(); })) << lines().join("\n").toStdString();
    button()->click();
    ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
    ETreeItem* folder = fnFindSolutionFolder(ptGetModuleRoot(3), "run (SEEP2D)", 7);
    ASSERT_TRUE(folder);
    std::vector<functionrec*> datasets;
    fnGetSolutionFunctions(folder, datasets);
    ASSERT_FALSE(datasets.empty());
    EXPECT_EQ(datasets.front()->unreadable, c.invalid);
    const std::vector<std::string> shown = texts();
    if (c.invalid) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].find("\"total head\" in solution \"run (SEEP2D)\" contains invalid data"), std::string::npos)
          << shown[0];
    } else {
      EXPECT_TRUE(shown.empty());
    }
    // Without this the first dialog would live on while start writes the next script and builds
    // the second one, since the assignment there destroys the old dialog last.
    dialog.reset();
  }
}

TEST_F(Seep2dRunDialogTest, AbortKillsTheRunAndLeavesReadingUnchecked) {
  start("started\n!hold\n");
  // Waiting for the first output line makes sure the process is running before Abort is clicked.
  ASSERT_TRUE(processUntil([this] { return lines().contains("started"); }));
  ASSERT_EQ(button()->text(), "Abort");
  button()->click();
  EXPECT_EQ(button()->text(), "Close");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  EXPECT_EQ(text(kStatus), "Aborted");
  EXPECT_FALSE(readSolution()->isChecked());
  EXPECT_TRUE(dialog->isVisible()) << "Abort leaves the dialog open";
  // The same button now closes the dialog; with reading unchecked no solution folder may appear in
  // the tree.
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_FALSE(fnFindSolutionFolder(ptGetModuleRoot(3), "run (SEEP2D)", 7));
}

TEST_F(Seep2dRunDialogTest, AMissingSuperFileIsACrashAndErrorLinesAreNotListed) {
  // SetUp writes only run.sps, so other.sps does not exist and the program ends with code 1 before
  // it plays the script.
  start("never printed\n", "other.sps");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  EXPECT_TRUE(lines().contains("Executable crashed!"));
  EXPECT_EQ(lines().last(), "Seep2d ended with exit code 1.");
  EXPECT_EQ(text(kStatus), "Error");
  EXPECT_FALSE(readSolution()->isChecked());
  // filter finds the text anywhere within a line, while contains matches whole lines only, so this
  // also catches a longer error line.
  EXPECT_FALSE(lines().filter("forrtl").size());
  EXPECT_FALSE(lines().contains("never printed"));
}

TEST_F(Seep2dRunDialogTest, TheElapsedTimeIsShownInHoursMinutesAndSeconds) {
  start("!await go\n");
  // The clock gives 4725 - 1000 = 3725 s, which is 1 x 3600 + 2 x 60 + 5. The script holds the run
  // open until the file "go" exists, so the label is checked during the run.
  ASSERT_TRUE(processUntil([this] { return text(kElapsed) == "Elapsed Time: 1 hrs 2 min 5 sec"; }))
      << text(kElapsed).toStdString();
  dir.file("go");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
}

}  // namespace
