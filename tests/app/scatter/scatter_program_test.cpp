// The scatter sets in the running program: a SCAT2D file given with -f is listed in the explorer
// and drawn, and the scatter commands reach their handlers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "app/scatter/ScatterConversionCommands.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/prefs/ui/CDlgPrefsScat.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/ui/DlgDisplayOptions.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "support/ModalDialogs.h"
#include "support/SquareMesh.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Runs the program on a small scatter file with three sets and checks the way from a command or
// explorer action to the stored result. Most tests make a module current, wait until its command
// is enabled, arm a callback for the expected window and then trigger the command. The callbacks
// must come first, because a modal window keeps the trigger from returning until it is answered.
// Sets, grids, meshes and TINs are global records, so tests read results straight from them and
// delete the grids and meshes they build.
constexpr int kModuleTin = 0, kModule2DMesh = 3, kModule2DGrid = 4, kModule2DScatter = 5, kModule3DScatter = 8;
constexpr int kLockAll2D = 37855, kLockAll3D = 37856, kNewSet3D = 38213, kDisplayOptions = 37322;
constexpr int kScatterToTin = 37186, kTinToScatter = 37949, kGridTo2DScatter = 37145, kMeshToTin = 38499,
              kMeshTo2DScatter = 37894, kGridToTin = 37151, kBounding2DGrid = 37179;

// Each test starts with wells (three labelled points), springs (two, the active set) and heads
// (four points with a dataset), in that list order. Tests rely on this order when they walk from
// head through next.
class ScatterProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program is started on it.
    std::ofstream(file) << "SCAT2D\n"
                           "BEGSET\nNAME  \"wells\"\nID   1\nSYMBOLID    4\nCOLOR\t255\t0\t0\nSIZE    8\nIXY 3\n"
                           "\"w1\" 0 0 1 0\n\"w2\" 100 0 1 0\n\"w3\" 50 80 1 1\nENDSET\n"
                           "BEGSET\nACTIVESET\nNAME  \"springs\"\nID   2\nIXY 2\n\"s1\" 20 40\n\"s2\" 70 30\nENDSET\n"
                           "BEGSET\nXYD 4 heads 1 head\n0 0 5\n100 0 6\n50 80 7\n50 20 8\nENDSET\n";
    start({"zelt", "-f", file.string()});
    // The file is loaded while events are processed, so the tests may only begin once all three
    // sets are in the list.
    ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 3; }));
  }
  void TearDown() override {
    // The program goes down first; the file it was started with is removed last.
    RunningProgramFixture::TearDown();
    scExchange2DDisplayOptions(2);
    std::filesystem::remove(file);
  }
  // A 2D grid of 3 x 2 cells, 30 by 20.
  static bool build2DGrid() {
    // The type of the grid is not set here. A test that depends on it sets ge2DGrid().gridType
    // before this call.
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = 3, p.numCellsY = 2;
    p.lengthX = 30.0, p.lengthY = 20.0;
    return fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false);
  }
  // Every bit asked for must be built; a set with symbols but no labels does not count as drawn
  // when both are wanted.
  static bool drawn(const scatterrec* set, unsigned lists) { return (set->builtLists & lists) == lists; }
  // Acts on the first shown top-level window that matches: under Xvfb a dialog need not become the
  // active window, so it is looked for among all of them.
  static void whenShown(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> action) {
    // whenShown returns before either lambda runs, so both share the found window through the
    // shared pointer. The QPointer inside turns null if that window is destroyed in the meantime,
    // instead of dangling.
    auto found = std::make_shared<QPointer<QWidget>>();
    whenReady(
        [match, found] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && match(w)) *found = w;
          return !found->isNull();
        },
        [action, found] { action(found->data()); }, "the window did not come up");
  }
  // The text must match a label exactly, so a question is recognised by its full wording, not by a
  // part of it.
  static bool showsText(QWidget* window, const QString& text) {
    for (const QLabel* label : window->findChildren<QLabel*>())
      if (label->text() == text) return true;
    return false;
  }

  // The process id keeps test processes that run at the same time from overwriting each other's
  // file.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-scatter-" + std::to_string(QCoreApplication::applicationPid()) + ".xy");
};

