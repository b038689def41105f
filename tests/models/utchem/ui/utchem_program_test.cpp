// The UTCHEM menu in the running program: New Simulation on a cell-centred 3D grid opens General
// Options, whose Define Species shows the used components; without a simulation only New is enabled.
// File > Save writes the simulation's files into the model folder beside the project. Run UTCHEM...
// runs the test's stand-in for the simulator under the run dialog, whose Close reads the solution
// into the tree; Display Options... opens the UTCHEM page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <atomic>
#include <functional>
#include <filesystem>

#include "UtchemProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridDisplayOptions.h"
#include "io/project/FileSavingDefaults.h"
#include "platform/process/FakeProgram.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/CDlgUTInjections.h"
#include "models/utchem/ui/UtInjectionTimeLine.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "wingui/redraw/RedrawRequests.h"
#include "support/KeptModelExecutables.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// The first two are control ids looked up inside a dialog with kitDialogItem; the last is a
// command id for triggerWhenAccepted.
constexpr int kDefineSpecies = 17, kUtchemProgramNames = 2257, kFileSave = 37450;

// Runs in three stages: the menu without a simulation, New Simulation with the two dialogs it
// leads to, and Delete Simulation, which has to bring back the state without one.
TEST_F(UtchemProgramTest, NewSimulationOpensGeneralOptionsWithTheUsedComponents) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 2, 30.0, 20.0, 20.0}));
  // The menu lists the commands in their order, Boundaries... between the two submenus, Wells... last.
  ASSERT_TRUE(utchemItem(CH_CMD_NEW_SIMULATION));
  std::vector<int> order;
  // Walks the menu depth first, so a submenu's commands land in the list at the place where the
  // submenu stands. Entries without a command id, for which commandIdOf gives 0, are left out. It
  // is a std::function because a lambda held in auto could not call itself by name.
  const std::function<void(QWidget*)> collect = [&](QWidget* menu) {
    for (QAction* action : menu->actions()) {
      if (action->menu())
        collect(action->menu());
      else if (const int id = CommandActions::commandIdOf(action))
        order.push_back(id);
    }
  };
  for (QAction* menu : app->frame()->menuBar()->actions())
    if (menu->menu() && menu->text().remove('&') == "UTCHEM") collect(menu->menu());
  // Compares order as well as content: a command that is missing, doubled or moved in the menu
  // fails here, before the loop looks up each one.
  EXPECT_EQ(order, chMenuCommands());
  for (int id : chMenuCommands()) {
    QAction* item = utchemItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->isEnabled(), id == CH_CMD_NEW_SIMULATION) << id;
  }
  // The handlers capture nothing and run from inside the dialogs' event loops, so they leave their
  // findings in statics. Statics keep their values when the test is repeated in one process, hence
  // the clearing before use.
  static QString title, speciesTitle;
  static std::vector<std::string> names;
  title.clear(), speciesTitle.clear(), names.clear();
  whenModal([](QWidget* general) {
    title = general->windowTitle();
    // The handler for Define Species is set before its button is clicked, because click() does not
    // return until that modal dialog has closed. The Cancel of General Options therefore comes
    // after the inner dialog is gone.
    whenModal([](QWidget* species) {
      speciesTitle = species->windowTitle();
      auto* sheet = static_cast<CSpreadSheetZELT*>(kitDialogItem(species, kUtchemProgramNames));
      // Reading starts at row 0, the heading row, which is why "Names" comes first in the expected
      // list, ahead of the seven components.
      for (int r = 0; r < sheet->GetRowCount(); ++r) names.push_back(sheet->GetItemText(r, 0));
      qobject_cast<QAbstractButton*>(kitDialogItem(species, IDC_KIT_CANCEL))->click();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(general, kDefineSpecies))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(general, IDC_KIT_CANCEL))->click();
  });
  QAction* item = utchemItem(CH_CMD_NEW_SIMULATION);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  // A title alone would be too early a sign, since it is stored while General Options is still
  // open; the test goes on once no modal window is left.
  ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "General Options");
  EXPECT_EQ(speciesTitle, "Define Species");
  EXPECT_EQ(names, (std::vector<std::string>{"Names", "water", "oil", "surfact", "chloride", "calcium", "alcohol1",
                                             "alcohol2"}));
  ASSERT_TRUE(chSimulationExists()) << "cancelling General Options keeps the new simulation";
  // The porosity array was made along with the simulation, and cancelling the dialog must not take
  // it away.
  EXPECT_FALSE(chGetSimulation()->reservoir.POR.empty());
  EXPECT_TRUE(utchemItem(CH_CMD_OUTPUT_CONTROL)->isEnabled());
  EXPECT_TRUE(utchemItem(CH_CMD_CONVERGENCE_OPTIONS)->isEnabled());
  EXPECT_TRUE(utchemItem(CH_CMD_GENERAL_OPTIONS)->isEnabled());
  QAction* remove = utchemItem(CH_CMD_DELETE_SIMULATION);
  ASSERT_TRUE(remove->isEnabled());
  remove->trigger();
  EXPECT_TRUE(processUntil([] { return !chSimulationExists(); }));
}

