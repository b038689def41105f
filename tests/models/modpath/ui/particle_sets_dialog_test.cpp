// The particle sets dialog and the pathline report as they open and answer: what a MODPATH container
// shows, how a direction change moves the start time, and the buttons of the FEMWATER container.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "models/modpath/particles/Particles.h"
#include "models/modpath/particles/PathlineReport.h"
#include "models/modpath/particles/ui/CDlgMPPathlineReport.h"
#include "models/modpath/particles/ui/CDlgParticleSets.h"
#include "models/modpath/particles/ui/ParticleSetCommands.h"
#include "models/modpath/particles/ui/PathlineReportView.h"
#include "models/times/SimulatorTimes.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/FileNames.h"

namespace {

using D = CDlgParticleSets;

// The dialog is driven from whenModal callbacks while DoModal blocks, and the edits are then read
// from the dialog's own sets through Sets(). Grid rows are one more than set indexes, since row 0
// holds the column titles: set 0 is in row 1. DoModal gives 1 after OK and 2 after Cancel.
class ParticleSetsDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // Gives null when the item is not a button, which shownButtons tests for; the other callers use
  // the result directly and need an id that exists.
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
  // Column 0 is left out because it holds the row headers, and the titles come from row 0. A
  // column counts as shown only if it is neither hidden nor of zero width. The order is that of
  // the column indexes.
  static QStringList shownColumns(const CSpreadSheetZELT* grid) {
    QStringList titles;
    for (int c = 1; c < grid->GetColumnCount(); ++c)
      if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0)
        titles << QString::fromStdString(grid->GetItemText(0, c));
    return titles;
  }
  // The ids come back in the order of this list, not in that of the layout, so expected lists must
  // be written the same way. A widget is visible only while its window is shown, so this has to
  // run inside the modal callback.
  static QList<int> shownButtons(QWidget* dialog) {
    QList<int> ids;
    for (int id : std::initializer_list<int>{D::IDC_NEW, D::IDC_DELETE, D::IDC_COPY, D::IDC_MOVE_UP, D::IDC_MOVE_DOWN, D::IDC_HIDE_ALL,
                   D::IDC_SHOW_ALL, D::IDC_PATHLINE_REPORT, IDC_KIT_OK, IDC_KIT_CANCEL, IDC_KIT_HELP})
      if (button(dialog, id) && button(dialog, id)->isVisible()) ids << id;
    return ids;
  }
  // Chooses a list text in a cell, as the cell's drop-down list ends its edit.
  static void choose(D& dialog, int row, int column, const char* text) {
    // The text goes in before the notice, so that the handler finds the new choice in the cell
    // when it is told the edit has ended.
    dialog.Grid()->SetItemText(row, column, text);
    dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, row, column);
  }
  RecordingUserInterface ui;
};