TEST_F(ScatterProgramTest, BothSetsAreListedDrawnAndOneCanBeHidden) {
  scatterrec* wells = scGet2DScatterList().head;
  scatterrec* springs = wells->next;
  ASSERT_NE(wells->treeItem, nullptr);
  ASSERT_NE(springs->treeItem, nullptr);
  EXPECT_EQ(ptGetItemText(wells->treeItem), "wells");
  EXPECT_EQ(ptGetItemText(springs->treeItem), "springs");
  // The sets must be siblings in the explorer, neither of them nested below the other.
  EXPECT_EQ(ptGetParentItem(wells->treeItem), ptGetParentItem(springs->treeItem));
  // The ACTIVESET card of springs decides this, although heads was read after it.
  EXPECT_EQ(scGet2DScatterList().active, springs);

  // Labels on, as the display options would set them (the program reads its defaults at start).
  scGetDisplayOptions(SCATTER_KIND_2D).pointLabels.SetOn(1);
  // The options were changed directly, without the dialog, so the sets have to be marked for
  // rebuilding by hand before the redraw can show labels.
  wells->rebuildLists = springs->rebuildLists = SCATTER_REBUILD_ALL;
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] {
    return drawn(wells, SCATTER_LIST_SYMBOLS | SCATTER_LIST_LABELS) && drawn(springs, SCATTER_LIST_SYMBOLS);
  }));

  // The flags are cleared so that the asterisk in the window title can only come from hiding the
  // set.
  setProjectModifiedFlags(PM_ALL, 0);
  wells->treeItem->SetVisible(0, true);
  EXPECT_EQ(wells->visible, 0);
  EXPECT_EQ(ptGetItemCheck(wells->treeItem), 0);
  EXPECT_TRUE(processUntil([this] { return app->frame()->windowTitle().endsWith(" *"); }));
}

// The node's Properties... and a double click on the node in the explorer open the same sheet.
TEST_F(ScatterProgramTest, PropertiesShowTheSetNameRow) {
  ETreeItem* node = scGet2DScatterList().head->treeItem;
  CDlgTreeKVX* explorer = app->frame()->explorerTree();
  // The explorer's entry for a node may come up later than the node itself, and the double click
  // needs the entry to find its place on screen.
  ASSERT_TRUE(processUntil([&] { return explorer->EntryOf(node) != nullptr; }));
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"Properties...", [node] { node->ShowProperties(); }},
      {"double click",
       [explorer, node] {
         QTreeWidgetItem* entry = explorer->EntryOf(node);
         // The entry is selected first, as the first click would do. The double click then goes to
         // the viewport, at the centre of the entry's label.
         explorer->Tree()->SelectByClick(entry, Qt::NoModifier);
         QTest::mouseDClick(explorer->Tree()->viewport(), Qt::LeftButton, {},
                            explorer->Tree()->LabelRect(entry).center());
       }},
  };
  for (const auto& [way, open] : ways) {
    SCOPED_TRACE(way);
    QString labels;
    bool shown = false;
    // The callback records that it ran and closes the dialog even when there is no sheet in it; a
    // dialog left open would hold up the test.
    whenModal([&labels, &shown](QWidget* dialog) {
      shown = true;
      if (const auto* sheet = dialog->findChild<CSpreadSheetZELT*>()) {
        for (int r = 0; r < sheet->GetRowCount(); ++r)
          for (int c = 0; c < sheet->GetColumnCount(); ++c)
            labels += QString::fromStdString(sheet->GetItemText(r, c)) + "|";
      }
      dialog->close();
    });
    open();
    // Not every way needs to open the sheet before open() returns, so the test waits for the flag
    // before it reads the labels.
    EXPECT_TRUE(processUntil([&shown] { return shown; }));
    // The cells are joined with bars, so the row is found wherever it stands in the sheet.
    EXPECT_TRUE(labels.contains("Scatter set name:")) << labels.toStdString();
  }
}