// Checks both where the files go and that the simulation afterwards knows its own super file path.
TEST_F(UtchemProgramTest, FileSaveWritesTheFileSetIntoTheModelFolder) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  // The project's folder, its name and the subfolder setting together decide the target: "site"
  // gives the folder site_UTCHEM, and the files in it take the base name site. They have to be set
  // before the save is triggered.
  daSetProjectName(dir.folder(), "site");
  daSetModelSubfolders(true);
  // The dialog is accepted just as it stands, without typing a name, so the project name set above
  // is what the save uses.
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kFileSave);
  // A loaded project with no modified flag left is the sign that the save has run to its end;
  // looking for the files earlier could find the set incomplete.
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_UTCHEM";
  for (const char* name : {"site.uts", "site.hdd", "site.utc"})
    EXPECT_TRUE(std::filesystem::exists(model / name)) << name;
  EXPECT_EQ(chGetSuperFilePath(), (model / "site.uts").string());
  EXPECT_EQ(std::filesystem::file_size(model / "site.hdd"), 85u) << "the nine lines of the 3 x 2 x 1 grid";
}

// Opens three dialogs one after another on the same simulation. Each is waited for until no modal
// window remains, so that the next handler cannot catch the window before it.
TEST_F(UtchemProgramTest, WellsTimeOptionsAndBoundariesOpenFromTheMenu) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  // Three default periods are enough to give the time line a middle one, with a neighbour on each
  // side for the click to miss.
  chGetSimulation()->time.periods.assign(3, chinjperiodrec{});
  static std::vector<std::string> headers;
  static QString boundsTitle;
  static std::size_t ticks = 0;
  static std::vector<int> selected;
  headers.clear(), boundsTitle.clear(), ticks = 0, selected.clear();
  whenModal([](QWidget* wells) {
    auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(wells, 1783));
    // Row 0 of the wells sheet holds the headings, so they can be read although the simulation has
    // no wells.
    for (int c = 0; c < grid->GetColumnCount(); ++c) headers.push_back(grid->GetItemText(0, c));
    qobject_cast<QAbstractButton*>(kitDialogItem(wells, IDC_KIT_CANCEL))->click();
  });
  QAction* wells = utchemItem(CH_CMD_WELLS);
  ASSERT_TRUE(wells && wells->isEnabled());
  wells->trigger();
  ASSERT_TRUE(processUntil([] { return !headers.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(headers, (std::vector<std::string>{"ID", "Name", "Type", "Row", "Col", "Start layer", "End layer",
                                               "Pressure", "Radius", "Skin factor"}));
  whenModal([](QWidget* options) {
    // Set before button 13 of Time Options is clicked, since that click opens the periods dialog
    // and returns after it has closed.
    whenModal([](QWidget* periods) {
      auto* line = static_cast<CDlgUTInjections*>(periods)->TimeLine();
      const std::vector<int> x = line->TickPositions();
      ticks = x.size();
      // Period n lies between ticks n and n + 1. Three periods give ticks 0 to 3, and the middle
      // between x[1] and x[2] falls in the period with index 1, the one expected in the selection.
      QTest::mouseClick(line, Qt::LeftButton, {}, QPoint((x[1] + x[2]) / 2, line->height() / 2));
      selected = static_cast<CDlgUTInjections*>(periods)->SelectedPeriods();
      qobject_cast<QAbstractButton*>(kitDialogItem(periods, IDC_KIT_CANCEL))->click();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(options, 13))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(options, IDC_KIT_CANCEL))->click();
  });
  utchemItem(CH_CMD_TIME_OPTIONS)->trigger();
  // The tick count is the signal that the inner dialog was reached. It is reset to 0 before, so a
  // count left by an earlier run cannot end the wait.
  ASSERT_TRUE(processUntil([] { return ticks > 0 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(ticks, 4u) << "one tick per period boundary";
  EXPECT_EQ(selected, std::vector<int>{1});
  whenModal([](QWidget* bounds) {
    boundsTitle = bounds->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(bounds, IDC_KIT_CANCEL))->click();
  });
  utchemItem(CH_CMD_BOUNDARIES)->trigger();
  ASSERT_TRUE(processUntil([] { return !boundsTitle.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(boundsTitle, "Boundaries");
}

}  // namespace

namespace {

// Control ids in the run dialog: the list that shows the simulator's lines, and the button whose
// text turns to "Close" when the run is over.
enum { kRunLines = 2268, kRunButton = 2269 };

// Follows a run from the menu command to the tree: the simulator's output goes line by line into
// the dialog's list, and closing the dialog reads the solution, makes its folder, turns the
// contours on and loads the values.
TEST_F(UtchemProgramTest, RunUtchemRunsTheSimulatorAndCloseReadsItsSolutionIntoTheTree) {
  FakeProgramFolder dir;
  KeptModelExecutables kept{MODEL_UTCHEM};
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  // The super file and its two companions are put in place by hand with the same base name, run,
  // which later becomes the name of the solution folder.
  chSetSuperFilePath(dir.file("run.uts", "UTCHEM\n"));
  dir.file("run.hdd");
  dir.file("run.utc");
  dir.file("fake_utchem.txt", "UTCHEM 9.0\n!pause\n5.000E+01\nSimulation completed successfully\n!solution 6\n");
  SetModelExecutablePath(MODEL_UTCHEM, FAKE_UTCHEM);
  modelExecutables().useModelWrapper = 1;
  // Contours start switched off, so finding them on after the run shows that reading the solution
  // did it.
  gd3DGridDisp.gridContours.SetOn(0);
  setProjectModifiedFlags(PM_ALL, 0);
  static QStringList listed;
  static QString title, buttonText;
  listed.clear(), title.clear(), buttonText.clear();
  whenModal([](QWidget* run) {
    title = run->windowTitle();
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(run, kRunButton));
    auto* lines = qobject_cast<QListWidget*>(kitDialogItem(run, kRunLines));
    // The run goes on while the dialog is open, so the handler cannot look at once. It waits for
    // both signs of the end, the button's new text and the "UTCHEM terminated" line, since either
    // could appear before the other.
    whenReady(
        [button, lines] {
          return button->text() == "Close" && !lines->findItems("UTCHEM terminated", Qt::MatchExactly).isEmpty();
        },
        [button, lines] {
          // The lines and the button's text are copied before the click, because the click ends
          // the dialog and its widgets should not be read after that.
          for (int i = 0; i < lines->count(); ++i) listed << lines->item(i)->text();
          buttonText = button->text();
          button->click();
        },
        "the run never ended");
  });
  QAction* run = utchemItem(CH_CMD_RUN);
  ASSERT_TRUE(run && run->isEnabled());
  run->trigger();
  // buttonText is filled just before Close is clicked, so a non-empty text without a modal window
  // means that the dialog was ended by the handler.
  ASSERT_TRUE(processUntil([] { return !buttonText.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "UTCHEM");
  EXPECT_EQ(buttonText, "Close");
  for (const char* line : {"UTCHEM started", "UTCHEM 9.0", "5.000E+01", "UTCHEM terminated"})
    EXPECT_TRUE(listed.contains(line)) << line;
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetModuleRoot(MK_GRID3D), TI_SOLUTION, folders);
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "run (UTCHEM)");
  std::vector<std::string> names;
  // Walks the siblings in tree order, so the comparison also fixes that the data set comes before
  // the echo file.
  for (ETreeItem* c = ptGetFirstChildItem(folders[0]); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"conc", "run.dss.echo"}));
  EXPECT_TRUE(gd3DGridDisp.gridContours.IsOn());
  // The data set read from the run must also have become the active one, as contours are drawn
  // from the active scalar data.
  functionrec* shown = ge3DGrid().scalarData.GetActive(false);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetName(), "conc");
  EXPECT_EQ(shown->GetNumTimesteps(), 1) << "the solution's values are loaded to be contoured";
}

// Reads a solution without running anything. Unlike the run test there is a file dialog, and what
// is read comes from the files written here.
TEST_F(UtchemProgramTest, ReadSolutionAsksForTheSuperFileAndReadsTheListBesideIt) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  // A one-line super file is enough: the command uses its path to find run.dss beside it and takes
  // the name "run" for the folder.
  dir.file("run.uts", "UTCHEM\n");
  dir.file("run.dss", "DATA conc.dat\n");
  dir.file("conc.dat",
           "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND 6\nNC 6\nNAME \"conc\"\nTS 0 0.0\n1\n2\n3\n4\n5\n6\nENDDS\n");
  static std::string superFile;
  superFile = dir.folder() + "run.uts";
  whenModal([](QWidget* browse) {
    auto* dialog = qobject_cast<QFileDialog*>(browse);
    ASSERT_NE(dialog, nullptr) << browse->metaObject()->className();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(superFile));
    static_cast<QDialog*>(dialog)->accept();
  });
  QAction* read = utchemItem(CH_CMD_READ_SOLUTION);
  ASSERT_TRUE(read && read->isEnabled());
  read->trigger();
  std::vector<ETreeItem*> folders;
  // The search is repeated until the folder appears, each time into an emptied list, and the file
  // dialog must have closed too.
  ASSERT_TRUE(processUntil([&folders] {
    folders.clear();
    ptFindItemsOfKind(ptGetModuleRoot(MK_GRID3D), TI_SOLUTION, folders);
    return !folders.empty() && !QApplication::activeModalWidget();
  }));
  EXPECT_EQ(folders[0]->GetName(), "run (UTCHEM)");
  ASSERT_TRUE(ptGetFirstChildItem(folders[0]));
  EXPECT_EQ(ptGetFirstChildItem(folders[0])->GetName(), "conc");
}

// The symbols the window layer is asked to draw, counted beside the drawing itself.
std::atomic<int> wellSymbols{0};
// Returns a copy of the window layer's callbacks in which symbol alone is replaced. The
// replacement counts the symbols carrying the id of the UTCHEM wells and then passes each call on,
// so the picture stays as it would be. The table is static because its address is handed to
// dpSetDrawingCallbacks and has to stay valid after this function returns.
const dpDrawingCallbacks& countingSymbols() {
  static dpDrawingCallbacks table = [] {
    dpDrawingCallbacks t = dpWindowLayerCallbacks();
    t.symbol = [](double x, double y, double z, int id, int size) {
      // Other symbols may be drawn in the same redraw; comparing with the wells' id keeps them out
      // of the count.
      if (id == gdUtchemDisp.wells.id) ++wellSymbols;
      dpWindowLayerCallbacks().symbol(x, y, z, id, size);
    };
    return t;
  }();
  return table;
}

// ART3D refuses the cell-centred grid with its message; the UTCHEM well on it is drawn on as before.
TEST_F(UtchemProgramTest, AWellSymbolStaysDrawnWhenArt3dRefusesTheGrid) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 2, 30.0, 20.0, 20.0}));
  ASSERT_TRUE(chNewSimulation(true));
  // The well is put straight into the simulation without the Wells dialog, so nothing else marks
  // its drawing as out of date; the SetDirty below does that.
  chwellrec well;
  well.JW = 2, well.IW = 2, well.IFIRST = 1, well.ILAST = 2;
  chGetSimulation()->wells.push_back(well);
  gdUtchemDisp.wells.SetDirty(1);
  dpSetDrawingCallbacks(&countingSymbols());
  // Zeroes the counter first, then marks the wells dirty and asks for a redraw, so that a count
  // above 0 can only come from symbols drawn after this call. The display list must be shown as
  // well, since symbols could be issued without their list reaching the window.
  const auto drawnAfterRedraw = [this] {
    wellSymbols = 0;
    gdUtchemDisp.wells.SetDirty(1);
    drRequestRedraw(0);
    return processUntil([this] { return wellSymbols > 0 && displayListShown("UTCHEM_Wells"); });
  };
  EXPECT_TRUE(drawnAfterRedraw()) << "before ART3D";
  // Taken once the window has settled and while the well is known to be drawn, as the reference
  // for the picture after the refusal.
  const QImage before = settledPicture();

  static QString refusal;
  refusal.clear();
  // Searches the box's labels for the one with the message, as a message box can hold other
  // labels, such as the icon's. If none matches, refusal stays empty and the wait below fails.
  whenModal([](QWidget* box) {
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text().contains("mesh-centered")) refusal = label->text();
    static_cast<QDialog*>(box)->reject();
  });
  runInModule(MODULE_3DGRID, 37265);
  ASSERT_TRUE(processUntil([] { return !refusal.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(refusal, "You must use a mesh-centered grid in order to run ART3D.");
  // The box being gone does not yet mean that the command has finished; the display list is looked
  // at once the frame takes commands again.
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  // Three checks of rising strength follow: the list is still shown with no redraw asked for, a
  // plain redraw gives the same picture, and wells marked dirty are drawn anew.
  EXPECT_TRUE(displayListShown("UTCHEM_Wells")) << "right after the refusal";
  drRequestRedraw(0);
  EXPECT_EQ(settledPicture(), before) << "the window shows what it showed";
  EXPECT_TRUE(drawnAfterRedraw()) << "after the refusal";
  dpSetDrawingCallbacks(nullptr);
}

// Looks at which page is in front when the dialog opens, without choosing one, so it fails if the
// command merely opens the dialog on some other page.
TEST_F(UtchemProgramTest, DisplayOptionsOpensTheUtchemPage) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({3, 2, 1, 30.0, 20.0, 10.0}));
  ASSERT_TRUE(chNewSimulation(true));
  static QString tab;
  static std::vector<std::string> boxes;
  tab.clear(), boxes.clear();
  whenModal([](QWidget* dialog) {
    // The leading space belongs to the tab's name as it is looked up. When the tab is not found,
    // the title stays empty and the wait below fails, but the Cancel after this block still closes
    // the dialog.
    if (CTabDialogZELT* tabs = static_cast<CDlgDisplayOptions*>(dialog)->TabOf(" 3D Grid Data")) {
      tab = tabs->tabText(tabs->currentIndex());
      // An id with no button on the current page is passed over, which leaves the list shorter
      // than the four expected texts and fails the comparison.
      for (int id : {6, 7, 8, 9})
        if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(tabs->currentWidget(), id)))
          boxes.push_back(box->text().toStdString());
    }
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_CANCEL))->click();
  });
  QAction* options = utchemItem(CH_CMD_DISPLAY_OPTIONS);
  ASSERT_TRUE(options && options->isEnabled());
  options->trigger();
  ASSERT_TRUE(processUntil([] { return !tab.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(tab, "UTCHEM");
  EXPECT_EQ(boxes, (std::vector<std::string>{"Wells", "Well names", "Specified boundaries", "Display symbol legend"}));
}

}  // namespace
