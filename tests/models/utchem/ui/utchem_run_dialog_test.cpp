// The UTCHEM run dialog against the test's own stand-in for the simulator: the pause answered and
// not listed, the remaining time from the printed simulation time, success and crash lines, Abort,
// the list that follows new lines only near its end, and Close with and without a solution list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <chrono>

#include "UtchemDialogFixture.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/utchem/ui/CDlgUtModel.h"
#include "platform/process/FakeProgram.h"

namespace {

enum { kStatus = 2178, kLines = 2268, kRemaining = 2271, kReadSolution = 2246, kAbortClose = 2269 };

// Each test writes a script, lets start() show a dialog that plays it, waits with processUntil()
// for the state it needs, and then reads the widgets by their ids. The fixture holds the dialog,
// not the test, so the polling lambdas can reach it through this and TearDown() can destroy it in
// a fixed order.
class UtchemRunDialogTest : public UtchemDialogFixture {
 protected:
  // Creates the two files that start() passes as default arguments; a run given any other name
  // finds no input. The TMAX of 100 is the end time that printed times are measured against, so a
  // printed 50 means half done.
  void SetUp() override {
    UtchemDialogFixture::SetUp();
    geInstallGridDataSetOwners();
    dir.file("run.hdd");
    dir.file("run.utc");
    sim().superFileFolder = dir.folder();
    sim().superFileName = "run.uts";
    sim().time.TMAX = 100.0;
  }
  // The dialog is destroyed first, while the base fixture's state is still up. The tree is reset
  // last, because Close may have put a solution folder in it that the next test would find.
  void TearDown() override {
    dialog.reset();
    UtchemDialogFixture::TearDown();
    ptResetTree();
  }
  // The dialog on the stand-in playing the script, shown; 30 s of wall clock pass after its start.
  void start(const std::string& script, const std::vector<std::string>& arguments = {"run.hdd", "run.utc"}) {
    dir.file("fake_utchem.txt", script);
    CommandLine command{{FAKE_UTCHEM}};
    for (const std::string& a : arguments) command.arguments.push_back(a);
    // The restart flag and TMAX are read here, so a test has to set them before it calls start().
    // A second call in one test replaces, and so destroys, the earlier dialog.
    dialog = std::make_unique<CDlgUtModel>(command, dir.folder(), sim().time.TMAX, sim().title.restart != 0);
    // The first reading gives 1000 and every later one 1030, so the elapsed time is 30 s however
    // often the dialog asks and however fast the machine is.
    dialog->wallClock = [calls = 0]() mutable { return calls++ == 0 ? 1000.0 : 1030.0; };
    dialog->show();
  }
  // The button text alone is not enough: after Abort it reads Close at once, before the end of the
  // run need have been handled.
  bool ended() { return button()->text() == "Close" && !status().startsWith("Running"); }
  QString status() { return qobject_cast<QLabel*>(item(dialog.get(), kStatus))->text(); }
  QAbstractButton* button() { return qobject_cast<QAbstractButton*>(item(dialog.get(), kAbortClose)); }
  QCheckBox* readSolution() { return qobject_cast<QCheckBox*>(item(dialog.get(), kReadSolution)); }
  QString remaining() { return qobject_cast<QLabel*>(item(dialog.get(), kRemaining))->text(); }
  QListWidget* list() { return qobject_cast<QListWidget*>(item(dialog.get(), kLines)); }
  QStringList lines() {
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
    return texts;
  }
  // Pumps the event loop so that the program's output and its end can reach the dialog. The
  // condition is tested before the first pump, so one that already holds returns at once. After 30
  // s of real time, unrelated to the dialog's wallClock, it returns false, and the caller's
  // ASSERT_TRUE fails instead of hanging.
  static bool processUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  // A tree without a 3D grid root gives an empty list rather than a failure, which the aborted run
  // relies on.
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> found;
    if (ETreeItem* root = ptGetModuleRoot(MK_GRID3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }

  FakeProgramFolder dir;
  std::unique_ptr<CDlgUtModel> dialog;
};

TEST_F(UtchemRunDialogTest, APausedRunIsAnsweredTimedAndItsSolutionReadOnClose) {
  start("UTCHEM 9.0\n!pause\n5.000E+01 days\nSimulation completed successfully\n!solution 4\n");
  ASSERT_TRUE(processUntil([this] { return ended(); })) << lines().join("\n").toStdString();
  const QStringList texts = lines();
  // The list begins with nine blank rows, which mid(9) skips. The comparison covers the whole
  // rest, so a listed prompt or an extra line would fail it.
  EXPECT_EQ(texts.mid(9), (QStringList{"UTCHEM started", "UTCHEM 9.0", "5.000E+01 days",
                                        "Simulation completed successfully", "UTCHEM terminated"}))
      << "the prompt was answered with a newline and is not listed";
  // 50 of 100 days took 30 s, so the other 50 need 30 * 50 / 50 = 30 s.
  EXPECT_EQ(remaining(), "30 seconds remaining.") << "half done after 30 s: 30 s to go";
  EXPECT_TRUE(readSolution()->isChecked());
  // The contours are switched off and the modified flags cleared just before Close, so the checks
  // below can pass only if reading the solution set them again.
  gd3DGridDisp.gridContours.SetOn(0);
  setProjectModifiedFlags(PM_ALL, 0);
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_EQ(dialog->result(), 1);
  const std::vector<ETreeItem*> folders = solutionFolders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "run (UTCHEM)");
  EXPECT_TRUE(gd3DGridDisp.gridContours.IsOn()) << "the grid contours the solution";
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));
  EXPECT_TRUE(ui.messageTexts().empty());
}