TEST_F(ScatterProgramTest, TheMainMenuMergeTakesTheMarkedSetsNotTheExplorerSelection) {
  constexpr int kMerge2D = 37183;
  tnSetCurrentModule(kModule2DScatter);
  scatterrec* wells = scGet2DScatterList().head;
  scatterrec* springs = wells->next;
  scatterrec* heads = springs->next;
  // The explorer's selection and the sets' own selected marks are independent here. Each case sets
  // both, to show that only the marks enable the command, and only from two sets on.
  struct Case {
    const char* what;
    std::vector<scatterrec*> selected, marked;
    bool enabled;
  };
  const Case cases[] = {
      {"two selected in the explorer, none marked", {wells, springs}, {}, false},
      {"two marked, none selected", {}, {wells, springs}, true},
      {"two selected, one marked", {wells, springs}, {wells}, false},
  };
  auto arrange = [](const Case& c) {
    std::vector<ETreeItem*> items;
    for (scatterrec* s : c.selected) items.push_back(s->treeItem);
    ptTree().SetSelection(items);
    // Marks from the case before are cleared first; otherwise the second case's two marks would
    // still stand in the third, which expects only one.
    for (scatterrec* s = scGet2DScatterList().head; s; s = s->next) s->selected = 0;
    for (scatterrec* s : c.marked) s->selected = 1;
  };
  for (const Case& c : cases) {
    arrange(c);
    EXPECT_TRUE(processUntil([&] { return command(kMerge2D)->isEnabled() == c.enabled; })) << c.what;
  }

  // Wells and springs marked, springs and heads selected: the merge holds the 3 + 2 points of the marked
  // sets; heads (whose points repeat the wells') stays out.
  arrange({"", {springs, heads}, {wells, springs}, true});
  ASSERT_TRUE(processUntil([&] { return command(kMerge2D)->isEnabled(); }));
  // The name dialog is accepted unchanged, so the new set keeps the proposed name that is checked
  // below.
  whenModal([](QWidget* dialog) {
    if (auto* question = qobject_cast<QDialog*>(dialog)) question->accept();
  });
  triggerWhenAccepted(kMerge2D);
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 4; }));
  // The merged set is put at the head of the list, and the sets it was made from remain, which
  // gives four.
  EXPECT_EQ(scGet2DScatterList().head->name, "New Merged Set");
  EXPECT_EQ(scGet2DScatterList().head->points.count, 5);
  ptTree().SetSelection({});
}

TEST_F(ScatterProgramTest, TheScatterMenuCommandsReachTheirHandlers) {
  // A 3D set with a dataset, so that the 3D module's data commands are enabled too.
  tnSetCurrentModule(kModule3DScatter);
  ASSERT_TRUE(processUntil([this] { return command(kNewSet3D)->isEnabled(); }));
  // The new set is active as soon as the command returns, so it can be fetched without waiting.
  triggerWhenAccepted(kNewSet3D);
  scatterrec* set3D = scGet3DScatterList().active;
  ASSERT_NE(set3D, nullptr);
  for (double x : {0.0, 1.0}) {
    vertexrec* v = nullptr;
    vrAddVertex(set3D->points, v, true);
    v->x = x;
  }
  EDataSetList::ScalarSteps steps;
  // One time step with one value for each of the two points added above.
  steps.name = "c", steps.values = {{1.0f, 2.0f}}, steps.times = {0.0};
  ASSERT_NE(scNewScatterDataSet(*set3D, steps), nullptr);
  triggerWhenAccepted(kNewSet3D);  // the 3D list now holds two sets
  // The set with the dataset is made active again after the second one was added, because the data
  // commands work on the active set.
  scSetActiveScatterSet(scGet3DScatterList(), set3D);
  // Of the 2D sets, heads is the one read with a dataset, so it is made active for the calculator
  // and colour commands.
  scSetActiveScatterSet(scGet2DScatterList(), scGet2DScatterList().head->next->next);
  // Merge needs two marked sets; they are marked after each change of module, which clears them.
  auto markAllSets = [] {
    for (scatterlisttype* list : {&scGet2DScatterList(), &scGet3DScatterList()})
      for (scatterrec* s = list->head; s; s = s->next) s->selected = 1;
  };

  struct Case {
    int module, id;
    const char* title;  // of the dialog the command opens
  };
  for (const Case& c :
       {Case{kModule2DScatter, 37776, "Preferences"}, Case{kModule2DScatter, 37183, "Scatter Point Set Name"},
        Case{kModule2DScatter, 37163, "Data Calculator"}, Case{kModule2DScatter, 37164, "Scatter Data Color Options"},
        Case{kModule2DScatter, 37165, "Color Options"}, Case{kModule3DScatter, 38205, "Preferences"},
        Case{kModule3DScatter, 37245, "Scatter Point Set Name"}, Case{kModule3DScatter, 37226, "Data Calculator"},
        Case{kModule3DScatter, 37227, "Scatter Data Color Options"}, Case{kModule3DScatter, 37228, "Color Options"}}) {
    tnSetCurrentModule(c.module);
    // The order matters: marking before the change of module would lose the marks, and the merge
    // commands would stay disabled.
    markAllSets();
    ASSERT_TRUE(processUntil([&] { return command(c.id)->isEnabled(); })) << c.id;
    QString title;
    // Each dialog is closed without being accepted, so the commands leave the sets alone and the
    // next case finds the same state.
    whenModal([&title](QWidget* dialog) {
      title = dialog->windowTitle();
      dialog->close();
    });
    triggerWhenAccepted(c.id);
    // The callback has filled the title by the time the trigger returns; an empty title means that
    // no dialog came up.
    EXPECT_EQ(title, c.title) << c.id;
  }
  for (const auto& [module, id, kind] : {std::tuple{kModule2DScatter, kLockAll2D, SCATTER_KIND_2D},
                                         std::tuple{kModule3DScatter, kLockAll3D, SCATTER_KIND_3D}}) {
    tnSetCurrentModule(module);
    ASSERT_TRUE(processUntil([&] { return command(id)->isEnabled(); })) << id;
    // The state is read first and compared with its opposite, so the check does not depend on how
    // the program starts.
    const bool locked = scGetScatterLocked(kind);
    triggerWhenAccepted(id);
    EXPECT_EQ(scGetScatterLocked(kind), !locked) << id;
  }
}