TEST_F(ParticleSetsDialogTest, ModpathSetsShowOnlyTheirSettings) {
  EParticles container(kContainerModflow);
  container.NewSet(false, true);
  ParticleSetsDialogArgs args;
  args.defaultBackwardStart = 100.0;
  D dialog(container, args);
  QStringList columns;
  QList<int> buttons;
  whenModal([&](QWidget* d) {
    columns = shownColumns(dialog.Grid());
    buttons = shownButtons(d);
    typeIntoSheet(dialog.Grid(), 1, D::COL_NAME, "renamed");
    button(d, IDC_KIT_OK)->click();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(columns, (QStringList{"Name", "Num Points", "Direction", "Start Time", "Track", "Duration"}));
  // A MODFLOW container offers none of the buttons that make, move or delete sets; only OK, Cancel
  // and Help remain.
  EXPECT_EQ(buttons, (QList<int>{IDC_KIT_OK, IDC_KIT_CANCEL, IDC_KIT_HELP}));
  // The dialog edits a copy. The container changes only when a caller passes that copy to
  // ApplyEditedSets, so after OK the two names still differ.
  EXPECT_EQ(dialog.Sets().GetSet(0).GetName(), "renamed");
  EXPECT_EQ(container.GetSet(0).GetName(), "particle set") << "nothing reaches the container before OK is applied";
}

TEST_F(ParticleSetsDialogTest, TheActiveSetsRowIsPaintedInStandardColourTwo) {
  EParticles container(kContainerFemwater);
  container.NewSet(false, true);
  container.NewSet(false, true);
  D dialog(container, ParticleSetsDialogArgs{});
  std::vector<GridColor> colours;
  int active = -1;
  whenModal([&](QWidget* d) {
    active = dialog.ActiveRow();
    // The rows are grid rows while ActiveRow is a set index: the second set, made last, is active
    // as index 1 and so is painted in row 2. Row 1 stays white.
    for (int row : {1, 2}) colours.push_back(dialog.Grid()->GetCell(row, D::COL_NAME)->GetBackColor());
    button(d, IDC_KIT_CANCEL)->click();
  });
  ASSERT_EQ(dialog.DoModal(), 2);
  ASSERT_EQ(active, 1);
  EXPECT_EQ(colours, (std::vector<GridColor>{gridRgb(255, 255, 255), gridRgb(255, 255, 102)}));
}

TEST_F(ParticleSetsDialogTest, TurningASetBackwardStartsItAtTheLastOutputTime) {
  EParticles container(kContainerFemwater);
  container.NewSet(false, true);
  ParticleSetsDialogArgs args;
  args.defaultBackwardStart = 100.0;
  D dialog(container, args);
  std::vector<double> starts;
  std::vector<std::string> tracks;
  whenModal([&](QWidget* d) {
    // This refers to the dialog's copy of the set, not to the container's. It stays usable here
    // because no set is added or removed while it is held.
    EParticleSet& s = dialog.Sets().GetSet(0);
    choose(dialog, 1, D::COL_DIRECTION, "Backward");
    starts.push_back(s.startTime);
    tracks.push_back(dialog.Grid()->GetItemText(1, D::COL_TRACK));
    choose(dialog, 1, D::COL_DIRECTION, "Forward");
    starts.push_back(s.startTime);
    tracks.push_back(dialog.Grid()->GetItemText(1, D::COL_TRACK));
    choose(dialog, 1, D::COL_TRACK, "Duration");
    tracks.push_back(dialog.Grid()->GetItemText(1, D::COL_TRACK));
    // The state is a set of bits, so the read-only flag is masked out rather than compared.
    // Choosing to track for a duration is what must leave the duration cell editable.
    tracks.push_back((dialog.Grid()->GetItemState(1, D::COL_DURATION) & CELL_READONLY) ? "read-only" : "editable");
    button(d, IDC_KIT_CANCEL)->click();
  });
  ASSERT_EQ(dialog.DoModal(), 2);
  // Backward takes the default from the arguments, 100, and turning forward again puts the start
  // back to 0. The track text changes along with the direction, from the beginning to the end.
  EXPECT_EQ(starts, (std::vector<double>{100.0, 0.0}));
  EXPECT_EQ(tracks, (std::vector<std::string>{"To beginning", "To end", "Duration", "editable"}));
}

TEST_F(ParticleSetsDialogTest, FemwaterButtonsMakeMoveAndDeleteSets) {
  EParticles container(kContainerFemwater);
  ParticleSetsDialogArgs args;
  D dialog(container, args);
  QList<int> buttons;
  bool deleteWithoutSets = true;
  std::vector<int> active;
  whenModal([&](QWidget* d) {
    buttons = shownButtons(d);
    deleteWithoutSets = button(d, D::IDC_DELETE)->isEnabled();
    button(d, D::IDC_NEW)->click();
    dialog.Sets().GetSet(0).SetName("first");
    button(d, D::IDC_NEW)->click();
    // ActiveRow counts sets from 0: after two new sets it is 1, Move Up takes it to 0 with its
    // set, and two deletes leave no set and -1.
    active.push_back(dialog.ActiveRow());
    button(d, D::IDC_MOVE_UP)->click();
    active.push_back(dialog.ActiveRow());
    button(d, D::IDC_DELETE)->click();
    button(d, D::IDC_DELETE)->click();
    active.push_back(dialog.ActiveRow());
    button(d, IDC_KIT_OK)->click();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  // All eleven ids that shownButtons asks about: eight for the sets and their report, and the
  // three standard ones.
  EXPECT_EQ(buttons.size(), 11);
  EXPECT_FALSE(deleteWithoutSets);
  EXPECT_EQ(active, (std::vector<int>{1, 0, -1})) << "the active row follows its set, and goes with the last";
  EXPECT_EQ(dialog.Sets().GetNumSets(), 0);
  // The dialog object outlives its window, so its sets and active row can still be read here.
  // Applying an empty list with -1 must leave the container without an active set.
  container.ApplyEditedSets(dialog.Sets(), dialog.ActiveRow());
  EXPECT_EQ(container.GetActiveSet(), -1);
}

TEST_F(ParticleSetsDialogTest, FemwaterStartTimesShowForATransientRunFromItsLastTime) {
  struct Case {
    bool simulation;
    bool transient;
    bool hidden;
    double backwardStart;
  };
  // Only the last case has a start time to show. Its output times are 0, 5 and 10, so a backward
  // start defaults to 10; the single time of a steady run and the empty list without a simulation
  // both give 0.
  const Case cases[] = {
      {false, false, true, 0.0},
      {true, false, true, 0.0},
      {true, true, false, 10.0},
  };
  for (const Case& c : cases) {
    SimulatorTimeQueries femwater;
    // The queries capture the loop's case by reference, so they are valid only during this pass
    // and are installed anew for each case.
    femwater.hasTimeSteps = [&] { return c.simulation; };
    femwater.isTransient = [&] { return c.transient; };
    femwater.outputTimes = [&](std::vector<double>& t) {
      if (c.simulation) t = c.transient ? std::vector<double>{0.0, 5.0, 10.0} : std::vector<double>{0.0};
    };
    smSetSimulatorTimeQueries(TimedSimulator::Femwater, femwater);
    const ParticleSetsDialogArgs args = mpParticleSetsDialogArgs(kContainerFemwater);
    EXPECT_EQ(args.hideStartTime, c.hidden) << c.simulation << c.transient;
    EXPECT_EQ(args.defaultBackwardStart, c.backwardStart) << c.simulation << c.transient;
  }
  // The installed queries refer to a case that no longer exists once the loop is over, and they
  // would outlast this test, so they are taken out again. The checks in the loop are EXPECTs,
  // which do not return early and so cannot skip this.
  smResetSimulatorTimeQueries();
}

TEST_F(ParticleSetsDialogTest, ThePathlineReportIsClosedWithDone) {
  EParticleSet set(false, kSetNoOwner);
  set.particles = {EParticle()};
  for (int i = 0; i < 3; ++i) set.particles[0].AddPathPoint(i, i, i, i);
  // The dialog is given a pointer to this table, so the table is declared first and is destroyed
  // after the dialog.
  const EAttTable table = mpBuildPathlineReportTable({&set});
  CDlgMPPathlineReport dialog(&table, table.GetNumRows());
  QString title, done;
  bool okShown = true;
  int rows = 0;
  whenModal([&](QWidget* d) {
    title = d->windowTitle();
    // The Cancel button serves as Done, with OK hidden, so closing the report goes through the
    // Cancel id.
    done = button(d, IDC_KIT_CANCEL)->text();
    okShown = button(d, IDC_KIT_OK)->isVisible();
    rows = dialog.Grid()->GetRowCount();
    button(d, IDC_KIT_CANCEL)->click();
  });
  dialog.DoModal();
  EXPECT_EQ(title, "View Pathline Report");
  EXPECT_EQ(done, "Done");
  EXPECT_FALSE(okShown);
  EXPECT_EQ(rows, 4) << "the header and one row a point";
}

// The export's save dialog: it keeps what it was asked and confirms the starting name in a scratch
// folder, or cancels.
class ExportFileChooser final : public FileNameAsker {
 public:
  // Keeps the request before deciding, so that a cancelled ask can be examined as well. On a
  // cancel the output arguments are left untouched.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    asked = request;
    if (!confirm) return false;
    // The parameter hides the member of the same name, hence the explicit this.
    folder = this->folder;
    names = {request.initialName};
    return true;
  }
  FileNameRequest asked;
  std::string folder;
  bool confirm = true;
};

TEST_F(ParticleSetsDialogTest, TheExportAsksForATabDelimitedPathlineFileAndWritesItOnlyOnOk) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running at the same time out of each other's folder.
  const fs::path scratch = fs::temp_directory_path() / ("pathline_export_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  EParticleSet set(false, kSetNoOwner);
  set.particles = {EParticle()};
  set.particles[0].id = 7;
  set.particles[0].AddPathPoint(1.5, 2, 3, 0);
  ExportFileChooser chooser;
  chooser.folder = scratch.string() + "/";
  setFileNameAsker(&chooser);
  struct Case {
    bool confirm;
    bool written;
  };
  // The cancelled case has to come first: once the confirmed one has written wells.txt, the check
  // that no file exists could not hold.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    chooser.confirm = c.confirm;
    mpExportParticleSets("wells", {&set});
    EXPECT_EQ(chooser.asked.title, "Export Particle Sets");
    EXPECT_EQ(chooser.asked.initialName, "wells.txt");
    EXPECT_NE(chooser.asked.filter.find("Text Tab Delimited Pathline File (*.txt)"), std::string::npos);
    EXPECT_EQ(chooser.asked.filter.find("All Files"), std::string::npos) << "the text type alone is offered";
    EXPECT_EQ(fs::exists(scratch / "wells.txt"), c.written) << "confirmed " << c.confirm;
  }
  // The chooser is a local and was installed by address, so it is withdrawn before it goes out of
  // scope.
  setFileNameAsker(nullptr);
  std::ifstream in(scratch / "wells.txt");
  std::stringstream text;
  text << in.rdbuf();
  // The exact text matters: the header ends without a tab, the data row ends with one, and whole
  // numbers carry a decimal, so 2 is written as 2.0. The first column is the particle's id, 7, not
  // its position in the set.
  EXPECT_EQ(text.str(), "Particle Index\tX\tY\tZ\tTime\n7\t1.5\t2.0\t3.0\t0.0\t\n");
  fs::remove_all(scratch);
}

TEST_F(ParticleSetsDialogTest, AnExportThatCannotBeWrittenToTheEndIsReported) {
  // On Linux this device can be opened for writing but refuses the data for lack of space. A file
  // this short may sit in the stream's buffer until it is flushed, so a successful open or write
  // call does not prove that the file was written.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  EParticleSet set(false, kSetNoOwner);
  set.particles = {EParticle()};
  set.particles[0].AddPathPoint(1, 2, 3, 0);
  EXPECT_FALSE(daWriteParticleFile("/dev/full", {&set}));
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Error: the file /dev/full could not be written."}));
}

// The row headers hold the set numbers alone; the marker beside one follows the current set.
TEST_F(ParticleSetsDialogTest, TheCurrentRowIsMarkedBesideItsPlainNumber) {
  EParticles container(kContainerFemwater);
  container.NewSet(false, true);
  container.NewSet(false, true);
  // The set made last is the active one, so the first is made active again to give the moves below
  // a known start.
  container.SetActiveSet(0, false);
  ParticleSetsDialogArgs args;
  D dialog(container, args);
  QStringList numbers;
  std::vector<int> marked;
  whenModal([&](QWidget* d) {
    for (int row = 1; row <= 2; ++row) numbers << QString::fromStdString(dialog.Grid()->GetItemText(row, 0));
    // MarkedRow is a grid row, so set 0 is marked as 1. Moving the set down and up again takes the
    // marker to 2 and back to 1.
    marked.push_back(dialog.Grid()->MarkedRow());
    button(d, D::IDC_MOVE_DOWN)->click();
    marked.push_back(dialog.Grid()->MarkedRow());
    button(d, D::IDC_MOVE_UP)->click();
    marked.push_back(dialog.Grid()->MarkedRow());
    button(d, IDC_KIT_CANCEL)->click();
  });
  ASSERT_EQ(dialog.DoModal(), 2);
  EXPECT_EQ(numbers, (QStringList{"1", "2"}));
  EXPECT_EQ(marked, (std::vector<int>{1, 2, 1}));
}

// A row the user clicks, without editing it, is the one the buttons act on: Move Up comes on for the
// second row and Delete takes that row's set.
TEST_F(ParticleSetsDialogTest, AClickedRowIsTheOneTheButtonsActOn) {
  EParticles container(kContainerFemwater);
  container.NewSet(false, true);
  container.GetSet(0).SetName("first");
  container.NewSet(false, true);
  container.GetSet(1).SetName("second");
  container.SetActiveSet(0, false);
  ParticleSetsDialogArgs args;
  D dialog(container, args);
  bool upOnFirst = true, upOnSecond = false;
  whenModal([&](QWidget* d) {
    upOnFirst = button(d, D::IDC_MOVE_UP)->isEnabled();
    CSpreadSheetZELT* grid = dialog.Grid();
    // visualRect answers in viewport coordinates, so the click below is sent to the viewport and
    // not to the grid widget.
    const QRect cell = grid->visualRect(grid->model()->index(2, D::COL_NUM_POINTS));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    upOnSecond = button(d, D::IDC_MOVE_UP)->isEnabled();
    button(d, D::IDC_DELETE)->click();
    button(d, IDC_KIT_CANCEL)->click();
  });
  ASSERT_EQ(dialog.DoModal(), 2);
  EXPECT_FALSE(upOnFirst);
  EXPECT_TRUE(upOnSecond);
  // Cancel does not undo the edits in the dialog's own copy, so the delete can still be checked
  // here.
  ASSERT_EQ(dialog.Sets().GetNumSets(), 1);
  EXPECT_EQ(dialog.Sets().GetSet(0).GetName(), "first");
}

// A check clicked on another row than the current one keeps its new state: the row becomes current
// before its cell changes.
TEST_F(ParticleSetsDialogTest, ADisplayCheckOnAnotherRowTakes) {
  EParticles container(kContainerFemwater);
  container.NewSet(false, true);
  container.NewSet(false, true);
  container.SetActiveSet(0, false);
  ParticleSetsDialogArgs args;
  D dialog(container, args);
  whenModal([&](QWidget* d) {
    // Set 0 is current and the check clicked is in row 2, that is set 1. Only that set may turn
    // invisible; the toggle must neither be lost as the row changes nor reach set 0.
    toggleSheetCheck(dialog.Grid(), 2, D::COL_DISPLAY);
    button(d, IDC_KIT_CANCEL)->click();
  });
  ASSERT_EQ(dialog.DoModal(), 2);
  EXPECT_TRUE(dialog.Sets().GetSet(0).visible);
  EXPECT_FALSE(dialog.Sets().GetSet(1).visible);
}

}  // namespace