// With the restart flag the first printed time is the origin, not progress. From 20 to 60 is 40 of
// the 80 days left to run, so 30 s more are due; counted from 0, 60 of 100 would give 20 s.
TEST_F(UtchemRunDialogTest, ARestartedRunEstimatesFromItsSecondTime) {
  sim().title.restart = 1;
  start("20.0\n60.0\n");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  EXPECT_EQ(remaining(), "30 seconds remaining.") << "from 20 to 60 of 20..100 is half";
  start("20.0\n");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  EXPECT_EQ(remaining(), " ") << "the first time only sets the start";
}

// The success line alone would leave the box checked, so this shows that the later error output
// overrides it.
TEST_F(UtchemRunDialogTest, ACrashOnStandardErrorClearsReadingAndCloseWithoutAListWarns) {
  // The pause orders the error lines after the success line, which comes on the other stream.
  start("Simulation completed successfully\n!pause\n!err the solver's effort grew\n!err plain note\n");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  const QStringList texts = lines();
  EXPECT_TRUE(texts.contains("UTCHEM crashed!"));
  EXPECT_FALSE(texts.contains("the solver's effort grew")) << "error lines are not listed";
  EXPECT_FALSE(texts.contains("plain note"));
  EXPECT_FALSE(readSolution()->isChecked());
  // The box is checked by hand to make Close try to read. The script had no solution line, so
  // there is nothing to open and the warning must appear.
  readSolution()->setChecked(true);
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Could not open solution files."});
  EXPECT_EQ(dialog->result(), 1) << "the dialog still closes";
}

TEST_F(UtchemRunDialogTest, AbortThenCloseReadsNothing) {
  start("Simulation completed successfully\n!solution 4\n!hold\n");
  // Waits for both the echo file and the listed line, since file and printed output arrive
  // independently. The trailing hold keeps the run alive, so the button still reads Abort.
  ASSERT_TRUE(processUntil([this] {
    return dir.read("run.dss.echo").size() > 0 && lines().contains("Simulation completed successfully");
  }));
  EXPECT_FALSE(readSolution()->isChecked()) << "only the end of a good run checks it";
  ASSERT_EQ(button()->text(), "Abort");
  button()->click();
  // Checked without pumping events: the click itself must change the button, while the terminated
  // line may follow later.
  EXPECT_EQ(button()->text(), "Close");
  EXPECT_FALSE(readSolution()->isChecked());
  ASSERT_TRUE(processUntil([this] { return lines().contains("UTCHEM terminated"); }));
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_TRUE(solutionFolders().empty());
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(UtchemRunDialogTest, TheStandInRefusesToRunWithoutItsInputFiles) {
  start("never printed\n", {"other.hdd", "run.utc"});
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  EXPECT_TRUE(lines().contains("UTCHEM crashed!"));
  EXPECT_FALSE(lines().contains("never printed"));
  EXPECT_EQ(status(), "Error");
}

// The list follows new lines while the user looks near its end, and stays where he scrolled back to.
TEST_F(UtchemRunDialogTest, NewLinesScrollTheListOnlyFromNearItsEnd) {
  std::string script;
  for (int i = 0; i < 30; ++i) script += "line " + std::to_string(i) + "\n";
  // Each await holds the script until the named file exists, so the test releases one line at a
  // time. The final hold keeps closing lines from being added to the list.
  start(script + "!await go0\nnext\n!await go1\nlast\n!hold\n");
  ASSERT_TRUE(processUntil([this] { return list()->count() == 40; })) << "9 blanks, the start and 30 lines";
  // Six rows in sight, whatever the font.
  list()->setFixedHeight(list()->sizeHintForRow(0) * 6 + 2 * list()->frameWidth());
  // The new height takes effect only once events have run, and the scroll positions below depend
  // on it.
  ASSERT_TRUE(processUntil([this] { return list()->viewport()->height() <= list()->sizeHintForRow(0) * 6; }));
  const struct {
    int top;
    bool scrolls;
  } cases[] = {{0, false}, {20, true}};
  int signal = 0;
  // From top 0 the six visible rows are far from the end. In the second pass the list has 41 rows
  // and shows 20 to 25, which leaves 15 below and still counts as near.
  for (const auto& c : cases) {
    list()->scrollToItem(list()->item(c.top), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    // Makes sure the scroll took effect; otherwise the comparison after the new line would prove
    // nothing.
    ASSERT_EQ(list()->indexAt(QPoint(1, 1)).row(), c.top);
    const int before = list()->count();
    // The counter makes go0 and then go1, in the order in which the script awaits them.
    dir.file("go" + std::to_string(signal++));
    ASSERT_TRUE(processUntil([&] { return list()->count() > before; }));
    EXPECT_EQ(list()->indexAt(QPoint(1, 1)).row() != c.top, c.scrolls) << "top " << c.top;
  }
  // Aborts the held program, which would not end by itself, before TearDown() destroys the dialog.
  button()->click();
}

}  // namespace