TEST_F(ScatterProgramTest, ThePreferencesOfferOnlyTheDefaultsOfTheKindsOfSetsThatExist) {
  tnSetCurrentModule(kModule2DScatter);
  ASSERT_TRUE(processUntil([this] { return command(37776)->isEnabled(); }));
  // Both flags start with the value the test does not expect, so a page that was never read cannot
  // pass.
  bool shown = false, enabled2D = false, enabled3D = true;
  whenModal([&](QWidget* dialog) {
    auto* preferences = dynamic_cast<CDlgPreferences*>(dialog);
    // The page that comes up with the dialog has to be the scatter one. Another page leaves shown
    // false, and the assertion after the trigger reports it.
    auto* page = preferences ? dynamic_cast<CDlgPrefsScat*>(preferences->CurrentPage()) : nullptr;
    if (page) {
      shown = true;
      enabled2D = page->Group2D()->isEnabled();
      enabled3D = page->Group3D()->isEnabled();
    }
    dialog->close();
  });
  triggerWhenAccepted(37776);
  ASSERT_TRUE(shown) << "the scatter sets page did not come up";
  EXPECT_TRUE(enabled2D) << "three 2D sets exist";
  EXPECT_FALSE(enabled3D) << "no 3D set exists";
}

TEST_F(ScatterProgramTest, TheDisplayOptionsPageEditsTheActiveSetsSymbolAndTheColourOption) {
  tnSetCurrentModule(kModule2DScatter);
  scatterrec* springs = scGet2DScatterList().head->next;
  // The click on the symbol switch below toggles it, so it must be on now for the final 0 to mean
  // anything.
  ASSERT_EQ(springs->symbolAtt.IsOn(), 1);
  QString activeName;
  bool optionsEnabledForData = false;
  whenShown([](QWidget* w) { return dynamic_cast<CDlgDisplayOptions*>(w) != nullptr; },
            [&](QWidget* dialog) {
              auto* options = static_cast<CDlgDisplayOptions*>(dialog);
              // The tab is found by its title, and the leading space is part of that title.
              QWidget* page = options->TabOf(" 2D Scatter Data")->currentWidget();
              activeName = qobject_cast<QLabel*>(kitDialogItem(page, 5))->text();
              qobject_cast<QAbstractButton*>(kitDialogItem(page, 18))->click();
              qobject_cast<QComboBox*>(kitDialogItem(page, 1778))->setCurrentIndex(SCATTER_COLOR_DATA);
              // Read before OK, since the options button has to follow the colour choice while the
              // dialog is still open.
              optionsEnabledForData = kitDialogItem(page, 14)->isEnabled();
              // The results are checked in the set and in the global options, which shows that OK
              // carried both edits out of the dialog.
              qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
            });
  triggerWhenAccepted(kDisplayOptions);
  EXPECT_EQ(activeName, "springs");
  EXPECT_TRUE(optionsEnabledForData);
  EXPECT_EQ(springs->symbolAtt.IsOn(), 0);
  EXPECT_EQ(scGetDisplayOptions(SCATTER_KIND_2D).colorOption, SCATTER_COLOR_DATA);
}

TEST_F(ScatterProgramTest, ScatterPointsToTinMakesADrawnTinOfTheActivePointsAndNoKeepsTheSet) {
  tnSetCurrentModule(kModule2DScatter);
  scatterrec* heads = scGet2DScatterList().head->next->next;
  scSetActiveScatterSet(scGet2DScatterList(), heads);
  // heads holds the z values 5, 6, 7 and 8. Its fourth point is made inactive, so three vertices
  // and a single triangle are expected in the TIN.
  heads->points.head->next->next->next->flags &= ~VERTEX_ACTIVE;  // the point at z 8
  ASSERT_TRUE(processUntil([this] { return command(kScatterToTin)->isEnabled(); }));
  bool asked = false;
  const QString question = "Delete active 2D scattered data?";
  whenShown([](QWidget* w) { return w->windowTitle() == "Properties"; },
            [&](QWidget* properties) {
              // The watcher for the question is set up before OK is pressed on the properties,
              // because the question may come up while that click is still being handled.
              whenShown([&](QWidget* w) { return showsText(w, question); },
                        [&asked](QWidget* box) {
                          asked = true;
                          // Ampersands mark the shortcut letter in a button's text and are taken
                          // out before comparing.
                          for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                            if (button->text().remove('&') == "No") button->click();
                        });
              for (QPushButton* button : properties->findChildren<QPushButton*>())
                if (button->text() == "OK") button->click();
            });
  triggerWhenAccepted(kScatterToTin);
  EXPECT_TRUE(asked);
  EXPECT_EQ(scGet2DScatterList().count, 3) << "No keeps the set";
  tinrec* tin = tnGetFirstTin();
  ASSERT_NE(tin, nullptr);
  std::vector<double> z;
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) z.push_back(v->z);
  // The vertices keep the order of the points, and the inactive one is left out.
  EXPECT_EQ(z, (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(tin->triangles.count, 1);
  // The flag is set while the triangles still have to be built for drawing, so its clearing shows
  // that the new TIN was drawn.
  EXPECT_TRUE(processUntil([tin] { return (tin->rebuildFlags & TIN_REBUILD_TRIANGLES) == 0; })) << "drawn";

  // And back: the TIN becomes a 2D set named after it.
  tnSetCurrentModule(kModuleTin);
  ASSERT_TRUE(processUntil([this] { return command(kTinToScatter)->isEnabled(); }));
  triggerWhenAccepted(kTinToScatter);
  // The three sets from the file, which No kept, and the one made from the TIN.
  ASSERT_EQ(scGet2DScatterList().count, 4);
  EXPECT_EQ(scGet2DScatterList().active->name, tin->name);
  EXPECT_EQ(scGet2DScatterList().active->points.count, 3);
}

TEST_F(ScatterProgramTest, TinToScatterPointsWithoutATinWarns) {
  QString text;
  // The box may hold more labels than its message, so only one that mentions TIN is kept.
  whenModal([&text](QWidget* box) {
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text().contains("TIN")) text = label->text();
    box->close();
  });
  // The handler is called directly, with no TIN in the program, so the warning does not depend on
  // the state of the menu.
  scTINTo2DScatterPoints();
  EXPECT_EQ(text, "There must be TIN data to perform this operation.");
}

TEST_F(ScatterProgramTest, GridToScatterPointsAsksTheNameAndAddsASetOfTheCells) {
  // The type is set before the grid is built: with cell-centred data each of the 3 x 2 cells
  // becomes a point, which gives the six below.
  ge2DGrid().gridType = kCellCentred;
  ASSERT_TRUE(build2DGrid());
  tnSetCurrentModule(kModule2DGrid);
  ASSERT_TRUE(processUntil([this] { return command(kGridTo2DScatter)->isEnabled(); }));
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
  });
  // The dialog is accepted as it comes up, so "scatter" is the name it proposes.
  triggerWhenAccepted(kGridTo2DScatter);
  EXPECT_EQ(title, "Scatter Point Set Name");
  ASSERT_EQ(scGet2DScatterList().count, 4);
  EXPECT_EQ(scGet2DScatterList().active->name, "scatter");
  EXPECT_EQ(scGet2DScatterList().active->points.count, 6);
  // The grid is global and would still be there for the next test.
  daDelete2DGridData();
}

// Bounding 2D Grid... over an existing 2D grid asks first; Cancel there, or OK there and Cancel in the
// grid dialog, keep the grid.
TEST_F(ScatterProgramTest, Bounding2DGridAsksBeforeReplacingTheGrid) {
  ASSERT_TRUE(build2DGrid());
  tnSetCurrentModule(kModule2DScatter);
  ASSERT_TRUE(processUntil([this] { return command(kBounding2DGrid)->isEnabled(); }));
  // It stops at the first match and returns at once, since the click may close the window that the
  // buttons belong to.
  const auto press = [](QWidget* window, const QString& text) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
      if (button->text().remove('&') == text) return button->click();
  };
  QString question;
  whenModal([&](QWidget* box) {
    // A window of another kind leaves the question empty, and the comparison below then fails
    // instead of the cast result being used as null.
    question = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
    press(box, "Cancel");
  });
  triggerWhenAccepted(kBounding2DGrid);
  // The first command must be finished, with no modal window left and commands accepted again,
  // before the same command is triggered a second time.
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && (wnWaitFlags() & WN_WAIT_COMMANDS); }));
  EXPECT_EQ(question.toStdString(), "Only one 2D grid can be displayed; delete existing grid?");
  // Six cells are the 3 x 2 of the grid that was there before.
  EXPECT_EQ(ge2DGrid().NumCells(), 6);

  bool dialogShown = false;
  whenModal([&](QWidget* box) {
    // The inner callback is armed before OK is pressed on the question, because that click leads
    // on to the grid dialog.
    whenModal([&](QWidget* dialog) {
      dialogShown = dialog->windowTitle() == "Create Finite Difference Grid";
      press(dialog, "Cancel");
    });
    press(box, "OK");
  });
  triggerWhenAccepted(kBounding2DGrid);
  // Waiting for the dialog to be seen and closed makes sure that the cell count is read after
  // Cancel, not while the grid may still be replaced.
  ASSERT_TRUE(processUntil([&dialogShown] { return dialogShown && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(ge2DGrid().NumCells(), 6);
  daDelete2DGridData();
}

TEST_F(ScatterProgramTest, GridToTinReachesItsHandler) {
  // Cell-centred data puts one TIN vertex on each of the six cells.
  ge2DGrid().gridType = kCellCentred;
  ASSERT_TRUE(build2DGrid());
  tnSetCurrentModule(kModule2DGrid);
  ASSERT_TRUE(processUntil([this] { return command(kGridToTin)->isEnabled(); }));
  whenShown([](QWidget* w) { return w->windowTitle() == "Properties"; },
            [](QWidget* properties) {
              for (QPushButton* button : properties->findChildren<QPushButton*>())
                if (button->text() == "OK") button->click();
            });
  triggerWhenAccepted(kGridToTin);
  // The trigger returns only after the properties were accepted, so the TIN can be read at once.
  ASSERT_NE(tnGetActiveTin(), nullptr);
  EXPECT_EQ(tnGetActiveTin()->vertices.count, 6);

  daDelete2DGridData();
}

TEST_F(ScatterProgramTest, MeshToTinAndMeshToScatterPointsReachTheirHandlers) {
  meshrec& mesh = me2DMesh();
  elementrec* square = nullptr;
  elNewElement(&mesh.elements, &square, 1, 4, -1);
  for (const Point2d& p : {Point2d{0, 0}, Point2d{10, 0}, Point2d{10, 10}, Point2d{0, 10}}) {
    noderec* node = noNewNode(&mesh.nodes, true, false);
    node->x = p.x, node->y = p.y;
    // The nodes of the empty mesh are numbered from 1, so the ids 1 to 4 fill the slots 0 to 3.
    // The corners run counterclockwise around the square.
    square->nodes[static_cast<std::size_t>(node->id - 1)] = node;
  }
  tnSetCurrentModule(kModule2DMesh);
  ASSERT_TRUE(processUntil([this] { return command(kMeshToTin)->isEnabled(); }));
  const QString question = "Delete existing 2D mesh data?";
  // Despite its name this only recognises the question about the mesh; clickNo gives the answer.
  auto answerNo = [&question](QWidget* w) { return showsText(w, question); };
  auto clickNo = [](QWidget* box) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
      if (button->text().remove('&') == "No") button->click();
  };
  whenShown([](QWidget* w) { return w->windowTitle() == "Properties"; },
            [&](QWidget* properties) {
              // The question is watched for before OK is pressed, so it is answered even if it
              // appears during that click.
              whenShown(answerNo, clickNo);
              for (QPushButton* button : properties->findChildren<QPushButton*>())
                if (button->text() == "OK") button->click();
            });
  triggerWhenAccepted(kMeshToTin);
  ASSERT_NE(tnGetFirstTin(), nullptr);
  // The square element of four nodes is split into two triangles.
  EXPECT_EQ(tnGetFirstTin()->triangles.count, 2);

  // This needs the mesh still to be there, so it depends on No having been answered to the first
  // question.
  ASSERT_TRUE(processUntil([this] { return command(kMeshTo2DScatter)->isEnabled(); }));
  whenModal([&](QWidget* name) {
    // The same question comes after the name dialog this time and needs a watcher of its own.
    whenShown(answerNo, clickNo);
    for (QPushButton* button : name->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
  });
  triggerWhenAccepted(kMeshTo2DScatter);
  EXPECT_EQ(scGet2DScatterList().count, 4);
  // One point for each of the four nodes.
  EXPECT_EQ(scGet2DScatterList().active->points.count, 4);
  EXPECT_NE(me2DMesh().elements.head, nullptr) << "No keeps the mesh";
  daDelete2DMeshData();
}

// The mesh, grid and scatter items whose enabling follows the objects, their shown contours, the
// selection and the current tool, each read after the menus were brought up to date.
TEST_F(ScatterProgramTest, MeshGridAndScatterItemsAreEnabledByTheirObjects) {
  constexpr int kModule3DMesh = 6;
  constexpr int kSelectThinTriangles = 37882, kLockAll3DNodes = 37468, kMeshContoursToArcs = 37897,
                kGridContoursToArcs = 37780, kMerge2DCells = 37150, kNewSet2D = 37847, kScatter3DToObsPts = 37247;
  struct Case {
    int module, id;
    bool enabled;
  };
  // Commands are brought up to date by a direct call after each change of module, so the state is
  // read at once and a wrong one cannot be hidden by waiting.
  auto check = [this](const char* state, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      tnSetCurrentModule(c.module);
      app->frame()->actions().updateCommands();
      EXPECT_EQ(command(c.id)->isEnabled(), c.enabled) << state << ": " << c.id;
    }
  };
  // New set is enabled from the start, which shows that the disabled answers beside it do not come
  // from commands being off altogether.
  check("no mesh, grid or 3D set", {{kModule2DMesh, kSelectThinTriangles, false},
                                    {kModule3DMesh, kLockAll3DNodes, false},
                                    {kModule2DMesh, kMeshContoursToArcs, false},
                                    {kModule2DGrid, kGridContoursToArcs, false},
                                    {kModule2DGrid, kMerge2DCells, false},
                                    {kModule3DScatter, kScatter3DToObsPts, false},
                                    {kModule2DScatter, kNewSet2D, true}});

  // The contour options are global, so their values are kept here and put back as soon as the mesh
  // and grid checks are done.
  const unsigned char meshContours = mdGet2DMeshDispOpts().contours.IsOn(),
                      gridContours = gd2DGridDisp.displayContours.IsOn();
  makeSquare2DMesh(0.0, 10.0);
  mdGet2DMeshDispOpts().contours.SetOn(0);
  // The 3D item stays disabled, so a 2D mesh alone does not count for it.
  check("2D mesh, contours off", {{kModule2DMesh, kSelectThinTriangles, true},
                                  {kModule2DMesh, kMeshContoursToArcs, false},
                                  {kModule3DMesh, kLockAll3DNodes, false}});
  mdGet2DMeshDispOpts().contours.SetOn(1);
  check("2D mesh, contours on", {{kModule2DMesh, kMeshContoursToArcs, true}});
  mdGet2DMeshDispOpts().contours.SetOn(meshContours);
  daDelete2DMeshData();

  ASSERT_TRUE(build2DGrid());
  gd2DGridDisp.displayContours.SetOn(0);
  // This tool would allow merging, as the loop below shows, so the command is disabled here for
  // lack of a selection.
  tnSetCurrentTool(kToolSelect2DGridI);
  check("2D grid, contours off, no cell selected",
        {{kModule2DGrid, kGridContoursToArcs, false}, {kModule2DGrid, kMerge2DCells, false}});
  gd2DGridDisp.displayContours.SetOn(1);
  check("2D grid, contours on", {{kModule2DGrid, kGridContoursToArcs, true}});
  gd2DGridDisp.displayContours.SetOn(gridContours);
  for (const auto& [tool, enabled] : {std::pair{kToolSelect2DGridI, true}, std::pair{kToolSelect2DGridJ, true},
                                      std::pair{kToolSelect2DGridCells, false}}) {
    tnSetCurrentTool(tool);
    seSelectAll2DGridCells();  // after the tool: a change of tool may clear the selection
    // Without this check a selection that failed would also give the disabled state expected of
    // the third tool.
    ASSERT_GT(seCountSelected2DGridCells(), 0);
    check("2D grid cells selected", {{kModule2DGrid, kMerge2DCells, enabled}});
  }
  daDelete2DGridData();

  // check changes the current module as it goes, so the 3D scatter module is made current again
  // before its command is used.
  tnSetCurrentModule(kModule3DScatter);
  triggerWhenAccepted(kNewSet3D);
  ASSERT_NE(scGet3DScatterList().head, nullptr);
  check("a 3D set", {{kModule3DScatter, kScatter3DToObsPts, true}});
}

// Find Point... of the 2D scatter sets finds a point of the active set by its label and selects it.
TEST_F(ScatterProgramTest, FindPointSelectsThePointWithTheLabel) {
  constexpr int kFindPoint2D = 37180, kByLabel = 5, kLabel = 2877;
  tnSetCurrentModule(kModule2DScatter);
  QString title;
  // The callback looks for the label "s2", which belongs to springs, the active set after loading.
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    static_cast<QAbstractButton*>(kitDialogItem(dialog, kByLabel))->setChecked(true);
    static_cast<QLineEdit*>(kitDialogItem(dialog, kLabel))->setText("s2");
    // The accept is queued, so the dialog closes only after this callback has returned.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kFindPoint2D)->isEnabled();
  }));
  triggerWhenAccepted(kFindPoint2D);
  // Exactly one vertex must be selected, which makes front() below safe to read and rules out
  // further matches.
  ASSERT_TRUE(processUntil([] { return seSelectedVertices().size() == 1; }));
  EXPECT_EQ(title, "Select Scatter Point");
  EXPECT_EQ(seSelectedVertices().front()->name, "s2");
}

// The export of one scatter set from the explorer: it is offered as a table, a card file or a
// shapefile, and the chosen type decides what is written.
TEST_F(ScatterProgramTest, TheSetExportOffersThreeTypesAndWritesTheChosenOne) {
  auto setNamed = [](const std::string& name) {
    for (scatterrec* s = scGet2DScatterList().head; s; s = s->next)
      if (s->name == name) return s;
    // The cast gives both return statements the same type, which a lambda without a declared
    // return type requires.
    return static_cast<scatterrec*>(nullptr);
  };
  scatterrec* heads = setNamed("heads");
  ASSERT_TRUE(heads && heads->treeItem && setNamed("wells"));
  // The folder has its own name for each process and is removed with its contents at the end.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("zelt-scatter-export-" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::create_directories(folder);
  auto text = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The type is the position of the file filter in the dialog. The proposed name is "heads.txt" in
  // all three cases, because it is read before another filter is chosen.
  struct Case {
    const char* name;
    int type;
    const char* fileName;
    const char* title;
    const char* initialName;
    int types;
    std::function<void(const std::string&)> check;
  } cases[] = {
      {"one set as a table", 0, "table.txt", "Export 2D Scatter Set", "heads.txt", 3,
       [](const std::string& written) { EXPECT_EQ(written.rfind("X\tY\thead\t\n", 0), 0u) << written; }},
      {"one set as a card file", 1, "cards.xy", "Export 2D Scatter Set", "heads.txt", 3,
       [](const std::string& written) {
         // Searching backwards from position 0 can only match at the very start, so this tests the
         // prefix of the file.
         EXPECT_EQ(written.rfind("SCAT2D", 0), 0u) << written;
         EXPECT_NE(written.find("heads"), std::string::npos);
         // The file holds the exported set only; another set's name must not appear in it.
         EXPECT_EQ(written.find("wells"), std::string::npos);
       }},
      {"one set as a shapefile", 2, "points.shp", "Export 2D Scatter Set", "heads.txt", 3,
       [](const std::string& written) { EXPECT_FALSE(written.empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path target = folder / c.fileName;
    QString title, initialName, notice;
    qsizetype types = 0;
    whenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      // A failed assertion here leaves only the callback, not the test. The title then stays
      // empty, and the wait further down fails.
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      types = dialog->nameFilters().size();
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      initialName = name->text();
      const QString type = dialog->nameFilters().value(c.type);
      dialog->selectNameFilter(type);
      // Selecting the filter from code does not emit this signal, as a user's choice would, so it
      // is emitted by hand for whatever listens to it.
      emit dialog->filterSelected(type);
      name->setText(QString::fromStdString(target.string()));
      // QFileDialog makes accept protected, so it is called through QDialog, where it is public;
      // the virtual call still reaches the file dialog's version.
      static_cast<QDialog*>(dialog)->accept();
      // The shapefile writer says when it is done.
      if (c.type == 2)
        whenModal([&notice](QWidget* box) {
          for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) notice = label->text();
          qobject_cast<QDialog*>(box)->accept();
        });
    });
    // The explorer's Export... of the set's node, which takes every dataset below it.
    ETreeItem* node = heads->treeItem;
    ptTree().SetSelection({node});
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    // The entry is found by its text and run by the id it has in this menu, so the test does not
    // depend on a fixed number.
    const auto exportEntry = std::find_if(menu.entries.begin(), menu.entries.end(),
                                          [](const MenuEntry& e) { return e.text == "Export..."; });
    ASSERT_NE(exportEntry, menu.entries.end());
    ptRunContextCommand(menu, exportEntry->id);
    // Both conditions are needed: the title shows that the dialog was handled, the file that
    // writing has begun.
    ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && std::filesystem::exists(target); }));
    EXPECT_EQ(title.toStdString(), c.title);
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(initialName.toStdString(), c.initialName);
    // The file may exist before it is complete. Once the program accepts commands again the export
    // is over, and the content can be read.
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    c.check(text(target));
    if (c.type == 2) {
      EXPECT_EQ(notice.toStdString(), "Shapefile exported.");
    }
  }
  ptTree().SetSelection({});
  std::filesystem::remove_all(folder);
}

}  // namespace
